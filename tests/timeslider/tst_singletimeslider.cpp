/*
 * Drives the one-channel slider with synthetic mouse, enter and leave events and checks its
 * signals, its axis window and its stored rectangles. Apart from construction(), the tests build a
 * Shown and attach their signal spies only afterwards, so nothing sent during set-up is counted.
 * Times take three forms: epoch seconds go into the slider, ToChartTime() turns them into seconds
 * on the axis, and pixelOf() turns those into an x in the view. FromChartTime() leads back to the
 * epoch time a click is expected to report.
 */
#include "SliderTestSupport.h"

#include "Button/ToolButton.h"
#include "foundation/DateFormatPattern.h"
#include "timeslider/AxisSeries.h"
#include "timeslider/MouseTextSeries.h"
#include "timeslider/SingleChartView.h"
#include "timeslider/SingleTimeSlider.h"
#include "timeslider/TimeRectSeries.h"

#include <QtTest/QSignalSpy>

using namespace Tovalin;
using namespace SliderTest;

namespace {

// A slider of 800 by 60 with its play time at dayBegin() + 36000, ten hours into the day. Pixel
// positions such as (400, 31) in the tests rest on this size.
struct Shown
{
    Shown()
    {
        slider.resize(800, 60);
        slider.show();
        exposed = QTest::qWaitForWindowExposed(&slider);
        slider.OnPlayTime(static_cast<uint>(dayBegin() + 36000));
        rebuild();
    }
    CSingleChartView *view() const { return slider.GetSingleChartView(); }
    // The cast is unchecked and relies on the rectangles being the second series; construction()
    // pins that order by comparing the type at each index.
    CTimeRectSeries *rects() const { return static_cast<CTimeRectSeries *>(view()->SeriesAt(1)); }
    QPoint at(qint64 time, int y) const { return QPoint(pixelOf(view(), slider.ToChartTime(time)), y); }

    CSingleTimeSlider slider;
    bool exposed = false;
};

// Unpacks the first argument of each recorded signal in the order of emission. The spy stores it
// as a time_t, which is widened to qint64 to compare with the other times.
QList<qint64> clicks(const QSignalSpy &spy)
{
    QList<qint64> times;
    for (const QList<QVariant> &args : spy)
        times << args.first().value<time_t>();
    return times;
}

} // namespace

// Each test builds its own slider, so zoom level, play time and rectangles don't carry over from
// one test to the next.
class TestSingleTimeSlider : public QObject
{
    Q_OBJECT

private slots:
    void construction();
    void addTime();
    void bandRelease_data();
    void bandRelease();
    void panReportsOnce();
    void pressOutsideChartReportsNothing();
    void hostMoveThenReleaseReportsNothing();
    void sizes();
    void enterLeave();
    void zoneChangeAgrees();
};

void TestSingleTimeSlider::construction()
{
    CSingleTimeSlider slider;
    CSingleChartView *view = slider.GetSingleChartView();
    // The types in index order. A new series, or a swap of two, fails here before the fixed index
    // in Shown::rects() misleads the other tests.
    const int expected[] = {-1, 3, 1, 2};
    QCOMPARE(view->SeriesCount(), 4);
    for (int i = 0; i < 4; ++i)
        QCOMPARE(view->SeriesAt(i)->GetType(), expected[i]);
    QCOMPARE(view->SeriesAt(0)->RowY(0), 26.0);
    QCOMPARE(slider.GetZoomLevel(), 7);
    // isHidden() rather than isVisible(): this slider is never shown, so isVisible() would be
    // false even for a button that was not hidden on purpose.
    QVERIFY(view->GetZoomInBtn()->isHidden());
    QVERIFY(!view->GetSeries(CChartSeries::AxisType)->IsCompact());
    QCOMPARE(view->HorizontalAxis()->m_dMaximum - view->HorizontalAxis()->m_dMinimum, 86400.0);
}

