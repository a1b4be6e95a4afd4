#include "charts/ScaleSlider.h"

#include <QtCore/QEvent>
#include <QtGui/QPainter>

namespace Tovalin {

CScaleSlider::CScaleSlider(QWidget *parent)
    : CSlider(parent)
{
}

CScaleSlider::CScaleSlider(Qt::Orientation orientation, QWidget *parent)
    : CSlider(orientation, parent)
{
}

CScaleSlider::~CScaleSlider() = default;

void CScaleSlider::setTickInterval(int interval)
{
    m_iTickInterval = interval < 1 ? 0 : interval;
    update();
}

int CScaleSlider::tickInterval() const
{
    return m_iTickInterval;
}

CScaleSlider::TickPosition CScaleSlider::tickPosition() const
{
    return NoTicks;
}

bool CScaleSlider::event(QEvent *event)
{
    if (event->type() == QEvent::HoverEnter || event->type() == QEvent::HoverMove)
        m_bScaleHover = true;
    else if (event->type() == QEvent::HoverLeave)
        m_bScaleHover = false;
    return CSlider::event(event);
}

void CScaleSlider::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintTickedSlider(&painter, m_iTickInterval, m_bScaleHover);
}

} // namespace Tovalin
