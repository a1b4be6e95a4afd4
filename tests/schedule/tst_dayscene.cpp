/*
 * Tests one day of the schedule editor: the scene that holds the time segments, the items that
 * draw them and the view that passes on the mouse. The scenes are 576 pixels wide, so a pixel is
 * 86400 / 576 = 150 seconds, and a 30 minute step is 12 pixels. Tests of arithmetic, limits and
 * signals use a bare scene. Those that draw, drag or hover use Day, which adds a shown and
 * unlocked view, and send it mouse events through the shared helpers. Expected positions are scene
 * pixels, given as left and right edges.
 */
#include "schedule/GraphicsView.h"
#include "schedule/ScheduleDayScene.h"
#include "schedule/ScheduleTimeItem.h"

#include "../common/TestSupport.h"
#include "ScheduleTestSupport.h"

#include <QtTest/QtTest>

using namespace Tovalin;

namespace {

// One day on a shown, unlocked view with the editor's usual 30 minute steps.
struct Day
{
    explicit Day(int stepSeconds = 1800)
        : scene(0, 0, 576, 14)
        , view(&scene)
    {
        // The view has the size of the scene rectangle, so the whole day fits without scrolling.
        view.setFixedSize(576, 14);
        // A new view is locked and would refuse to draw, move or resize.
        view.m_locked = false;
        scene.SetMoveStepSeconds(stepSeconds);
        scene.SetSizeStepSeconds(stepSeconds);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
    }

    // The scene is declared before the view because the view's constructor takes its address. The
    // view is also destroyed first, while the scene still exists.
    ScheduleDayScene scene;
    CGraphicsView view;
};

QTime hm(int h, int m)
{
    return QTime(h, m);
}

} // namespace

