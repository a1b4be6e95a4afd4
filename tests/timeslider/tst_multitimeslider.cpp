/*
 * Drives a CMultiTimeSlider through Qt Test and checks its series, axes, signals, cursor shapes
 * and drawn pixels. Apart from construction() and chartNames(), which use a bare slider, the tests
 * start from a Shown, feed it segments or mouse events, and compare the result. Redrawing is
 * deferred, so rebuild() has to run before a pixmap or a rebuild count is read. Times pass through
 * three scales on the way to a mouse position: time_t, then chart time by ToChartTime(), then a
 * pixel on the current horizontal axis. Gestures that should send clicks are logged by a Recorder,
 * which keeps their order.
 */
#include "SliderTestSupport.h"

#include "Button/PushButton.h"
#include "Label/Label.h"
#include "foundation/DateFormatPattern.h"
#include "widgets/Frame.h"
#include "timeslider/AxisSeries.h"
#include "timeslider/BackGroundSeries.h"
#include "timeslider/MouseTextSeries.h"
#include "timeslider/MultiChartView.h"
#include "timeslider/MultiTimeSlider.h"
#include "timeslider/RectSeries.h"
#include "timeslider/TagLockEditSeries.h"
#include "timeslider/TagSeries.h"
#include "timeslider/TimeRectSeries.h"
#include "timeslider/TimeSliderFilterPopup.h"
#include "widgets/ScrollBar.h"

#include <QtGui/QCursor>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QRadioButton>

using namespace Tovalin;
using namespace SliderTest;

namespace {

// Position in the result is the row number that the tests pass to AddTime(). The static_cast has
// no run-time check and relies on GetSeriesList() returning series of the requested type. Layers
// stay in the list after the row count shrinks, so its size can exceed GetTimeSliderCount().
QVector<CTimeRectSeries *> rowLayers(const CMultiTimeSlider &slider)
{
    QVector<CChartSeries *> layers;
    slider.GetMultiChartView()->GetSeriesList(CChartSeries::TimeRectType, layers);
    QVector<CTimeRectSeries *> rows;
    for (CChartSeries *layer : layers)
        rows.append(static_cast<CTimeRectSeries *>(layer));
    return rows;
}

// value() gives an empty list for a type that has no entry, so a missing type counts as 0 and the
// table is not changed by asking.
int itemCount(const CTimeRectSeries *layer, int type)
{
    return layer->GetTimeRects().value(type).size();
}

// A slider shown at a known size, centred on 10:00 today.
struct Shown
{
    // The size is set before show(), so the scroll bar and pixel checks can rely on 1000 by 200.
    // The marker pixmaps are 16 by 16, which the tag and lock tests use for their click offsets.
    // 36000 seconds is 10:00; with the initial 24-hour span the window runs from 22:00 yesterday
    // to 22:00 today. The final rebuild() finishes the setup redraw before a test attaches its
    // spies.
    Shown()
    {
        slider.resize(1000, 200);
        slider.GetMultiChartView()->SetPixTag(QPixmap(16, 16));
        slider.GetMultiChartView()->SetPixLock(QPixmap(16, 16));
        slider.show();
        exposed = QTest::qWaitForWindowExposed(&slider);
        slider.SetPlayTime(0, static_cast<uint>(dayBegin() + 36000), false);
        rebuild();
    }
    CMultiChartView *view() const { return slider.GetMultiChartView(); }
    // The result depends on where the window stands at the time of the call, so a point has to be
    // computed again after a zoom, a pan or a new play time.
    QPoint at(qint64 time, int y) const { return QPoint(pixelOf(view(), slider.ToChartTime(time)), y); }

    CMultiTimeSlider slider;
    bool exposed = false;
};

// Records the order of the signals a gesture sends.
struct Recorder
{
    // The lambdas capture this and no context object is given, so the Recorder must stay at its
    // address while the slider can still send signals. Connecting after the setup calls keeps
    // their signals out of the log.
    explicit Recorder(CMultiTimeSlider &slider)
    {
        QObject::connect(&slider, &CMultiTimeSlider::SignalTagClicked, [this](QPoint, size_t id) {
            log << QStringLiteral("tag %1").arg(id);
        });
        QObject::connect(&slider, &CMultiTimeSlider::SignalLockClicked, [this](QPoint, size_t id) {
            log << QStringLiteral("lock %1").arg(id);
        });
        // SignalMouseClick has two overloads and QOverload picks one for each connection. A single
        // click sends both, so it adds two log entries and two times.
        QObject::connect(&slider, QOverload<time_t>::of(&CMultiTimeSlider::SignalMouseClick), [this](time_t t) {
            log << QStringLiteral("click");
            times << static_cast<qint64>(t);
        });
        // The text is fixed and the int argument is dropped, so "click 0" proves which overload
        // was sent but not the value it carried.
        QObject::connect(&slider, QOverload<int, time_t>::of(&CMultiTimeSlider::SignalMouseClick),
                         [this](int, time_t t) {
                             log << QStringLiteral("click 0");
                             times << static_cast<qint64>(t);
                         });
    }
    QStringList log;
    QList<qint64> times;
};

} // namespace

// Qt Test runs the private slots in the order of declaration, and a slot with a matching _data
// slot runs once for each of its rows. Each test builds its own slider, so none depends on what an
// earlier one left behind.
class TestMultiTimeSlider : public QObject
{
    Q_OBJECT

private slots:
    void construction();
    void addTimeRows();
    void addTimeSortsTypes();
    void addTimeReplacesTagsAdd();
    void rowCountCapped();
    void rowCountShrinkKeepsLayers();
    void showIndex();
    void chartNames();
    void spanType();
    void playTimeIgnoresNoTime();
    void clearTimeDropsTypes();
    void filterLevels();
    void filterPopup();
    void simplifiedLook();
    void oneRebuildForManyRows();
    void zoneChangeAgrees();
    void clickWithoutMove();
    void tagThenClick();
    void lockClick();
    void panStopsAtLimit_data();
    void panStopsAtLimit();
    void handleDragNeverCrosses();
    void cursors();
    void leaveClearsMouseText();
    void hostMoveThenHoverDoesNotPan();
    void deactivationEndsPan();
    void pressOutsideChartStartsNothing();
};