// Follows segments from the call to the stored rectangles: an empty list, a repeated one, one
// longer than the day and one wholly outside it.
void TestSingleTimeSlider::addTime()
{
    Shown s;
    QSignalSpy rebuilt(s.view(), &CChartView::SignalMove);
    QList<Segment> none;
    s.slider.AddTime(none);
    rebuild();
    QCOMPARE(rebuilt.count(), 0);

    QList<Segment> segments{segment(dayBegin() + 3600, dayBegin() + 7200, 1)};
    s.slider.AddTime(segments);
    s.slider.AddTime(segments);
    rebuild();
    QVERIFY(rebuilt.count() > 0);
    const QVector<TimeRectItem> items = s.rects()->GetTimeRects().value(1);
    // Adding the same list twice leaves two equal rectangles under key 1, the type given to
    // segment(): duplicates are kept, not merged.
    QCOMPARE(items.size(), 2);
    // A rectangle's x is an axis time cut to whole seconds, not a pixel, while its y is a row of
    // the view, here 29 to 36.
    QCOMPARE(items.first().beginPoint, QPoint(int(s.slider.ToChartTime(dayBegin() + 3600)), 29));
    QCOMPARE(items.first().endPoint, QPoint(int(s.slider.ToChartTime(dayBegin() + 7200)), 36));

    // A whole day and more is drawn from the range begin to the range end.
    const QDateTime begin = QDateTime::fromSecsSinceEpoch(dayBegin() - 3600);
    // The span runs from -3600 to 90000 seconds around the day's begin and is stored as 0 to
    // 86400, cut at both ends.
    const QDateTime end = QDateTime::fromSecsSinceEpoch(dayBegin() + 90000);
    s.slider.AddTime(begin, end, QColor(1, 2, 3), QBrush(), 2);
    const TimeRectItem whole = s.rects()->GetTimeRects().value(2).first();
    QCOMPARE(whole.beginPoint.x(), int(s.slider.ToChartTime(dayBegin())));
    QCOMPARE(whole.endPoint.x(), int(s.slider.ToChartTime(dayBegin() + 86400)));
    // Outside the day: only a repaint.
    rebuild();
    // Cleared after a rebuild(), so the single signal counted below belongs to the out-of-range
    // call alone.
    rebuilt.clear();
    s.slider.AddTime(QDateTime::fromSecsSinceEpoch(dayBegin() - 7200), QDateTime::fromSecsSinceEpoch(dayBegin() - 3600),
                     QColor(1, 2, 3), QBrush(), 3);
    rebuild();
    QCOMPARE(rebuilt.count(), 1);
    // contains() also rules out an empty list left behind under key 3, which value(3) could not
    // tell from a missing key.
    QVERIFY(!s.rects()->GetTimeRects().contains(3));

    s.slider.Reset();
    QVERIFY(!s.rects()->HasTimeRects());
}

// The two rows on either side of each edge: the band that reports clicks covers y 27 to 35, both
// included.
void TestSingleTimeSlider::bandRelease_data()
{
    QTest::addColumn<int>("y");
    QTest::addColumn<bool>("reported");
    QTest::newRow("26") << 26 << false;
    QTest::newRow("27") << 27 << true;
    QTest::newRow("35") << 35 << true;
    QTest::newRow("36") << 36 << false;
}

// Runs once for each row of the data function. A click without a drag reports the time under the
// pointer, unlike a pan, which reports the window's centre.
void TestSingleTimeSlider::bandRelease()
{
    QFETCH(int, y);
    QFETCH(bool, reported);
    Shown s;
    QSignalSpy clicked(&s.slider, &CSingleTimeSlider::SignalMouseClick);
    const QPoint point = s.at(dayBegin() + 30000, y);
    QTest::mouseClick(s.view(), Qt::LeftButton, Qt::NoModifier, point);
    QCOMPARE(clicked.count(), reported ? 1 : 0);
    if (reported) {
        const ChartAxis *axis = s.view()->HorizontalAxis();
        const QRect chart = s.view()->GetChartRect();
        // Works back from the whole pixel, not from the time asked for, as the slider can only
        // know the pixel. The axis limits are doubles, so the division keeps its fraction.
        const double t = (axis->m_dMaximum - axis->m_dMinimum) * (point.x() - chart.left()) / chart.width()
                         + axis->m_dMinimum;
        QCOMPARE(clicks(clicked).first(), s.slider.FromChartTime(t));
        // A day over a chart of about 800 pixels gives some 108 seconds a pixel, so the click can
        // miss the wanted time by about that much.
        QVERIFY(qAbs(clicks(clicked).first() - (dayBegin() + 30000)) < 120);
    }
    QVERIFY(!s.slider.IsMoving());
}

