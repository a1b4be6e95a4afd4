/*
 * Checks the window arithmetic of CTimeSlider: zoom spans, clamping to the range, outer limits,
 * centring on the play time, steps, mouse time and a change of time zone. Most tests use
 * TestSlider, a subclass that puts real series on a real chart view and opens protected state to
 * them. Instants are seconds since the epoch, taken relative to the slider's own range begin.
 * Changes of the window post a rebuild that arrives later as SignalMove, so tests empty the event
 * queue before they count. Drawing goes through ClampToRange() or ToChartTime() first.
 */
#include "TimelineTestSupport.h"

#include "Button/PushButton.h"
#include "Label/Label.h"
#include "foundation/DateFormatPattern.h"
#include "timeslider/AxisSeries.h"
#include "timeslider/BackGroundSeries.h"
#include "timeslider/ChartAxis.h"
#include "timeslider/MouseTextSeries.h"
#include "timeslider/MultiChartView.h"
#include "timeslider/TimeRectSeries.h"
#include "timeslider/TimeSlider.h"
#include "timeslider/TimeSliderData.h"

#include <QtGui/QWheelEvent>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QGridLayout>

using namespace Tovalin;

namespace {

// Two plain, clearly different colours, so that a pixel in a grabbed image can be matched exactly
// to the scale or to a segment.
const QColor kScale(255, 0, 0);
const QColor kSegment(0, 200, 0);

// The base with the layers a slider stacks, laid out like the sliders do.
class TestSlider : public CTimeSlider
{
public:
    // The base class is initialised before the members, so GetChartView() already returns the view
    // made for it in the first initializer.
    TestSlider()
        : CTimeSlider(new CMultiChartView)
        , view(static_cast<CMultiChartView *>(GetChartView()))
    {
        auto *layout = new QGridLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(view, 0, 0);
        TimelineTest::paintPlain(*view);
        view->SetColorScaleLine(kScale);
        // Added from the background up: segments, then the scale, then the mouse text. The last
        // three are kept as members so that tests can read them or add to them.
        view->AddSeries(new CBackGroundSeries);
        rects = new CTimeRectSeries;
        view->AddSeries(rects);
        // The axis gets the zone offset from the slider's construction, which stays the same if
        // the zone changes later.
        axis = new CAxisSeries(GetConstructionOffset());
        axis->m_nTextTop = 20;
        view->AddSeries(axis);
        mouse = new CMouseTextSeries;
        view->AddSeries(mouse);
        view->HorizontalAxis()->SetRange(0, 86400);
        // The range is the current day. The "unchanged" edge case relies on this when it sets
        // today again.
        SetTimeRange(QDate::currentDate(), QDate::currentDate());
        // Applies the initial level, so the window has a valid span before a test looks at it.
        ShowZoomByType(m_nZoomLevel);
        resize(1000, 80);
    }

    using CTimeSlider::ShowZoomByType;

    // Jumps to a level directly, which also allows levels that zooming in steps does not reach,
    // such as 6 and 15.
    void setLevel(int level)
    {
        m_nZoomLevel = level;
        ShowZoomByType(level);
    }
    // Sets the pointer position that the slider works out the mouse time from; no real pointer is
    // moved.
    void setMouse(const QPoint &pos) { m_ptMouse = pos; }
    // Takes real times and draws the clamped chart times as a bar from y 40 to y 60. A segment
    // wholly outside the range adds nothing and returns false.
    bool addSegment(qint64 begin, qint64 end)
    {
        qint64 chartBegin = 0;
        qint64 chartEnd = 0;
        if (!ClampToRange(begin, end, chartBegin, chartEnd))
            return false;
        rects->AddTimeRect(QPoint(chartBegin, 40), QPoint(chartEnd, 60), kSegment, QBrush(), 0);
        return true;
    }
    // The edges of the visible window as the axis holds them.
    double min() const { return view->HorizontalAxis()->m_dMinimum; }
    double max() const { return view->HorizontalAxis()->m_dMaximum; }
    // The first second of the range; rangeEnd() is the midnight after the last day, so one normal
    // day is 86400 apart.
    qint64 rangeBegin() const { return m_dtRangeBegin.toSecsSinceEpoch(); }
    qint64 rangeEnd() const { return m_dtRangeEnd.toSecsSinceEpoch(); }