// Checks the state straight from the constructor, with no show() and no rebuild().
void TestMultiTimeSlider::construction()
{
    CMultiTimeSlider slider;
    CMultiChartView *view = slider.GetMultiChartView();
    QCOMPARE(slider.GetZoomLevel(), 9);
    QCOMPARE(slider.GetSpanType(), 9);
    QCOMPARE(slider.GetTimeSliderCount(), 1);
    // 44 is the 24-pixel band at the top plus one row of 20 pixels. The same sum gives the
    // vertical axis maximum checked below.
    QCOMPARE(slider.GetHintHeight(), 44);
    // isHidden() tells whether the widget itself was hidden, so it works here. isVisible() would
    // be false for both widgets, because the slider has not been shown.
    QVERIFY(view->GetCalendarBtn()->isHidden());
    QVERIFY(!view->GetFilterFrame()->isHidden());
    QVERIFY(slider.IsSyncTime());
    QVERIFY(slider.GetScrollBar()->isHidden());
    QCOMPARE(slider.GetScrollBar()->singleStep(), 20);
    // The order matters as well as the set: the loop compares the type at each position. The plain
    // numbers also make the test fail if the type constants are renumbered.
    const int expected[] = {0, 5, 3, 1, 2, 6, 7};
    QCOMPARE(view->SeriesCount(), 7);
    for (int i = 0; i < 7; ++i)
        QCOMPARE(view->SeriesAt(i)->GetType(), expected[i]);
    QVERIFY(rowLayers(slider).first()->m_bAxisY);
    QCOMPARE(static_cast<CRectSeries *>(view->GetSeries(CChartSeries::RectType))->GetHeight(), 24);
    QCOMPARE(view->GetSeries(CChartSeries::BackGroundType)->RowY(0), 24.0);
    QCOMPARE(view->VerticalAxis()->m_dMaximum, 44.0);
    QVERIFY(!view->VerticalAxis()->m_bReversed);
    QVERIFY(!view->VerticalAxis()->m_bScaled);
    // A day centred on midnight.
    QCOMPARE(view->HorizontalAxis()->m_dMinimum, double(slider.GetLowerLimit()));
    // Chart time counts in seconds, so a 24-hour window is 86400 units wide.
    QCOMPARE(view->HorizontalAxis()->m_dMaximum - view->HorizontalAxis()->m_dMinimum, 86400.0);
    // Switching the edit series off before it exists must not create it. Switching it on appends
    // it as the eighth series, leaving the seven positions checked above unchanged.
    slider.SetTagLockEditShow(false);
    QCOMPARE(view->SeriesCount(), 7);
    slider.SetTagLockEditShow(true);
    QCOMPARE(view->SeriesAt(7)->GetType(), 8);
    QCOMPARE(view->SeriesAt(7)->RowY(0), 24.0);
}

// With a single row, 0 is the one valid row number. Rows 1 and -1 must be ignored without storing
// data or causing a redraw, which is why the spy is expected to stay at 0 until row 0 is fed.
void TestMultiTimeSlider::addTimeRows()
{
    Shown s;
    QSignalSpy rebuilt(s.view(), &CChartView::SignalMove);
    QVector<Segment> segments{segment(dayBegin() + 3600, dayBegin() + 7200)};
    s.slider.AddTime(segments, 1);
    s.slider.AddTime(segments, -1);
    rebuild();
    QCOMPARE(rebuilt.count(), 0);
    QVERIFY(!rowLayers(s.slider).first()->HasTimeRects());

    s.slider.AddTime(segments, 0);
    rebuild();
    QCOMPARE(rebuilt.count(), 1);
    const TimeRectItem item = rowLayers(s.slider).first()->GetTimeRects().value(0).first();
    // An item mixes two scales: x is chart time in seconds, while y is a pixel position. Row 0
    // spans 24 to 44, directly under the top band.
    QCOMPARE(item.beginPoint, QPoint(int(s.slider.ToChartTime(dayBegin() + 3600)), 24));
    QCOMPARE(item.endPoint, QPoint(int(s.slider.ToChartTime(dayBegin() + 7200)), 44));
    // The pixels show the segment in its row.
    const QImage image = s.view()->GetPixmap().toImage();
    // 5400 is 01:30, the middle of the segment from 01:00 to 02:00, and 34 is the middle of the
    // row from 24 to 44. Sampling the centre keeps rounding at the edges out of the check.
    QCOMPARE(image.pixelColor(s.at(dayBegin() + 5400, 34)), QColor(0, 200, 0));

    // A segment outside the day is dropped; the map form feeds rows by key.
    s.slider.SetTimeSliderCount(3);
    QMap<unsigned int, QVector<Segment>> rows;
    // The first segment covers 22:00 to 23:00 of the day before and is dropped, so one of the two
    // remains in row 2.
    rows[2] = {segment(dayBegin() - 7200, dayBegin() - 3600), segment(dayBegin() + 100, dayBegin() + 200)};
    // With three rows the valid keys are 0 to 2, so key 7 has no row to go to and the call has to
    // cope with it.
    rows[7] = segments;
    s.slider.AddTime(rows);
    QCOMPARE(itemCount(rowLayers(s.slider).at(2), 0), 1);
}

void TestMultiTimeSlider::addTimeSortsTypes()
{
    Shown s;
    QVector<Segment> segments{segment(dayBegin() + 100, dayBegin() + 200, 3),
                              segment(dayBegin() + 300, dayBegin() + 400, 5),
                              segment(dayBegin() + 500, dayBegin() + 600, 1)};
    s.slider.AddTime(segments, 0);
    const CTimeRectSeries::TimeRectTable table = rowLayers(s.slider).first()->GetTimeRects();
    QCOMPARE(table.keys().size(), 3);
    QCOMPARE(table.value(3).size(), 1);
    QCOMPARE(table.value(4).size(), 1);
    QCOMPARE(table.value(4).first().nType, 3);
    QCOMPARE(table.value(1).size(), 1);
    QVERIFY(!table.contains(5));
}

