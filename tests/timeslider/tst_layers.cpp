/*
 * Checks the layers of the timeline chart by drawing them into a real view and comparing single
 * pixels, hit areas and query answers with known values. Most tests build a Fixture, hand new
 * series to its view, call rebuild() and inspect the image, or GetPixmap() where the play line
 * would disturb the result. Changes to a series show up in the picture only after the next
 * rebuild, and some effects, such as dimming and edit handles, need a second one. Time is turned
 * into columns by the axis through px(), so expected positions follow the current range. Tests of
 * plain time searches and edge moves use a series without a view.
 */
#include "TimelineTestSupport.h"

#include "foundation/DateFormatPattern.h"
#include "timeslider/AxisSeries.h"
#include "timeslider/BackGroundSeries.h"
#include "timeslider/ChartAxis.h"
#include "timeslider/GrooveSeries.h"
#include "timeslider/LineSeries.h"
#include "timeslider/LockSeries.h"
#include "timeslider/MouseTextSeries.h"
#include "timeslider/RectSeries.h"
#include "timeslider/SingleChartView.h"
#include "timeslider/TagLockEditSeries.h"
#include "timeslider/TagSeries.h"
#include "timeslider/TimeRectSeries.h"

#include <QtCore/QRandomGenerator>
#include <QtGui/QPainter>

using namespace Tovalin;

namespace {

// Flat colours that differ clearly in each role, so that one pixel tells what was painted. kRight
// fills the chart area and stands for "nothing drawn here" in most checks; kLeft shows outside it.
const QColor kLeft(10, 20, 30);
const QColor kRight(40, 50, 60);
const QColor kScale(255, 0, 0);
const QColor kText(0, 255, 0);
const QColor kMouse(0, 0, 255);

// A multi-channel view 1000 wide: chart x 15 .. 985 for the range [0, 1000].
struct Fixture
{
    // The range 0 to 1000 lies on 970 columns, so one unit is 0.97 pixel: px(100) is 15 + 97 =
    // 112. A view of another width keeps the 15 pixel margins, which is why tests pass the chart
    // width plus 30.
    explicit Fixture(int width = 1000, int height = 100)
    {
        TimelineTest::paintPlain(view);
        view.SetColorScaleLine(kScale);
        view.SetColorAxisText(kText);
        view.SetColorAxisSmallText(kText);
        view.SetColorMouseText(kMouse);
        view.SetColorMidLine(Qt::magenta); // kept off the checked columns
        view.resize(width, height);
        // Shown, so that grab() has no pending resize to rebuild on.
        view.show();
        if (!QTest::qWaitForWindowExposed(&view))
            qWarning("the view was not exposed");
        view.HorizontalAxis()->SetRange(0, 1000);
        view.AddSeries(new CBackGroundSeries);
    }
    // Posts the view's own repaint event and runs the event loop so that it is handled before the
    // grab. Without this step the image could still show the state before the latest change. The
    // grab includes the play line.
    QImage rebuild()
    {
        // The event must come from the heap, since postEvent takes ownership and deletes it after
        // delivery.
        QCoreApplication::postEvent(&view, new QEvent(CChartView::RepaintEventType));
        QCoreApplication::processEvents();
        return view.grab().toImage();
    }
    // Depends on the current range, so a value taken before SetRange does not fit the picture
    // drawn after it.
    int px(double t) const { return view.HorizontalAxis()->ValueToPixel(t); }

    CMultiChartView view;
};

// Both ends are included, and the match is exact, so this suits flat fills but not antialiased
// text. A top below the bottom gives false.
bool columnHas(const QImage &image, int x, int top, int bottom, const QColor &colour)
{
    for (int y = top; y <= bottom; ++y) {
        if (image.pixelColor(x, y) == colour)
            return true;
    }
    return false;
}

// QRect::right() and bottom() are the last column and row inside the rectangle, so the inclusive
// loops cover exactly its area. The area must lie within the image.
bool areaHas(const QImage &image, const QRect &area, const QColor &colour)
{
    for (int x = area.left(); x <= area.right(); ++x) {
        if (columnHas(image, x, area.top(), area.bottom(), colour))
            return true;
    }
    return false;
}

// Compares the sums of the channel differences to the wanted colour and to kRight. For kText, a
// pixel of (10, 204, 15) is 76 away from the text and 229 from the background, so it counts. The
// outer colour kLeft is 275 from kText but 90 from kRight, so the margins do not.
bool areaNear(const QImage &image, const QRect &area, const QColor &colour)
{
    for (int x = area.left(); x <= area.right(); ++x) {
        for (int y = area.top(); y <= area.bottom(); ++y) {
            // Antialiased text: nearer to the colour than to the background.
            const QColor c = image.pixelColor(x, y);
            const auto distance = [&c](const QColor &other) {
                return qAbs(c.red() - other.red()) + qAbs(c.green() - other.green()) + qAbs(c.blue() - other.blue());
            };
            if (distance(colour) < distance(kRight))
                return true;
        }
    }
    return false;
}

QPixmap solid(const QColor &colour, const QSize &size = QSize(16, 16))
{
    QPixmap pixmap(size);
    pixmap.fill(colour);
    return pixmap;
}

} // namespace

// Qt Test runs the private slots, and a slot ending in _data fills the table for the slot of the
// same name without the suffix. Views and series are local to each test, so no state passes from
// one to the next.
class TestLayers : public QObject
{
    Q_OBJECT

private slots:
    void types();
    void background();
    void axisNeedsSeventyPixels_data();
    void axisNeedsSeventyPixels();
    void axisEdgeTicksAndInterval();
    void axisMidnightLabels();
    void mouseText();
    void topBand();
    void recordTypeFilter_data();
    void recordTypeFilter();
    void segmentAcrossRange();
    void segmentEndingAtMinimum();
    void clearTimeRects();
    void findTimes();
    void rectangleQueries();
    void editRangeDimsOutside();
    void unsetEditRangeRefillsNothing();
    void fewerCallsSamePixels_data();
    void fewerCallsSamePixels();
    void groove();
    void tagsOverlap();
    void tagGroups();
    void tagBeforeRange();
    void tagsNeedStylePixmap();
    void hiddenLockCannotBeHit();
    void moveEdge();
    void anchoring();
};