    CMultiChartView *view;
    CTimeRectSeries *rects;
    CAxisSeries *axis;
    CMouseTextSeries *mouse;
};

// Rebuilds delivered since the last call.
int deliver(QSignalSpy &spy)
{
    // Rebuilds are posted, so the queue has to run before counting. Clearing the spy makes the
    // next call count from zero.
    QCoreApplication::processEvents();
    const int count = spy.count();
    spy.clear();
    return count;
}

// The turn goes into the vertical angle delta, where 120 is one notch of a usual wheel. The event
// is delivered before the function returns.
void wheel(QWidget *widget, int delta)
{
    QWheelEvent event(QPointF(5, 5), widget->mapToGlobal(QPoint(5, 5)), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &event);
}

} // namespace

// Test functions build their own slider, so they do not depend on the order in which they run.
class TestTimeSlider : public QObject
{
    Q_OBJECT

private slots:
    void levels_data();
    void levels();
    void zoomSteps();
    void clamp_data();
    void clamp();
    void timeRange();
    void playTimeCentresWindow();
    void edgeCases_data();
    void edgeCases();
    void moveSteps();
    void mouseTime();
    void zoneChangeKeepsSegmentsUnderLabels();
    void withoutView();
};

void TestTimeSlider::levels_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("span");
    // The step that the axis holds, in seconds; -1 stands for no step.
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("leftSpace");
    // Level 6 and, at the other end, level 15 lie outside the table of steps: both give a full day
    // with no step and no left space.
    QTest::newRow("6") << 6 << 86400 << -1 << "24h" << 0;
    QTest::newRow("7") << 7 << 86400 << 43200 << "24h" << 43200;
    QTest::newRow("8") << 8 << 86400 << 21600 << "24h" << 43200;
    QTest::newRow("9") << 9 << 86400 << 7200 << "24h" << 43200;
    QTest::newRow("10") << 10 << 43200 << 3600 << "12h" << 21600;
    QTest::newRow("11") << 11 << 21600 << 1800 << "6h" << 10800;
    QTest::newRow("12") << 12 << 7200 << 600 << "2h" << 3600;
    QTest::newRow("13") << 13 << 3600 << 300 << "1h" << 1800;
    // For levels 7 to 13 the left space is half the span, for example 3600 / 2 = 1800 at level 13.
    // Level 14 differs: 150, not 360.
    QTest::newRow("14") << 14 << 720 << 60 << "12m" << 150;
    QTest::newRow("15") << 15 << 86400 << -1 << "24h" << 0;
}

void TestTimeSlider::levels()
{
    QFETCH(int, level);
    QFETCH(int, span);
    QFETCH(int, step);
    QFETCH(QString, label);
    QFETCH(int, leftSpace);

    // The axis keeps -1 for "no step", but the static function returns 0 for it, hence the qMax.
    QCOMPARE(CTimeSlider::GetOneStepSpan(level), qMax(step, 0));
    QCOMPARE(CTimeSlider::GetLeftSpace(level), leftSpace);

    TestSlider slider;
    // A play time 12 hours into the range keeps even the 24 h window inside the limits, so no span
    // is affected by clamping.
    slider.OnPlayTime(uint(slider.rangeBegin() + 43200));
    slider.setLevel(level);
    QCOMPARE(slider.max() - slider.min(), double(span));
    QCOMPARE(slider.axis->GetStep(), step);
    QCOMPARE(slider.view->GetZoomLabel()->text(), label);
    // The slider is not shown in this test, so isVisible() would be false in any case; isHidden()
    // tells whether the label itself was hidden.
    QVERIFY(!slider.view->GetZoomLabel()->isHidden());
}

