/*
 * Checks the day picker pop-up through mouse clicks on its boxes and buttons and through the
 * signal it sends. Days are numbered from 1 for Monday up to 7, with 8 for the holiday and 0 for
 * the "All" box. Each test builds its own picker, names a source day where it needs one, and then
 * looks at the box states, at what OK reports or at whether the pop-up closed. The constructor's
 * flag decides whether the holiday box is offered.
 */
#include "schedule/ScheduleDaySelect.h"


#include <QtTest/QtTest>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QPushButton>

using namespace Tovalin;

namespace {

// Flattens the spy's records into day numbers in the order they were emitted. The signal carries
// one day per emission, so three picked days leave three records, and no emission gives an empty
// list.
QList<int> reported(const QSignalSpy &spy)
{
    QList<int> days;
    for (const QList<QVariant> &call : spy)
        days.append(call.first().toInt());
    return days;
}

// Brings a box to the wanted state with a mouse click rather than setChecked(), so clicked() is
// emitted as it is for a user. The source day's box is disabled and ignores clicks, so it cannot
// be changed this way.
void tick(ScheduleDaySelect &select, int day, bool on = true)
{
    QCheckBox *box = select.DayBox(day);
    // A box already in the wanted state is left alone, since a click would flip it. The click
    // lands near the left edge because a box stretched by its layout can be wider than its
    // clickable part, and the centre could miss.
    if (box->isChecked() != on)
        QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(6, box->height() / 2));
    QCOMPARE(box->isChecked(), on);
}

QPushButton *button(ScheduleDaySelect &select, const char *name)
{
    return select.findChild<QPushButton *>(QLatin1String(name));
}

} // namespace

class TestDaySelect : public QObject
{
    Q_OBJECT
private slots:
    void buildsThePopup()
    {
        QWidget parent;
        ScheduleDaySelect select(&parent, true);
        QVERIFY(select.windowFlags() & Qt::Popup);
        auto *group = select.findChild<QButtonGroup *>(QStringLiteral("buttonGroup"));
        QVERIFY(group);
        QVERIFY(!group->exclusive());
        QList<int> ids;
        for (QAbstractButton *box : group->buttons())
            ids.append(group->id(box));
        // buttons() keeps the order of adding, which pairs each day with the one four later. OK
        // reports days in this order too. "All", id 0, is not in the group.
        QCOMPARE(ids, (QList<int>{1, 5, 2, 6, 3, 7, 4, 8}));
        QCOMPARE(select.DayBox(1)->text(), QStringLiteral("Monday"));
        QCOMPARE(select.DayBox(8)->text(), QStringLiteral("Holiday"));
        QCOMPARE(select.DayBox(0)->text(), QStringLiteral("All"));
        QCOMPARE(button(select, "pOkBtn")->text(), QStringLiteral("OK"));
        QCOMPARE(button(select, "pCancelBtn")->text(), QStringLiteral("Cancel"));
    }

    // Every caption stands whole beside its box: the popup is as wide as its
    // longest day names need.
    void captionsAreWhole()
    {
        ScheduleDaySelect select(nullptr, true);
        select.SetSourceDay(1);
        select.show();
        QVERIFY(QTest::qWaitForWindowExposed(&select));
        for (int day = 0; day <= 8; ++day) {
            QCheckBox *box = select.DayBox(day);
            QVERIFY2(box->width() >= box->sizeHint().width(), qPrintable(box->text()));
        }
    }

    void sourceDayIsTickedAndDisabled()
    {
        ScheduleDaySelect select(nullptr, false);
        select.SetSourceDay(3);
        QVERIFY(select.DayBox(3)->isChecked());
        QVERIFY(!select.DayBox(3)->isEnabled());
        for (int day : {1, 2, 4, 5, 6, 7}) {
            QVERIFY(!select.DayBox(day)->isChecked());
            QVERIFY(select.DayBox(day)->isEnabled());
        }
    }

    void sameSourceKeepsTicksAnotherClearsThem()
    {
        ScheduleDaySelect select(nullptr, false);
        select.show();
        select.SetSourceDay(1);
        tick(select, 4);
        tick(select, 6);
        select.hide();
        select.SetSourceDay(1);
        QVERIFY(select.DayBox(4)->isChecked());
        QVERIFY(select.DayBox(6)->isChecked());
        select.SetSourceDay(2);
        QVERIFY(!select.DayBox(4)->isChecked());
        QVERIFY(!select.DayBox(6)->isChecked());
        // Day 1 was ticked only for being the source, so it loses the tick and is enabled again.
        QVERIFY(!select.DayBox(1)->isChecked());
        QVERIFY(select.DayBox(1)->isEnabled());
        QVERIFY(select.DayBox(2)->isChecked());
    }