// Pins the number each series class reports. The groove has -1, below the background's 0, and the
// edit layer has the highest, 8.
void TestLayers::types()
{
    QCOMPARE(CGrooveSeries().GetType(), -1);
    QCOMPARE(CBackGroundSeries().GetType(), 0);
    QCOMPARE(CAxisSeries(0).GetType(), 1);
    QCOMPARE(CMouseTextSeries().GetType(), 2);
    QCOMPARE(CTimeRectSeries().GetType(), 3);
    QCOMPARE(CLineSeries().GetType(), 4);
    QCOMPARE(CRectSeries().GetType(), 5);
    QCOMPARE(CTagSeries().GetType(), 6);
    QCOMPARE(CLockSeries().GetType(), 7);
    QCOMPARE(CTagLockEditSeries().GetType(), 8);

    CBackGroundSeries background;
    background.SetChartNames({"a", "c"});
    // The index is the position the new name takes, so "c" moves from 1 to 2.
    background.InsertChartName(1, "b");
    QCOMPARE(background.GetChartNames(), QStringList({"a", "b", "c"}));
}

void TestLayers::background()
{
    Fixture f(200, 50);
    const QImage image = f.rebuild();
    // Chart: x 15, width 170, height 48; the right colour from x 13, 174 wide.
    QCOMPARE(image.pixelColor(12, 10), kLeft);
    QCOMPARE(image.pixelColor(13, 10), kRight);
    QCOMPARE(image.pixelColor(186, 10), kRight);
    QCOMPARE(image.pixelColor(187, 10), kLeft);
    // A view 50 high has a chart 48 high, rows 0 to 47, so row 48 shows the outer colour again.
    QCOMPARE(image.pixelColor(50, 47), kRight);
    QCOMPARE(image.pixelColor(50, 48), kLeft);
}

// The limit is tested on both sides, 69 and 70 pixels of chart width. The third row has ample room
// but a step of -1, which yields no ticks.
void TestLayers::axisNeedsSeventyPixels_data()
{
    QTest::addColumn<int>("chartWidth");
    QTest::addColumn<int>("step");
    QTest::addColumn<bool>("drawn");
    QTest::newRow("69 pixels") << 69 << 100 << false;
    QTest::newRow("70 pixels") << 70 << 100 << true;
    QTest::newRow("no ticks") << 400 << -1 << false;
}

void TestLayers::axisNeedsSeventyPixels()
{
    QFETCH(int, chartWidth);
    QFETCH(int, step);
    QFETCH(bool, drawn);
    // The margins take 15 pixels on each side, so the view must be 30 wider than the wanted chart.
    Fixture f(chartWidth + 30);
    auto *axis = new CAxisSeries(GetTimeZoneOffset());
    axis->SetStep(step);
    f.view.AddSeries(axis);
    const QImage image = f.rebuild();
    // Rows 2 to 8 over the full width hold the ticks; a single pixel of the scale colour anywhere
    // in them counts as drawn.
    QCOMPARE(areaHas(image, QRect(0, 2, image.width(), 7), kScale), drawn);
}

// Covers three rules: ticks at the ends of the range are shifted inwards, each fourth tick is long
// and labelled, and the count starts at the first visible tick.
void TestLayers::axisEdgeTicksAndInterval()
{
    Fixture f;
    // A whole day of the slider's zone starts at 0 when the offset is 0.
    auto *axis = new CAxisSeries(0);
    // Steps of 100 put the ticks 97 pixels apart, so a label beside one tick cannot be mistaken
    // for that of the next.
    axis->SetStep(100);
    axis->SetLabelInterval(4);
    axis->m_nTextTop = 30; // labels apart from the ticks
    f.view.AddSeries(axis);
    QImage image = f.rebuild();

    // Tick at the minimum moved one pixel right: columns 15 and 16.
    QCOMPARE(f.px(0), 15);
    // A long tick normally covers the columns x - 1 and x, which would be 14 and 15 here. The
    // shift keeps column 14 free.
    QCOMPARE(image.pixelColor(14, 4), kRight);
    QCOMPARE(image.pixelColor(15, 8), kScale);
    QCOMPARE(image.pixelColor(16, 8), kScale);
    // At the maximum one pixel left: columns 983 and 984 (not 985).
    QCOMPARE(f.px(1000), 985);
    // At the maximum (a short tick, the tenth) one pixel left: column 983.
    QCOMPARE(f.px(1000), 985);
    QCOMPARE(image.pixelColor(983, 4), kScale);
    QCOMPARE(image.pixelColor(984, 4), kRight);

    // Interval 4: long ticks at 0, 400, 800, short ones between.
    for (int t = 100; t < 1000; t += 100) {
        if (t == 500)
            continue; // under the play line
        const int x = f.px(t);
        // At t = 400, x is 403: columns 402 and 403 are painted down to row 8 and a label stands
        // to the right. At t = 300 only column x - 1 = 305 is painted, it ends above row 8, and
        // there is no label.
        const bool longTick = t % 400 == 0;
        QCOMPARE(image.pixelColor(x - 1, 4), kScale);
        QCOMPARE(image.pixelColor(x - 1, 8) == kScale, longTick);
        QCOMPARE(image.pixelColor(x, 4) == kScale, longTick);
        QCOMPARE(areaNear(image, QRect(x + 2, 30, 30, 14), kText), longTick);
    }

    // One step of panning: the first visible tick is long again.
    f.view.HorizontalAxis()->SetRange(100, 1100);
    image = f.rebuild();
    QCOMPARE(image.pixelColor(16, 8), kScale);
    QCOMPARE(image.pixelColor(f.px(200), 8) == kScale, false);
    QCOMPARE(image.pixelColor(f.px(500), 8), kScale);
    QCOMPARE(image.pixelColor(f.px(400), 8) == kScale, false);
}

