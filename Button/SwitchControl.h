#pragma once

#include "widgets/Frame.h"

#include <QtCore/QTimer>
#include <QtGui/QColor>

namespace Tovalin {

// Fixed sizes of the switch: large 48 x 24, medium 40 x 20, small 32 x 16.
enum SIZETYPE
{
    SIZETYPE_LARGE = 0,
    SIZETYPE_MEDIUM = 1,
    SIZETYPE_SMALL = 2
};

// An on/off switch: a rounded track whose round thumb slides right when the
// switch turns on and left when it turns off. Every colour is a property
// that style sheets set with "qproperty-" entries.
class TOVALIN_EXPORT CSwitchControl : public CFrame
{
    Q_OBJECT
    Q_PROPERTY(QColor m_propertythumbColor READ thumbColor WRITE setThumbColor)
    Q_PROPERTY(QColor m_propertythumbColorDis READ thumbColorDis WRITE setThumbColorDis)
    Q_PROPERTY(QColor m_propertybackgroundColor READ backgroundColor WRITE setpropertyBackgroundColor)
    Q_PROPERTY(QColor m_propertybackgroundColorHover READ backgroundColorHover WRITE setBackgroundColorHover)
    Q_PROPERTY(QColor m_propertybackgroundColorPress READ backgroundColorPress WRITE setBackgroundColorPress)
    Q_PROPERTY(QColor m_propertybackgroundColorDis READ backgroundColorDis WRITE setBackgroundColorDis)
    Q_PROPERTY(QColor m_propertybackgroundColorClick READ backgroundColorClick WRITE setBackgroundColorClick)
    Q_PROPERTY(QColor m_propertybackgroundColorClickHover READ backgroundColorClickHover WRITE setBackgroundColorClickHover)
    Q_PROPERTY(QColor m_propertybackgroundColorClickPress READ backgroundColorClickPress WRITE setBackgroundColorClickPress)
    Q_PROPERTY(QColor m_propertybackgroundColorClickDis READ backgroundColorClickDis WRITE setBackgroundColorClickDis)

public:
    explicit CSwitchControl(QWidget *parent = nullptr);
    ~CSwitchControl() override;

    void setSizetype(SIZETYPE type);

    // Puts the thumb at its end place at once, unless it is sliding, and
    // reports the state (also when it did not change).
    void setToggle(bool on);
    bool isToggled() const;

    void setCloseOpenTime(int time);
    int CloseOpenTime() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    QColor thumbColor() const;
    void setThumbColor(const QColor &colour);
    QColor thumbColorDis() const;
    void setThumbColorDis(const QColor &colour);
    QColor backgroundColor() const;
    void setpropertyBackgroundColor(const QColor &colour);
    QColor backgroundColorHover() const;
    void setBackgroundColorHover(const QColor &colour);
    QColor backgroundColorPress() const;
    void setBackgroundColorPress(const QColor &colour);
    QColor backgroundColorDis() const;
    void setBackgroundColorDis(const QColor &colour);
    QColor backgroundColorClick() const;
    void setBackgroundColorClick(const QColor &colour);
    QColor backgroundColorClickHover() const;
    void setBackgroundColorClickHover(const QColor &colour);
    QColor backgroundColorClickPress() const;
    void setBackgroundColorClickPress(const QColor &colour);
    QColor backgroundColorClickDis() const;
    void setBackgroundColorClickDis(const QColor &colour);

signals:
    void toggled(bool checked);
    void clicked(bool checked);
    void clicked();

protected:
    void setBackgroundColor(QColor colour);
    void setCheckedColor(QColor colour);

    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private slots:
    void onTimeout();

private:
    void placeThumbAtEnd();
    // The current track colours from the properties, for the present
    // pointer state.
    void takeColours();

    bool m_bToggled = false;
    QColor m_background;
    QColor m_checkedColor;
    double m_radius = 12.0;
    double m_nX = 12.0;
    double m_thumbRadius = 12.0;
    qint16 m_nHeight = 24;
    QTimer m_timer;
    bool m_bPressed = false;
    SIZETYPE m_sizeType = SIZETYPE_LARGE;
    bool m_bAnimating = false;
    int m_closeOpenTime = 7;
    bool m_bColorsPending = true;
    bool m_bHovered = false;

    QColor m_propertythumbColor;
    QColor m_propertythumbColorDis;
    QColor m_propertybackgroundColor;
    QColor m_propertybackgroundColorHover;
    QColor m_propertybackgroundColorPress;
    QColor m_propertybackgroundColorDis;
    QColor m_propertybackgroundColorClick;
    QColor m_propertybackgroundColorClickHover;
    QColor m_propertybackgroundColorClickPress;
    QColor m_propertybackgroundColorClickDis;
};

} // namespace Tovalin
