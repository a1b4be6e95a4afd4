/*
 * Moves and scales the visible time window of a chart view. Play time, stepping, panning and
 * zooming each compute a new range for the horizontal axis, held within limits derived from the
 * day range, and then update the centre time, the picture or both. Axis values are chart time, so
 * times pass through the zone-offset conversion on the way in and out. While a move is in
 * progress, incoming play times are ignored, so that playback does not pull the window back.
 */
#include "timeslider/TimeSlider.h"

#include "Label/Label.h"
#include "foundation/DateFormatPattern.h"
#include "timeslider/ChartSeries.h"
#include "timeslider/ChartView.h"
#include "timeslider/MouseTextSeries.h"
#include "timeslider/TimeSliderData.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDebug>
#include <QtCore/QTimer>
#include <QtGui/QWheelEvent>

namespace Tovalin {

namespace {

const QString kMidLineFormat = QStringLiteral("yyyy-MM-dd hh:mm:ss");

QDateTime localMidnight(const QDate &date)
{
    return QDateTime(date, QTime(0, 0), Qt::LocalTime);
}

} // namespace

CTimeSlider::CTimeSlider(CChartView *view, QWidget *parent)
    : QFrame(parent)
    , m_pChartView(view)
    , m_nConstructionOffset(GetTimeZoneOffset())
    , m_nLowerLimit(localMidnight(QDate::currentDate()).toSecsSinceEpoch())
    , m_nUpperLimit(localMidnight(QDate::currentDate().addDays(1)).toSecsSinceEpoch())
    , m_pUpdateTimer(new QTimer(this))
{
    if (!m_pChartView)
        qWarning() << "CTimeSlider::CTimeSlider: view == NULL";
    setAttribute(Qt::WA_MouseTracking);
    connect(m_pUpdateTimer, &QTimer::timeout, this, &CTimeSlider::OnUpdateTimeSlider);
    connect(this, &CTimeSlider::SignalMouseEnter, this, &CTimeSlider::OnUpdateTimeSlider);
}

CTimeSlider::~CTimeSlider()
{
    // Children are destroyed after this body, so a view owned by the slider is still there to be
    // cleared; if it is already gone, the QPointer is null and Clear returns.
    Clear();
}

// Unknown levels carry step -1, which becomes 0 here, so MoveLeft and MoveRight would not shift
// the window.
int CTimeSlider::GetOneStepSpan(int level)
{
    const int step = GetTimeSliderLevel(level).nStep;
    return step < 0 ? 0 : step;
}

int CTimeSlider::GetLeftSpace(int level)
{
    return GetTimeSliderLevel(level).nLeftSpace;
}

int CTimeSlider::GetZoomLevel() const
{
    return m_nZoomLevel;
}

bool CTimeSlider::IsMoving() const
{
    return m_bMoving;
}

qint64 CTimeSlider::GetLowerLimit() const
{
    return m_nLowerLimit;
}

qint64 CTimeSlider::GetUpperLimit() const
{
    return m_nUpperLimit;
}

int CTimeSlider::GetConstructionOffset() const
{
    return m_nConstructionOffset;
}

CChartView *CTimeSlider::GetChartView() const
{
    return m_pChartView;
}

// If the zone offset was 3600 at construction and is 7200 now, time 10000 becomes chart time
// 13600. FromChartTime reverses this and drops fractions of a second.
double CTimeSlider::ToChartTime(qint64 time) const
{
    return static_cast<double>(time + GetTimeZoneOffset() - m_nConstructionOffset);
}

qint64 CTimeSlider::FromChartTime(double chartTime) const
{
    return static_cast<qint64>(chartTime) + m_nConstructionOffset - GetTimeZoneOffset();
}

void CTimeSlider::SetTimeRange(const QDate &begin, const QDate &end)
{
    if (!begin.isValid() || !end.isValid() || begin > end)
        return;
    const QDateTime b = localMidnight(begin);
    const QDateTime e = localMidnight(end.addDays(1));
    if (b == m_dtRangeBegin && e == m_dtRangeEnd)
        return;
    m_dtRangeBegin = b;
    m_dtRangeEnd = e;
    const int change = GetTimeZoneOffset() - m_nConstructionOffset;
    // Half a day of room on both sides, half the span of the 24-hour levels, lets the centre of
    // such a window reach the first and last moment of the range. panFromPress takes the same
    // 43200 off again, so the two must change together.
    m_nLowerLimit = b.toSecsSinceEpoch() + change - 43200;
    m_nUpperLimit = e.toSecsSinceEpoch() + change + 43200;
}

void CTimeSlider::GetTimeRange(QDateTime &begin, QDateTime &end)
{
    begin = m_dtRangeBegin;
    end = m_dtRangeEnd.addSecs(-1);
}

// Both borders count as inside, so a segment that ends exactly at the range begin is accepted with
// zero length. With range 1000-2000 and no zone change, 900-1100 becomes 1000-1100. The outputs
// are not written when the result is false.
bool CTimeSlider::ClampToRange(qint64 begin, qint64 end, qint64 &chartBegin, qint64 &chartEnd) const
{
    if (!m_dtRangeBegin.isValid() || !m_dtRangeEnd.isValid())
        return false;
    const qint64 rangeBegin = m_dtRangeBegin.toSecsSinceEpoch();
    const qint64 rangeEnd = m_dtRangeEnd.toSecsSinceEpoch();
    const bool taken = (begin >= rangeBegin && begin <= rangeEnd) || (end >= rangeBegin && end <= rangeEnd)
                       || (begin < rangeBegin && end > rangeEnd);
    if (!taken)
        return false;
    if (begin < rangeBegin)
        begin = rangeBegin;
    if (end >= rangeEnd)
        end = rangeEnd;
    const qint64 change = GetTimeZoneOffset() - m_nConstructionOffset;
    chartBegin = begin + change;
    chartEnd = end + change;
    return true;
}

QDateTime CTimeSlider::CurrentTime() const
{
    return m_pChartView ? m_pChartView->GetCurrentDateTime() : QDateTime();
}

void CTimeSlider::OnPlayTime(QDateTime dtCur)
{
    if (!dtCur.isValid())
        return;
    OnPlayTime(static_cast<uint>(dtCur.toLocalTime().toSecsSinceEpoch()));
}

void CTimeSlider::OnPlayTime(uint uTime)
{
    if (uTime == 0xFFFFFFFFu || m_bMoving || !m_pChartView)
        return;
    qint64 t = uTime;
    if (m_dtRangeBegin.isValid() && m_dtRangeEnd.isValid())
        t = qBound(m_dtRangeBegin.toSecsSinceEpoch(), t, m_dtRangeEnd.toSecsSinceEpoch());
    // Compared after clamping, so repeated times past the end of the range cause no further
    // repaint.
    if (t == m_nPlayTime)
        return;
    m_nPlayTime = t;
    ChartAxis *axis = m_pChartView->HorizontalAxis();
    // Keeps the width of the window and puts the play time in its centre.
    const double half = (axis->m_dMaximum - axis->m_dMinimum) * 0.5;
    const double centre = static_cast<uint>(t + GetTimeZoneOffset() - m_nConstructionOffset);
    axis->SetRange(centre - half, centre + half);
    const QDateTime dateTime = QDateTime::fromSecsSinceEpoch(t);
    m_pChartView->SetMidLineTimeText(dateTime.toString(kMidLineFormat));
    m_pChartView->SetCurrentDateTime(dateTime);
    RepaintTimeSlider();
}

void CTimeSlider::OnSlotZoomIn()
{
    ZoomIn();
}

void CTimeSlider::OnSlotZoomOut()
{
    ZoomOut();
}

// Uses the view unchecked; callers test m_pChartView first.
void CTimeSlider::showWindowCentre()
{
    const ChartAxis *axis = m_pChartView->HorizontalAxis();
    const qint64 centre = static_cast<qint64>((axis->m_dMinimum + axis->m_dMaximum) * 0.5);
    const QDateTime dateTime = QDateTime::fromSecsSinceEpoch(FromChartTime(centre));
    m_pChartView->SetMidLineTimeText(dateTime.toString(kMidLineFormat));
    m_pChartView->SetCurrentDateTime(dateTime);
}

// Works from the window stored at the press, not the current one, so shift is the whole distance
// since the press and repeated calls do not add up.
void CTimeSlider::panFromPress(double shift)
{
    if (!m_pChartView)
        return;
    ChartAxis *axis = m_pChartView->HorizontalAxis();
    const int leftSpace = GetLeftSpace(m_nZoomLevel);
    if (shift < 0) {
        // After SetTimeRange this is the end of the range plus the left space. At the 1h level,
        // with 1800, the window may reach 1800 seconds past the end, which puts its centre exactly
        // on it. At 12m, with 150 and a span of 720, the centre stops 210 seconds before the end.
        const double limit = m_nUpperLimit - 43200 + leftSpace;
        const double hi = m_dPressMax - shift;
        if (hi > limit)
            axis->SetRange(limit - m_dPressMax + m_dPressMin, limit);
        else
            axis->SetRange(m_dPressMin - shift, hi);
    } else {
        const double limit = m_nLowerLimit + 43200 - leftSpace;
        const double lo = m_dPressMin - shift;
        if (lo < limit)
            axis->SetRange(limit, limit + m_dPressMax - m_dPressMin);
        else
            axis->SetRange(lo, m_dPressMax - shift);
    }
    showWindowCentre();
}

void CTimeSlider::MoveLeft()
{
    if (!m_pChartView)
        return;
    // Blocks OnPlayTime until OnSlotReleaseMove is called.
    m_bMoving = true;
    ChartAxis *axis = m_pChartView->HorizontalAxis();
    const double span = axis->m_dMaximum - axis->m_dMinimum;
    double lo = axis->m_dMinimum - GetOneStepSpan(m_nZoomLevel);
    // Only the leading edge is clamped, and the other follows by span, so the scale does not
    // change at the limit.
    if (lo < m_nLowerLimit)
        lo = m_nLowerLimit;
    axis->SetRange(lo, lo + span);
    showWindowCentre();
    RepaintTimeSlider();
}

void CTimeSlider::MoveRight()
{
    if (!m_pChartView)
        return;
    m_bMoving = true;
    ChartAxis *axis = m_pChartView->HorizontalAxis();
    const double span = axis->m_dMaximum - axis->m_dMinimum;
    double hi = axis->m_dMaximum + GetOneStepSpan(m_nZoomLevel);
    if (hi > m_nUpperLimit)
        hi = m_nUpperLimit;
    axis->SetRange(hi - span, hi);
    showWindowCentre();
    RepaintTimeSlider();
}

void CTimeSlider::OnSlotReleaseMove()
{
    m_bMoving = false;
}

void CTimeSlider::OnUpdateTimeSlider()
{
    if (!m_pChartView)
        return;
    auto *mouseText = static_cast<CMouseTextSeries *>(m_pChartView->GetSeries(CChartSeries::MouseTextType));
    if (mouseText) {
        const QRect chart = m_pChartView->GetChartRect();
        if (chart.contains(m_ptMouse) && chart.width() > 0) {
            const ChartAxis *axis = m_pChartView->HorizontalAxis();
            // Linear from pixel to chart time: 250 pixels into a chart 1000 wide, on an axis from
            // 0 to 3600, gives 900.
            const double x = (axis->m_dMaximum - axis->m_dMinimum) * (m_ptMouse.x() - chart.left()) / chart.width()
                             + axis->m_dMinimum;
            const QString text = QDateTime::fromSecsSinceEpoch(FromChartTime(x)).toString(QStringLiteral("hh:mm:ss"));
            mouseText->SetTimeText(x, text);
        } else {
            mouseText->Clear();
        }
    }
    RepaintTimeSlider();
}

void CTimeSlider::Reset()
{
}

// Steps to the next lower level, whose span is the same or longer: from 2h it goes to 6h. ZoomOut
// steps the other way, from 2h to 1h.
void CTimeSlider::ZoomIn()
{
    if (m_nZoomLevel <= TimeSliderScale24Hour)
        return;
    --m_nZoomLevel;
    ShowZoomByType(m_nZoomLevel);
}

void CTimeSlider::ZoomOut()
{
    if (m_nZoomLevel == TimeSliderScale12Minute)
        return;
    ++m_nZoomLevel;
    ShowZoomByType(m_nZoomLevel);
}

void CTimeSlider::wheelEvent(QWheelEvent *event)
{
    const QPoint delta = event->angleDelta();
    // The horizontal angle is used only when there is no vertical one.
    const int turn = delta.y() != 0 ? delta.y() : delta.x();
    if (turn > 0)
        ZoomIn();
    else
        ZoomOut();
    event->accept();
}

// Applies a level to the window, axis step and label but does not store it; ZoomIn and ZoomOut set
// m_nZoomLevel beforehand.
void CTimeSlider::ShowZoomByType(int level)
{
    if (!m_pChartView)
        return;
    const TimeSliderLevel info = GetTimeSliderLevel(level);
    SetMinMaxBySpan(info.nSpan);
    if (CChartSeries *axis = m_pChartView->GetSeries(CChartSeries::AxisType))
        axis->SetStep(info.nStep);
    m_pChartView->SetZoomText(info.strLabel);
    RepaintTimeSlider();
}

// Keeps the centre unless the new window would cross a limit. With limits 0-1000, centre 950 and
// span 200, 850-1050 is pushed back to 800-1000. If both limits would be crossed, the lower one
// wins.
void CTimeSlider::SetMinMaxBySpan(double span)
{
    if (!m_pChartView)
        return;
    ChartAxis *axis = m_pChartView->HorizontalAxis();
    const double centre = (axis->m_dMinimum + axis->m_dMaximum) / 2;
    double lo = centre - span / 2;
    const double hi = centre + span / 2;
    if (m_nLowerLimit > lo)
        lo = m_nLowerLimit;
    else if (hi > m_nUpperLimit)
        lo = m_nUpperLimit - span;
    axis->SetRange(lo, lo + span);
}

QRect CTimeSlider::GetCameraNameRect() const
{
    return m_pChartView ? m_pChartView->GetCameraNameLabel()->geometry() : QRect();
}

void CTimeSlider::Clear()
{
    if (!m_pChartView)
        return;
    for (int i = 0; i < m_pChartView->SeriesCount(); ++i)
        m_pChartView->SeriesAt(i)->Clear();
}

// Posted rather than sent, so the caller returns before the picture is rebuilt. The event queue
// takes ownership of the event.
void CTimeSlider::RepaintTimeSlider()
{
    if (m_pChartView)
        QCoreApplication::postEvent(m_pChartView, new QEvent(CChartView::RepaintEventType));
}

} // namespace Tovalin