// Ticks and labels follow the local day: the zone offset goes into the series, and the expected
// midnight is built from local date and time.
void TestLayers::axisMidnightLabels()
{
    Fixture f;
    const int offset = GetTimeZoneOffset();
    auto *axis = new CAxisSeries(offset);
    axis->SetStep(3600);
    axis->m_nTextTop = 30;
    f.view.AddSeries(axis);

    const qint64 midnight = QDateTime(QDate::currentDate(), QTime(0, 0)).toSecsSinceEpoch();
    QCOMPARE(axis->LabelText(midnight), QStringLiteral("00:00"));
    QCOMPARE(axis->LabelText(midnight + 3600 * 13), QStringLiteral("13:00"));

    // A window that begins 1000 s after midnight: its first tick is 01:00.
    f.view.HorizontalAxis()->SetRange(midnight + 1000, midnight + 1000 + 4 * 3600);
    QImage image = f.rebuild();
    // The range starts between two whole hours, so no tick stands at its left edge; the next whole
    // hour, 2600 seconds further on, gets the first one, and it is long.
    QCOMPARE(image.pixelColor(16, 8), kRight);
    QCOMPARE(image.pixelColor(f.px(midnight + 3600), 8), kScale);
    QVERIFY(areaNear(image, QRect(f.px(midnight + 3600) + 2, 30, 40, 14), kText));

    // A window across midnight has its long tick on it.
    f.view.HorizontalAxis()->SetRange(midnight - 2 * 3600 - 50, midnight + 2 * 3600);
    image = f.rebuild();
    QCOMPARE(image.pixelColor(f.px(midnight), 8), kScale);
    QCOMPARE(image.pixelColor(f.px(midnight) - 1, 8), kScale);
}

// Text appears only while it is set and its time lies in the visible range; it starts at the
// column of that time and runs to the right.
void TestLayers::mouseText()
{
    Fixture f;
    auto *text = new CMouseTextSeries;
    f.view.AddSeries(text);
    f.rebuild();
    // The magenta play line is 255 away from kMouse but 460 from kRight, so areaNear would take it
    // for text in a grabbed image.
    QImage image = f.view.GetPixmap().toImage(); // without the play line
    QVERIFY(!areaNear(image, QRect(0, 0, 1000, 100), kMouse)); // no text yet

    text->SetTimeText(300, QStringLiteral("12:34:56"));
    f.rebuild();
    image = f.view.GetPixmap().toImage(); // without the play line
    QVERIFY(areaNear(image, QRect(f.px(300), 10, 60, 16), kMouse));
    QVERIFY(!areaNear(image, QRect(0, 0, f.px(300) - 1, 100), kMouse));

    // Clearing replaces the text by a single space but keeps the time, so GetText() is not empty
    // afterwards.
    text->Clear();
    QCOMPARE(text->GetText(), QStringLiteral(" "));
    QCOMPARE(text->GetTime(), 300.0);
    f.rebuild();
    image = f.view.GetPixmap().toImage(); // without the play line
    QVERIFY(!areaNear(image, QRect(0, 0, 1000, 100), kMouse));

    // 1200 lies beyond the maximum of 1000, so the text is set and still not drawn.
    text->SetTimeText(1200, QStringLiteral("12:34:56"));
    f.rebuild();
    image = f.view.GetPixmap().toImage(); // without the play line
    QVERIFY(!areaNear(image, QRect(0, 0, 1000, 100), kMouse));
}

void TestLayers::topBand()
{
    Fixture f;
    f.view.SetColorTopBackground(Qt::white);
    // Full opacity lets the band be compared exactly; otherwise the background would mix into it.
    f.view.SetSelectRectOpacity(1.0);
    auto *band = new CRectSeries;
    band->SetHeight(24);
    f.view.AddSeries(band);
    f.view.AddSeries(new CLineSeries);
    const QImage image = f.rebuild();
    // The band spans the whole view, margins included, and its height of 24 gives rows 0 to 23.
    QCOMPARE(image.pixelColor(3, 23), QColor(Qt::white));
    QCOMPARE(image.pixelColor(999, 0), QColor(Qt::white));
    QCOMPARE(image.pixelColor(3, 24), kLeft);
}

void TestLayers::recordTypeFilter_data()
{
    QTest::addColumn<QList<int>>("filter");
    QTest::addColumn<QList<bool>>("shown");
    // An empty list here means that SetFilteredTypes is not called, which tests the initial
    // filter. A filter of -1 also shows all types, while 7 matches none of the types 0 to 2.
    QTest::newRow("default") << QList<int>() << QList<bool>({true, true, true});
    QTest::newRow("0 and 2") << QList<int>({0, 2}) << QList<bool>({true, false, true});
    QTest::newRow("-1") << QList<int>({-1}) << QList<bool>({true, true, true});
    QTest::newRow("none") << QList<int>({7}) << QList<bool>({false, false, false});
}

