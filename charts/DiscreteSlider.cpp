/*
 * Snaps a slider to evenly spread stops and has the base class draw the ticks. setRankInterval
 * sets the spacing, from which stopCount and stopAt derive the stops. A press, a release, or a
 * value change with the handle up leads to OnUpdateRank, which moves the value to the nearest
 * stop.
 */
#include "charts/DiscreteSlider.h"

#include <QtCore/QEvent>
#include <QtCore/QSignalBlocker>
#include <QtGui/QPainter>

namespace Tovalin {

CDiscreteSlider::CDiscreteSlider(QWidget *parent)
    : CSlider(parent)
{
    init();
}

CDiscreteSlider::CDiscreteSlider(Qt::Orientation orientation, QWidget *parent)
    : CSlider(orientation, parent)
{
    init();
}

CDiscreteSlider::~CDiscreteSlider() = default;

void CDiscreteSlider::init()
{
    connect(this, &QSlider::sliderPressed, this, &CDiscreteSlider::OnUpdateRank);
    connect(this, &QSlider::sliderReleased, this, &CDiscreteSlider::OnUpdateRank);
    connect(this, &QSlider::valueChanged, this, &CDiscreteSlider::OnRankValueChanged);
}

void CDiscreteSlider::setRankInterval(int interval)
{
    // An interval of 0 means no stops: stopCount then returns 0 and OnUpdateRank leaves the value
    // alone.
    m_iRankInterval = interval < 1 ? 0 : interval;
    update();
}

bool CDiscreteSlider::event(QEvent *event)
{
    if (event->type() == QEvent::HoverEnter || event->type() == QEvent::HoverMove)
        m_bRankHover = true;
    else if (event->type() == QEvent::HoverLeave)
        m_bRankHover = false;
    return CSlider::event(event);
}

void CDiscreteSlider::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintRankPoisiton(&painter);
}

void CDiscreteSlider::paintRankPoisiton(QPainter *painter)
{
    paintTickedSlider(painter, m_iRankInterval, m_bRankHover);
}

// 64 bits: i * (max - min) outgrows int on wide ranges.
qint64 CDiscreteSlider::stopCount() const
{
    if (m_iRankInterval < 1)
        return 0;
    // The range 0 to 99 with interval 10 gives 100 / 10 = 10 steps and so 11 stops.
    const qint64 steps = (qint64(maximum()) - minimum() + 1) / m_iRankInterval;
    return steps < 1 ? 0 : steps + 1;
}

qint64 CDiscreteSlider::stopAt(qint64 i) const
{
    // Needs a stopCount above 0. Stop 0 is the minimum and the last one the maximum; in 0 to 99
    // with 10 steps, stop 3 is 297 / 10 = 29.
    const qint64 steps = stopCount() - 1;
    return i * (qint64(maximum()) - minimum()) / steps + minimum();
}

int CDiscreteSlider::GetNearRankValue(int value) const
{
    return NearestStop(stopCount(), [this](qint64 i) { return stopAt(i); }, value);
}

void CDiscreteSlider::OnUpdateRank()
{
    if (stopCount() == 0)
        return;
    const int stop = GetNearRankValue(value());
    // Without the blocker, setValue would lead back here through OnRankValueChanged; the move to
    // the stop emits no valueChanged.
    const QSignalBlocker blocker(this);
    setValue(stop);
}

void CDiscreteSlider::OnRankValueChanged(int)
{
    if (!isSliderDown())
        OnUpdateRank();
}

} // namespace Tovalin