// Drags 100 pixels to the left in two moves. Nothing is reported on the way; the release reports
// once.
void TestSingleTimeSlider::panReportsOnce()
{
    Shown s;
    QSignalSpy clicked(&s.slider, &CSingleTimeSlider::SignalMouseClick);
    const QPoint from(400, 31);
    QTest::mousePress(s.view(), Qt::LeftButton, Qt::NoModifier, from);
    QCOMPARE(s.view()->cursor().shape(), Qt::OpenHandCursor);
    moveTo(s.view(), from - QPoint(50, 0), Qt::LeftButton);
    moveTo(s.view(), from - QPoint(100, 0), Qt::LeftButton);
    QCOMPARE(clicked.count(), 0);
    const double centre = windowCentre(s.view());
    // The timeline follows the pointer, so a drag to the left brings later times to the centre.
    QVERIFY(centre > s.slider.ToChartTime(dayBegin() + 36000));
    QTest::mouseRelease(s.view(), Qt::LeftButton, Qt::NoModifier, from - QPoint(100, 0));
    QCOMPARE(clicked.count(), 1);
    // The reported time is the one at the window's centre, though the button is let go at x 300.
    // CurrentTime() must agree with it.
    QCOMPARE(clicks(clicked).first(), s.slider.FromChartTime(static_cast<qint64>(centre)));
    QCOMPARE(s.slider.CurrentTime().toSecsSinceEpoch(), clicks(clicked).first());
    QVERIFY(s.view()->cursor().shape() != Qt::OpenHandCursor);
    // Whole seconds only.
    QCOMPARE(centre, double(qint64(centre)));
}

void TestSingleTimeSlider::pressOutsideChartReportsNothing()
{
    Shown s;
    QSignalSpy clicked(&s.slider, &CSingleTimeSlider::SignalMouseClick);
    // Left of the chart, then a release on the band after the window moved.
    QTest::mousePress(s.view(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 31));
    QVERIFY(!s.slider.IsMoving());
    // The window moves between press and release, so a release that only looked for a changed
    // window would report here. The press outside the chart has to rule it out.
    s.slider.OnPlayTime(static_cast<uint>(dayBegin() + 50000));
    QTest::mouseRelease(s.view(), Qt::LeftButton, Qt::NoModifier, QPoint(400, 31));
    QCOMPARE(clicked.count(), 0);
}

// A window moved by the host is not a pan: pointer moves without a press leave the axis alone, and
// a release without a press reports nothing.
void TestSingleTimeSlider::hostMoveThenReleaseReportsNothing()
{
    Shown s;
    QSignalSpy clicked(&s.slider, &CSingleTimeSlider::SignalMouseClick);
    s.slider.MoveLeft();
    const double min = s.view()->HorizontalAxis()->m_dMinimum;
    moveTo(s.view(), QPoint(100, 31));
    moveTo(s.view(), QPoint(600, 31));
    QCOMPARE(s.view()->HorizontalAxis()->m_dMinimum, min);
    QTest::mouseRelease(s.view(), Qt::LeftButton, Qt::NoModifier, QPoint(600, 31));
    QCOMPARE(clicked.count(), 0);
}

// The enlarged form has a zoom level of its own that outlasts a change to the normal size and
// back.
void TestSingleTimeSlider::sizes()
{
    Shown s;
    s.slider.ShowMaxsize();
    QCOMPARE(s.slider.GetZoomLevel(), 9);
    QVERIFY(!s.view()->GetZoomInBtn()->isHidden());
    int left = 0;
    int right = 0;
    s.view()->GetMargins(left, right);
    QCOMPARE(right, 100);
    QVERIFY(!s.view()->GetSeries(CChartSeries::AxisType)->IsCompact());
    // Three steps take the level from 9 to 12, where the window is 7200 seconds wide.
    s.slider.OnSlotZoomOut();
    s.slider.OnSlotZoomOut();
    s.slider.OnSlotZoomOut();
    QCOMPARE(s.slider.GetZoomLevel(), 12);

    s.slider.ShowNormalSize();
    QVERIFY(s.view()->GetZoomInBtn()->isHidden());
    QVERIFY(s.view()->GetSeries(CChartSeries::AxisType)->IsCompact());
    // The normal size shows the whole day again although GetZoomLevel() still says 12. The level
    // is kept for the next ShowMaxsize(), which goes back to two hours.
    QCOMPARE(s.view()->HorizontalAxis()->m_dMaximum - s.view()->HorizontalAxis()->m_dMinimum, 86400.0);
    QCOMPARE(s.slider.GetZoomLevel(), 12);
    s.slider.ShowMaxsize();
    QCOMPARE(s.slider.GetZoomLevel(), 12);
    QCOMPARE(s.view()->HorizontalAxis()->m_dMaximum - s.view()->HorizontalAxis()->m_dMinimum, 7200.0);
}