// Row segments and markers follow opposite rules. A second AddTime() for a row replaces its two
// segments with one, while a second AddTag() adds to the tags already there.
void TestMultiTimeSlider::addTimeReplacesTagsAdd()
{
    Shown s;
    QVector<Segment> first{segment(dayBegin() + 100, dayBegin() + 200), segment(dayBegin() + 300, dayBegin() + 400)};
    QVector<Segment> second{segment(dayBegin() + 500, dayBegin() + 600)};
    s.slider.AddTime(first, 0);
    s.slider.AddTime(second, 0);
    QCOMPARE(itemCount(rowLayers(s.slider).first(), 0), 1);

    QVector<Segment> tagA{segment(dayBegin() + 100, dayBegin() + 100, 0, 1, QStringLiteral("A"))};
    // The third tag lies 90000 seconds, or 25 hours, before the day begins and is dropped. That
    // leaves one tag from each call, in the order they were added.
    QVector<Segment> tagB{segment(dayBegin() + 900, dayBegin() + 900, 0, 2, QStringLiteral("B")),
                          segment(dayBegin() - 90000, dayBegin() - 90000, 0, 3)};
    s.slider.AddTag(tagA);
    s.slider.AddTag(tagB);
    QVector<RecordDataTag> tags;
    s.slider.GetTagRecordData(tags);
    QCOMPARE(tags.size(), 2);
    QCOMPARE(tags.at(1).nId, 2);
    // Tags occupy y 12 to 28, while locks, checked further down, occupy 30 to 44. The click tests
    // depend on these bands when they choose where to press.
    QCOMPARE(tags.at(1).beginPoint, QPoint(int(s.slider.ToChartTime(dayBegin() + 900)), 12));
    QCOMPARE(tags.at(1).endPoint.y(), 28);

    QSignalSpy lockFile(&s.slider, &CMultiTimeSlider::SignalUpadteLockFile);
    QVector<Segment> locks{segment(dayBegin() + 100, dayBegin() + 700, 0, 9)};
    s.slider.AddLock(locks);
    QCOMPARE(lockFile.count(), 1);
    QVector<RecordDataTag> lockRecords;
    s.slider.GetLockRecordData(lockRecords);
    QCOMPARE(lockRecords.size(), 1);
    QCOMPARE(lockRecords.first().beginPoint.y(), 30);
    QCOMPARE(lockRecords.first().endPoint.y(), 44);
    s.slider.ClearTag();
    s.slider.ClearLock();
    // Both vectors still hold the records read earlier, so finding them empty also shows that the
    // getters replace the contents and do not append.
    s.slider.GetTagRecordData(tags);
    s.slider.GetLockRecordData(lockRecords);
    QVERIFY(tags.isEmpty());
    QVERIFY(lockRecords.isEmpty());
}

void TestMultiTimeSlider::rowCountCapped()
{
    Shown s;
    // The second pass repeats the same request to show that it adds no further layers once the
    // limit of 64 is reached.
    for (int call = 0; call < 2; ++call) {
        s.slider.SetTimeSliderCount(100);
        QCOMPARE(s.slider.GetTimeSliderCount(), 64);
        QCOMPARE(rowLayers(s.slider).size(), 64);
    }
    // 64 rows of 20 pixels plus the 24-pixel band make 1304.
    QCOMPARE(s.view()->VerticalAxis()->m_dMaximum, 20.0 * 64 + 24);
    QVERIFY(s.slider.GetScrollBar()->isVisible());
    QCOMPARE(s.slider.GetScrollBar()->minimum(), 0);
    // At a slider height of 200 this is 1304 - 200 + 2 = 1106.
    QCOMPARE(s.slider.GetScrollBar()->maximum(), 20 * 64 + 24 - s.slider.height() + 2);
    // Scrolling moves the rows up.
    s.slider.GetScrollBar()->setValue(40);
    // Both ends of the axis move by the scroll value, here to 40 and 1344, so the rows shift
    // without changing height.
    QCOMPARE(s.view()->VerticalAxis()->m_dMinimum, 40.0);
    QCOMPARE(s.view()->VerticalAxis()->m_dMaximum, 40.0 + 20 * 64 + 24);
    // Appended row layers come after the markers.
    QCOMPARE(s.view()->SeriesAt(s.view()->SeriesCount() - 1)->GetType(), int(CChartSeries::TimeRectType));
}

// Reducing the count from 5 to 2 changes the layout but keeps the surplus layers and their
// segments. Code that walks the layers therefore has to stop at GetTimeSliderCount() if it means
// the current rows. The axis maximum becomes 2 * 20 + 24 = 64, which fits in the 200 pixels, so
// the scroll bar goes away.
void TestMultiTimeSlider::rowCountShrinkKeepsLayers()
{
    Shown s;
    s.slider.SetTimeSliderCount(5);
    QVector<Segment> segments{segment(dayBegin() + 100, dayBegin() + 200)};
    for (int row = 0; row < 5; ++row)
        s.slider.AddTime(segments, row);
    s.slider.SetTimeSliderCount(2);
    QCOMPARE(s.slider.GetTimeSliderCount(), 2);
    QCOMPARE(rowLayers(s.slider).size(), 5);
    for (int row = 2; row < 5; ++row)
        QVERIFY(rowLayers(s.slider).at(row)->HasTimeRects());
    QCOMPARE(s.view()->VerticalAxis()->m_dMaximum, 64.0);
    QVERIFY(s.slider.GetScrollBar()->isHidden());
}

// The calls build on each other, because each starts from the scroll position left by the previous
// one. Index 2 is already in view at 0. Index 10 is not, and scrolls to 7 * 20 = 140. Index 9 is
// still in view from there, so the value stays at 140. Index 1 lies above the view and brings it
// back to 0.
void TestMultiTimeSlider::showIndex()
{
    Shown s;
    s.slider.SetTimeSliderCount(64);
    s.slider.SetShowIndex(2);
    QCOMPARE(s.slider.GetScrollBar()->value(), 0);
    s.slider.SetShowIndex(10);
    QCOMPARE(s.slider.GetScrollBar()->value(), 7 * 20);
    s.slider.SetShowIndex(9);
    QCOMPARE(s.slider.GetScrollBar()->value(), 7 * 20);
    s.slider.SetShowIndex(1);
    QCOMPARE(s.slider.GetScrollBar()->value(), 0);
}

