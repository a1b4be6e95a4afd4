/*
 * Drives schedule segments in a one-day scene through real mouse drags on a shown view, then
 * checks where the segments land, which signals they send and how they are painted. Tests build a
 * Day, add segments by clock time, drag them with Test::dragOnDay and compare Test::span, the pair
 * of left and right pixel. The day is 576 pixels wide, so an hour is 24 pixels, a pixel is 150
 * seconds and the default step of 1800 seconds is 12 pixels. Data-driven tests cover resizing,
 * edge zones and colours, and a seeded random run checks after every drag that segments stay
 * ordered and inside the day.
 */
#include "schedule/GraphicsView.h"
#include "schedule/ScheduleDayScene.h"
#include "schedule/ScheduleTimeItem.h"

#include "ScheduleTestSupport.h"

#include <QtCore/QRandomGenerator>
#include <QtTest/QtTest>

using namespace Tovalin;

namespace {

// The view has the scene's size, 576 x 14, so the x values given to the drags are scene and view
// pixels alike. Steps are passed in seconds; 0 gives steps of one pixel.
struct Day
{
    Day(int moveSeconds = 1800, int sizeSeconds = 1800)
        : scene(0, 0, 576, 14)
        , view(&scene)
    {
        view.setFixedSize(576, 14);
        view.m_locked = false;
        scene.SetMoveStepSeconds(moveSeconds);
        scene.SetSizeStepSeconds(sizeSeconds);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
    }

    // Declared before the view on purpose: members are built in this order, so the scene exists
    // when the view receives its pointer, and the view is destroyed first.
    ScheduleDayScene scene;
    CGraphicsView view;
};

QTime hm(int h, int m)
{
    return QTime(h, m);
}

// Segments inside the day, apart from each other, each with start before end.
void verifyDaySound(ScheduleDayScene &scene)
{
    QList<ScheduleTimeItem *> items = scene.TimeItems();
    // Sorting makes the single pass below enough: once the segments run from left to right,
    // comparing each with the right edge of the one before it finds every overlap.
    std::sort(items.begin(), items.end(), ScheduleTimeItemLessThan);
    int lastRight = 0;
    for (ScheduleTimeItem *item : items) {
        QVERIFY2(item->x() >= 0, qPrintable(QString::number(item->x())));
        QVERIFY(item->GetWidth() >= 1);
        QVERIFY2(item->x() + item->GetWidth() <= 576, qPrintable(QString::number(item->x() + item->GetWidth())));
        // Equality passes, because segments may touch: 288..336 beside 336..360 is a legal day.
        QVERIFY2(item->x() >= lastRight, qPrintable(QStringLiteral("%1 < %2").arg(item->x()).arg(lastRight)));
        lastRight = int(item->x()) + item->GetWidth();
        QTime start, end;
        item->GetTimes(start, end);
        QVERIFY(start.isValid() && end.isValid());
        // A segment that reaches pixel 576 reports 23:59:59 as its end. QTime has no 24:00, and a
        // wrap to 00:00 would fail here with the end before the start.
        QVERIFY(start < end);
    }
}

// Takes a fresh picture of the view on each call, so it shows the state at that moment. The mapped
// point is used directly as an image pixel, which matches at a device pixel ratio of 1.
QColor pixelAt(QGraphicsView &view, qreal sceneX, qreal sceneY)
{
    return view.grab().toImage().pixelColor(view.mapFromScene(QPointF(sceneX, sceneY)));
}

} // namespace

