/*
 * Ties mouse input on a chart view to seek requests and fills that view with drawing layers. The
 * constructor builds the layers in a fixed order, and addRect and Reset later find the time
 * rectangles by their index. A left press on the chart stores the axis range, moves pan from that
 * stored state, and the release compares the axis with it to tell a drag from a click. Both
 * outcomes end in SignalMouseClick with a time converted by FromChartTime. Enter and Leave events
 * of the view are filtered separately and drive the hover signals through a short timer.
 */
#include "timeslider/SingleTimeSlider.h"

#include "timeslider/AxisSeries.h"
#include "timeslider/ChartAxis.h"
#include "timeslider/GrooveSeries.h"
#include "timeslider/MouseTextSeries.h"
#include "timeslider/SingleChartView.h"
#include "timeslider/TimeRectSeries.h"

#include <QtCore/QTimer>
#include <QtCore/QTimerEvent>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QGridLayout>

namespace Tovalin {

namespace {

// The y coordinates that addRect gives to the begin and end points of a segment.
constexpr int kSegmentTop = 29;
constexpr int kSegmentBottom = 36;
// The y limits in view coordinates, both inclusive, within which a release without a drag counts
// as a click.
constexpr int kBandTop = 27;
constexpr int kBandBottom = 35;

} // namespace

// The downcast of GetChartView() relies on the base class handing back the view created in this
// initialiser list. The layers must be loaded before the first range and zoom are set, and the 0
// to 86400 axis range is one day in seconds.
CSingleTimeSlider::CSingleTimeSlider(QWidget *parent)
    : CTimeSlider(new CSingleChartView(parent), parent)
    , m_pSingleView(static_cast<CSingleChartView *>(GetChartView()))
{
    // Registering the type lets SignalMouseClick carry its time_t argument through a queued
    // connection.
    qRegisterMetaType<time_t>("time_t");
    auto *layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_pSingleView, 0, 0);
    m_pSingleView->installEventFilter(this);
    connect(m_pSingleView, &CChartView::SignalMoveLeft, this, &CTimeSlider::MoveLeft);
    connect(m_pSingleView, &CChartView::SignalMoveRight, this, &CTimeSlider::MoveRight);
    connect(m_pSingleView, &CChartView::SignalDelayRelease, this, &CTimeSlider::OnSlotReleaseMove);
    connect(m_pSingleView, &CChartView::SignalZoomOut, this, &CTimeSlider::OnSlotZoomOut);
    connect(m_pSingleView, &CChartView::SignalZoomIn, this, &CTimeSlider::OnSlotZoomIn);
    m_pSingleView->HorizontalAxis()->SetRange(0, 86400);
    LoadChartView();
    SetTimeRange(QDate::currentDate(), QDate::currentDate());
    ShowZoomByType(TimeSliderScale24HourHalfDay);
}

CSingleTimeSlider::~CSingleTimeSlider() = default;

// The order of the AddSeries calls matters: the groove takes index 0 and the time rectangles index
// 1, which addRect and Reset look up by number. A layer inserted before the rectangles would make
// the static_cast in addRect wrong.
void CSingleTimeSlider::LoadChartView()
{
    auto *groove = new CGrooveSeries;
    groove->AppendRow(0, 26);
    m_pSingleView->AddSeries(groove);
    m_pSingleView->AddSeries(new CTimeRectSeries);
    m_pSingleView->AddSeries(new CAxisSeries(m_nConstructionOffset));
    m_pSingleView->AddSeries(new CMouseTextSeries);
    LoadTagSeries();
}

void CSingleTimeSlider::LoadTagSeries()
{
}

CSingleChartView *CSingleTimeSlider::GetSingleChartView() const
{
    return m_pSingleView;
}