// SetChartName() inserts at the index and does not overwrite: "B" at 0 pushes "A" to position 1.
// An index past the end, such as 9 in a list of two, appends. SetChartNames() replaces the whole
// list.
void TestMultiTimeSlider::chartNames()
{
    CMultiTimeSlider slider;
    auto *background = static_cast<CBackGroundSeries *>(slider.GetMultiChartView()->GetSeries(0));
    slider.SetChartName(0, QStringLiteral("A"));
    slider.SetChartName(0, QStringLiteral("B"));
    slider.SetChartName(9, QStringLiteral("C"));
    QCOMPARE(background->GetChartNames(), QStringList({"B", "A", "C"}));
    slider.SetChartNames({QStringLiteral("X")});
    QCOMPARE(background->GetChartNames(), QStringList({"X"}));
    slider.SetCameraText(QStringLiteral("Gate"));
    QCOMPARE(slider.GetMultiChartView()->GetCameraNameLabel()->text(), QStringLiteral("Gate"));
}

// The span type is the chosen scale, and the zoom level can drift away from it. Level 9 shows
// 86400 seconds and level 13 shows 3600, so the higher number is the shorter window, and
// OnSlotZoomOut() is the call that raises it.
void TestMultiTimeSlider::spanType()
{
    Shown s;
    s.slider.OnSlotZoomOut();
    QCOMPARE(s.slider.GetZoomLevel(), 10);
    // The span type is already 24 hours, so this call is ignored and the level stays at 10 instead
    // of returning to 9.
    s.slider.SetSpanType(TimeSliderScale24Hour);
    QCOMPARE(s.slider.GetZoomLevel(), 10);
    s.slider.SetSpanType(TimeSliderScale1Hour);
    QCOMPARE(s.slider.GetZoomLevel(), 13);
    QCOMPARE(s.view()->HorizontalAxis()->m_dMaximum - s.view()->HorizontalAxis()->m_dMinimum, 3600.0);
    s.slider.OnSlotZoomIn();
    QCOMPARE(s.slider.GetZoomLevel(), 12);
    // Reset() goes back to the level of the current span type, here from 12 to 13, not to the
    // 24-hour level the slider started with.
    s.slider.Reset();
    QCOMPARE(s.slider.GetZoomLevel(), 13);
    // Zooming in stops at the 24-hour level.
    s.slider.SetSpanType(TimeSliderScale24Hour);
    s.slider.OnSlotZoomIn();
    QCOMPARE(s.slider.GetZoomLevel(), 9);
}

void TestMultiTimeSlider::playTimeIgnoresNoTime()
{
    Shown s;
    QSignalSpy rebuilt(s.view(), &CChartView::SignalMove);
    const double min = s.view()->HorizontalAxis()->m_dMinimum;
    // The largest uint is treated as no time at all: the window stays where it is and no redraw
    // follows.
    s.slider.SetPlayTime(0, 0xFFFFFFFFu, true);
    rebuild();
    QCOMPARE(rebuilt.count(), 0);
    QCOMPARE(s.view()->HorizontalAxis()->m_dMinimum, min);

    // A play time before the day centres on the day's begin.
    s.slider.SetPlayTime(0, static_cast<uint>(dayBegin() - 5000), true);
    QCOMPARE(windowCentre(s.view()), s.slider.ToChartTime(dayBegin()));
    QCOMPARE(s.slider.CurrentTime().toSecsSinceEpoch(), dayBegin());
    // The synchronised play line follows only while it is on.
    s.slider.CloseSynTime();
    QVERIFY(!s.slider.IsSyncTime());
    s.slider.SetSyncTime(static_cast<uint>(dayBegin() + 600));
    QCOMPARE(windowCentre(s.view()), s.slider.ToChartTime(dayBegin()));
    s.slider.OpenSynTime();
    s.slider.SetSyncTime(static_cast<uint>(dayBegin() + 600));
    QCOMPARE(windowCentre(s.view()), s.slider.ToChartTime(dayBegin() + 600));
}

// ClearTime() removes the row's list of drawn types along with its segments, and empties the
// popup. Segments added afterwards are stored but not painted until AddTimeLevels() lists their
// type again. The window does not move in between, so the one sample point stays valid throughout.
void TestMultiTimeSlider::clearTimeDropsTypes()
{
    Shown s;
    s.slider.AddTimeLevel(QIcon(), QStringLiteral("Timed"), 0);
    QVector<Segment> segments{segment(dayBegin() + 30000, dayBegin() + 40000)};
    s.slider.AddTime(segments, 0);
    rebuild();
    const QPoint inside = s.at(dayBegin() + 33000, 34);
    QCOMPARE(s.view()->GetPixmap().toImage().pixelColor(inside), QColor(0, 200, 0));

    s.slider.ClearTime(0);
    QVERIFY(rowLayers(s.slider).first()->GetFilteredTypes().isEmpty());
    QVERIFY(s.slider.GetFilterPopup()->IsEmpty());
    s.slider.AddTime(segments, 0);
    rebuild();
    QVERIFY(s.view()->GetPixmap().toImage().pixelColor(inside) != QColor(0, 200, 0));

    s.slider.AddTimeLevels({0, 1});
    QCOMPARE(rowLayers(s.slider).first()->GetFilteredTypes(), QList<int>({0, 1}));
    // Redraws directly, so the next line can read the new pixmap without waiting for a deferred
    // rebuild.
    s.view()->UpdatePixmap();
    QCOMPARE(s.view()->GetPixmap().toImage().pixelColor(inside), QColor(0, 200, 0));
}