class TestTimeItem : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        Test::quietPressTrace();
    }

    // A drag is rounded away from zero to whole steps: one pixel right moves 192..240 by 12 pixels
    // to 204..252, and one pixel left brings it back.
    void aOnePixelDragMovesAWholeStep()
    {
        Day day;
        ScheduleTimeItem *item = day.scene.AddTimeItem(hm(8, 0), hm(10, 0), ScheduleData::Event); // 192..240
        QSignalSpy change(item, &ScheduleTimeItem::SignalTimeItemChange);
        QSignalSpy modify(item, &ScheduleTimeItem::SignalTimeItemModify);
        // 216 is the middle of 192..240, well away from both edges, so the press starts a move and
        // not a resize.
        Test::dragOnDay(&day.view, 216, 217);
        QCOMPARE(Test::span(item), qMakePair(204, 252));
        QCOMPARE(modify.count(), 1);
        QCOMPARE(change.count(), 2);
        // Pixel 204 divided by 24 pixels an hour is 8.5, hence 08:30; the right edge 252 gives
        // 10.5, hence 10:30.
        QCOMPARE(change.last().at(0).toTime(), hm(8, 30));
        QCOMPARE(change.last().at(1).toTime(), hm(10, 30));
        QVERIFY(day.scene.IsModified());

        Test::dragOnDay(&day.view, 228, 227);
        QCOMPARE(Test::span(item), qMakePair(192, 240));
    }

    // The pointer leaves the day at both ends (900 and -400), yet the segment keeps its 48 pixels
    // of width and rests against the border: 576 - 48 = 528, then 0.
    void movesStopAtTheDaysEnds()
    {
        Day day;
        ScheduleTimeItem *item = day.scene.AddTimeItem(hm(8, 0), hm(10, 0), ScheduleData::Event);
        QSignalSpy change(item, &ScheduleTimeItem::SignalTimeItemChange);
        Test::dragOnDay(&day.view, 216, QList<qreal>{400, 900});
        QCOMPARE(Test::span(item), qMakePair(528, 576));
        QCOMPARE(change.last().at(1).toTime(), QTime(23, 59, 59));
        Test::dragOnDay(&day.view, 550, QList<qreal>{200, -400});
        QCOMPARE(Test::span(item), qMakePair(0, 48));
        QCOMPARE(change.last().at(0).toTime(), hm(0, 0));
    }

    // The pointer ends far beyond each neighbour. The segment stops where it touches: 336 - 48 =
    // 288 on the right and 96, the left neighbour's end, on the other side. The neighbours
    // themselves must not be pushed.
    void movesNeverCrossANeighbour()
    {
        Day day;
        ScheduleTimeItem *left = day.scene.AddTimeItem(hm(2, 0), hm(4, 0), ScheduleData::Event); // 48..96
        ScheduleTimeItem *item = day.scene.AddTimeItem(hm(8, 0), hm(10, 0), ScheduleData::Event); // 192..240
        ScheduleTimeItem *right = day.scene.AddTimeItem(hm(14, 0), hm(15, 0), ScheduleData::Event); // 336..360
        Test::dragOnDay(&day.view, 216, QList<qreal>{300, 500});
        QCOMPARE(Test::span(item), qMakePair(288, 336));
        Test::dragOnDay(&day.view, 312, QList<qreal>{100, 0});
        QCOMPARE(Test::span(item), qMakePair(96, 144));
        QCOMPARE(Test::span(left), qMakePair(48, 96));
        QCOMPARE(Test::span(right), qMakePair(336, 360));
    }

    // Grabs at 239 and 193 lie one pixel inside the right and left edge, so they resize. In the
    // first row the pointer goes out 11 pixels, which counts as one whole step: 240 + 12 = 252.
    void resizes_data()
    {
        QTest::addColumn<qreal>("grab");
        QTest::addColumn<QList<qreal>>("moves");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("right");
        // The segment spans 192..240; neighbours at 48..96 and 336..360.
        QTest::newRow("right edge out") << qreal(239) << QList<qreal>{250} << 192 << 252;
        QTest::newRow("right edge to the neighbour") << qreal(239) << QList<qreal>{300, 500} << 192 << 336;
        // Pulling an edge past the opposite one neither inverts nor empties the segment: one size
        // step of 12 pixels remains, 192 + 12 = 204. The last row mirrors it with 240 - 12 = 228.
        QTest::newRow("right edge not below a step") << qreal(239) << QList<qreal>{100, 0} << 192 << 204;
        QTest::newRow("left edge out") << qreal(193) << QList<qreal>{181} << 180 << 240;
        QTest::newRow("left edge to the neighbour") << qreal(193) << QList<qreal>{80, 0} << 96 << 240;
        QTest::newRow("left edge not below a step") << qreal(193) << QList<qreal>{300, 500} << 228 << 240;
    }
    void resizes()
    {
        QFETCH(qreal, grab);
        QFETCH(QList<qreal>, moves);
        QFETCH(int, left);
        QFETCH(int, right);
        Day day;
        day.scene.AddTimeItem(hm(2, 0), hm(4, 0), ScheduleData::Event);
        ScheduleTimeItem *item = day.scene.AddTimeItem(hm(8, 0), hm(10, 0), ScheduleData::Event);
        day.scene.AddTimeItem(hm(14, 0), hm(15, 0), ScheduleData::Event);
        Test::dragOnDay(&day.view, grab, moves);
        QCOMPARE(Test::span(item), qMakePair(left, right));
        verifyDaySound(day.scene);
    }

    void resizeStopsAtTheDaysEnds()
    {
        Day day;
        ScheduleTimeItem *item = day.scene.AddTimeItem(hm(8, 0), hm(10, 0), ScheduleData::Event);
        Test::dragOnDay(&day.view, 239.5, QList<qreal>{700});
        QCOMPARE(Test::span(item), qMakePair(192, 576));
        Test::dragOnDay(&day.view, 192.5, QList<qreal>{-50});
        QCOMPARE(Test::span(item), qMakePair(0, 576));
    }

    // A one-pixel segment has both edges in the same pixel, so the zones overlap. The right border
    // at local x 1 still belongs to the zone, while 1.5 lies beyond it and gives the move cursor.
    void edgeZonesOfOnePixelSegments_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<qreal>("localX");
        QTest::addColumn<int>("cursor");
        QTest::newRow("at 575, left zone") << 575 << qreal(0.5) << int(Qt::SizeHorCursor);
        QTest::newRow("at 575, beyond") << 575 << qreal(1.5) << int(Qt::OpenHandCursor);
        QTest::newRow("at 0, right zone") << 0 << qreal(0.5) << int(Qt::SizeHorCursor);
        QTest::newRow("at 0, right border") << 0 << qreal(1) << int(Qt::SizeHorCursor);
        QTest::newRow("at 300, both zones") << 300 << qreal(0.5) << int(Qt::SizeHorCursor);
    }
    void edgeZonesOfOnePixelSegments()
    {
        QFETCH(int, x);
        QFETCH(qreal, localX);
        QFETCH(int, cursor);
        ScheduleDayScene scene(0, 0, 576, 14);
        // Lives on the stack but is declared after the scene, so it is destroyed first and leaves
        // the scene even when a failed compare returns before removeItem.
        ScheduleTimeItem item(0, 0, &scene);
        scene.addItem(&item);
        item.SetRange(x, 1);
        QCOMPARE(int(item.HitTest(QPointF(localX, 7))), cursor);
        scene.removeItem(&item);
    }

    // Against a border such a segment can grow in one direction, so a press on its single pixel
    // must take the inner edge. Steps of 0 allow the exact results 570 and 5. 23:58 is 575.2
    // pixels into the day and lands on 575; 00:02 is 0.8 and lands on 1.
    void onePixelSegmentsResizeFromTheirOpenSide()
    {
        Day day(0, 0);
        ScheduleTimeItem *last = day.scene.AddTimeItem(QTime(23, 58), QTime(23, 59, 59), ScheduleData::Event);
        QCOMPARE(Test::span(last), qMakePair(575, 576));
        Test::dragOnDay(&day.view, 575, QList<qreal>{570});
        QCOMPARE(Test::span(last), qMakePair(570, 576));

        ScheduleTimeItem *first = day.scene.AddTimeItem(hm(0, 0), hm(0, 2), ScheduleData::Event);
        QCOMPARE(Test::span(first), qMakePair(0, 1));
        Test::dragOnDay(&day.view, 0.5, QList<qreal>{5});
        QCOMPARE(Test::span(first), qMakePair(0, 5));
    }

    // A locked segment still answers the mouse: it becomes selected and reports its unchanged
    // times once, but it keeps its place and the scene is not marked as modified.
    void notEditableReportsButStays()
    {
        Day day;
        ScheduleTimeItem *item = day.scene.AddTimeItem(hm(8, 0), hm(10, 0), ScheduleData::Event);
        day.scene.SetItemsEditable(false);
        QVERIFY(!item->IsEditable());
        QCOMPARE(item->HitTest(QPointF(24, 7)), Qt::ArrowCursor);
        QSignalSpy change(&day.scene, &ScheduleDayScene::SignalTimeItemChange);
        Test::dragOnDay(&day.view, 216, QList<qreal>{300, 400});
        QCOMPARE(Test::span(item), qMakePair(192, 240));
        QCOMPARE(change.count(), 1);
        QCOMPARE(change.first().at(0).toTime(), hm(8, 0));
        QCOMPARE(change.first().at(1).toTime(), hm(10, 0));
        QVERIFY(item->isSelected());
        QVERIFY(!day.scene.IsModified());
    }

    // Type 7 stands for a number the painter has no colour of its own for: the item keeps the 7
    // but is painted in the colour of type 2.
    void typeColours_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("continuous") << 1 << QColor(93, 128, 248);
        QTest::newRow("event") << 2 << QColor(197, 113, 45);
        QTest::newRow("command") << 3 << QColor(142, 212, 99);
        QTest::newRow("fourth") << 16 << QColor(QStringLiteral("#a0aade"));
        QTest::newRow("unknown") << 7 << QColor(197, 113, 45);
    }
    void typeColours()
    {
        QFETCH(int, type);
        QFETCH(QColor, colour);
        Day day;
        ScheduleTimeItem *item =
            day.scene.AddTimeItem(hm(8, 0), hm(10, 0), static_cast<ScheduleData::ScheduleItemType>(type));
        QCOMPARE(int(item->GetType()), type);
        QCOMPARE(pixelAt(day.view, 216, 7), colour);
    }

    // The outline needs two conditions, a selected item and a selected day. The test switches them
    // one after the other, so either one missing must leave the top line plain.
    void dashedOutlineOnlyInTheSelectedDay()
    {
        Day day;
        ScheduleTimeItem *item = day.scene.AddTimeItem(hm(8, 0), hm(10, 0), ScheduleData::Continuous);
        item->setSelected(true);
        const QColor fill(93, 128, 248);
        // Black and fill pixels along the segment's top line.
        const auto topLine = [&day, fill]() {
            // One grab serves the whole row, so both counts describe the same painting. A pixel
            // that is neither black nor the fill colour counts in neither.
            const QImage image = day.view.grab().toImage();
            int black = 0;
            int filled = 0;
            for (int x = 192; x < 240; ++x) {
                const QColor colour = image.pixelColor(day.view.mapFromScene(QPointF(x, 0)));
                black += colour == QColor(Qt::black);
                filled += colour == fill;
            }
            return qMakePair(black, filled);
        };
        QCOMPARE(topLine(), qMakePair(0, 48));
        day.scene.SetDaySelected(true);
        const QPair<int, int> dashed = topLine();
        // Both colours must show up in the 48 pixels, which tells dashes from a solid line without
        // fixing the exact dash pattern.
        QVERIFY(dashed.first > 10);
        QVERIFY(dashed.second > 5);
        QCOMPARE(pixelAt(day.view, 216, 7), fill);
        item->setSelected(false);
        QCOMPARE(topLine(), qMakePair(0, 48));
    }

    // In pixels the steps are 12/12, 6/12, 12/25 and 7/17. The large ones, 7000 and 13000 seconds,
    // are no whole number of pixels (46.7 and 86.7), so rounding is exercised as well.
    void randomDragsKeepTheDaySound_data()
    {
        QTest::addColumn<int>("moveSeconds");
        QTest::addColumn<int>("sizeSeconds");
        QTest::newRow("half hours") << 1800 << 1800;
        QTest::newRow("quarter moves") << 900 << 1800;
        QTest::newRow("unaligned sizes") << 1800 << 3750;
        QTest::newRow("odd steps") << 1050 << 2550;
        QTest::newRow("large steps") << 7000 << 13000;
        QTest::newRow("unit steps") << 0 << 0;
    }
    void randomDragsKeepTheDaySound()
    {
        QFETCH(int, moveSeconds);
        QFETCH(int, sizeSeconds);
        Day day(moveSeconds, sizeSeconds);
        // A fixed seed for each row repeats the same drags on every run, so the round number
        // printed on failure is enough to find the drag again.
        QRandomGenerator random(20261229u + quint32(moveSeconds) * 7u + quint32(sizeSeconds));
        for (int round = 0; round < 300; ++round) {
            QList<ScheduleTimeItem *> items = day.scene.TimeItems();
            const int kind = random.bounded(3);
            // An empty day has no segment to pick, so it falls back to a press at a random spot;
            // items.at below needs a list that is not empty.
            if (kind == 0 || items.isEmpty()) {
                const qreal from = random.bounded(576.0);
                Test::dragOnDay(&day.view, from, QList<qreal>{from + (random.bounded(400.0) - 200.0),
                                                              from + (random.bounded(800.0) - 400.0)});
            } else {
                ScheduleTimeItem *item = items.at(random.bounded(items.size()));
                // Kind 1 grabs the middle, kind 2 half a pixel inside one of the edges. For a
                // segment one pixel wide all of these are the same spot.
                const qreal local = kind == 1 ? item->GetWidth() / 2.0 : (random.bounded(2) ? 0.5 : item->GetWidth() - 0.5);
                const qreal from = item->x() + local;
                Test::dragOnDay(&day.view, from, QList<qreal>{from + (random.bounded(120.0) - 60.0),
                                                              from + (random.bounded(1400.0) - 700.0)});
            }
            verifyDaySound(day.scene);
            // A failing QVERIFY inside verifyDaySound returns from that helper alone, so the loop
            // has to ask for the failure itself in order to stop.
            if (QTest::currentTestFailed()) {
                qWarning("round %d", round);
                return;
            }
            // Thins out a crowded day, in about one round of four, so that later rounds still find
            // free room. The count is the one read before this round's drag.
            if (items.size() >= 8 && random.bounded(4) == 0) {
                items.first()->setSelected(true);
                day.scene.SetDaySelected(true);
                day.scene.DeleteSelectItem();
            }
        }
    }
};

QTEST_MAIN(TestTimeItem)
#include "tst_timeitem.moc"