void TestLayers::recordTypeFilter()
{
    QFETCH(QList<int>, filter);
    QFETCH(QList<bool>, shown);
    Fixture f;
    auto *rects = new CTimeRectSeries;
    const QColor colours[] = {Qt::red, Qt::green, Qt::blue};
    // The three types lie side by side at 100, 400 and 700, each 100 long, so the check at 150 +
    // type * 300 meets one type alone.
    for (int type = 0; type < 3; ++type)
        rects->AddTimeRect(QPoint(100 + type * 300, 40), QPoint(200 + type * 300, 60), colours[type], QBrush(), type);
    if (!filter.isEmpty())
        rects->SetFilteredTypes(filter);
    f.view.AddSeries(rects);
    const QImage image = f.rebuild();
    for (int type = 0; type < 3; ++type)
        QCOMPARE(image.pixelColor(f.px(150 + type * 300), 50) == colours[type], shown.at(type));
}

// A segment longer than the range on both sides is cut to the chart: the painted columns are 15 to
// 984, the column of the maximum left out.
void TestLayers::segmentAcrossRange()
{
    Fixture f;
    auto *rects = new CTimeRectSeries;
    rects->AddTimeRect(QPoint(-100, 40), QPoint(2000, 60), QColor(Qt::red), QBrush(), 0);
    f.view.AddSeries(rects);
    const QImage image = f.rebuild();
    QCOMPARE(image.pixelColor(15, 50), QColor(Qt::red));
    QCOMPARE(image.pixelColor(984, 50), QColor(Qt::red));
    QCOMPARE(image.pixelColor(14, 50), kRight);
    QCOMPARE(image.pixelColor(985, 50), kRight);
    QCOMPARE(image.pixelColor(600, 39), kRight);
    QCOMPARE(image.pixelColor(600, 59), QColor(Qt::red));
    QCOMPARE(image.pixelColor(600, 60), kRight);
    // The hit band is one row taller than the paint: the fill ends at row 59, yet row 60 still
    // belongs to it. The x of 0 lies outside the chart and does not matter.
    QVERIFY(rects->IsInRow(QPoint(0, 40)));
    QVERIFY(rects->IsInRow(QPoint(0, 60)));
    QVERIFY(!rects->IsInRow(QPoint(0, 61)));
}

// A segment that only touches the minimum counts as visible but has no width. It paints nothing,
// yet it sets the row band and the shift used for later items.
void TestLayers::segmentEndingAtMinimum()
{
    Fixture f;
    auto *rects = new CTimeRectSeries;
    QVERIFY(rects->IsInRow(QPoint(5, -1))); // no band before a draw
    QVERIFY(!rects->IsInRow(QPoint(5, 50)));
    rects->AddTimeRect(QPoint(-100, 40), QPoint(0, 60), QColor(Qt::red), QBrush(), 0);
    rects->AddTimeRect(QPoint(200, 40), QPoint(300, 60), QColor(Qt::green), QBrush(), 0);
    f.view.AddSeries(rects);
    const QImage image = f.rebuild();
    QVERIFY(!areaHas(image, QRect(0, 40, 1000, 20), Qt::red));
    QVERIFY(rects->IsInRow(QPoint(5, 50)));
    // The later item is placed by the first item's shift.
    QCOMPARE(image.pixelColor(f.px(200), 50), QColor(Qt::green));
    // The first item starts at pixel 15 - 97 = -82, outside the chart. The shift must come from
    // this unclipped start, or the green item would miss its columns 209 to 305.
    QCOMPARE(image.pixelColor(f.px(300) - 1, 50), QColor(Qt::green));
    QCOMPARE(image.pixelColor(f.px(200) - 1, 50), kRight);
}

void TestLayers::clearTimeRects()
{
    Fixture f;
    auto *rects = new CTimeRectSeries;
    QVERIFY(!rects->HasTimeRects());
    rects->AddTimeRect(QPoint(100, 40), QPoint(200, 60), Qt::red, QBrush(), 2);
    QVERIFY(rects->IsDirty());
    f.view.AddSeries(rects);
    f.rebuild();
    QVERIFY(!rects->IsDirty());

    // No rectangle has type 4, so nothing changes and the series stays undirtied.
    rects->ClearTimeRects(4);
    QVERIFY(!rects->IsDirty());
    // Empties the list of type 2 but leaves its key, so HasTimeRects() still says true although
    // nothing is drawn. Clear() below removes the keys as well.
    rects->ClearTimeRects(2);
    QVERIFY(rects->IsDirty());
    QVERIFY(rects->HasTimeRects()); // the key stays
    const QImage image = f.rebuild();
    QCOMPARE(image.pixelColor(f.px(150), 50), kRight);

    rects->Clear();
    QVERIFY(!rects->HasTimeRects());
}

void TestLayers::findTimes()
{
    // The searches work on times alone, so no view or draw is needed. Type 0 holds 100 to 200 and
    // 300 to 350, type 1 holds 500 to 600.
    CTimeRectSeries rects;
    rects.AddTimeRect(QPoint(100, 0), QPoint(200, 10), Qt::red, QBrush(), 0);
    rects.AddTimeRect(QPoint(500, 0), QPoint(600, 10), Qt::red, QBrush(), 1);
    rects.AddTimeRect(QPoint(300, 0), QPoint(350, 10), Qt::red, QBrush(), 0);

    // A time inside a rectangle is returned as it is. From a gap the search goes to the next
    // beginning, 220 to 300, and the second argument is both the answer when nothing is found and
    // the limit of the search.
    QCOMPARE(rects.FindTimeAfter(150, 9999), qint64(150));
    QCOMPARE(rects.FindTimeAfter(220, 9999), qint64(300));
    QCOMPARE(rects.FindTimeAfter(700, 9999), qint64(9999));
    QCOMPARE(rects.FindTimeAfter(220, 250), qint64(250)); // nothing before the fallback
    QCOMPARE(rects.FindTimeBefore(450, 0), qint64(350));
    QCOMPARE(rects.FindTimeBefore(320, 0), qint64(320));
    QCOMPARE(rects.FindTimeBefore(450, 360), qint64(360)); // ends before the bound are ignored
    QCOMPARE(rects.FindTimeBefore(50, 0), qint64(0));

    // Without type 1 there is nothing after 400, and the last end before 700 is 350 instead of
    // 600.
    rects.SetFilteredTypes({0});
    QCOMPARE(rects.FindTimeAfter(400, 9999), qint64(9999));
    QCOMPARE(rects.FindTimeBefore(700, 0), qint64(350));
}