void TestTimeSlider::zoomSteps()
{
    TestSlider slider;
    QCOMPARE(slider.GetZoomLevel(), 7);
    // Zooming out raises the level and narrows the window. The doubled 14 is one step too many,
    // which must stay at the last level.
    const int expectedOut[] = {8, 9, 10, 11, 12, 13, 14, 14};
    for (int level : expectedOut) {
        slider.OnSlotZoomOut();
        QCOMPARE(slider.GetZoomLevel(), level);
    }
    QCOMPARE(slider.max() - slider.min(), 720.0);
    // Zooming in stops at 9, so the initial level 7 is not reached again by stepping; the doubled
    // 9 checks that stop.
    const int expectedIn[] = {13, 12, 11, 10, 9, 9};
    for (int level : expectedIn) {
        slider.OnSlotZoomIn();
        QCOMPARE(slider.GetZoomLevel(), level);
    }
    QCOMPARE(slider.view->GetZoomLabel()->text(), QStringLiteral("24h"));

    // The view's buttons: zoom-in widens, zoom-out narrows.
    QObject::connect(slider.view, &CChartView::SignalZoomOut, &slider, &CTimeSlider::OnSlotZoomOut);
    // From level 9 the button's signal leads to 10, just as a direct call of the slot does.
    emit slider.view->SignalZoomOut();
    QCOMPARE(slider.GetZoomLevel(), 10);

    // The wheel: up zooms in, down and a zero turn zoom out.
    wheel(&slider, 120);
    QCOMPARE(slider.GetZoomLevel(), 9);
    wheel(&slider, -120);
    QCOMPARE(slider.GetZoomLevel(), 10);
    wheel(&slider, 0);
    QCOMPARE(slider.GetZoomLevel(), 11);
}

void TestTimeSlider::clamp_data()
{
    // Times as (anchor, seconds): anchor 0 is the range begin, 1 the range end.
    QTest::addColumn<int>("beginAnchor");
    QTest::addColumn<int>("beginDelta");
    QTest::addColumn<int>("endAnchor");
    QTest::addColumn<int>("endDelta");
    QTest::addColumn<bool>("taken");
    QTest::addColumn<int>("clampedBeginAnchor");
    QTest::addColumn<int>("clampedBeginDelta");
    QTest::addColumn<int>("clampedEndAnchor");
    QTest::addColumn<int>("clampedEndDelta");

    QTest::newRow("inside") << 0 << 100 << 0 << 200 << true << 0 << 100 << 0 << 200;
    QTest::newRow("wholly before") << 0 << -200 << 0 << -100 << false << 0 << 0 << 0 << 0;
    // The limits are inclusive: a segment that only touches the begin is taken and shrinks to zero
    // length there.
    QTest::newRow("ends at the begin") << 0 << -100 << 0 << 0 << true << 0 << 0 << 0 << 0;
    // Reaching an hour beyond both ends, it is cut to exactly the range.
    QTest::newRow("across the range") << 0 << -3600 << 1 << 3600 << true << 0 << 0 << 1 << 0;
    QTest::newRow("into the range") << 0 << -3600 << 0 << 60 << true << 0 << 0 << 0 << 60;
    QTest::newRow("out of the range") << 1 << -60 << 1 << 3600 << true << 1 << -60 << 1 << 0;
    QTest::newRow("begins at the end") << 1 << 0 << 1 << 100 << true << 1 << 0 << 1 << 0;
    // One second past the end is already enough to be refused, while the row above, which begins
    // on the end itself, is taken.
    QTest::newRow("wholly after") << 1 << 1 << 1 << 100 << false << 0 << 0 << 0 << 0;
}

void TestTimeSlider::clamp()
{
    QFETCH(int, beginAnchor);
    QFETCH(int, beginDelta);
    QFETCH(int, endAnchor);
    QFETCH(int, endDelta);
    QFETCH(bool, taken);
    QFETCH(int, clampedBeginAnchor);
    QFETCH(int, clampedBeginDelta);
    QFETCH(int, clampedEndAnchor);
    QFETCH(int, clampedEndDelta);

    TestSlider slider;
    // The anchors come from the slider because they depend on the current date and the local zone.
    const qint64 anchors[] = {slider.rangeBegin(), slider.rangeEnd()};
    qint64 begin = -1;
    qint64 end = -1;
    QCOMPARE(slider.ClampToRange(anchors[beginAnchor] + beginDelta, anchors[endAnchor] + endDelta, begin, end),
             taken);
    // For a refused segment the outputs are not compared; the zeros in those rows are only
    // fillers.
    if (!taken)
        return;
    QCOMPARE(begin, anchors[clampedBeginAnchor] + clampedBeginDelta);
    QCOMPARE(end, anchors[clampedEndAnchor] + clampedEndDelta);
}

