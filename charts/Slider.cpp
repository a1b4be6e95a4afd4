#include "charts/Slider.h"

#include "foundation/StyleProperty.h"
#include "widgets/ToolTip.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOptionSlider>

namespace Tovalin {

CSlider::CSlider(QWidget *parent)
    : QSlider(parent)
{
    setMinimumWidth(22);
    setMinimumHeight(22);
    // The hover look needs hover events; switch them on here so every host gets it.
    setAttribute(Qt::WA_Hover, true);
}

CSlider::CSlider(Qt::Orientation orientation, QWidget *parent)
    : QSlider(orientation, parent)
{
    setAttribute(Qt::WA_Hover, true);
}

CSlider::~CSlider() = default;

void CSlider::SetToolTipVisible(bool visible)
{
    m_bShowToolTip = visible;
}

bool CSlider::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::HoverEnter:
    case QEvent::HoverMove:
        m_bHover = true;
        break;
    case QEvent::HoverLeave:
        m_bHover = false;
        break;
    default:
        break;
    }
    return QSlider::event(event);
}

void CSlider::mousePressEvent(QMouseEvent *event)
{
    if (maximum() == minimum() || event->buttons() != event->button()
        || !(event->button() & style()->styleHint(QStyle::SH_Slider_PageSetButtons))) {
        event->ignore();
        return;
    }
    m_iPressValue = value();
    emit SignalPressed();

    QStyleOptionSlider option;
    initStyleOption(&option);
    const QRect handle = style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
    const QPoint offset = handle.center() - handle.topLeft();
    setSliderPosition(PixelPosToRangeValue(GetPick(event->pos() - offset)));
    QSlider::mousePressEvent(event);
}

void CSlider::mouseReleaseEvent(QMouseEvent *event)
{
    QSlider::mouseReleaseEvent(event);
    if (value() != m_iPressValue)
        emit SignalValueChangedReleased(value());
    emit SignalReleased();
}

void CSlider::enterEvent(QEvent *event)
{
    QSlider::enterEvent(event);
}

void CSlider::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintHnadle(&painter);
}

int CSlider::GetPick(const QPoint &pt) const
{
    return orientation() == Qt::Horizontal ? pt.x() : pt.y();
}

int CSlider::PixelPosToRangeValue(int pos) const
{
    QStyleOptionSlider option;
    initStyleOption(&option);
    const QRect gr = style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, this);
    const QRect sr = style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
    int first = 0;
    int last = 0;
    if (orientation() == Qt::Horizontal) {
        first = gr.x();
        last = gr.right() - sr.width() + 1;
    } else {
        first = gr.y();
        last = gr.bottom() - sr.height() + 1;
    }
    return QStyle::sliderValueFromPosition(minimum(), maximum(), pos - first, last - first,
                                           option.upsideDown);
}

void CSlider::drawStyleSlider(QPainter *painter, QStyleOptionSlider &option, bool trackingCounts) const
{
    option.subControls = QStyle::SC_SliderGroove | QStyle::SC_SliderHandle;
    if (isSliderDown() || (trackingCounts && hasTracking())) {
        option.activeSubControls = QStyle::SC_SliderHandle;
        option.state |= QStyle::State_Sunken;
    }
    // The style fills the groove up to the handle in the palette's highlight:
    // make that the handle's theme colour, so the fill follows the brand.
    if (isEnabled()) {
        const QColor fill = CStyleProperty::Instance().m_SliderHandlebackColor;
        if (fill.isValid())
            option.palette.setColor(QPalette::Highlight, fill);
    }
    style()->drawComplexControl(QStyle::CC_Slider, &option, painter, this);
}