// A leave is reported late, so that an enter right after it cancels it and the host sees one
// unbroken stay.
void TestSingleTimeSlider::enterLeave()
{
    Shown s;
    QSignalSpy entered(&s.slider, &CTimeSlider::SignalMouseEnter);
    QSignalSpy left(&s.slider, &CTimeSlider::SignalMouseLeave);
    sendEnterLeave(s.view(), QEvent::Enter);
    QCOMPARE(entered.count(), 1);
    sendEnterLeave(s.view(), QEvent::Leave);
    sendEnterLeave(s.view(), QEvent::Enter);
    // Still one: the pointer came back before the leave was reported, so neither a leave nor a
    // second enter is sent.
    QCOMPARE(entered.count(), 1);
    sendEnterLeave(s.view(), QEvent::Leave);
    QTRY_COMPARE(left.count(), 1);
    QCOMPARE(entered.count(), 1);
    sendEnterLeave(s.view(), QEvent::Enter);
    QCOMPARE(entered.count(), 2);

    // The time under the pointer goes with the pointer.
    auto *mouse = static_cast<CMouseTextSeries *>(s.view()->GetSeries(CChartSeries::MouseTextType));
    moveTo(s.view(), QPoint(300, 20));
    QVERIFY(mouse->GetText().contains(QLatin1Char(':')));
    sendEnterLeave(s.view(), QEvent::Leave);
    // Leaving sets the text to a single space, not to an empty string.
    QCOMPARE(mouse->GetText(), QStringLiteral(" "));
}

// The slider is built in one time zone and used in another. Rectangles, play time and reported
// clicks must still share one offset.
void TestSingleTimeSlider::zoneChangeAgrees()
{
    Shown s;
    // Declared after the slider, so that the slider is built before the zone changes.
    TimelineTest::ZoneScope zone(TimelineTest::otherZone());
    // Without a real difference between the two offsets the checks below would prove nothing.
    QVERIFY(GetTimeZoneOffset() != s.slider.GetConstructionOffset());
    s.slider.SetTimeRange(QDate::currentDate().addDays(-1), QDate::currentDate().addDays(1));
    const qint64 t = dayBegin() + 40000;
    QList<Segment> segments{segment(t, t + 3600)};
    s.slider.AddTime(segments);
    s.slider.OnPlayTime(static_cast<uint>(t + 1800));
    rebuild();
    const TimeRectItem item = s.rects()->GetTimeRects().value(0).first();
    // The play time is 1800 seconds into the segment, so the centre must lie 1800 past its begin
    // on the axis. An offset applied to only one of them would show as a gap.
    QCOMPARE(windowCentre(s.view()), double(item.beginPoint.x() + 1800));
    QSignalSpy clicked(&s.slider, &CSingleTimeSlider::SignalMouseClick);
    const QPoint from(s.view()->GetChartRect().center().x(), 31);
    QTest::mousePress(s.view(), Qt::LeftButton, Qt::NoModifier, from);
    moveTo(s.view(), from + QPoint(10, 0), Qt::LeftButton);
    QTest::mouseRelease(s.view(), Qt::LeftButton, Qt::NoModifier, from + QPoint(10, 0));
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicks(clicked).first(), s.slider.CurrentTime().toSecsSinceEpoch());
    QCOMPARE(clicks(clicked).first(), s.slider.FromChartTime(static_cast<qint64>(windowCentre(s.view()))));
    // The pan of ten pixels has moved the time, so only nearness can be asked of it; the exact
    // checks are the two before.
    QVERIFY(qAbs(clicks(clicked).first() - (t + 1800)) < 3600);
}

TOVALIN_TIMELINE_TEST_MAIN(TestSingleTimeSlider)

#include "tst_singletimeslider.moc"