void TestTimeSlider::timeRange()
{
    TestSlider slider;
    const QDate day(2026, 3, 29);
    slider.SetTimeRange(day, day);
    QDateTime begin;
    QDateTime end;
    slider.GetTimeRange(begin, end);
    QCOMPARE(begin, QDateTime(day, QTime(0, 0, 0)));
    // The end is reported as the last second of the day, while the slider's inner range ends at
    // the following midnight.
    QCOMPARE(end, QDateTime(day, QTime(23, 59, 59)));
    // The day loses an hour where clocks go forward that night.
    const bool berlin = qgetenv("TZ") == "Europe/Berlin";
    // 23 hours of 3600 seconds are 82800. The short day is expected only if TZ names that zone.
    QCOMPARE(slider.rangeEnd() - slider.rangeBegin(), qint64(berlin ? 82800 : 86400));
    // The limits lie half a day outside the range. A 24 h window can then still be centred on
    // either end of it.
    QCOMPARE(slider.GetLowerLimit(), slider.rangeBegin() - 43200);
    QCOMPARE(slider.GetUpperLimit(), slider.rangeEnd() + 43200);

    // Reversed or unchanged dates change nothing.
    const qint64 lower = slider.GetLowerLimit();
    // A reversed pair, the same day again and an invalid first date must all leave the range
    // alone.
    slider.SetTimeRange(day.addDays(3), day);
    slider.SetTimeRange(day, day);
    slider.SetTimeRange(QDate(), day);
    QCOMPARE(slider.GetLowerLimit(), lower);
    slider.GetTimeRange(begin, end);
    QCOMPARE(begin.date(), day);

    slider.SetTimeRange(day, day.addDays(2));
    slider.GetTimeRange(begin, end);
    QCOMPARE(end, QDateTime(day.addDays(2), QTime(23, 59, 59)));
    // Three days end at the midnight that opens the fourth, and the limit is 43200 seconds after
    // that.
    QCOMPARE(slider.GetUpperLimit(), QDateTime(day.addDays(3), QTime(0, 0)).toSecsSinceEpoch() + 43200);
}

void TestTimeSlider::playTimeCentresWindow()
{
    TestSlider slider;
    slider.setLevel(13);
    QSignalSpy rebuilt(slider.view, &CChartView::SignalMove);
    QSignalSpy time(slider.view, &CChartView::SignalCalenderTimeChanged);
    // Drops the rebuilds queued by the construction and by setLevel(), so that only those of the
    // play time are counted.
    deliver(rebuilt);

    const qint64 t = slider.rangeBegin() + 5 * 3600 + 17;
    slider.OnPlayTime(uint(t));
    QCOMPARE(rebuilt.count(), 0); // posted, not yet delivered
    QCOMPARE(deliver(rebuilt), 1);
    // Level 13 spans 3600 seconds, so the window reaches 1800 to each side of the play time.
    QCOMPARE(slider.min(), t - 1800.0);
    QCOMPARE(slider.max(), t + 1800.0);
    const QDateTime expected = QDateTime::fromSecsSinceEpoch(t);
    QCOMPARE(slider.view->GetMidLineTimeText(), expected.toString("yyyy-MM-dd hh:mm:ss"));
    QCOMPARE(slider.CurrentTime(), expected);
    // One play time sends one calendar signal. The calendar button writes the date with slashes,
    // the middle line with dashes.
    QCOMPARE(time.count(), 1);
    QCOMPARE(slider.view->GetCalendarBtn()->text(), expected.toString("yyyy/MM/dd hh:mm:ss"));

    // The same instant given in UTC is the same play time.
    slider.OnPlayTime(expected.toUTC());
    // Play times are compared as instants, so the other time spec causes no rebuild.
    QCOMPARE(deliver(rebuilt), 0);
}

