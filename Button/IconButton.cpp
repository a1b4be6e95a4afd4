/*
 * Paints one centred pixmap and nothing else. AnimateShow drives the m_fIconOpacity property,
 * whose setter requests a repaint, and paintEvent applies that opacity only while m_bOpenAnimation
 * is on. The opacity starts at 0, so with fading on the icon stays invisible until it is raised.
 */
#include "Button/IconButton.h"

#include "foundation/SvgUtils.h"

#include <QtCore/QPropertyAnimation>
#include <QtGui/QPainter>
#include <QtWidgets/QStyle>

namespace Tovalin {

CIconButton::CIconButton(QWidget *parent)
    : QPushButton(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

CIconButton::~CIconButton()
{
    // The fade has no parent to delete it; stopping it makes it delete itself.
    if (m_fade)
        m_fade->stop();
}

float CIconButton::GetIconOpacity() const
{
    return m_fIconOpacity;
}

void CIconButton::SetIconOpacity(float opacity)
{
    m_fIconOpacity = opacity;
    update();
}

bool CIconButton::IsOpenAnimation() const
{
    return m_bOpenAnimation;
}

void CIconButton::SetOpenAnimation(bool on)
{
    m_bOpenAnimation = on;
}

QPixmap CIconButton::GetPixmap() const
{
    return m_pixmap;
}

void CIconButton::SetPixmap(const QPixmap &pixmap)
{
    m_pixmap = pixmap;
    update();
}

void CIconButton::SetPixmap(const QString &svgPath, const QSize &size)
{
    SetPixmap(GetSvgImageByDPR(svgPath, size, devicePixelRatioF()));
}

void CIconButton::AnimateShow(bool show)
{
    // Two fades writing the same opacity would flicker against each other.
    if (m_fade)
        m_fade->stop();
    // Without a start value the animation begins at the property's current value, so a reversed
    // fade does not jump.
    auto *fade = new QPropertyAnimation(this, "m_fIconOpacity");
    fade->setParent(nullptr);
    fade->setDuration(160);
    fade->setEndValue(show ? 1.0f : 0.0f);
    // The guarded pointer turns null once a finished fade has deleted itself.
    m_fade = fade;
    fade->start(QAbstractAnimation::DeleteWhenStopped);
}

void CIconButton::paintEvent(QPaintEvent *)
{
    if (m_pixmap.isNull())
        return;
    QPainter painter(this);
    // Converts device pixels to widget units: a 32 x 32 pixmap with ratio 2 covers 16 x 16.
    QRect target(QPoint(0, 0), m_pixmap.size() / m_pixmap.devicePixelRatio());
    target.moveCenter(rect().center());
    if (m_bOpenAnimation)
        painter.setOpacity(m_fIconOpacity);
    style()->drawItemPixmap(&painter, target, Qt::AlignCenter, m_pixmap);
}

} // namespace Tovalin