void TestLayers::rectangleQueries()
{
    Fixture f;
    auto *rects = new CTimeRectSeries;
    rects->AddTimeRect(QPoint(100, 40), QPoint(200, 60), Qt::red, QBrush(), 0);
    rects->AddTimeRect(QPoint(500, 40), QPoint(600, 60), Qt::red, QBrush(), 1);
    f.view.AddSeries(rects);
    f.rebuild();

    QVERIFY(!rects->HasTimeRectAtX(f.px(150))); // -1 names no list
    // The column query needs a filter that names real types. The filter set here stays in force
    // for the rest of the test.
    rects->SetFilteredTypes({0});
    QVERIFY(rects->HasTimeRectAtX(f.px(150)));
    QVERIFY(!rects->HasTimeRectAtX(f.px(550)));

    // Touching counts: the rectangle ends at 200, where the interval begins. From 201 to 499 the
    // interval lies wholly in the gap.
    QVERIFY(rects->HasTimeRectIn(200, 300));
    QVERIFY(!rects->HasTimeRectIn(201, 499));
    qint64 begin = 0;
    qint64 end = 0;
    // Only the outer ends are adjusted; the gap between 200 and 500 stays inside the answer. 550
    // lies in the rectangle of type 1 although the filter names type 0, so this query does not
    // follow the filter.
    QVERIFY(rects->ClipToTimeRects(150, 550, begin, end));
    QCOMPARE(begin, qint64(150));
    QCOMPARE(end, qint64(550));
    // 250 lies in a gap and moves forward to 500; 700 lies behind the last rectangle and moves
    // back to 600.
    QVERIFY(rects->ClipToTimeRects(250, 700, begin, end));
    QCOMPARE(begin, qint64(500));
    QCOMPARE(end, qint64(600));
    QVERIFY(!rects->ClipToTimeRects(250, 400, begin, end));
}

// While an edit layer is present, rectangles are painted faintly and then again at full strength
// inside the edit range.
void TestLayers::editRangeDimsOutside()
{
    Fixture f;
    auto *rects = new CTimeRectSeries;
    rects->AddTimeRect(QPoint(0, 40), QPoint(1000, 60), QColor(Qt::red), QBrush(), 0);
    f.view.AddSeries(rects);
    QImage image = f.rebuild();
    QCOMPARE(image.pixelColor(f.px(200), 50), QColor(Qt::red)); // no edit layer, one fill

    auto *edit = new CTagLockEditSeries;
    edit->SetTimeRange(400, 600, true);
    edit->AppendRow(-1, 0);
    f.view.AddSeries(edit);
    f.rebuild(); // the edit layer dims from its first draw on
    // The layer passes its opacities through the shared axis, where the rectangles read them. The
    // picture is therefore taken from the rebuild after this one.
    QCOMPARE(f.view.HorizontalAxis()->m_dFirstOpacity, 0.24);
    QCOMPARE(f.view.HorizontalAxis()->m_dSecondOpacity, 0.08);
    image = f.rebuild();
    const QColor dimmed = image.pixelColor(f.px(200), 50);
    // Red at 0.24 over the background's 40 gives 61.2 + 30.4 = 91.6, so about 92; the tolerance
    // covers rounding in the blend.
    QVERIFY(qAbs(dimmed.red() - qRound(0.24 * 255 + 0.76 * 40)) <= 2);
    QCOMPARE(image.pixelColor(f.px(800), 50), dimmed);
    // The bright part is half open: it begins at the column of 400, which is 403, and stops before
    // that of 600, which is 597.
    QCOMPARE(image.pixelColor(f.px(400), 50), QColor(Qt::red));
    QCOMPARE(image.pixelColor(f.px(599), 50), QColor(Qt::red));
    QCOMPARE(image.pixelColor(f.px(600), 50), dimmed);
    QCOMPARE(image.pixelColor(f.px(399), 50), dimmed);
    // A row value of -1 draws no handles.
    QVERIFY(edit->GetLeftHandleRect().isNull());
}

// A row value alone makes no edit range. Everything is dimmed, no part is brought back to full
// colour and no handles are placed.
void TestLayers::unsetEditRangeRefillsNothing()
{
    Fixture f;
    auto *rects = new CTimeRectSeries;
    rects->AddTimeRect(QPoint(0, 40), QPoint(1000, 60), QColor(Qt::red), QBrush(), 0);
    f.view.AddSeries(rects);
    auto *edit = new CTagLockEditSeries;
    edit->AppendRow(500, 0);
    f.view.AddSeries(edit);
    QVERIFY(!edit->HasTimeRange());
    uint begin = 1;
    uint end = 1;
    QVERIFY(!f.view.GetEditTimeRange(begin, end));
    f.rebuild();
    const QImage image = f.rebuild();
    QVERIFY(image.pixelColor(f.px(600), 50) != QColor(Qt::red));
    QCOMPARE(image.pixelColor(f.px(600), 50), image.pixelColor(f.px(100), 50));
    QVERIFY(edit->GetLeftHandleRect().isNull());
}

void TestLayers::fewerCallsSamePixels_data()
{
    QTest::addColumn<bool>("editing");
    QTest::addColumn<bool>("translucent");
    QTest::newRow("plain") << false << false;
    QTest::newRow("translucent brushes") << false << true;
    QTest::newRow("editing") << true << false;
    QTest::newRow("editing, translucent") << true << true;
}