void TestTimeSlider::edgeCases_data()
{
    // The row name describes the case; this word picks the branch in edgeCases().
    QTest::addColumn<QString>("action");
    QTest::newRow("0xFFFFFFFF") << "none";
    QTest::newRow("before the range") << "before";
    QTest::newRow("while moving") << "moving";
    QTest::newRow("invalid QDateTime") << "invalid";
    QTest::newRow("MoveLeft at the limit") << "left limit";
    QTest::newRow("MoveRight at the limit") << "right limit";
    QTest::newRow("ShowZoomByType(14) near the lower limit") << "zoom near limit";
    QTest::newRow("SetTimeRange reversed") << "reversed";
    QTest::newRow("SetTimeRange unchanged") << "unchanged";
}

void TestTimeSlider::edgeCases()
{
    QFETCH(QString, action);
    TestSlider slider;
    slider.setLevel(13);
    const qint64 t = slider.rangeBegin() + 7200;
    slider.OnPlayTime(uint(t));
    QSignalSpy rebuilt(slider.view, &CChartView::SignalMove);
    // The shared start is level 13 with the window at t - 1800 to t + 1800 and no rebuild waiting.
    // The branches compare with this state.
    deliver(rebuilt);
    const double min = slider.min();
    const double max = slider.max();

    if (action == "none") {
        // The largest 32-bit value means "no play time" and is ignored, not clamped to the range
        // end.
        slider.OnPlayTime(0xFFFFFFFFu);
        QCOMPARE(deliver(rebuilt), 0);
        QCOMPARE(slider.min(), min);
    } else if (action == "before") {
        // An hour before the range is clamped to its begin. The window may still centre there, as
        // the lower limit is half a day earlier.
        slider.OnPlayTime(uint(slider.rangeBegin() - 3600));
        QCOMPARE(deliver(rebuilt), 1);
        QCOMPARE((slider.min() + slider.max()) / 2, double(slider.rangeBegin()));
        slider.OnPlayTime(uint(slider.rangeBegin() - 60)); // clamps to the same time
        QCOMPARE(deliver(rebuilt), 0);
    } else if (action == "moving") {
        // A step starts a move, and play times are ignored until it is released. Otherwise
        // playback would pull the window away from where the user moved it.
        slider.MoveRight();
        QVERIFY(slider.IsMoving());
        deliver(rebuilt);
        const double moved = slider.min();
        slider.OnPlayTime(uint(t + 600));
        QCOMPARE(deliver(rebuilt), 0);
        QCOMPARE(slider.min(), moved);
        slider.OnSlotReleaseMove();
        QVERIFY(!slider.IsMoving());
        // After the release the same play time is accepted: the window begins at t + 600 - 1800.
        slider.OnPlayTime(uint(t + 600));
        QCOMPARE(slider.min(), t + 600 - 1800.0);
    } else if (action == "invalid") {
        slider.OnPlayTime(QDateTime());
        QCOMPARE(deliver(rebuilt), 0);
        QCOMPARE(slider.min(), min);
    } else if (action == "left limit") {
        // Puts the window on the limit directly. The step must not go below it, yet it still posts
        // one rebuild and updates the middle time.
        slider.view->HorizontalAxis()->SetRange(slider.GetLowerLimit(), slider.GetLowerLimit() + 3600);
        slider.MoveLeft();
        QCOMPARE(slider.min(), double(slider.GetLowerLimit()));
        QCOMPARE(slider.max(), slider.GetLowerLimit() + 3600.0);
        QCOMPARE(deliver(rebuilt), 1);
        QCOMPARE(slider.view->GetMidLineTimeText(),
                 QDateTime::fromSecsSinceEpoch(slider.GetLowerLimit() + 1800).toString("yyyy-MM-dd hh:mm:ss"));
    } else if (action == "right limit") {
        // The window ends 100 seconds short of the limit and a step at level 13 is 300, so only
        // 100 may be used. The width stays 3600.
        slider.view->HorizontalAxis()->SetRange(slider.GetUpperLimit() - 3700, slider.GetUpperLimit() - 100);
        slider.MoveRight();
        QCOMPARE(slider.max(), double(slider.GetUpperLimit()));
        QCOMPARE(slider.min(), slider.GetUpperLimit() - 3600.0);
    } else if (action == "zoom near limit") {
        // The centre is only 100 seconds above the limit, so a 720 second window around it would
        // reach below. It has to be shifted to begin on the limit with its full span.
        slider.view->HorizontalAxis()->SetRange(slider.GetLowerLimit() + 100 - 1800, slider.GetLowerLimit() + 100 + 1800);
        slider.setLevel(14);
        QCOMPARE(slider.min(), double(slider.GetLowerLimit()));
        QCOMPARE(slider.max(), slider.GetLowerLimit() + 720.0);
        // Changing the span and shifting the window must together cost a single rebuild.
        QCOMPARE(deliver(rebuilt), 1);
    } else if (action == "reversed" || action == "unchanged") {
        const qint64 lower = slider.GetLowerLimit();
        const qint64 upper = slider.GetUpperLimit();
        const QDate today = QDate::currentDate();
        if (action == "reversed")
            slider.SetTimeRange(today.addDays(1), today);
        else
            slider.SetTimeRange(today, today);
        QCOMPARE(slider.GetLowerLimit(), lower);
        QCOMPARE(slider.GetUpperLimit(), upper);
        QCOMPARE(deliver(rebuilt), 0);
        QCOMPARE(slider.min(), min);
        QCOMPARE(slider.max(), max);
    } else {
        // Catches a word in the data table that no branch handles, which would otherwise pass
        // without a check.
        QFAIL("unknown action");
    }
}

