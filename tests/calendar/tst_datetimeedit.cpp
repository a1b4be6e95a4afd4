/*
 * Exercises CDateTimeEdit, a date-and-time field with a pop-up calendar, from its constructors to
 * confirming or abandoning a pick. A click on a day changes just the pop-up's state; the confirm
 * button brings the picked day into the field, which keeps its time of day. The last test works
 * without showing the field and follows the links between the two: the field's date goes to the
 * pop-up, and month changes come back as the field's own signal.
 */
#include "Button/IconPushButton.h"
#include "Button/PrimaryButton.h"
#include "calendar/CalendarView.h"
#include "calendar/ComplexCalendarTimePopup.h"
#include "calendar/DateTimeEdit.h"
#include "calendar/SeDateTimeEdit.h"
#include "foundation/DropProperty.h"
#include "CalendarTestSupport.h"
#include "RangeFieldTestSupport.h"

#include <QtTest/QtTest>
#include <QtWidgets/QLineEdit>

using namespace Tovalin;
using namespace CalendarTest;
using namespace RangeFieldTest;

class TestDateTimeEdit : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        pinFieldSetting();
    }

    void constructors()
    {
        SingleDateTimeEdit base;
        // An invalid QDateTime must leave the field as the base class starts out, so a plain
        // SingleDateTimeEdit serves as the yardstick.
        CDateTimeEdit invalid(QDateTime(), nullptr);
        QCOMPARE(invalid.CurTimeIsEmpty(), base.CurTimeIsEmpty());
        QCOMPARE(invalid.DateTimeEdit()->text(), base.DateTimeEdit()->text());
        QVERIFY(!invalid.GetPopup());

        CDateTimeEdit now(nullptr);
        QVERIFY(!now.CurTimeIsEmpty());
        // Up to two seconds are allowed, because the clock moves on between construction and
        // comparison: a field made at 8:05:09 may be read at 8:05:10.
        QVERIFY(qAbs(now.GetDateTime().secsTo(QDateTime::currentDateTime())) <= 2);

        CDateTimeEdit dated(QDate(2019, 3, 15), nullptr);
        QCOMPARE(dated.GetDate(), QDate(2019, 3, 15));
        CDateTimeEdit full(QDateTime(QDate(2019, 3, 15), QTime(8, 5, 9)), nullptr);
        QCOMPARE(full.GetDateTime(), QDateTime(QDate(2019, 3, 15), QTime(8, 5, 9)));
        CDateTimeEdit timed(QTime(8, 5, 9), nullptr);
        QCOMPARE(timed.GetDateTime().time(), QTime(8, 5, 9));
    }

    void emptyFieldOpensWithoutDay()
    {
        Form<CDateTimeEdit> form;
        QVERIFY(form.waitExposed());
        // A field built from a parent alone starts with the current time, so it is emptied here to
        // get the case without a date.
        form.field->ClearContent();
        QVERIFY(form.field->CurTimeIsEmpty());
        form.open();
        CComplexCalendarTimePopup *popup = form.field->GetPopup();
        QVERIFY(popup && popup->isVisible());
        QCOMPARE(popup->parentWidget(), static_cast<QWidget *>(form.field));
        QVERIFY(popup->GetCalendarWidget()->GetView()->selectionModel()->selectedIndexes().isEmpty());
        QVERIFY(!popup->GetConfirmBtn()->isEnabled());
        QVERIFY(form.field->IconPushButton()->isVisible());
        QVERIFY(!form.field->findChild<CIconPushButton *>(QStringLiteral("clearButton"))->isVisible());
    }

    // The road of one edit: open, pick a day, confirm, read it back.
    void confirmTakesPickedDay()
    {
        Form<CDateTimeEdit> form;
        QVERIFY(form.waitExposed());
        form.field->SetDateTime(QDateTime(QDate(2019, 3, 15), QTime(8, 5, 9)));
        form.open();
        CComplexCalendarTimePopup *popup = form.field->GetPopup();
        QVERIFY(popup->GetConfirmBtn()->isEnabled());
        QCOMPARE(popup->GetCalendarWidget()->GetSelectedDate(), QDate(2019, 3, 15));
        // height() - 1 is the field's last pixel row and 4 is added to clear it; for a field 32
        // pixels high, the pop-up's top is at y 35.
        QCOMPARE(popup->pos(), form.field->mapToGlobal(QPoint(0, form.field->height() - 1 + 4)));
        clickDay(popup, QDate(2019, 3, 20));
        QCOMPARE(form.field->GetDate(), QDate(2019, 3, 15));
        // Started after the day was clicked, so the single change counted is the one from
        // confirming.
        QSignalSpy changed(form.field, &SingleDateTimeEdit::SingleDateTimeChange);
        QTest::mouseClick(popup->GetConfirmBtn(), Qt::LeftButton);
        QVERIFY(!popup->isVisible());
        QCOMPARE(form.field->GetDateTime(), QDateTime(QDate(2019, 3, 20), QTime(8, 5, 9)));
        QCOMPARE(changed.count(), 1);
    }

    void pressOutsideKeepsValue()
    {
        Form<CDateTimeEdit> form;
        QVERIFY(form.waitExposed());
        form.field->SetDateTime(QDateTime(QDate(2019, 3, 15), QTime(8, 5, 9)));
        form.open();
        CComplexCalendarTimePopup *popup = form.field->GetPopup();
        clickDay(popup, QDate(2019, 3, 20));
        QSignalSpy belowPressed(form.below, &QPushButton::pressed);
        clickThroughPopup(popup, form.below, QPoint(20, 20));
        QVERIFY(!popup->isVisible());
        // The press that closes the pop-up must not press the button as well, and the unconfirmed
        // 20th is dropped.
        QCOMPARE(belowPressed.count(), 0);
        QCOMPARE(form.field->GetDateTime(), QDateTime(QDate(2019, 3, 15), QTime(8, 5, 9)));
    }

    // Also at the screen's right edge, where the pop-up is pushed in.
    void pressOnEditorKeepsPopupOpen()
    {
        Form<CDateTimeEdit> form;
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        // right() is the last pixel column, hence the + 1: on a screen with columns 0 to 1919, a
        // window 220 wide moves to x 1700 and ends exactly at 1919.
        form.window.move(screen.right() - form.window.width() + 1, 20);
        QVERIFY(form.waitExposed());
        form.field->SetDateTime(QDateTime(QDate(2019, 3, 15), QTime(8, 5, 9)));
        form.open();
        CComplexCalendarTimePopup *popup = form.field->GetPopup();
        QVERIFY(popup->isVisible());
        QLineEdit *line = form.field->DateTimeEdit()->findChild<QLineEdit *>();
        clickThroughPopup(popup, line, QPoint(2, line->height() / 2));
        QVERIFY(popup->isVisible());
        QVERIFY(form.field->DateTimeEdit()->hasFocus());
        QCOMPARE(form.field->DateTimeEdit()->CursorPosition(), 0);
    }

    void popupFollowsFieldAndRelaysMonth()
    {
        CDateTimeEdit field(QDateTime(QDate(2019, 3, 15), QTime(8, 0)), nullptr);
        QSignalSpy firstDay(&field, &CDateTimeEdit::SignalUpdateFirstDayOfWeek);
        field.SetFirstDayOfWeek(Qt::Monday);
        QCOMPARE(firstDay.count(), 1);
        QVERIFY(!field.GetPopup());
        // A day mark creates the pop-up, which the first-day setting before it did not; the new
        // pop-up has to start from the field's date.
        field.SetDayMark(QDate(2019, 3, 1), QColor(Qt::red), false);
        CComplexCalendarTimePopup *popup = field.GetPopup();
        QVERIFY(popup);
        QCOMPARE(popup->GetCalendarWidget()->GetSelectedDate(), QDate(2019, 3, 15));
        field.SetDateTime(QDateTime(QDate(2019, 4, 2), QTime(8, 0)));
        QCOMPARE(popup->GetCalendarWidget()->GetSelectedDate(), QDate(2019, 4, 2));
        QSignalSpy month(&field, &CDateTimeEdit::SignalYearMonthChanged);
        popup->GetCalendarWidget()->SetCurrentYearMonth(2020, 1);
        // One jump of year and month may be signalled more than once, so the last signal counts
        // and must carry year 2020 and month 1.
        QVERIFY(month.count() >= 1);
        QCOMPARE(month.last().at(0).toInt(), 2020);
        QCOMPARE(month.last().at(1).toInt(), 1);
    }
};

QTEST_MAIN(TestDateTimeEdit)
#include "tst_datetimeedit.moc"
