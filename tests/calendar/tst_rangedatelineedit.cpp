#include "Button/IconPushButton.h"
#include "Button/PrimaryButton.h"
#include "calendar/CalendarDatePopup.h"
#include "calendar/RangeDateLineEdit.h"
#include "calendar/SeDateEdit.h"
#include "calendar/WeekLineEdit.h"
#include "foundation/DropProperty.h"
#include "CalendarTestSupport.h"
#include "RangeFieldTestSupport.h"

#include <QtTest/QtTest>

#include <memory>

using namespace Tovalin;
using namespace CalendarTest;
using namespace RangeFieldTest;

namespace {

void pickAndConfirm(CCalendarDatePopup *popup, const QDate &date)
{
    clickDay(*popup->GetCalendarWidget(), date);
    QTest::mouseClick(popup->GetConfirmBtn(), Qt::LeftButton);
}

} // namespace

class TestRangeDateLineEdit : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        pinFieldSetting();
    }

    void weekOfDate_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QDate>("start");
        QTest::newRow("Sunday") << QDate(2019, 3, 10) << QDate(2019, 3, 10);
        QTest::newRow("Wednesday") << QDate(2019, 3, 13) << QDate(2019, 3, 10);
        QTest::newRow("Saturday") << QDate(2019, 3, 16) << QDate(2019, 3, 10);
        QTest::newRow("Monday across a month") << QDate(2019, 4, 1) << QDate(2019, 3, 31);
    }
    void weekOfDate()
    {
        QFETCH(QDate, date);
        QFETCH(QDate, start);
        CRangeDateLineEdit field;
        QSignalSpy changed(&field, &CRangeDateLineEdit::SignalDateChanged);
        field.SetDateRange(QDateTime(date, QTime(9, 30)));
        QCOMPARE(field.GetBeginDate(), start);
        QCOMPARE(field.GetEndDate(), start.addDays(6));
        QDateTime begin;
        QDateTime end;
        field.GetDateRange(begin, end);
        QCOMPARE(begin.date(), start);
        QCOMPARE(end, QDateTime(start.addDays(6), QTime(0, 0)));
        // Reported again however often the same week comes.
        field.SetDateRange(QDateTime(date, QTime(9, 30)));
        QCOMPARE(changed.count(), 2);
        QCOMPARE(changed.at(1).at(0).toDate(), start);
        QCOMPARE(changed.at(1).at(1).toDate(), start.addDays(6));
    }

    void startsOnThisWeekWithNoEnd()
    {
        CWeekLineEdit field;
        QCOMPARE(QString::fromLatin1(field.metaObject()->className()), QStringLiteral("Tovalin::CWeekLineEdit"));
        QDate start;
        QDate end;
        CRangeDateLineEdit::WeekOf(QDate::currentDate(), start, end);
        QCOMPARE(field.GetBeginDate(), start);
        QCOMPARE(field.GetEndDate(), end);
        QVERIFY(field.BeginDateEdit()->isReadOnly());
        QVERIFY(field.EndDateEdit()->isReadOnly());
        QDateTime begin;
        QDateTime endMember;
        field.GetDateRange(begin, endMember);
        QCOMPARE(begin.date(), QDate::currentDate());
        QVERIFY(endMember.isNull());
    }

    void invalidDateIsRefused()
    {
        CRangeDateLineEdit field;
        field.SetDateRange(QDateTime(QDate(2019, 3, 13), QTime(0, 0)));
        QSignalSpy changed(&field, &CRangeDateLineEdit::SignalDateChanged);
        QTest::ignoreMessage(QtWarningMsg, "CRangeDateLineEdit::OnDateChanged: invalid date");
        field.SetDateRange(QDateTime());
        QCOMPARE(changed.count(), 0);
        QCOMPARE(field.GetBeginDate(), QDate(2019, 3, 10));
    }

    void confirmWednesdayGivesSundayToSaturday_data()
    {
        QTest::addColumn<bool>("week");
        QTest::addColumn<int>("firstDay");
        QTest::newRow("range, Sunday first") << false << int(Qt::Sunday);
        QTest::newRow("range, Monday first") << false << int(Qt::Monday);
        QTest::newRow("week, Monday first") << true << int(Qt::Monday);
    }
    void confirmWednesdayGivesSundayToSaturday()
    {
        QFETCH(bool, week);
        QFETCH(int, firstDay);
        QWidget window;
        window.setGeometry(20, 20, 420, 520);
        CRangeDateLineEdit *field = week ? new CWeekLineEdit(&window) : new CRangeDateLineEdit(&window);
        field->setGeometry(10, 10, 300, 32);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        field->SetFirstDayOfWeek(static_cast<Qt::DayOfWeek>(firstDay));
        field->SetDateRange(QDateTime(QDate(2019, 3, 5), QTime(0, 0)));
        QTest::mouseClick(field->IconPushButton(), Qt::LeftButton);
        CCalendarDatePopup *popup = field->GetPopup();
        QVERIFY(popup && popup->isVisible());
        QSignalSpy changed(field, &CRangeDateLineEdit::SignalDateChanged);
        QSignalSpy finished(field, &CRangeDateLineEdit::SignalDateSelFinished);
        pickAndConfirm(popup, QDate(2019, 3, 13));
        QVERIFY(!popup->isVisible());
        QCOMPARE(finished.count(), 1);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).toDate(), QDate(2019, 3, 10));
        QCOMPARE(changed.at(0).at(1).toDate(), QDate(2019, 3, 16));
        QCOMPARE(field->GetBeginDate(), QDate(2019, 3, 10));
        QCOMPARE(field->GetEndDate(), QDate(2019, 3, 16));
    }

    void firstInitFollowsFirstDayOfWeek()
    {
        CRangeDateLineEdit field;
        const QDate shownBegin = field.GetBeginDate();
        const QDate shownEnd = field.GetEndDate();
        QSignalSpy firstDay(&field, &CRangeDateLineEdit::SignalUpdateFirstDayOfWeek);
        field.SetFirstDayOfWeek(Qt::Monday);
        QCOMPARE(firstDay.count(), 1);
        QVERIFY(!field.GetPopup());
        QSignalSpy changed(&field, &CRangeDateLineEdit::SignalDateChanged);
        field.FisrtInitRangeTime();
        const QDate today = QDate::currentDate();
        const QDate monday = today.addDays(1 - today.dayOfWeek());
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).toDate(), monday);
        QCOMPARE(changed.at(0).at(1).toDate(), monday.addDays(6));
        QCOMPARE(changed.at(0).at(1).toDate().dayOfWeek(), int(Qt::Sunday));
        QDateTime begin;
        QDateTime end;
        field.GetDateRange(begin, end);
        QCOMPARE(begin.date(), monday);
        QCOMPARE(end.date(), monday.addDays(6));
        // The editors keep what they showed.
        QCOMPARE(field.GetBeginDate(), shownBegin);
        QCOMPARE(field.GetEndDate(), shownEnd);
    }

    void secondButtonClickClosesPopup()
    {
        Form<CRangeDateLineEdit> form;
        QVERIFY(form.waitExposed());
        form.open();
        CCalendarDatePopup *popup = form.field->GetPopup();
        QVERIFY(popup->isVisible());
        QVERIFY(form.field->IconPushButton()->isVisible());
        CIconPushButton *button = form.field->IconPushButton();
        clickThroughPopup(popup, button, button->rect().center());
        QVERIFY(!popup->isVisible());
    }

    void pressOutsideReemitsAcceptedPair()
    {
        Form<CRangeDateLineEdit> form;
        QVERIFY(form.waitExposed());
        form.field->SetDateRange(QDateTime(QDate(2019, 3, 13), QTime(0, 0)));
        form.open();
        CCalendarDatePopup *popup = form.field->GetPopup();
        QVERIFY(popup->isVisible());
        form.field->BeginDateEdit()->setDate(QDate(2019, 3, 20));
        QSignalSpy baseChanged(form.field, &RangeDateEdit::DateChanged);
        QSignalSpy changed(form.field, &CRangeDateLineEdit::SignalDateChanged);
        QSignalSpy belowPressed(form.below, &QPushButton::pressed);
        clickThroughPopup(popup, form.below, QPoint(20, 20));
        QVERIFY(!popup->isVisible());
        QCOMPARE(belowPressed.count(), 0);
        QCOMPARE(baseChanged.count(), 1);
        QCOMPARE(baseChanged.at(0).at(0).toDate(), QDate(2019, 3, 10));
        QCOMPARE(baseChanged.at(0).at(1).toDate(), QDate(2019, 3, 16));
        QCOMPARE(changed.count(), 0);
    }

    void emptyOpeningSelectsNothing()
    {
        Form<CRangeDateLineEdit> form;
        QVERIFY(form.waitExposed());
        form.field->ClearContent();
        form.open();
        CCalendarDatePopup *popup = form.field->GetPopup();
        QVERIFY(popup->isVisible());
        QVERIFY(popup->GetCalendarWidget()->GetView()->selectionModel()->selectedIndexes().isEmpty());
    }
};

QTEST_MAIN(TestRangeDateLineEdit)
#include "tst_rangedatelineedit.moc"