void TestTimeSlider::moveSteps()
{
    TestSlider slider;
    slider.setLevel(12); // step 600
    const qint64 t = slider.rangeBegin() + 36000;
    slider.OnPlayTime(uint(t));
    QSignalSpy rebuilt(slider.view, &CChartView::SignalMove);
    QSignalSpy dates(slider.view, &CChartView::SignalCalenderTimeChanged);
    deliver(rebuilt);

    slider.MoveRight();
    QVERIFY(slider.IsMoving());
    // At level 12 half the span is 3600, so the window began at t - 3600 and is now one step of
    // 600 later.
    QCOMPARE(slider.min(), t - 3600 + 600.0);
    QCOMPARE(slider.view->GetMidLineTimeText(),
             QDateTime::fromSecsSinceEpoch(t + 600).toString("yyyy-MM-dd hh:mm:ss"));
    slider.MoveLeft();
    slider.MoveLeft();
    // One step right and two left leave the window 600 seconds before its start position.
    QCOMPARE(slider.min(), t - 3600 - 600.0);
    QCOMPARE(slider.CurrentTime(), QDateTime::fromSecsSinceEpoch(t - 600));
    // The calendar signal is sent once for each of the three steps.
    QCOMPARE(dates.count(), 3);
    QCOMPARE(deliver(rebuilt), 3); // one rebuild per posted change
}

void TestTimeSlider::mouseTime()
{
    TestSlider slider;
    slider.show();
    // The chart rectangle is read below, so the slider has to be shown and laid out first.
    QVERIFY(QTest::qWaitForWindowExposed(&slider));
    slider.setLevel(13);
    const qint64 t = slider.rangeBegin() + 36000;
    slider.OnPlayTime(uint(t));
    QCoreApplication::processEvents();

    // Chart x 15, width 970: a quarter of the hour in.
    const QRect chart = slider.view->GetChartRect();
    slider.setMouse(QPoint(chart.left() + chart.width() / 4, 30));
    emit slider.SignalMouseEnter();
    // The quarter is cut to whole pixels: with a width of 970 it is 242, which gives 3600 * 242 /
    // 970 = 898.14 seconds, not 900. The text drops the fraction, so a window starting at 09:30:00
    // reads 09:44:58.
    const double expected = slider.min() + 3600.0 * (chart.width() / 4) / chart.width();
    QCOMPARE(slider.mouse->GetTime(), expected);
    QCOMPARE(slider.mouse->GetText(),
             QDateTime::fromSecsSinceEpoch(qint64(expected)).toString(QStringLiteral("hh:mm:ss")));

    // Right of the chart the text becomes a single space, but the last time found is kept.
    slider.setMouse(QPoint(chart.right() + 5, 30));
    slider.OnUpdateTimeSlider();
    QCOMPARE(slider.mouse->GetText(), QStringLiteral(" "));
    QCOMPARE(slider.mouse->GetTime(), expected);
}

