/*
 * Tests the weekly schedule frame: its rows of day button and view, the current day, the time tip,
 * copying between days, and loading and reading back segments. Days are keyed from 0 for Monday to
 * 6, with 7 for the optional holiday row. A day is 576 pixels wide, so one pixel is 150 seconds
 * and the 1800 second step used here is 12 pixels. Tests that need input or loaded data mostly go
 * through the Week fixture, which shows an unlocked, editable frame; data goes in through
 * SetScheduleData() and comes out through GetScheduleData().
 */
#include "foundation/Initialization.h"
#include "schedule/GraphicsView.h"
#include "schedule/ScheduleDayScene.h"
#include "schedule/ScheduleFrame.h"
#include "schedule/ScheduleTimeItem.h"
#include "widgets/LineEdit.h"

#include "../common/TestSupport.h"
#include "ScheduleTestSupport.h"

#include <QtTest/QtTest>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QPushButton>

using namespace Tovalin;

using Segments = std::vector<ScheduleData>;
// Lets QVariant hold the list, which addColumn() and QFETCH need for the data-driven test below.
Q_DECLARE_METATYPE(Segments)

namespace {

QTime hm(int h, int m)
{
    return QTime(h, m);
}

// The type defaults to Event; tests name another one where they check that the type survives.
ScheduleData segment(const QTime &start, const QTime &end, ScheduleData::ScheduleItemType type = ScheduleData::Event)
{
    ScheduleData data;
    data.start = start;
    data.end = end;
    data.type = type;
    return data;
}

// A shown frame ready for mouse input, with half-hour steps for moving and sizing. A new frame
// starts with its views locked, so the fixture has to unlock them.
struct Week
{
    explicit Week(bool holiday = false)
    {
        // The holiday row comes first so that the steps and the lock state set below reach it as
        // well as the seven weekdays.
        if (holiday)
            frame.AddHolidayRow();
        frame.SetMoveStepSeconds(1800);
        frame.SetSizeStepSeconds(1800);
        frame.SetEditable(true);
        frame.SetViewsLocked(false);
        frame.resize(700, 500);
        frame.show();
        // Mouse positions are mapped through the widgets' geometry, which is settled only once the
        // window is on screen.
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
    }

    ScheduleFrame frame;
};

} // namespace