void TestMultiTimeSlider::filterLevels()
{
    Shown s;
    s.slider.AddTimeLevel(QIcon(), QStringLiteral("Timed"), 0);
    s.slider.AddTimeLevel(QIcon(), QStringLiteral("Motion"), 1);
    s.slider.AddTimeLevel(QIcon(), QStringLiteral("Alarm"), 2);
    s.slider.AddTimeLevels({0, 1, 2});
    QSignalSpy triggered(&s.slider, &CMultiTimeSlider::SignalFilterTriggered);
    // The list names the levels to hide, whereas GetFilteredTypes() on a layer returns the ones
    // still drawn. Hiding 1 out of 0, 1 and 2 leaves 0 and 2. The signal carries the hidden list.
    s.slider.SetFilteredLevels({1});
    QCOMPARE(triggered.count(), 1);
    QCOMPARE(triggered.first().first().value<QList<int>>(), QList<int>({1}));
    QCOMPARE(rowLayers(s.slider).first()->GetFilteredTypes(), QList<int>({0, 2}));
    // An empty list sends no signal, so the count stays at 1.
    s.slider.SetFilteredLevels({});
    QCOMPARE(triggered.count(), 1);

    QVector<Segment> segments{segment(dayBegin() + 100, dayBegin() + 200, 2),
                              segment(dayBegin() + 300, dayBegin() + 400, 0)};
    s.slider.AddTime(segments, 0);
    // The level comes first and the row second. This removes the type 2 segment from row 0; the
    // next call names row 5, which does not exist, and must leave the type 0 segment alone.
    s.slider.RemoveTimeByTimeLevel(2, 0);
    s.slider.RemoveTimeByTimeLevel(0, 5);
    QVERIFY(rowLayers(s.slider).first()->GetTimeRects().value(2).isEmpty());
    QCOMPARE(itemCount(rowLayers(s.slider).first(), 0), 1);
    // Level 2 is not hidden at this point, yet it is missing from the result because its segments
    // are gone.
    QCOMPARE(s.slider.GetShownTimeLevels(), QList<int>({0}));
}

void TestMultiTimeSlider::filterPopup()
{
    Shown s;
    CTimeSliderFilterPopup *popup = s.slider.GetFilterPopup();
    QCursor::setPos(600, 700);
    // With no time levels registered the popup has nothing to offer and must stay closed.
    s.slider.OnPopupFilterMenu();
    QVERIFY(!popup->isVisible());

    s.slider.AddTimeLevel(QIcon(), QStringLiteral("Timed"), 0);
    s.slider.AddTimeLevel(QIcon(), QStringLiteral("Motion"), 1);
    QCursor::setPos(600, 700);
    QTest::mouseClick(s.view()->GetFilterBtn(), Qt::LeftButton);
    QTRY_VERIFY(popup->isVisible());
    QVERIFY(popup->windowFlags() & Qt::Popup);
    // The popup opens upwards with its lower left corner at the screen cursor, not at the button
    // that was clicked. That is why the cursor is placed at (600, 700) just before the click.
    QTRY_COMPARE(popup->pos(), QPoint(600, 700 - popup->height()));

    QSignalSpy triggered(&s.slider, &CMultiTimeSlider::SignalFilterTriggered);
    // Unchecking a type in the popup takes the same route as SetFilteredLevels(): one signal with
    // the hidden types, and a layer left with the others.
    popup->SetTypeChecked(1, false);
    QCOMPARE(triggered.count(), 1);
    QCOMPARE(triggered.first().first().value<QList<int>>(), QList<int>({1}));
    QCOMPARE(rowLayers(s.slider).first()->GetFilteredTypes(), QList<int>({0}));

    StorageSetting storage;
    storage.bMainShow = true;
    storage.nMainType = 1;
    storage.nMainId = 4;
    storage.bAuxShow = true;
    storage.nAuxType = 2;
    storage.nAuxId = 7;
    // Type 1 with id 4 selects the main storage, so clicking the auxiliary button below is a real
    // change. The spy is attached afterwards and counts that click alone.
    s.slider.SetStorageType(storage, 1, 4);
    QSignalSpy storageSpy(&s.slider, &CMultiTimeSlider::SignalStorageTypeChanged);
    QRadioButton *aux = nullptr;
    // The button is found by the beginning of its visible text, so rewording or translating that
    // label makes the lookup fail.
    for (QRadioButton *button : popup->findChildren<QRadioButton *>())
        if (button->text().startsWith(QStringLiteral("Aux Storage_")))
            aux = button;
    QVERIFY(aux);
    aux->click();
    QCOMPARE(storageSpy.count(), 1);
    QCOMPARE(storageSpy.first().at(0).toInt(), 2);
    QCOMPARE(storageSpy.first().at(1).toInt(), 7);
    // An open Qt::Popup window takes mouse and keyboard input, so it is closed before the test
    // ends.
    popup->hide();
}

// The edit series and the three rows are set up first, so the switch has to lay out existing
// content again. The sums keep their form with new sizes: the top is 26 and a row is 6, giving a
// hint height of 26 + 6 = 32, an axis maximum of 3 * 6 + 26 = 44 and a start of 32 for row 1.
void TestMultiTimeSlider::simplifiedLook()
{
    Shown s;
    s.slider.SetTagLockEditShow(true);
    s.slider.SetTimeSliderCount(3);
    s.slider.SetShowSimplifyMode();
    QVERIFY(s.slider.IsSimplifyMode());
    QCOMPARE(s.slider.GetTop(), 26);
    QCOMPARE(s.slider.GetRowHeight(), 6);
    QCOMPARE(s.slider.GetHintHeight(), 32);
    QVERIFY(s.view()->IsSimplifyMode());
    // The object name changes with the mode, so style sheet selectors and findChild() calls that
    // use the previous name no longer match.
    QCOMPARE(s.view()->objectName(), QStringLiteral("SimplifyMultiChartView"));
    QCOMPARE(s.view()->GetSeries(CChartSeries::BackGroundType)->RowY(0), 26.0);
    QCOMPARE(static_cast<CRectSeries *>(s.view()->GetSeries(CChartSeries::RectType))->GetHeight(), 32);
    QCOMPARE(s.view()->VerticalAxis()->m_dMaximum, 3 * 6 + 26.0);
    QCOMPARE(s.slider.GetScrollBar()->value(), 0);
    // Rows now sit 6 pixels apart from pixel row 26.
    QVector<Segment> segments{segment(dayBegin() + 100, dayBegin() + 200)};
    s.slider.AddTime(segments, 1);
    QCOMPARE(rowLayers(s.slider).at(1)->GetTimeRects().value(0).first().beginPoint.y(), 32);
}