void TestTimeSlider::zoneChangeKeepsSegmentsUnderLabels()
{
    TestSlider slider;
    slider.show();
    QVERIFY(QTest::qWaitForWindowExposed(&slider));
    slider.setLevel(11); // 6 h, ticks every 30 minutes
    const int before = GetTimeZoneOffset();

    TimelineTest::ZoneScope zone(TimelineTest::otherZone());
    // Zones with the same offset would let the whole test pass without proving anything.
    QVERIFY(GetTimeZoneOffset() != before);
    // The slider's day is the local date it was given, read in the new zone:
    // today's date there may already be another one.
    const QDate day = QDateTime::fromSecsSinceEpoch(slider.rangeBegin()).date();
    // Worked out after the switch, so this is 02:00 in the new zone.
    const qint64 twoOClock = QDateTime(day, QTime(2, 0)).toSecsSinceEpoch();
    QVERIFY(slider.addSegment(twoOClock, twoOClock + 1800));
    // The play time is the segment's end. The 6 h window then runs from 23:30 to 05:30, with the
    // whole segment in view.
    slider.OnPlayTime(uint(twoOClock + 1800));
    QCOMPARE(slider.view->GetMidLineTimeText(), day.toString("yyyy-MM-dd") + " 02:30:00");
    QSignalSpy rebuilt(slider.view, &CChartView::SignalMove);
    // The rebuild is posted and arrives after the spy is attached. Grabbing earlier could show the
    // window from before the play time.
    QTRY_VERIFY(rebuilt.count() > 0);
    const QImage image = slider.view->grab().toImage();

    // The segment starts on the long tick labelled with its new local time.
    const double chartBegin = slider.ToChartTime(twoOClock);
    QCOMPARE(slider.axis->LabelText(qint64(chartBegin)), QStringLiteral("02:00"));
    // The image is read in pixels, so the chart time is mapped through the same axis that the
    // segment is drawn with.
    const int x = slider.view->HorizontalAxis()->ValueToPixel(chartBegin);
    QCOMPARE(image.pixelColor(x, 50), kSegment);
    // The pixel just left of the segment must be free, which fixes its start to exactly x. At y 8
    // the tick covers both x - 1 and x.
    QVERIFY(image.pixelColor(x - 1, 50) != kSegment);
    QCOMPARE(image.pixelColor(x - 1, 8), kScale);
    QCOMPARE(image.pixelColor(x, 8), kScale);

    // A step back shows the window centre in the same local time.
    slider.MoveLeft();
    QCOMPARE(slider.view->GetMidLineTimeText(), day.toString("yyyy-MM-dd") + " 02:00:00");
    QCOMPARE(slider.CurrentTime(), QDateTime(day, QTime(2, 0)));
}

void TestTimeSlider::withoutView()
{
    // Has to come before the constructor that prints the warning. Qt Test also fails the test if
    // the expected message does not appear.
    QTest::ignoreMessage(QtWarningMsg, "CTimeSlider::CTimeSlider: view == NULL");
    CTimeSlider slider(nullptr);
    slider.OnPlayTime(100u);
    slider.MoveLeft();
    slider.MoveRight();
    slider.OnSlotZoomIn();
    slider.OnSlotZoomOut();
    slider.OnUpdateTimeSlider();
    // Without a view there is no window to take a centre from, so the current time is an invalid
    // QDateTime. The calls above only have to return.
    QVERIFY(!slider.CurrentTime().isValid());

    // A view deleted before its slider.
    auto *view = new CMultiChartView;
    CTimeSlider second(view);
    // The slider must notice the deletion: its view pointer becomes null instead of dangling, and
    // a step afterwards does nothing.
    delete view;
    second.MoveLeft();
    QVERIFY(second.GetChartView() == nullptr);
}

TOVALIN_TIMELINE_TEST_MAIN(TestTimeSlider)
#include "tst_timeslider.moc"