// The picture equals filling every visible rectangle in turn, the first of
// each list from its times and the later ones from the cached pixels.
void TestLayers::fewerCallsSamePixels()
{
    QFETCH(bool, editing);
    QFETCH(bool, translucent);
    Fixture f(900, 120);
    f.view.HorizontalAxis()->SetRange(10000, 10000 + 86400);
    // The fixed seed gives the same rectangles in each run, so a difference in pixels can be
    // reproduced.
    QRandomGenerator random(7);
    const QBrush brushes[] = {QColor(200, 30, 30), QColor(30, 200, 30, translucent ? 120 : 255),
                              QBrush(QColor(30, 30, 200), Qt::Dense4Pattern)};
    QVector<CTimeRectSeries *> rows;
    for (int row = 0; row < 3; ++row) {
        auto *rects = new CTimeRectSeries;
        for (int i = 0; i < 3000; ++i) {
            // Beginnings run from 5000 to 101399 and so overshoot the range 10000 to 96400 on both
            // sides, which exercises the clipping.
            const int begin = 5000 + random.bounded(96400);
            // About one in ten gets a length from -199 to 0, an end at or before its beginning. At
            // 870 columns for 86400 seconds a column is about 99 seconds, so even the longest take
            // about 6 pixels and many share columns.
            const int length = random.bounded(10) == 0 ? -random.bounded(200) : random.bounded(600);
            const int type = random.bounded(3);
            // Each fiftieth item sits 2 rows lower. The top of the first visible item holds for
            // its whole list, so this offset matters only when such an item comes first.
            const int top = 20 + row * 30 + (i % 50 == 0 ? 2 : 0);
            rects->AddTimeRect(QPoint(begin, top), QPoint(begin + length, top + 20), brushes[random.bounded(3)],
                               QBrush(), type);
        }
        rows.append(rects);
        f.view.AddSeries(rects);
    }
    if (editing) {
        auto *edit = new CTagLockEditSeries;
        edit->SetTimeRange(30000, 60000, true);
        f.view.AddSeries(edit);
    }
    // The first draw caches the pixel positions and, when editing, lets the edit layer set its
    // opacities. The picture compared is that of the second draw.
    f.rebuild();
    // The span stays 86400, so the scale is unchanged and the cached positions need only a common
    // shift.
    f.view.HorizontalAxis()->SetRange(12345, 12345 + 86400); // pan: shifted cached pixels
    f.rebuild();
    const QImage ours = f.view.GetPixmap().toImage();

    // The same rectangles, one painter call each.
    QPixmap reference(f.view.size());
    {
        QPainter painter(&reference);
        painter.fillRect(reference.rect(), f.view.palette().brush(f.view.backgroundRole()));
        const QRect chart = f.view.GetChartRect();
        painter.fillRect(f.view.rect(), kLeft);
        painter.fillRect(QRect(13, 0, chart.width() + 4, chart.height()), kRight);
        const ChartAxis *axis = f.view.HorizontalAxis();
        const double min = axis->m_dMinimum;
        const double max = axis->m_dMaximum;
        const int xMin = axis->ValueToPixel(min);
        const int xMax = axis->ValueToPixel(max);
        uint editBegin = 0;
        uint editEnd = 0;
        // The edges e1 and e2 have a meaning only if this is true; refill checks it before using
        // them.
        const bool hasEdit = f.view.GetEditTimeRange(editBegin, editEnd);
        const int e1 = axis->ValueToPixel(editBegin);
        const int e2 = axis->ValueToPixel(editEnd);
        // The opacity goes back to 1.0 after each fill, so that no call depends on the one before.
        const auto fill = [&](const QRect &rect, const QBrush &brush, double opacity) {
            painter.setOpacity(opacity);
            painter.fillRect(rect, brush);
            painter.setOpacity(1.0);
        };
        // Paints the part inside the edit range again at full strength, directly after the faint
        // fill of the same item. This order matters where translucent rectangles overlap, since
        // each fill mixes with what is already there.
        const auto refill = [&](int a, int b, int top, int h, const QBrush &brush) {
            if (hasEdit && b >= e1 && a <= e2)
                fill(QRect(qMax(a, e1), top, qMin(b, e2) - qMax(a, e1), h), brush, 1.0);
        };
        for (CTimeRectSeries *rects : rows) {
            const CTimeRectSeries::TimeRectTable table = rects->GetTimeRects();
            QList<int> types = table.keys();
            // Lists are painted in ascending type, so where they overlap the higher type lies on
            // top.
            std::sort(types.begin(), types.end());
            for (int type : types) {
                bool first = true;
                int shift = 0;
                int top = 0;
                for (const TimeRectItem &item : table.value(type)) {
                    const int h = item.endPoint.y() - item.beginPoint.y();
                    const double b = item.beginPoint.x();
                    const double e = item.endPoint.x();
                    // Until one item is visible by its times, items are skipped and `first` stays
                    // true. That item then fixes the top and the shift for the rest of the list.
                    if (first) {
                        if (!((e >= min && e <= max) || (b >= min && b <= max) || (b <= min && e >= max)))
                            continue;
                        first = false;
                        top = item.beginPoint.y();
                        const int x1 = axis->ValueToPixel(qMax(b, min));
                        const int x2 = axis->ValueToPixel(qMin(e, max));
                        fill(QRect(x1, top, x2 - x1, h), item.brush, axis->m_dFirstOpacity);
                        // Uses the true beginning, not the one clipped to the minimum; a clipped
                        // value would push the later items to the right.
                        shift = axis->ValueToPixel(b) - item.nPixelX;
                        refill(x1, x2, top, h, item.brush);
                        continue;
                    }
                    const int x = item.nPixelX + shift;
                    // The last column of the cached width, but the fill below is only right - x
                    // wide. With x = 100 and a cached width of 8, right is 107 and the columns 100
                    // to 106 are painted.
                    const int right = x + item.nPixelWidth - 1;
                    if (!((x >= xMin && x <= xMax) || (right >= xMin && right <= xMax) || (x < xMin && right >= xMax)))
                        continue;
                    QRect rect(x, top, right - x, h);
                    if (rect.left() < xMin)
                        rect.setLeft(xMin);
                    // setRight includes the column xMax itself, whereas the first item, clipped by
                    // time, ends at xMax - 1. An exact comparison needs this difference.
                    if (rect.right() > xMax)
                        rect.setRight(xMax);
                    fill(rect, item.brush, axis->m_dFirstOpacity);
                    refill(x, right, top, h, item.brush);
                }
            }
        }
    }
    QCOMPARE(ours, reference.toImage());
}