void TestMultiTimeSlider::oneRebuildForManyRows()
{
    Shown s;
    s.slider.SetTimeSliderCount(64);
    // Finishes the redraw caused by the new row count before the spy is attached, so the one
    // rebuild counted below belongs to the 64 AddTime() calls.
    rebuild();
    QSignalSpy rebuilt(s.view(), &CChartView::SignalMove);
    QVector<Segment> segments{segment(dayBegin() + 100, dayBegin() + 9000)};
    for (int row = 0; row < 64; ++row)
        s.slider.AddTime(segments, row);
    rebuild();
    QCOMPARE(rebuilt.count(), 1);
    for (CTimeRectSeries *layer : rowLayers(s.slider))
        QVERIFY(layer->HasTimeRects());
}

void TestMultiTimeSlider::zoneChangeAgrees()
{
    Shown s;
    // The zone changes after the slider was built, so its construction offset no longer equals the
    // current one. The check on change makes sure the switch took effect; with equal offsets the
    // rest would prove nothing.
    TimelineTest::ZoneScope zone(TimelineTest::otherZone());
    const int change = GetTimeZoneOffset() - s.slider.GetConstructionOffset();
    QVERIFY(change != 0);
    const qint64 begin = dayBegin() + 30000;
    // A day on either side leaves room for the segment and the window around it, whichever way the
    // offset moved.
    s.slider.SetTimeRange(QDate::currentDate().addDays(-1), QDate::currentDate().addDays(1));
    QVector<Segment> segments{segment(begin, begin + 3600)};
    s.slider.AddTime(segments, 0);
    s.slider.SetPlayTime(0, static_cast<uint>(begin + 1800), false);
    rebuild();
    // The play line stands in the middle of the segment.
    const TimeRectItem item = rowLayers(s.slider).first()->GetTimeRects().value(0).first();
    // Both sides are chart times, so this holds only if segments and play time are converted with
    // the same offset.
    QCOMPARE(windowCentre(s.view()), double(item.beginPoint.x() + 1800));
    QCOMPARE(s.view()->GetPixmap().toImage().pixelColor(s.view()->GetChartRect().center().x(), 34),
             QColor(0, 200, 0));
    QCOMPARE(s.slider.CurrentTime().toSecsSinceEpoch(), begin + 1800);

    Recorder recorder(s.slider);
    const QPoint middle(s.view()->GetChartRect().center().x(), 34);
    QTest::mouseClick(s.view(), Qt::LeftButton, Qt::NoModifier, middle);
    QCOMPARE(recorder.times, QList<qint64>({begin + 1800, begin + 1800}));

    // The visible window reports the times it shows.
    QDateTime first;
    QDateTime last;
    s.slider.GetCurrentTimeRange(first, last);
    const ChartAxis *axis = s.view()->HorizontalAxis();
    QCOMPARE(first.toSecsSinceEpoch(), s.slider.FromChartTime(axis->m_dMinimum));
    // The window still spans 24 hours, so its left edge is 43200 seconds before the centre.
    QCOMPARE(first.toSecsSinceEpoch(), begin + 1800 - 43200);
    const int right = s.view()->GetChartRect().width() - 1 + 15 - 15;
    QCOMPARE(last.toSecsSinceEpoch(), s.slider.FromChartTime(axis->PixelToValue(right)));

    // A pan lands the time under the play line, in time_t.
    recorder.times.clear();
    QTest::mousePress(s.view(), Qt::LeftButton, Qt::NoModifier, middle);
    moveTo(s.view(), middle + QPoint(100, 0), Qt::LeftButton);
    // Dragging to the right pulls earlier times into view, so the centre decreases. The move is
    // handled asynchronously, hence the wait before the release.
    QTRY_VERIFY(windowCentre(s.view()) < item.beginPoint.x() + 1800);
    QTest::mouseRelease(s.view(), Qt::LeftButton, Qt::NoModifier, middle + QPoint(100, 0));
    QCOMPARE(recorder.times.size(), 2);
    // The centre may have a fraction after a pan in pixels; the cast drops it before the
    // conversion back to time_t.
    QCOMPARE(recorder.times.first(), s.slider.FromChartTime(static_cast<qint64>(windowCentre(s.view()))));
    QVERIFY(recorder.times.first() < begin + 1800);
}

void TestMultiTimeSlider::clickWithoutMove()
{
    Shown s;
    Recorder recorder(s.slider);
    const qint64 now = s.slider.CurrentTime().toSecsSinceEpoch();
    // x = 200 is well left of the centre, yet both signals report the play time. A click without
    // movement tells the time under the play line, not the time under the pointer.
    QTest::mouseClick(s.view(), Qt::LeftButton, Qt::NoModifier, QPoint(200, 60));
    QCOMPARE(recorder.log, QStringList({"click", "click 0"}));
    QCOMPARE(recorder.times, QList<qint64>({now, now}));
    QVERIFY(!s.slider.IsMoving());
    QCOMPARE(s.view()->cursor().shape(), Qt::ArrowCursor);
    // Other buttons do nothing.
    QTest::mouseClick(s.view(), Qt::RightButton, Qt::NoModifier, QPoint(200, 60));
    QCOMPARE(recorder.log.size(), 2);
}

void TestMultiTimeSlider::tagThenClick()
{
    Shown s;
    const qint64 tagTime = dayBegin() + 36000 + 3600;
    QVector<Segment> tags{segment(tagTime, tagTime, 0, 5, QStringLiteral("Gate"))};
    s.slider.AddTag(tags);
    rebuild();
    QSignalSpy tagSpy(&s.slider, &CMultiTimeSlider::SignalTagClicked);
    Recorder recorder(s.slider);
    // The tag is at 11:00, one hour right of the centre, and y 16 lies inside the tag band from 12
    // to 28.
    const QPoint marker = s.at(tagTime, 16);
    QTest::mousePress(s.view(), Qt::LeftButton, Qt::NoModifier, marker);
    QCOMPARE(s.view()->cursor().shape(), Qt::ArrowCursor);
    QTest::mouseRelease(s.view(), Qt::LeftButton, Qt::NoModifier, marker);
    // The tag signal comes first and does not suppress the two general clicks. Listeners that
    // react to both have to expect this order.
    QCOMPARE(recorder.log, QStringList({"tag 5", "click", "click 0"}));
    QCOMPARE(tagSpy.first().at(0).toPoint(), marker);
    QVector<RecordDataTag> records;
    s.slider.GetTagRecordData(records);
    // The returned point is the upper left corner of the marker: half the 16-pixel pixmap to the
    // left of the tag's time.
    QCOMPARE(s.slider.GetTagRecordDataPoint(records.first()), QPoint(marker.x() - 8, 10));
}