void CSlider::paintCircleHandle(QPainter *painter, const QPoint &c, Qt::Orientation orientation, bool large)
{
    const CStyleProperty &property = CStyleProperty::Instance();
    const bool horizontal = orientation == Qt::Horizontal;
    painter->setPen(QPen(property.m_SliderHandleBorderColor, 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter->setBrush(QBrush(property.m_SliderHandlebackColor, Qt::SolidPattern));
    if (!large) {
        painter->drawEllipse(horizontal ? QRect(c.x() - 7, c.y() - 6, 14, 14) : QRect(c.x() - 6, c.y() - 7, 14, 14));
        return;
    }
    painter->drawEllipse(horizontal ? QRect(c.x() - 10, c.y() - 9, 20, 20) : QRect(c.x() - 9, c.y() - 10, 20, 20));
    QPen dot = painter->pen();
    dot.setColor(property.m_SliderHandleCenterColor);
    painter->setPen(dot);
    painter->setBrush(QBrush(property.m_SliderHandleCenterColor, Qt::SolidPattern));
    painter->drawEllipse(horizontal ? QRect(c.x() - 3, c.y() - 2, 6, 6) : QRect(c.x() - 2, c.y() - 3, 6, 6));
}

void CSlider::paintHnadle(QPainter *painter)
{
    painter->setRenderHint(QPainter::Antialiasing, true);
    QStyleOptionSlider option;
    initStyleOption(&option);
    m_rectHandle = style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
    drawStyleSlider(painter, option, true);
    if (!isEnabled())
        return;
    painter->save();
    paintCircleHandle(painter, m_rectHandle.center(), orientation(), m_bHover);
    painter->restore();
    if (m_bHover)
        OnShowToolTip(value());
}

void CSlider::paintTickedSlider(QPainter *painter, int interval, bool hover)
{
    painter->setRenderHint(QPainter::Antialiasing, true);
    QStyleOptionSlider option;
    initStyleOption(&option);
    const QRect g = style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, this);
    const QRect h = style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
    const qint64 span = qint64(maximum()) - minimum() + 1;
    const qint64 count = interval >= 1 ? span / interval + 1 : 2;
    if (count > 2) {
        painter->save();
        painter->setPen(QPen(CStyleProperty::Instance().m_ScaleSliderLineColor, 1));
        const int n = int(qMin<qint64>(count, 100000));
        if (orientation() == Qt::Horizontal) {
            const int step = g.width() / (n - 1);
            for (int k = 0; k < n; ++k) {
                const int x = g.left() + k * step;
                painter->drawLine(x, g.top() - g.height() - 3, x, g.top() - g.height() - 5);
                painter->drawLine(x, g.bottom() + g.height() + 3, x, g.bottom() + g.height() + 5);
            }
        } else {
            const int step = g.height() / (n - 1);
            for (int k = 0; k < n; ++k) {
                const int y = g.bottom() - (n - 1 - k) * step;
                painter->drawLine(g.left() - g.width() - 3, y, g.left() - g.width() - 5, y);
                painter->drawLine(g.right() + g.width() + 3, y, g.right() + g.width() + 5, y);
            }
        }
        painter->restore();
    }
    drawStyleSlider(painter, option, true);
    if (!isEnabled())
        return;
    painter->save();
    paintCircleHandle(painter, h.center(), orientation(), hover);
    painter->restore();
}

int CSlider::NearestStop(qint64 count, const std::function<qint64(qint64)> &stopAt, int v)
{
    if (count < 1)
        return -1;
    // The first stop above v, or the last one; a binary search, as ranges may hold millions of stops.
    qint64 lo = 0;
    qint64 hi = count - 1;
    while (lo < hi) {
        const qint64 mid = lo + (hi - lo) / 2;
        if (stopAt(mid) > v)
            hi = mid;
        else
            lo = mid + 1;
    }
    const qint64 c = stopAt(lo);
    const qint64 p = lo > 0 ? stopAt(lo - 1) : -1;
    return int(c - v > v - p ? p : c);
}

void CSlider::OnShowToolTip(int iValue)
{
    if (!m_bShowToolTip)
        return;
    const QPoint anchor(m_rectHandle.center().x(), m_rectHandle.top() - 4);
    CToolTip::showText(QString::number(iValue), mapToGlobal(anchor));
}

} // namespace Tovalin