// Here UpdatePixmap() draws directly, so the view need not be shown. The single view's chart
// starts at column 24, not at 15.
void TestLayers::groove()
{
    CSingleChartView view;
    view.SetPixGroove(solid(Qt::green, QSize(10, 11)));
    view.resize(300, 60);
    auto *groove = new CGrooveSeries;
    view.AddSeries(groove);
    // Both ends fall on the same column, and x2 + 1 - x1 still leaves a width of 1.
    view.HorizontalAxis()->SetRange(500, 500); // one pixel wide
    view.UpdatePixmap();
    QImage image = view.GetPixmap().toImage();
    QVERIFY(!areaHas(image, QRect(0, 0, 300, 60), Qt::green)); // no top yet

    // The second value is the top row; with a pixmap 11 high the groove covers rows 26 to 36.
    groove->AppendRow(0, 26);
    view.UpdatePixmap();
    image = view.GetPixmap().toImage();
    QCOMPARE(image.pixelColor(24, 26), QColor(Qt::green));
    QCOMPARE(image.pixelColor(24, 36), QColor(Qt::green));
    QVERIFY(image.pixelColor(24, 37) != QColor(Qt::green));
    QVERIFY(image.pixelColor(23, 30) != QColor(Qt::green));
    QVERIFY(image.pixelColor(25, 30) != QColor(Qt::green));

    view.HorizontalAxis()->SetRange(0, 1000);
    view.UpdatePixmap();
    image = view.GetPixmap().toImage();
    QCOMPARE(image.pixelColor(24, 30), QColor(Qt::green));
    QCOMPARE(image.pixelColor(292, 30), QColor(Qt::green)); // x2 + 1 - x1 reaches px(max)

    view.SetPixGroove(QPixmap());
    view.UpdatePixmap();
    QVERIFY(!areaHas(view.GetPixmap().toImage(), QRect(0, 0, 300, 60), Qt::green));
}

// Icons are 16 wide and centred on their time. The second would start 5 pixels after the first, so
// it is left out and counted in a group keyed by the first icon's left edge.
void TestLayers::tagsOverlap()
{
    Fixture f;
    f.view.SetPixTag(solid(Qt::white));
    auto *tags = new CTagSeries;
    tags->AddRecord(QPoint(100, 40), QPoint(100, 56), 11, "first", "a");
    tags->AddRecord(QPoint(105, 40), QPoint(105, 56), 12, "second", "b");
    f.view.AddSeries(tags);
    const QImage image = f.rebuild();

    QCOMPARE(f.px(105) - f.px(100), 5);
    const int x = f.px(100) - 8;
    QCOMPARE(tags->GetGroupCounts(), (QMap<int, int>{{x, 2}}));
    QVERIFY(image.pixelColor(x + 3, 45) != kRight);      // the first icon
    // With x = 104 the second icon would cover columns 109 to 124. Column 123 still shows the
    // background, so it was not drawn.
    QCOMPARE(image.pixelColor(x + 16 + 3, 45), kRight); // where the hidden one would end

    int time = -1;
    // Column x + 15 is the last of the visible icon. The hit returns the time of that record, 100,
    // and the hidden one stays reachable by its time.
    QVERIFY(tags->HitTest(QPoint(x + 15, 40), time));
    QCOMPARE(time, 100);
    RecordDataTag record;
    tags->FindRecord(time, record);
    QCOMPARE(record.nId, 11);
    QCOMPARE(tags->FindName(105), QStringLiteral("second"));
    QVERIFY(!tags->HitTest(QPoint(x + 18, 45), time));
    QCOMPARE(tags->GetRecordPoint(record), QPoint(f.px(100) - 8, 38));

    tags->RemoveRecord(100);
    QCOMPARE(tags->GetRecords().size(), 1);
    QCOMPARE(tags->GetRecords().first().nId, 12);
}

void TestLayers::tagGroups()
{
    Fixture f;
    f.view.SetPixTag(solid(Qt::white));
    auto *tags = new CTagSeries;
    for (int t : {100, 103, 106, 700})
        tags->AddRecord(QPoint(t, 40), QPoint(t, 56), t, QString(), QString());
    f.view.AddSeries(tags);
    const QImage image = f.rebuild();
    // The times 100, 103 and 106 fall within one icon's width. The tag at 700 stands alone and
    // gets no entry.
    QCOMPARE(tags->GetGroupCounts(), (QMap<int, int>{{f.px(100) - 8, 3}}));
    int time = -1;
    QVERIFY(tags->HitTest(QPoint(f.px(700), 45), time));
    QCOMPARE(time, 700);
    QVERIFY(image.pixelColor(f.px(700), 45) != kRight);
    RecordDataTag record;
    record.nId = -7;
    // A time without a record leaves the output untouched, so the caller's -7 survives.
    tags->FindRecord(42, record);
    QCOMPARE(record.nId, -7);
}