void TestMultiTimeSlider::lockClick()
{
    Shown s;
    const qint64 lockTime = dayBegin() + 36000 - 3600;
    // 60 seconds is less than one pixel here, since a day across at most 1000 pixels gives at
    // least 86.4 seconds per pixel. The click therefore has to hit the marker picture and not the
    // length of the lock.
    QVector<Segment> locks{segment(lockTime, lockTime + 60, 0, 8)};
    s.slider.AddLock(locks);
    rebuild();
    Recorder recorder(s.slider);
    QVector<RecordDataTag> records;
    s.slider.GetLockRecordData(records);
    const QPoint corner = s.slider.GetLockRecordDataPoint(records.first());
    QVERIFY(corner != QPoint(0, 0));
    // An offset of (8, 6) from the corner lands inside the 16 by 16 pixmap.
    const QPoint marker = corner + QPoint(8, 6);
    QTest::mouseClick(s.view(), Qt::LeftButton, Qt::NoModifier, marker);
    QCOMPARE(recorder.log, QStringList({"lock 8", "click", "click 0"}));
}

// "inside" is how many seconds after the day's begin the centre comes to rest. At 24 hours the
// centre may reach the begin itself. At 12 minutes it stops at 210, which leaves 360 - 210 = 150
// seconds of the previous day visible on the left.
void TestMultiTimeSlider::panStopsAtLimit_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("inside");
    QTest::newRow("24h") << 9 << 0;
    QTest::newRow("12m") << 14 << 210;
}

void TestMultiTimeSlider::panStopsAtLimit()
{
    QFETCH(int, level);
    QFETCH(int, inside);
    Shown s;
    s.slider.SetSpanType(TimeSliderOneScale(level));
    s.slider.SetPlayTime(0, static_cast<uint>(dayBegin() + 400), false);
    rebuild();
    const double span = s.view()->HorizontalAxis()->m_dMaximum - s.view()->HorizontalAxis()->m_dMinimum;
    const QPoint from(s.view()->GetChartRect().center().x(), 60);
    QTest::mousePress(s.view(), Qt::LeftButton, Qt::NoModifier, from);
    QCOMPARE(s.view()->cursor().shape(), Qt::ClosedHandCursor);
    // 400 pixels is far enough to overshoot in both rows. At 12 minutes it asks for at least 288
    // seconds, from 400 down to 112 or less, which is below the stop at 210.
    moveTo(s.view(), from + QPoint(400, 0), Qt::LeftButton);
    const double limit = s.slider.GetLowerLimit() + 43200 - CTimeSlider::GetLeftSpace(level);
    QTRY_COMPARE(s.view()->HorizontalAxis()->m_dMinimum, limit);
    // Stopping has to shift both ends of the axis together; holding back one end would change the
    // zoom.
    QCOMPARE(s.view()->HorizontalAxis()->m_dMaximum - s.view()->HorizontalAxis()->m_dMinimum, span);
    QCOMPARE(windowCentre(s.view()), s.slider.ToChartTime(dayBegin() + inside));
    QTest::mouseRelease(s.view(), Qt::LeftButton, Qt::NoModifier, from + QPoint(400, 0));
    QCOMPARE(s.slider.CurrentTime().toSecsSinceEpoch(), dayBegin() + inside);
}

void TestMultiTimeSlider::handleDragNeverCrosses()
{
    Shown s;
    // At 12 minutes a pixel is worth less than a second for a chart close to 1000 pixels wide, so
    // the handles 120 seconds apart can be told apart and the drag can be checked to within one
    // second.
    s.slider.SetSpanType(TimeSliderScale12Minute);
    const qint64 t = dayBegin() + 36000;
    s.slider.SetTagLockEditShow(true);
    s.slider.SetPlayTime(0, static_cast<uint>(t), false);
    s.slider.SetTagLockTimeRange(QDateTime::fromSecsSinceEpoch(t - 60), QDateTime::fromSecsSinceEpoch(t + 60), true);
    rebuild();
    auto *edit = static_cast<CTagLockEditSeries *>(s.view()->GetSeries(CChartSeries::TagLockEditType));
    QVERIFY(!edit->GetLeftHandleRect().isEmpty());
    QSignalSpy changed(&s.slider, &CMultiTimeSlider::SignalTagLockTimeRangeChanged);
    Recorder recorder(s.slider);
    const QPoint handle = s.at(t - 60, 10);
    QTest::mousePress(s.view(), Qt::LeftButton, Qt::NoModifier, handle);
    QCOMPARE(s.view()->cursor().shape(), Qt::SizeHorCursor);
    moveTo(s.view(), s.at(t - 30, 10), Qt::LeftButton);
    QTRY_COMPARE(changed.count(), 1);
    QVERIFY(changed.first().at(1).toBool());
    const qint64 moved = changed.first().at(0).toDateTime().toSecsSinceEpoch();
    QVERIFY(qAbs(moved - (t - 30)) <= 1);
    // Past the right handle: refused, no signal.
    QSignalSpy rebuilt(s.view(), &CChartView::SignalMove);
    moveTo(s.view(), s.at(t + 120, 10), Qt::LeftButton);
    QTRY_VERIFY(rebuilt.count() > 0);
    QCOMPARE(changed.count(), 1);
    uint begin = 0;
    uint end = 0;
    edit->GetTimeRange(begin, end);
    QVERIFY(begin < end);
    // The edit series stores chart time, so the time_t from the signal is converted first. The
    // begin stays where the last accepted move left it.
    QCOMPARE(qint64(begin), qint64(s.slider.ToChartTime(moved)));
    QTest::mouseRelease(s.view(), Qt::LeftButton, Qt::NoModifier, s.at(t + 120, 10));
    // Releasing a handle is not a click: no tag, lock or click signal follows.
    QVERIFY(recorder.log.isEmpty());
    QVERIFY(!s.slider.IsMoving());
}

