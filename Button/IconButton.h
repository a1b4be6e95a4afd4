#pragma once

#include "foundation/Global.h"

#include <QtCore/QPointer>
#include <QtGui/QPixmap>
#include <QtWidgets/QPushButton>

class QPropertyAnimation;

namespace Tovalin {

// A bare icon that can fade in and out (the side buttons of fancy line
// edits). It draws no frame, background or text.
class TOVALIN_EXPORT CIconButton : public QPushButton
{
    Q_OBJECT
    Q_PROPERTY(float m_fIconOpacity READ GetIconOpacity WRITE SetIconOpacity)
    Q_PROPERTY(bool m_bOpenAnimation READ IsOpenAnimation WRITE SetOpenAnimation)
    Q_PROPERTY(QPixmap m_pixmap READ GetPixmap WRITE SetPixmap)

public:
    explicit CIconButton(QWidget *parent = nullptr);
    ~CIconButton() override;

    float GetIconOpacity() const;
    void SetIconOpacity(float opacity);
    // With fading on, the icon is drawn at the current opacity.
    bool IsOpenAnimation() const;
    void SetOpenAnimation(bool on);
    QPixmap GetPixmap() const;
    void SetPixmap(const QPixmap &pixmap);
    // The SVG rendered at the button's device pixel ratio.
    void SetPixmap(const QString &svgPath, const QSize &size);

    // Fades the icon in or out over 160 ms from the opacity reached so far.
    void AnimateShow(bool show);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    float m_fIconOpacity = 0.0f;
    bool m_bOpenAnimation = false;
    QPixmap m_pixmap;
    // The fade under way, stopped when a new one starts.
    QPointer<QPropertyAnimation> m_fade;
};

} // namespace Tovalin