    void allTicksAndUnticksTheOthers()
    {
        ScheduleDaySelect select(nullptr, false);
        select.show();
        select.SetSourceDay(5);
        tick(select, 0);
        for (int day = 1; day <= 7; ++day)
            QVERIFY(select.DayBox(day)->isChecked());
        tick(select, 0, false);
        // Unticking "All" spares the source: day 5 stays ticked, the other six are cleared.
        for (int day = 1; day <= 7; ++day)
            QCOMPARE(select.DayBox(day)->isChecked(), day == 5);
    }

    void tickingEveryDayTicksAll()
    {
        ScheduleDaySelect select(nullptr, false);
        select.show();
        select.SetSourceDay(7);
        // The source, day 7, already counts as ticked. After days 1 to 5 six of seven are set, so
        // only day 6 completes the week.
        for (int day = 1; day <= 5; ++day) {
            tick(select, day);
            QVERIFY(!select.DayBox(0)->isChecked());
        }
        tick(select, 6);
        QVERIFY(select.DayBox(0)->isChecked());
        tick(select, 3, false);
        QVERIFY(!select.DayBox(0)->isChecked());
        // Unticking "All" through a day leaves the other days as they were.
        QVERIFY(select.DayBox(1)->isChecked());
    }

    void okReportsTickedDaysButTheSource()
    {
        ScheduleDaySelect select(nullptr, true);
        select.show();
        select.SetSourceDay(2);
        tick(select, 6);
        tick(select, 1);
        tick(select, 8);
        // Created after the ticking, so it holds only what the click on OK emits.
        QSignalSpy checked(&select, &ScheduleDaySelect::SignalCheckedDay);
        QTest::mouseClick(button(select, "pOkBtn"), Qt::LeftButton);
        // Days come in the group's order, not in the order of ticking (6, 1, 8), and source day 2
        // is left out.
        QCOMPARE(reported(checked), (QList<int>{1, 6, 8}));
        QVERIFY(!select.isVisible());
    }

    void okWithNothingTickedOnlyCloses()
    {
        ScheduleDaySelect select(nullptr, false);
        select.show();
        select.SetSourceDay(1);
        QSignalSpy checked(&select, &ScheduleDaySelect::SignalCheckedDay);
        QTest::mouseClick(button(select, "pOkBtn"), Qt::LeftButton);
        QVERIFY(checked.isEmpty());
        QVERIFY(!select.isVisible());
    }

    void cancelAndOutsideClose()
    {
        ScheduleDaySelect select(nullptr, false);
        select.show();
        QTest::mouseClick(button(select, "pCancelBtn"), Qt::LeftButton);
        QVERIFY(!select.isVisible());
        select.show();
        QTest::mousePress(&select, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
        QVERIFY(select.isVisible());
        // The point lies outside the pop-up's rectangle, which counts as a press elsewhere and
        // closes it.
        QTest::mousePress(&select, Qt::LeftButton, Qt::NoModifier, QPoint(-20, -20));
        QVERIFY(!select.isVisible());
        // With this attribute Qt does not pass the closing press on to the widget underneath.
        QVERIFY(select.testAttribute(Qt::WA_NoMouseReplay));
    }

    void noHolidayBoxWithoutTheHolidayRow()
    {
        ScheduleDaySelect select(nullptr, false);
        select.show();
        // The box still exists without the holiday row, so DayBox(8) can be called, but it is
        // hidden and outside the group.
        QVERIFY(!select.DayBox(8)->isVisible());
        auto *group = select.findChild<QButtonGroup *>(QStringLiteral("buttonGroup"));
        QVERIFY(!group->buttons().contains(select.DayBox(8)));
        select.SetSourceDay(1);
        tick(select, 0);
        QSignalSpy checked(&select, &ScheduleDaySelect::SignalCheckedDay);
        QTest::mouseClick(button(select, "pOkBtn"), Qt::LeftButton);
        // "All" covers days 1 to 7 here: no 8 is reported, and source day 1 is skipped.
        QCOMPARE(reported(checked), (QList<int>{5, 2, 6, 3, 7, 4}));
    }
};

QTEST_MAIN(TestDaySelect)
#include "tst_dayselect.moc"