void TestMultiTimeSlider::cursors()
{
    Shown s;
    QVERIFY(showAndActivate(s.slider));
    s.slider.SetSpanType(TimeSliderScale12Minute);
    const qint64 t = dayBegin() + 36000;
    QVector<Segment> tags{segment(t + 200, t + 200, 0, 1)};
    s.slider.AddTag(tags);
    s.slider.SetTagLockEditShow(true);
    s.slider.SetPlayTime(0, static_cast<uint>(t), false);
    s.slider.SetTagLockTimeRange(QDateTime::fromSecsSinceEpoch(t - 100), QDateTime::fromSecsSinceEpoch(t + 100), true);
    rebuild();
    auto *mouse = static_cast<CMouseTextSeries *>(s.view()->GetSeries(CChartSeries::MouseTextType));
    // The handles are at t - 100 and t + 100 and the tag is at t + 200, so t - 200 is bare band.
    // The three positions visited are at least 100 seconds apart, which at this zoom is more than
    // 100 pixels, so their hit areas do not overlap.
    moveTo(s.view(), QPoint(s.at(t - 200, 0).x(), 38));
    QTRY_COMPARE(s.view()->cursor().shape(), Qt::OpenHandCursor);
    moveTo(s.view(), s.at(t + 200, 16));
    QTRY_COMPARE(s.view()->cursor().shape(), Qt::ArrowCursor);
    moveTo(s.view(), s.at(t + 100, 10));
    QTRY_COMPARE(s.view()->cursor().shape(), Qt::SizeHorCursor);
    // Below the band the shape stays as it was.
    const QPoint below(s.at(t - 200, 0).x(), 120);
    moveTo(s.view(), below);
    // Waits until the mouse text has the time of the new position, which proves that the move was
    // handled. The shape is expected to stay the same, so checking it at once would prove nothing.
    QTRY_COMPARE(mouse->GetTime(), s.view()->HorizontalAxis()->PixelToValue(below.x()));
    QCOMPARE(s.view()->cursor().shape(), Qt::SizeHorCursor);
}

void TestMultiTimeSlider::leaveClearsMouseText()
{
    Shown s;
    QVERIFY(showAndActivate(s.slider));
    auto *mouse = static_cast<CMouseTextSeries *>(s.view()->GetSeries(CChartSeries::MouseTextType));
    QSignalSpy left(&s.slider, &CTimeSlider::SignalMouseLeave);
    moveTo(s.view(), QPoint(300, 60));
    QTRY_VERIFY(mouse->GetText().contains(QLatin1Char(':')));
    sendEnterLeave(&s.slider, QEvent::Leave);
    QTRY_COMPARE(left.count(), 1);
    // The cleared text is a single space, not an empty string, so isEmpty() would not recognise
    // it.
    QCOMPARE(mouse->GetText(), QStringLiteral(" "));
    QCOMPARE(s.view()->cursor().shape(), Qt::ArrowCursor);
}

// MoveLeft() sets the moving state with no button held down. Hovering from 300 to 700 must then
// update the mouse text and leave the window alone, so a pan needs more than IsMoving().
void TestMultiTimeSlider::hostMoveThenHoverDoesNotPan()
{
    Shown s;
    QVERIFY(showAndActivate(s.slider));
    s.slider.MoveLeft();
    QVERIFY(s.slider.IsMoving());
    const double min = s.view()->HorizontalAxis()->m_dMinimum;
    auto *mouse = static_cast<CMouseTextSeries *>(s.view()->GetSeries(CChartSeries::MouseTextType));
    moveTo(s.view(), QPoint(300, 60));
    moveTo(s.view(), QPoint(700, 60));
    // Waits for the second move to be handled; otherwise the unchanged axis below might be read
    // too early.
    QTRY_COMPARE(mouse->GetTime(), s.view()->HorizontalAxis()->PixelToValue(700));
    QCOMPARE(s.view()->HorizontalAxis()->m_dMinimum, min);
    QCOMPARE(s.view()->HorizontalAxis()->m_dMaximum - min, 86400.0);
}

void TestMultiTimeSlider::deactivationEndsPan()
{
    Shown s;
    QVERIFY(showAndActivate(s.slider));
    Recorder recorder(s.slider);
    const QPoint from(400, 60);
    QTest::mousePress(s.view(), Qt::LeftButton, Qt::NoModifier, from);
    QVERIFY(s.slider.IsMoving());
    // Activating a second top-level window deactivates the slider. It is a local of the test, so
    // it stays open until the release has been checked.
    QWidget other;
    QVERIFY(showAndActivate(other));
    QTRY_VERIFY(!s.slider.IsMoving());
    const double min = s.view()->HorizontalAxis()->m_dMinimum;
    // The pan has already ended, so this late release, 50 pixels further on, must neither move the
    // window nor count as a click.
    QTest::mouseRelease(s.view(), Qt::LeftButton, Qt::NoModifier, from + QPoint(50, 0));
    QVERIFY(recorder.log.isEmpty());
    QCOMPARE(s.view()->HorizontalAxis()->m_dMinimum, min);
}

void TestMultiTimeSlider::pressOutsideChartStartsNothing()
{
    Shown s;
    Recorder recorder(s.slider);
    // Five pixels from the right edge of the view lies outside the chart rectangle. A press there
    // does not start a pan, and the release that follows sends no click because no gesture was
    // begun.
    const int x = s.view()->width() - 5;
    QTest::mousePress(s.view(), Qt::LeftButton, Qt::NoModifier, QPoint(x, 60));
    QVERIFY(!s.slider.IsMoving());
    QTest::mouseRelease(s.view(), Qt::LeftButton, Qt::NoModifier, QPoint(x, 60));
    QVERIFY(recorder.log.isEmpty());
}

// The moc output is included below because the class with Q_OBJECT is defined in this source file
// and not in a header; without it the meta-object code would be missing at link time.
TOVALIN_TIMELINE_TEST_MAIN(TestMultiTimeSlider)

#include "tst_multitimeslider.moc"