class TestDayScene : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        Test::quietPressTrace();
    }

    void timeToPixel_data()
    {
        QTest::addColumn<QTime>("time");
        QTest::addColumn<int>("pixel");
        QTest::newRow("midnight") << hm(0, 0) << 0;
        QTest::newRow("half past") << hm(0, 30) << 12;
        QTest::newRow("noon") << hm(12, 0) << 288;
        // 86340 / 150 = 575.6, which rounds to the right edge of the day.
        QTest::newRow("last minute") << hm(23, 59) << 576;
        QTest::newRow("seconds ignored") << QTime(10, 0, 59) << 240;
        // 60 / 150 = 0.4 of a pixel, which gives 0. Two minutes are 0.8 and give 1.
        QTest::newRow("half rounds up") << hm(0, 1) << 0;
        QTest::newRow("0.8 rounds up") << hm(0, 2) << 1;
        // An invalid time gives -1, which cannot be mistaken for midnight at 0.
        QTest::newRow("invalid") << QTime() << -1;
    }
    void timeToPixel()
    {
        QFETCH(QTime, time);
        QFETCH(int, pixel);
        ScheduleDayScene scene(0, 0, 576, 14);
        QCOMPARE(scene.SecondsPerPixel(), 150);
        QCOMPARE(scene.TimeToPixel(time), pixel);
    }

    void pixelToTimeRoundTrips()
    {
        ScheduleDayScene scene(0, 0, 576, 14);
        ScheduleTimeItem item(0, 0, &scene);
        // A pixel is two and a half minutes and the result drops the seconds: pixel 1 is 150
        // seconds, so 00:02, and pixel 575 is 23:57:30, so 23:57.
        QCOMPARE(item.PixelToTime(1), hm(0, 2));
        QCOMPARE(item.PixelToTime(12), hm(0, 30));
        QCOMPARE(item.PixelToTime(575), hm(23, 57));
        // Pixel 576 would be 24:00, which QTime cannot hold, so the last second of the day stands
        // for it.
        QCOMPARE(item.PixelToTime(576), QTime(23, 59, 59));
        // Dropping the half minute loses only 0.2 of a pixel, which rounding in TimeToPixel
        // restores. Pixel 1 becomes 00:02, then 0.8, then 1 again.
        for (int pixel = 0; pixel <= 576; ++pixel)
            QCOMPARE(scene.TimeToPixel(item.PixelToTime(pixel)), pixel);
    }

    void stepsInPixels()
    {
        ScheduleDayScene scene(0, 0, 576, 14);
        QCOMPARE(scene.MoveStep(), 0);
        scene.SetMoveStepSeconds(1800);
        scene.SetSizeStepSeconds(1000);
        QCOMPARE(scene.MoveStep(), 12);
        // Steps are cut down to whole pixels: 1000 / 150 = 6.67 gives 6.
        QCOMPARE(scene.SizeStep(), 6);
        ScheduleTimeItem *item = scene.AddTimeItem(hm(1, 0), hm(2, 0), ScheduleData::Event);
        QCOMPARE(item->GetMoveStep(), 12);
        QCOMPARE(item->GetSizeStep(), 6);
        // The scene's step is now 0 pixels, but a new item gets at least 1.
        scene.SetMoveStepSeconds(0);
        ScheduleTimeItem *raised = scene.AddTimeItem(hm(3, 0), hm(4, 0), ScheduleData::Event);
        QCOMPARE(raised->GetMoveStep(), 1);
    }

    void addTimeItem_data()
    {
        QTest::addColumn<QTime>("start");
        QTest::addColumn<QTime>("end");
        QTest::addColumn<bool>("added");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("width");
        // 08:10 is pixel 196 and 08:20 is pixel 200. On the 12 pixel grid they become 192 and 204,
        // so the short segment fills one whole step.
        QTest::newRow("snapped to the step") << hm(8, 10) << hm(8, 20) << true << 192 << 12;
        QTest::newRow("whole hours") << hm(8, 0) << hm(12, 30) << true << 192 << 108;
        // 10:01 is 240.4 pixels and rounds to 240, the same as 10:00. The segment would have no
        // width and is refused.
        QTest::newRow("same pixel") << hm(10, 0) << hm(10, 1) << false << 0 << 0;
        QTest::newRow("equal") << hm(10, 0) << hm(10, 0) << false << 0 << 0;
        QTest::newRow("reversed") << hm(11, 0) << hm(10, 0) << false << 0 << 0;
        // 23:59:59 reaches pixel 576, so the segment ends at the edge of the day: 552 + 24.
        QTest::newRow("to the day's end") << hm(23, 0) << QTime(23, 59, 59) << true << 552 << 24;
    }
    void addTimeItem()
    {
        QFETCH(QTime, start);
        QFETCH(QTime, end);
        QFETCH(bool, added);
        QFETCH(int, x);
        QFETCH(int, width);
        ScheduleDayScene scene(0, 0, 576, 14);
        scene.SetSizeStepSeconds(1800);
        ScheduleTimeItem *item = scene.AddTimeItem(start, end, ScheduleData::Command);
        QCOMPARE(item != nullptr, added);
        QCOMPARE(scene.TimeItems().size(), added ? 1 : 0);
        // Filling the scene from code is not an edit, so the modified flag stays off.
        QVERIFY(!scene.IsModified());
        if (item) {
            QCOMPARE(Test::span(item), qMakePair(x, x + width));
            QCOMPARE(item->GetType(), ScheduleData::Command);
        }
    }

    void invalidTimesAreNotShown()
    {
        ScheduleDayScene scene(0, 0, 576, 14);
        // Must exist before the calls below so that it can collect their warnings.
        Test::WarningCollector warnings;
        QVERIFY(!scene.AddTimeItem(QTime(), hm(10, 0), ScheduleData::Continuous));
        QVERIFY(!scene.AddTimeItem(hm(10, 0), QTime(), ScheduleData::Continuous));
        QVERIFY(scene.TimeItems().isEmpty());
        QVERIFY(warnings.contains(QStringLiteral("ScheduleDayScene::AddTimeItem: ")));
    }

    void itemLimit_data()
    {
        QTest::addColumn<int>("limit");
        QTest::addColumn<int>("expected");
        // Limits outside 0 to 8 are ignored, and the scene keeps the 8 it started with.
        QTest::newRow("nine ignored") << 9 << 8;
        QTest::newRow("minus one ignored") << -1 << 8;
        QTest::newRow("zero") << 0 << 0;
        QTest::newRow("eight") << 8 << 8;
        QTest::newRow("three") << 3 << 3;
    }
    void itemLimit()
    {
        QFETCH(int, limit);
        QFETCH(int, expected);
        ScheduleDayScene scene(0, 0, 576, 14);
        scene.SetMaxItemNum(limit);
        QCOMPARE(scene.MaxItemNum(), expected);
    }

    void drawsByDragging_data()
    {
        QTest::addColumn<qreal>("from");
        QTest::addColumn<qreal>("to");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("right");
        // Both ends snap outwards to the 12 pixel grid: 100 goes down to 96 and 160 goes up to
        // 168.
        QTest::newRow("rightwards") << qreal(100) << qreal(160) << 96 << 168;
        QTest::newRow("leftwards") << qreal(200) << qreal(150) << 144 << 204;
        // The drag ends outside the day at 700 and is held at the right edge, 576. The start, 500,
        // snaps down to 492.
        QTest::newRow("past the day's end") << qreal(500) << qreal(700) << 492 << 576;
        QTest::newRow("past the day's start") << qreal(50) << qreal(-80) << 0 << 60;
    }
    void drawsByDragging()
    {
        QFETCH(qreal, from);
        QFETCH(qreal, to);
        QFETCH(int, left);
        QFETCH(int, right);
        Day day;
        day.scene.OnTypeChange(ScheduleData::Command);
        QSignalSpy save(&day.scene, &ScheduleDayScene::SetSaveBtnEnable);
        // A small move of 5 pixels comes first, in the direction of the drag, then the jump to the
        // target.
        Test::dragOnDay(&day.view, from, QList<qreal>{from + (to > from ? 5 : -5), to});
        QCOMPARE(day.scene.TimeItems().size(), 1);
        ScheduleTimeItem *item = day.scene.TimeItems().first();
        QCOMPARE(Test::span(item), qMakePair(left, right));
        QCOMPARE(item->GetType(), ScheduleData::Command);
        QVERIFY(day.scene.IsModified());
        // The whole drag turns the modified flag on once, so the signal comes once despite several
        // mouse events.
        QCOMPARE(save.count(), 1);
        QCOMPARE(save.first().first().toBool(), true);
    }

    void pressWithoutMoveDrawsNothing()
    {
        Day day;
        // Press and release at the same point, without a move between them.
        QTest::mouseClick(day.view.viewport(), Qt::LeftButton, Qt::NoModifier, Test::viewportPoint(&day.view, 300));
        QVERIFY(day.scene.TimeItems().isEmpty());
        QVERIFY(!day.scene.IsModified());
    }

    void drawingRefusedAtTheLimit()
    {
        Day day;
        day.scene.AddTimeItem(hm(1, 0), hm(2, 0), ScheduleData::Continuous);
        day.scene.AddTimeItem(hm(3, 0), hm(4, 0), ScheduleData::Continuous);
        // The two segments above already fill the limit, and the drag runs over free space, so
        // only the limit can stop it.
        day.scene.SetMaxItemNum(2);
        Test::dragOnDay(&day.view, 300, 350);
        QCOMPARE(day.scene.TimeItems().size(), 2);
        // A limit below the present count removes nothing: both segments stay, and only drawing is
        // refused.
        day.scene.SetMaxItemNum(1);
        Test::dragOnDay(&day.view, 300, 350);
        QCOMPARE(day.scene.TimeItems().size(), 2);
        day.scene.SetMaxItemNum(3);
        Test::dragOnDay(&day.view, 300, 350);
        QCOMPARE(day.scene.TimeItems().size(), 3);
    }

    void noDrawingWithLimitZero()
    {
        Day day;
        day.scene.SetMaxItemNum(0);
        Test::dragOnDay(&day.view, 300, 350);
        QVERIFY(day.scene.TimeItems().isEmpty());
    }

    void drawingStopsAtNeighbours()
    {
        Day day;
        day.scene.AddTimeItem(hm(8, 0), hm(10, 0), ScheduleData::Event); // 192..240
        day.scene.AddTimeItem(hm(14, 0), hm(15, 0), ScheduleData::Event); // 336..360
        // Heads from 100 towards 300 but stops at 192, the left edge of the first segment,
        // although the pointer passes over it and comes out beyond.
        Test::dragOnDay(&day.view, 100, QList<qreal>{150, 300});
        // The same leftwards: the drag is held at 240, the right edge of that segment, while the
        // pointer goes on to 100.
        Test::dragOnDay(&day.view, 300, QList<qreal>{250, 200, 100});
        const QList<ScheduleTimeItem *> items = day.scene.TimeItems();
        QCOMPARE(items.size(), 4);
        // Drawn segments come after the two added ones because the list keeps the order of
        // creation.
        QCOMPARE(Test::span(items.at(2)), qMakePair(96, 192));
        QCOMPARE(Test::span(items.at(3)), qMakePair(240, 300));
    }

    void creationOrderIsKept()
    {
        ScheduleDayScene scene(0, 0, 576, 14);
        ScheduleTimeItem *late = scene.AddTimeItem(hm(20, 0), hm(21, 0), ScheduleData::Event);
        ScheduleTimeItem *early = scene.AddTimeItem(hm(1, 0), hm(2, 0), ScheduleData::Event);
        // Selecting or moving an item must not reorder the list. The early item stays left of the
        // late one, at 300 against 480, so a list sorted by position would put it first.
        late->setSelected(true);
        early->setPos(300, 0);
        QCOMPARE(scene.TimeItems(), (QList<ScheduleTimeItem *>{late, early}));
    }

    void deletesOnlyInTheSelectedDay()
    {
        ScheduleDayScene scene(0, 0, 576, 14);
        ScheduleTimeItem *item = scene.AddTimeItem(hm(1, 0), hm(2, 0), ScheduleData::Event);
        scene.AddTimeItem(hm(3, 0), hm(4, 0), ScheduleData::Event);
        item->setSelected(true);
        QSignalSpy deleted(&scene, &ScheduleDayScene::SignalTimeItemDeleteSelect);
        QSignalSpy selection(&scene, &ScheduleDayScene::SignalScenceSelect);
        // An item is selected but its day is not, so nothing is removed, no signal is sent and the
        // flag stays off.
        scene.DeleteSelectItem();
        QCOMPARE(scene.TimeItems().size(), 2);
        QCOMPARE(deleted.count(), 0);
        QVERIFY(!scene.IsModified());

        scene.SetDaySelected(true);
        scene.DeleteSelectItem();
        QCOMPARE(scene.TimeItems().size(), 1);
        QCOMPARE(deleted.count(), 1);
        QVERIFY(scene.IsModified());
        // Removing the selected item also reports that the scene has no selection left.
        QCOMPARE(selection.last().first().toBool(), false);

        // Nothing selected still counts as a change.
        scene.SetModified(false);
        scene.DeleteSelectItem();
        QCOMPARE(scene.TimeItems().size(), 1);
        QVERIFY(scene.IsModified());
    }

    void selectionIsReported()
    {
        ScheduleDayScene scene(0, 0, 576, 14);
        ScheduleTimeItem *item = scene.AddTimeItem(hm(1, 0), hm(2, 0), ScheduleData::Event);
        QSignalSpy selection(&scene, &ScheduleDayScene::SignalScenceSelect);
        item->setSelected(true);
        item->setSelected(false);
        // One signal for each change, carrying the new state.
        QCOMPARE(selection.count(), 2);
        QCOMPARE(selection.at(0).first().toBool(), true);
        QCOMPARE(selection.at(1).first().toBool(), false);
    }

    void modifiedFlagSignalsChanges()
    {
        ScheduleDayScene scene(0, 0, 576, 14);
        QSignalSpy save(&scene, &ScheduleDayScene::SetSaveBtnEnable);
        scene.SetModified(true);
        // Repeating the present state sends nothing, nor does OnTimeItemModify while the flag is
        // already on. Of the four calls only the first and the last send a signal.
        scene.SetModified(true);
        scene.OnTimeItemModify();
        scene.SetModified(false);
        QCOMPARE(save.count(), 2);
        QCOMPARE(save.at(0).first().toBool(), true);
        QCOMPARE(save.at(1).first().toBool(), false);
    }

    void lockedViewOnlySelects()
    {
        Day day;
        ScheduleTimeItem *item = day.scene.AddTimeItem(hm(8, 0), hm(10, 0), ScheduleData::Event); // 192..240
        day.view.m_locked = true;
        // Empty space: an unlocked view would draw a segment here.
        Test::dragOnDay(&day.view, 400, 450);
        QCOMPARE(day.scene.TimeItems().size(), 1);
        // Starts in the middle of the segment, where an unlocked view would move it.
        Test::dragOnDay(&day.view, 216, 300);
        QCOMPARE(Test::span(item), qMakePair(192, 240));
        // Starts half a pixel inside the right edge, where a drag would change the width.
        Test::dragOnDay(&day.view, 239.5, 300);
        QCOMPARE(Test::span(item), qMakePair(192, 240));
        // Presses on the segment still select it while the view is locked.
        QVERIFY(item->isSelected());
        QVERIFY(!day.scene.IsModified());
    }

    void viewBackgroundIsAProperty()
    {
        ScheduleDayScene scene(0, 0, 576, 14);
        CGraphicsView view(&scene);
        QVERIFY(view.m_locked);
        QCOMPARE(view.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(view.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QPixmap pixmap(4, 4);
        pixmap.fill(Qt::red);
        // setProperty returns true only for a property declared in the class. A misspelt name
        // would create a dynamic property and return false.
        QVERIFY(view.setProperty("m_pmBackground", pixmap));
        // The pixmap has to arrive in the background brush too, not only in the property.
        QCOMPARE(view.backgroundBrush().texture().toImage().pixelColor(1, 1), QColor(Qt::red));
        QCOMPARE(view.property("m_pmBackground").value<QPixmap>().size(), QSize(4, 4));
    }

    void emptyAreaCursorWhileUnlocked()
    {
        Day day;
        day.scene.AddTimeItem(hm(8, 0), hm(10, 0), ScheduleData::Event);
        // Pixel 400 is empty and shows this cursor. Over the segment at 192..240 the item decides:
        // an open hand in the middle at 216, a resize cursor at 193, one pixel from its left edge.
        day.view.m_emptyCursor = QCursor(Qt::CrossCursor);
        QTest::mouseMove(day.view.viewport(), Test::viewportPoint(&day.view, 400));
        QCOMPARE(day.view.cursor().shape(), Qt::CrossCursor);
        QTest::mouseMove(day.view.viewport(), Test::viewportPoint(&day.view, 216));
        QCOMPARE(day.view.cursor().shape(), Qt::OpenHandCursor);
        QTest::mouseMove(day.view.viewport(), Test::viewportPoint(&day.view, 193));
        QCOMPARE(day.view.cursor().shape(), Qt::SizeHorCursor);
    }
};

QTEST_MAIN(TestDayScene)
#include "tst_dayscene.moc"