// Qt Test runs the private slots in the order they are declared, with initTestCase() before the
// tests. A slot ending in _data supplies the rows for the test of the same name.
class TestFrame : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        Test::quietPressTrace();
    }

    void buildsSevenRows()
    {
        ScheduleFrame frame;
        QCOMPARE(frame.DayCount(), 7);
        auto *layout = qobject_cast<QFormLayout *>(frame.layout());
        QVERIFY(layout);
        QCOMPARE(layout->rowCount(), 7);
        QCOMPARE(layout->verticalSpacing(), 9);
        QCOMPARE(layout->contentsMargins(), QMargins(8, 15, 10, 15));
        for (int day = 0; day < 7; ++day) {
            // QLocale counts weekdays from 1 for Monday, while the frame counts from 0, hence the
            // added one.
            QCOMPARE(frame.DayButton(day)->text(), GetGuiLocale().dayName(day + 1, QLocale::ShortFormat));
            QCOMPARE(frame.DayButton(day)->size(), QSize(50, 34));
            QCOMPARE(frame.DayView(day)->size(), QSize(576, 14));
            QCOMPARE(frame.DayScene(day)->sceneRect(), QRectF(0, 0, 576, 14));
            QVERIFY(frame.DayView(day)->m_locked);
            QCOMPARE(layout->itemAt(day, QFormLayout::FieldRole)->widget()->objectName(),
                     QStringLiteral("pScheduleOuter"));
        }
        // Without the holiday row there is no eighth day, and asking for its button gives null
        // instead of failing.
        QVERIFY(!frame.DayButton(7));
        // -1 means that no day has been chosen yet.
        QCOMPARE(frame.CurrentDay(), -1);
        QVERIFY(!frame.TimeTip()->isVisible());
        QVERIFY(frame.TimeTip()->isReadOnly());
        QCOMPARE(frame.TimeTip()->size(), QSize(80, 22));
    }

    void dayNamesFollowTheGuiLocale()
    {
        const QLocale before = GetGuiLocale();
        InitGuiLocale(QLocale(QLocale::German, QLocale::Germany));
        ScheduleFrame frame;
        frame.AddHolidayRow();
        // Put back before the first comparison, because a failing QCOMPARE leaves the function at
        // once and would hand the German locale to later tests. It also shows that the names are
        // taken when the rows are built and do not change afterwards.
        InitGuiLocale(before);
        QCOMPARE(frame.DayButton(0)->text(), QLocale(QLocale::German).dayName(1, QLocale::ShortFormat));
        QCOMPARE(frame.DayButton(6)->text(), QLocale(QLocale::German).dayName(7, QLocale::ShortFormat));
        // The holiday caption does not come from the locale's day names, so it stays the same
        // under German.
        QCOMPARE(frame.DayButton(7)->text(), QStringLiteral("Holiday"));
        QCOMPARE(frame.DayCount(), 8);
    }

    void dayButtonMarksTheCurrentDay()
    {
        Week week;
        ScheduleDayMap data;
        data.insert(2, Segments{segment(hm(1, 0), hm(2, 0)), segment(hm(5, 0), hm(6, 0))});
        week.frame.SetScheduleData(data);
        QSignalSpy selected(&week.frame, &ScheduleFrame::SignalScenceSelected);
        QTest::mouseClick(week.frame.DayButton(2), Qt::LeftButton);
        QCOMPARE(week.frame.CurrentDay(), 2);
        QCOMPARE(week.frame.DayButton(2)->objectName(), QStringLiteral("SelectedDayBtn"));
        QVERIFY(week.frame.DayButton(2)->font().underline());
        QVERIFY(week.frame.DayScene(2)->IsDaySelected());
        // Choosing a day by its button selects the segments in it, here both of them.
        QCOMPARE(week.frame.DayScene(2)->selectedItems().size(), 2);
        QVERIFY(!selected.isEmpty());
        // Only the last emission is checked, as one click may send the signal more than once. True
        // reports that something is selected.
        QVERIFY(selected.last().first().toBool());

        QTest::mouseClick(week.frame.DayButton(4), Qt::LeftButton);
        QCOMPARE(week.frame.CurrentDay(), 4);
        // The object name works as the mark of the current day, so the button that loses that role
        // must get its empty name back along with its plain font.
        QCOMPARE(week.frame.DayButton(2)->objectName(), QString());
        QVERIFY(!week.frame.DayButton(2)->font().underline());
        QVERIFY(!week.frame.DayScene(2)->IsDaySelected());

        week.frame.ClearDaySelection();
        QCOMPARE(week.frame.DayButton(4)->objectName(), QString());
        QVERIFY(!week.frame.DayScene(4)->IsDaySelected());
    }

    void pressShowsTheTimeTipUnderTheRow()
    {
        Week week;
        ScheduleDayMap data;
        data.insert(1, Segments{segment(hm(8, 0), hm(12, 30))});
        data.insert(3, Segments{segment(hm(14, 0), hm(15, 0))});
        week.frame.SetScheduleData(data);
        CGraphicsView *view = week.frame.DayView(1);
        // Pixel 250 is 10:25, inside the segment, which runs from 192 (08:00) to 300 (12:30). With
        // no positions to drag to, the segment keeps its times.
        Test::dragOnDay(view, 250, QList<qreal>{});
        CLineEdit *tip = week.frame.TimeTip();
        QVERIFY(tip->isVisible());
        QCOMPARE(tip->text(), QStringLiteral("08:00-12:30"));
        const QWidget *outer = view->parentWidget();
        // The tip is placed relative to the row's outer widget, while its x follows the pressed
        // point, 10 pixels to the left.
        QCOMPARE(tip->y(), outer->y() + 45);
        // The view's viewport is nested inside the row, so the point goes through global
        // coordinates to reach the frame's own, in which the tip is placed.
        const QPoint pressed = week.frame.mapFromGlobal(view->viewport()->mapToGlobal(Test::viewportPoint(view, 250)));
        QCOMPARE(tip->x(), pressed.x() - 10);
        QCOMPARE(week.frame.CurrentDay(), 1);
        QCOMPARE(week.frame.DayButton(1)->objectName(), QStringLiteral("SelectedDayBtn"));

        // A press in another day moves the current day there.
        Test::dragOnDay(week.frame.DayView(3), 340, QList<qreal>{352});
        QCOMPARE(week.frame.CurrentDay(), 3);
        QVERIFY(!week.frame.DayScene(1)->IsDaySelected());
        QCOMPARE(tip->text(), QStringLiteral("14:30-15:30"));

        // Clearing the selection hides the tip.
        week.frame.DayScene(3)->clearSelection();
        QVERIFY(!tip->isVisible());
    }

    void copiesTheCurrentDay()
    {
        // OnCheckdDay() takes the day picker's numbers, which start at 1, while the map's keys
        // start at 0: 5 means key 4. It copies from the current day and does nothing without one.
        Week week;
        ScheduleDayMap data;
        data.insert(0, Segments{segment(hm(9, 0), hm(10, 0), ScheduleData::Command),
                                segment(hm(1, 0), hm(2, 0), ScheduleData::Continuous)});
        data.insert(4, Segments{segment(hm(20, 0), hm(21, 0))});
        week.frame.SetScheduleData(data);

        week.frame.OnCheckdDay(5); // no current day yet
        QVERIFY(!week.frame.IsModified());

        QTest::mouseClick(week.frame.DayButton(0), Qt::LeftButton);
        // Number 1 is key 0, the current day itself. Copying a day onto itself must not mark it as
        // modified.
        week.frame.OnCheckdDay(1); // onto itself
        QVERIFY(!week.frame.IsModified());
        week.frame.OnCheckdDay(9); // no such day
        QVERIFY(!week.frame.IsModified());

        week.frame.OnCheckdDay(5);
        const ScheduleDayMap copied = week.frame.GetScheduleData();
        // The copy replaces what the target held: the 20:00 segment is gone, and order and types
        // match the source.
        QCOMPARE(copied.value(4), copied.value(0));
        QCOMPARE(copied.value(4).size(), size_t(2));
        QCOMPARE(copied.value(4).front().type, ScheduleData::Command);
        for (int day = 0; day < 7; ++day)
            QCOMPARE(week.frame.DayScene(day)->IsModified(), day == 4);
    }

    void clearingMarksEveryDay()
    {
        Week week;
        ScheduleDayMap data;
        data.insert(0, Segments{segment(hm(9, 0), hm(10, 0))});
        week.frame.SetScheduleData(data);
        week.frame.ClearAllItems();
        // Days that were already empty are marked as modified too, not just Monday, which held a
        // segment.
        for (int day = 0; day < 7; ++day) {
            QVERIFY(week.frame.DayScene(day)->IsModified());
            QVERIFY(week.frame.DayScene(day)->TimeItems().isEmpty());
        }
        QVERIFY(!week.frame.TimeTip()->isVisible());
    }

    void loadsAndReadsBack_data()
    {
        QTest::addColumn<int>("limit");
        QTest::addColumn<Segments>("loaded");
        QTest::addColumn<Segments>("readBack");
        // 08:10 is pixel 196 and 08:20 is pixel 200. Neither is a multiple of the 12 pixel step,
        // and they read back as 192 and 204, which is 08:00 to 08:30.
        QTest::newRow("snapped to the step")
            << 8 << Segments{segment(hm(8, 10), hm(8, 20))} << Segments{segment(hm(8, 0), hm(8, 30))};
        QTest::newRow("equal start and end") << 8 << Segments{segment(hm(8, 0), hm(8, 0))} << Segments{};
        QTest::newRow("reversed") << 8 << Segments{segment(hm(10, 0), hm(9, 0))} << Segments{};
        QTest::newRow("invalid end") << 8 << Segments{segment(hm(10, 0), QTime())} << Segments{};
        QTest::newRow("invalid start") << 8 << Segments{segment(QTime(), hm(9, 0))} << Segments{};
        // One minute is 0.4 of a pixel. Such a segment is dropped and not widened to a whole step,
        // unlike the ten-minute one above.
        QTest::newRow("sub-pixel") << 8 << Segments{segment(hm(10, 0), hm(10, 1))} << Segments{};
        // Overlapping segments are neither merged nor trimmed on loading.
        QTest::newRow("overlapping") << 8
                                     << Segments{segment(hm(8, 0), hm(10, 0)), segment(hm(9, 0), hm(11, 0))}
                                     << Segments{segment(hm(8, 0), hm(10, 0)), segment(hm(9, 0), hm(11, 0))};
        // Segments come back in the order they were loaded, not sorted by time.
        QTest::newRow("creation order") << 8
                                        << Segments{segment(hm(20, 0), hm(21, 0)), segment(hm(1, 0), hm(2, 0))}
                                        << Segments{segment(hm(20, 0), hm(21, 0)), segment(hm(1, 0), hm(2, 0))};
        // QTime has no 24:00, so 23:59:59 stands for the end of the day and must not come back as
        // 00:00 or as an earlier step.
        QTest::newRow("to the day's end") << 8 << Segments{segment(hm(23, 0), QTime(23, 59, 59))}
                                          << Segments{segment(hm(23, 0), QTime(23, 59, 59))};
        // The limit counts loaded entries, including ones that are dropped. Of the first three,
        // 03:00-03:00 is empty and vanishes but still uses a place, so the fourth is cut and two
        // remain.
        QTest::newRow("beyond the limit, equal counts")
            << 3
            << Segments{segment(hm(1, 0), hm(2, 0)), segment(hm(3, 0), hm(3, 0)), segment(hm(4, 0), hm(5, 0)),
                        segment(hm(6, 0), hm(7, 0))}
            << Segments{segment(hm(1, 0), hm(2, 0)), segment(hm(4, 0), hm(5, 0))};
        // A type value outside the named ones passes through unchanged.
        QTest::newRow("unknown type kept") << 8
                                           << Segments{segment(hm(1, 0), hm(2, 0),
                                                               static_cast<ScheduleData::ScheduleItemType>(9))}
                                           << Segments{segment(hm(1, 0), hm(2, 0),
                                                               static_cast<ScheduleData::ScheduleItemType>(9))};
    }
    void loadsAndReadsBack()
    {
        QFETCH(int, limit);
        QFETCH(Segments, loaded);
        QFETCH(Segments, readBack);
        Week week;
        // The limit has to be set before loading, since it decides how many entries are taken.
        week.frame.SetMaxItemNum(limit);
        ScheduleDayMap data;
        data.insert(3, loaded);
        Test::WarningCollector warnings;
        week.frame.SetScheduleData(data);
        QVERIFY(!week.frame.IsModified());
        const ScheduleDayMap back = week.frame.GetScheduleData();
        // Reading back gives a key for each day in the frame, also for days that had no entry in
        // the loaded map; those hold empty lists.
        QCOMPARE(back.keys(), (QList<int>{0, 1, 2, 3, 4, 5, 6}));
        QCOMPARE(back.value(3), readBack);
        QCOMPARE(back.value(2), Segments{});
    }

    void holidayRowReadsAndWritesKeySeven()
    {
        ScheduleDayMap data;
        data.insert(7, Segments{segment(hm(1, 0), hm(2, 0))});
        data.insert(8, Segments{segment(hm(3, 0), hm(4, 0))});
        Week plain;
        plain.frame.SetScheduleData(data);
        // Without the holiday row, keys 7 and 8 are ignored.
        QCOMPARE(plain.frame.GetScheduleData().keys(), (QList<int>{0, 1, 2, 3, 4, 5, 6}));
        Week holiday(true);
        holiday.frame.SetScheduleData(data);
        const ScheduleDayMap back = holiday.frame.GetScheduleData();
        // The holiday row takes key 7, and key 8 still has no row to go to.
        QCOMPARE(back.keys(), (QList<int>{0, 1, 2, 3, 4, 5, 6, 7}));
        QCOMPARE(back.value(7), data.value(7));
    }

    void loadingResetsModifiedAndEditable()
    {
        Week week;
        week.frame.ClearAllItems();
        QVERIFY(week.frame.IsModified());
        week.frame.SetEditable(false);
        ScheduleDayMap data;
        data.insert(0, Segments{segment(hm(1, 0), hm(2, 0))});
        // Loading clears the modified state left by ClearAllItems(). The segments it creates take
        // over the frame's editable setting, so they are not editable here.
        week.frame.SetScheduleData(data);
        QVERIFY(!week.frame.IsModified());
        QVERIFY(!week.frame.DayScene(0)->TimeItems().first()->IsEditable());
    }

    void settingsReachEveryDay()
    {
        Week week(true);
        week.frame.SetMaxItemNum(4);
        week.frame.SetViewCursor(QCursor(Qt::CrossCursor));
        week.frame.SetViewsLocked(true);
        QSignalSpy deleted(week.frame.DayScene(7), &ScheduleDayScene::SignalTimeItemDeleteSelect);
        // Emitting the frame's own signal passes the new type on to the day scenes, which is how
        // an owner of the frame can reach them all at once.
        emit week.frame.SignalTypeChange(ScheduleData::Command);
        for (int day = 0; day < 8; ++day) {
            QCOMPARE(week.frame.DayScene(day)->MaxItemNum(), 4);
            QCOMPARE(week.frame.DayScene(day)->MoveStep(), 12);
            QCOMPARE(week.frame.DayScene(day)->CurrentType(), ScheduleData::Command);
            QVERIFY(week.frame.DayView(day)->m_locked);
            QCOMPARE(week.frame.DayView(day)->m_emptyCursor.shape(), Qt::CrossCursor);
        }
        // Makes the holiday row the current day, so that the delete request that follows goes
        // there and not to the other days.
        week.frame.UpdateDayButtons(week.frame.DayScene(7));
        emit week.frame.SignalDeleteSelectItem();
        QCOMPARE(deleted.count(), 1);
        // The row holds no segments, yet the delete request marks it as modified.
        QVERIFY(week.frame.DayScene(7)->IsModified());
        QVERIFY(!week.frame.DayScene(0)->IsModified());
    }
};

QTEST_MAIN(TestFrame)
#include "tst_frame.moc"