// Turns one span of epoch seconds into a rectangle whose x values are chart times, not pixels, and
// whose y values are the fixed segment rows. A span that ClampToRange refuses adds nothing. The
// caller repaints, so a whole list costs one repaint.
void CSingleTimeSlider::addRect(qint64 begin, qint64 end, const QBrush &brush, const QBrush &secondBrush, int type)
{
    // The time-rectangle layer is the second one.
    auto *rects = static_cast<CTimeRectSeries *>(m_pSingleView->SeriesAt(1));
    qint64 chartBegin = 0;
    qint64 chartEnd = 0;
    if (rects && ClampToRange(begin, end, chartBegin, chartEnd))
        rects->AddTimeRect(QPoint(static_cast<int>(chartBegin), kSegmentTop),
                           QPoint(static_cast<int>(chartEnd), kSegmentBottom), brush, secondBrush, type);
}

void CSingleTimeSlider::AddTime(QList<TimeSegmentParam> &segments)
{
    // An empty list leaves the picture as it is, so it returns before the repaint.
    if (segments.isEmpty())
        return;
    for (const TimeSegmentParam &segment : segments)
        addRect(segment.nBeginTime, segment.nEndTime, segment.brush, segment.secondBrush, segment.nRecordType);
    RepaintTimeSlider();
}

void CSingleTimeSlider::AddTime(const QDateTime &begin, const QDateTime &end, const QBrush &brush,
                                const QBrush &secondBrush, int type)
{
    Q_UNUSED(secondBrush)
    if (begin.isValid() && end.isValid())
        addRect(begin.toSecsSinceEpoch(), end.toSecsSinceEpoch(), brush, QBrush(), type);
    RepaintTimeSlider();
}

// Only the time-rectangle layer is emptied; the groove, the axis and the zoom are not touched
// here.
void CSingleTimeSlider::Reset()
{
    if (CChartSeries *rects = m_pSingleView->SeriesAt(1))
        rects->Clear();
    RepaintTimeSlider();
}

void CSingleTimeSlider::ShowMaxsize()
{
    m_pSingleView->ShowMaxButtons();
    if (CChartSeries *axis = m_pSingleView->GetSeries(CChartSeries::AxisType))
        axis->SetCompact(false);
    // Raises the stored level to at least the 24-hour one and keeps a higher level, so an earlier
    // closer zoom comes back on enlargement.
    m_nZoomLevel = qMax<int>(m_nZoomLevel, TimeSliderScale24Hour);
    ShowZoomByType(m_nZoomLevel);
}

void CSingleTimeSlider::ShowNormalSize()
{
    m_pSingleView->ShowNormalButtons();
    if (CChartSeries *axis = m_pSingleView->GetSeries(CChartSeries::AxisType))
        axis->SetCompact(true);
    // The stored level stays for the next enlargement.
    ShowZoomByType(TimeSliderScale24HourHalfDay);
}

// Goes through global coordinates because the mouse handlers receive positions relative to the
// slider, not to the view.
bool CSingleTimeSlider::overView(const QPoint &globalPos) const
{
    return m_pSingleView->rect().contains(m_pSingleView->mapFromGlobal(globalPos));
}

void CSingleTimeSlider::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint pos = m_pSingleView->mapFrom(this, event->pos());
    const QRect chart = m_pSingleView->GetChartRect();
    // The width test also protects the division below when the chart has no room.
    if (!chart.contains(pos) || chart.width() <= 0)
        return;
    m_bMoving = true;
    m_bGesture = true;
    // The open hand is more than decoration: mouseMoveEvent pans only while the view has this
    // cursor, and a Leave event that unsets it ends the panning.
    if (overView(event->globalPos()))
        m_pSingleView->setCursor(Qt::OpenHandCursor);
    const ChartAxis *axis = m_pSingleView->HorizontalAxis();
    m_dPressMin = axis->m_dMinimum;
    m_dPressMax = axis->m_dMaximum;
    // Stores how many seconds right of the axis minimum the press was. With an axis of 0 to 86400
    // and a chart 720 pixels wide, a press 180 pixels from the left edge gives 21600.
    m_nPressOffset = static_cast<int>((m_dPressMax - m_dPressMin) * (pos.x() - chart.left()) / chart.width());
}

