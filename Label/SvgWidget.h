#pragma once

#include "foundation/Global.h"

#include <QtSvg/QSvgWidget>

namespace Tovalin {

// An SVG image that follows the pointer: a normal, hover, pressed and
// disabled file, each optional. Setting a file takes effect at the next
// state change; a state without a file keeps the image shown.
class TOVALIN_EXPORT CSvgWidget : public QSvgWidget
{
    Q_OBJECT
    Q_PROPERTY(QString normal_image_ READ NormalIcon WRITE SetNormalIcon STORED true DESIGNABLE true)
    Q_PROPERTY(QString hover_image_ READ HoverIcon WRITE SetHoverIcon STORED true DESIGNABLE true)
    Q_PROPERTY(QString pressed_image_ READ PressedIcon WRITE SetPressedIcon STORED true DESIGNABLE true)
    Q_PROPERTY(QString disabled_image_ READ DisabledIcon WRITE SetDisabledIcon STORED true DESIGNABLE true)
public:
    explicit CSvgWidget(QWidget *parent = nullptr);
    explicit CSvgWidget(const QString &file, QWidget *parent = nullptr);
    ~CSvgWidget() override;

    QString NormalIcon() const;
    QString HoverIcon() const;
    QString PressedIcon() const;
    QString DisabledIcon() const;
    void SetNormalIcon(const QString &path);
    void SetHoverIcon(const QString &path);
    void SetPressedIcon(const QString &path);
    void SetDisabledIcon(const QString &path);

signals:
    void SignalDoubleClicked();
    void SignalMouseClicked();
    void SignalMouseEnter();
    void SignalMouseLeave();

protected:
    bool event(QEvent *event) override;
    // Loads the image of the current state.
    void UpdateCurrentIcon();

private:
    struct Image
    {
        bool set = false;
        QString path;
    };
    void loadIfSet(const Image &image);

    Image m_normal;
    Image m_hover;
    Image m_pressed;
    Image m_disabled;
};

} // namespace Tovalin