// A tag that began before the range but still reaches into it is shown at the minimum, and a hit
// there gives the minimum, not its own time. Looking up a record with that 200 fails, since the
// record begins at 150.
void TestLayers::tagBeforeRange()
{
    Fixture f;
    f.view.SetPixTag(solid(Qt::white));
    f.view.HorizontalAxis()->SetRange(200, 1200);
    auto *tags = new CTagSeries;
    tags->AddRecord(QPoint(150, 40), QPoint(250, 56), 1, QString(), QString());
    tags->AddRecord(QPoint(100, 40), QPoint(150, 56), 2, QString(), QString()); // out of view
    f.view.AddSeries(tags);
    f.rebuild();
    int time = -1;
    QVERIFY(tags->HitTest(QPoint(f.px(200), 45), time));
    QCOMPARE(time, 200);
    RecordDataTag record;
    QVERIFY(!tags->FindRecord(time, record));
    // A record that was not drawn has no position, which is reported as (0, 0).
    QCOMPARE(tags->GetRecordPoint(tags->GetRecords().at(1)), QPoint(0, 0));
}

// No tag pixmap is set on this view, so the record is neither drawn nor given a hit area.
void TestLayers::tagsNeedStylePixmap()
{
    Fixture f;
    auto *tags = new CTagSeries;
    tags->AddRecord(QPoint(100, 40), QPoint(100, 56), 1, QString(), QString());
    f.view.AddSeries(tags);
    const QImage image = f.rebuild();
    int time = -1;
    QVERIFY(!tags->HitTest(QPoint(f.px(100), 45), time));
    QVERIFY(!areaHas(image, QRect(0, 30, 1000, 30), Qt::white));
}

void TestLayers::hiddenLockCannotBeHit()
{
    Fixture f;
    f.view.SetPixLock(solid(Qt::white));
    auto *locks = new CLockSeries;
    locks->AddRecord(QPoint(100, 40), QPoint(400, 60), 1, QString(), QString());
    locks->AddRecord(QPoint(105, 40), QPoint(400, 60), 2, QString(), QString());
    f.view.AddSeries(locks);
    f.rebuild();
    // Lock icons start 10 pixels left of their time, here at 102. The second would start at 107
    // and is hidden by the first; unlike tags, hidden locks form no group count.
    const int first = f.px(100) - 10;
    int time = -1;
    QVERIFY(locks->HitTest(QPoint(first + 19, 50), time));
    QCOMPARE(time, 100);
    QVERIFY(!locks->HitTest(QPoint(first + 22, 50), time)); // only the hidden lock was there
    QVERIFY(locks->GetGroupCounts().isEmpty());

    // Clear() drops the hit areas together with the records, even before the next draw.
    locks->Clear();
    QVERIFY(locks->GetRecords().isEmpty());
    QVERIFY(!locks->HitTest(QPoint(first + 5, 50), time));
}

// The flag chooses the edge, true for the beginning. An edge may not reach or pass the other one,
// so the shortest range is 1, as in 150 to 151; a refused move changes nothing.
void TestLayers::moveEdge()
{
    CTagLockEditSeries edit;
    edit.SetTimeRange(100, 200, false);
    QVERIFY(!edit.MoveEdge(200, true));
    QVERIFY(!edit.MoveEdge(300, true));
    QVERIFY(edit.MoveEdge(150, true));
    QVERIFY(!edit.MoveEdge(150, false));
    QVERIFY(!edit.MoveEdge(120, false));
    QVERIFY(edit.MoveEdge(151, false));
    uint begin = 0;
    uint end = 0;
    edit.GetTimeRange(begin, end);
    QCOMPARE(begin, 150u);
    QCOMPARE(end, 151u);
}

void TestLayers::anchoring()
{
    Fixture f;
    auto *edit = new CTagLockEditSeries;
    edit->AppendRow(-1, 0);
    f.view.AddSeries(edit);
    edit->SetRowValue(0, 500);
    // The request takes effect in the next draw, which sets the range to 30 on each side of 500.
    edit->RequestAnchor();

    QImage image = f.rebuild();
    uint begin = 0;
    uint end = 0;
    edit->GetTimeRange(begin, end);
    QCOMPARE(begin, 470u);
    QCOMPARE(end, 530u);
    QVERIFY(edit->GetLeftHandleRect().isNull()); // not on the anchoring draw
    QVERIFY(image.pixelColor(f.px(470), 20) != kRight);
    QVERIFY(!edit->HitHandle(QPoint(f.px(470), 20)));

    f.rebuild();
    // Handles follow one draw after the anchoring. Each is 32 by 32 and centred on its edge, so
    // the gap between them at 500 hits neither.
    QCOMPARE(edit->GetLeftHandleRect(), QRect(f.px(470) - 16, 0, 32, 32));
    QCOMPARE(edit->GetRightHandleRect(), QRect(f.px(530) - 16, 0, 32, 32));
    QVERIFY(edit->HitHandle(QPoint(f.px(530), 31)));
    QVERIFY(!edit->HitHandle(QPoint(f.px(500), 20)));

    // A fixed range stays through anchor requests.
    edit->SetTimeRange(100, 900, true);
    edit->RequestAnchor();
    edit->SetHandleBottom(40);
    f.rebuild();
    edit->GetTimeRange(begin, end);
    QCOMPARE(begin, 100u);
    QCOMPARE(end, 900u);
    QCOMPARE(edit->GetLeftHandleRect(), QRect(f.px(100) - 16, 8, 32, 40));
}

TOVALIN_TIMELINE_TEST_MAIN(TestLayers)
#include "tst_layers.moc"