void CSingleTimeSlider::mouseMoveEvent(QMouseEvent *event)
{
    m_ptMouse = event->pos();
    // Without a gesture in progress the move is only a hover, so the slider is updated and nothing
    // is panned.
    if (!m_bMoving || !m_bGesture) {
        OnUpdateTimeSlider();
        return;
    }
    const QRect chart = m_pSingleView->GetChartRect();
    if (m_pSingleView->cursor().shape() == Qt::OpenHandCursor && chart.width() > 0) {
        const QPoint pos = m_pSingleView->mapFrom(this, event->pos());
        const ChartAxis *axis = m_pSingleView->HorizontalAxis();
        // The pointer's distance from the press, in seconds. Continuing the press example, a move
        // to 240 pixels gives 28800 - 21600 = 7200. The cast drops fractions, so the shift is in
        // whole seconds.
        const double shift = static_cast<qint64>((axis->m_dMaximum - axis->m_dMinimum) * (pos.x() - chart.left())
                                                     / chart.width()
                                                 - m_nPressOffset);
        panFromPress(shift);
    }
    RepaintTimeSlider();
}

void CSingleTimeSlider::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // Copied first because both flags must be cleared on every left release, even one that reports
    // no seek.
    const bool gesture = m_bGesture;
    m_bMoving = false;
    m_bGesture = false;
    if (!gesture)
        return;
    if (overView(event->globalPos()) && m_pSingleView->cursor().shape() == Qt::OpenHandCursor)
        m_pSingleView->unsetCursor();
    if (CChartSeries *mouse = m_pSingleView->GetSeries(CChartSeries::MouseTextType))
        mouse->Clear();
    RepaintTimeSlider();
    const ChartAxis *axis = m_pSingleView->HorizontalAxis();
    // A minimum that differs from the one at the press means that the timeline was dragged, so the
    // middle of the visible range is reported. An axis showing 7200 to 93600 gives 50400. A drag
    // that ends at its starting minimum is handled as a click.
    if (axis->m_dMinimum != m_dPressMin) {
        const qint64 centre = static_cast<qint64>((axis->m_dMinimum + axis->m_dMaximum) * 0.5);
        emit SignalMouseClick(static_cast<time_t>(FromChartTime(centre)));
        return;
    }
    const QPoint pos = m_pSingleView->mapFrom(this, event->pos());
    const QRect chart = m_pSingleView->GetChartRect();
    if (pos.y() >= kBandTop && pos.y() <= kBandBottom && chart.width() > 0) {
        // The clicked pixel as a chart time: 180 pixels into a 720-pixel chart showing 0 to 86400
        // is 21600.
        const double t = (m_dPressMax - m_dPressMin) * (pos.x() - chart.left()) / chart.width() + m_dPressMin;
        emit SignalMouseClick(static_cast<time_t>(FromChartTime(t)));
    }
}

bool CSingleTimeSlider::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_pSingleView) {
        if (event->type() == QEvent::Enter) {
            // A running leave timer means that the pointer came back within 500 ms.
            // SignalMouseLeave has not been sent yet, so it is cancelled and no second
            // SignalMouseEnter follows.
            if (m_leaveTimer.isActive())
                m_leaveTimer.stop();
            else
                emit SignalMouseEnter();
            m_pUpdateTimer->start(5000);
        } else if (event->type() == QEvent::Leave) {
            if (CChartSeries *mouse = m_pSingleView->GetSeries(CChartSeries::MouseTextType))
                mouse->Clear();
            m_pUpdateTimer->stop();
            // The leave signal waits 500 ms, so a brief exit from the view does not make listeners
            // see a leave and an enter.
            m_leaveTimer.start(500, this);
            if (m_pSingleView->cursor().shape() == Qt::OpenHandCursor)
                m_pSingleView->unsetCursor();
            RepaintTimeSlider();
        }
    }
    return CTimeSlider::eventFilter(watched, event);
}

void CSingleTimeSlider::timerEvent(QTimerEvent *event)
{
    if (event->timerId() == m_leaveTimer.timerId()) {
        // A QBasicTimer repeats until stopped, so without this the leave signal would be sent
        // again every 500 ms.
        m_leaveTimer.stop();
        emit SignalMouseLeave();
        return;
    }
    CTimeSlider::timerEvent(event);
}

} // namespace Tovalin
