/*
 * Drives three pop-up date fields, CDateEdit, CYearMonthDayEdit and CCalendarDayTipsEdit, with
 * simulated mouse and key input. A typical test builds a Form, sets or clears the date, clicks the
 * field's icon button to bring up the pop-up, acts on it and reads the date back from the field.
 * Input meant for the field or the space outside goes to the pop-up's own window, with positions
 * converted to its coordinates. CDateEdit and the tips field take a picked date on confirm, while
 * CYearMonthDayEdit takes it on the click itself.
 */
#include "Button/IconPushButton.h"
#include "Button/PrimaryButton.h"
#include "Button/PushButton.h"
#include "calendar/CalendarDayTipsEdit.h"
#include "calendar/CalendarTimePopup.h"
#include "calendar/CalendarTimeWidget.h"
#include "calendar/CalendarTipsPopWidget.h"
#include "calendar/CalendarTipsWidget.h"
#include "calendar/CalendarView.h"
#include "calendar/ComplexCalendarTimePopup.h"
#include "calendar/DateEdit.h"
#include "calendar/SeDateEdit.h"
#include "calendar/TimeEdit.h"
#include "calendar/YearMonthDayEdit.h"
#include "foundation/DropProperty.h"
#include "itemviews/CustomStateListView.h"
#include "CalendarTestSupport.h"

#include <QtGui/QScreen>
#include <QtTest/QtTest>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

#include <memory>

using namespace Tovalin;
using namespace CalendarTest;

namespace {

// A window holding one field, and a button where presses outside land.
template <typename Field>
struct Form
{
    QWidget window;
    Field *field = nullptr;
    QPushButton *below = nullptr;
    explicit Form(const QPoint &at = QPoint(20, 20))
    {
        window.setGeometry(QRect(at, QSize(220, 420)));
        field = new Field(&window);
        field->setGeometry(10, 10, 200, 32);
        below = new QPushButton(&window);
        // The button starts at y 370, 328 pixels under the field's bottom edge at 42, so that a
        // press on it lies outside both the field and the pop-up.
        below->setGeometry(10, 370, 200, 40);
        window.show();
    }
    // Hands the result back instead of checking it here, because QVERIFY returns just from the
    // function it stands in and the test itself would run on.
    bool waitExposed() { return QTest::qWaitForWindowExposed(&window); }
    // The first opening may be what creates the pop-up, so its pointer is fetched after this call
    // unless something else has made it already.
    void open() { QTest::mouseClick(field->IconPushButton(), Qt::LeftButton); }
};

// Goes through global coordinates, since pop-up and target belong to different windows. The result
// may be negative: with the pop-up 35 pixels below the top of the field, the field's point (4, 4)
// becomes y -31.
QPoint inPopup(QWidget *popup, QWidget *target, const QPoint &local)
{
    return popup->mapFromGlobal(target->mapToGlobal(local));
}

// Delivers the press to the pop-up's window, as happens when an open pop-up holds the mouse, so
// the pop-up has to work out what lies underneath. It must have been shown before, or
// windowHandle() is null. The position is worked out once, so the release matches the press even
// if the press hides the pop-up.
void pressThroughPopup(QWidget *popup, QWidget *target, const QPoint &local)
{
    const QPoint at = inPopup(popup, target, local);
    QTest::mousePress(popup->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseRelease(popup->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
}

QLineEdit *innerLine(SingleDateEdit *field)
{
    return field->DateEdit()->findChild<QLineEdit *>();
}

// A press at the end of the editor's text, through the open pop-up.
void focusDaySection(SingleDateEdit *field, QWidget *popup)
{
    QLineEdit *line = innerLine(field);
    pressThroughPopup(popup, line, QPoint(line->width() - 2, line->height() / 2));
    // End also relies on the pop-up passing keys to the focused editor. With the caret in the last
    // section, the day, a later Up steps the 13th to the 14th rather than changing month or year.
    QKeyEvent end(QEvent::KeyPress, Qt::Key_End, Qt::NoModifier);
    QApplication::sendEvent(popup, &end);
}

} // namespace

class TestDateFields : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        pinFieldSetting("Asia/Shanghai");
    }

    void dateEditEmptyOpening()
    {
        Form<CDateEdit> form;
        QVERIFY(form.waitExposed());
        form.field->ClearContent();
        QVERIFY(form.field->IsDateEditEmpty());
        form.open();
        CComplexCalendarTimePopup *popup = form.field->GetPopup();
        QVERIFY(popup && popup->isVisible());
        QCOMPARE(popup->parentWidget(), static_cast<QWidget *>(form.field));
        QVERIFY(popup->GetCalendarWidget()->IsLineEditEmptyMode());
        // An empty field must not preselect a day in the grid, today included; with nothing
        // selected there is nothing to confirm, so the button stays disabled.
        QVERIFY(popup->GetCalendarWidget()->GetView()->selectionModel()->selectedIndexes().isEmpty());
        QVERIFY(!popup->GetConfirmBtn()->isEnabled());
        // Opened below the field at the margin.
        QCOMPARE(popup->pos(), form.field->mapToGlobal(QPoint(0, form.field->height() - 1 + 4)));
        popup->hide();

        // The second opening uses the pop-up pointer from the first, so this also checks that an
        // existing pop-up picks up the field's new date and enables confirm again.
        form.field->SetDate(QDate(2019, 11, 13));
        form.open();
        QVERIFY(popup->GetConfirmBtn()->isEnabled());
        QCOMPARE(popup->GetCalendarWidget()->GetSelectedDate(), QDate(2019, 11, 13));
    }

    void dateEditConfirmTakesDate()
    {
        Form<CDateEdit> form;
        QVERIFY(form.waitExposed());
        form.field->SetDate(QDate(2019, 11, 13));
        form.open();
        CComplexCalendarTimePopup *popup = form.field->GetPopup();
        CCalendarWidget *calendar = popup->GetCalendarWidget();
        const QPoint at = cellCenter(*calendar, QDate(2019, 11, 21));
        press(calendar->GetView()->viewport(), at);
        release(calendar->GetView()->viewport(), at);
        // Only the confirm button hands the pick over.
        QCOMPARE(form.field->GetDate(), QDate(2019, 11, 13));
        QTest::mouseClick(popup->GetConfirmBtn(), Qt::LeftButton);
        QVERIFY(!popup->isVisible());
        QCOMPARE(form.field->GetDate(), QDate(2019, 11, 21));
    }

    void dateEditTimeRow()
    {
        {
            Form<CDateEdit> form;
            QVERIFY(form.waitExposed());
            form.open();
            CComplexCalendarTimePopup *popup = form.field->GetPopup();
            QVERIFY(!popup->GetTimeEdit()->isVisible());
            QVERIFY(popup->GetCurrentBtn()->isVisible());
            QCOMPARE(popup->GetCurrentBtn()->width(), 160);
            popup->hide();
            // The pop-up already exists here, so turning the time row on has no effect at the next
            // opening.
            form.field->setTimeEditShow(true);
            form.open();
            QVERIFY(!popup->GetTimeEdit()->isVisible());
        }
        {
            // A fresh field is needed because the time row has to be switched on before the pop-up
            // is first made.
            Form<CDateEdit> form;
            QVERIFY(form.waitExposed());
            form.field->setTimeEditShow(true);
            form.open();
            QVERIFY(form.field->GetPopup()->GetTimeEdit()->isVisible());
        }
    }

    // The grid takes no keys: while the pop-up is open they reach the
    // field's editor, whose steps move the grid's selection along.
    void yearMonthDayKeysThenPressOutside()
    {
        Form<CYearMonthDayEdit> form;
        QVERIFY(form.waitExposed());
        form.field->SetDate(QDate(2019, 11, 13));
        form.open();
        CCalendarTimePopup *popup = form.field->GetPopup();
        QVERIFY(popup->isVisible());
        focusDaySection(form.field, popup);
        QTest::keyClick(popup, Qt::Key_Up);
        // A key step reaches the field at once, without a confirm, and the grid's selection moves
        // with it.
        QCOMPARE(form.field->GetDate(), QDate(2019, 11, 14));
        QCOMPARE(popup->GetSelectedDate(), QDate(2019, 11, 14));
        // The spy shows that the press closing the pop-up is used up by it: the button underneath
        // must not be pressed as well.
        QSignalSpy belowPressed(form.below, &QPushButton::pressed);
        pressThroughPopup(popup, form.below, QPoint(20, 20));
        QVERIFY(!popup->isVisible());
        QCOMPARE(belowPressed.count(), 0);
        QCOMPARE(form.field->GetDate(), QDate(2019, 11, 14));
    }

    void yearMonthDayEscapeSendsLatestDate()
    {
        Form<CYearMonthDayEdit> form;
        QVERIFY(form.waitExposed());
        form.field->SetDate(QDate(2019, 11, 13));
        form.open();
        CCalendarTimePopup *popup = form.field->GetPopup();
        focusDaySection(form.field, popup);
        QTest::keyClick(popup, Qt::Key_Down);
        QCOMPARE(form.field->GetDate(), QDate(2019, 11, 12));
        // Both spies start after the Down key, so they count what closing causes and not the step
        // from 13 to 12.
        QSignalSpy hiding(popup, &CCalendarTimePopup::hidingCalendar);
        QSignalSpy changes(form.field, &SingleDateEdit::SingleDateChange);
        QTest::keyClick(popup, Qt::Key_Escape);
        // Whether or not Escape alone hides the pop-up, hidingCalendar must have come exactly once
        // after this, so hide() is called only while it is still visible.
        if (popup->isVisible())
            popup->hide();
        QCOMPARE(hiding.count(), 1);
        QCOMPARE(hiding.at(0).at(0).toDate(), QDate(2019, 11, 12));
        // The field already holds the 12th, so closing with the same date must not announce a
        // change.
        QCOMPARE(changes.count(), 0);
        QCOMPARE(form.field->GetDate(), QDate(2019, 11, 12));
    }

    void yearMonthDayClickTakesDateAndCloses()
    {
        Form<CYearMonthDayEdit> form(QPoint(20, 20));
        QVERIFY(form.waitExposed());
        form.field->SetDate(QDate(2019, 11, 13));
        form.open();
        CCalendarTimePopup *popup = form.field->GetPopup();
        CCalendarWidget *calendar = popup->GetCalendarTimeWidget()->GetCalendarWidget();
        const QPoint at = cellCenter(*calendar, QDate(2019, 11, 27));
        press(calendar->GetView()->viewport(), at);
        release(calendar->GetView()->viewport(), at);
        QVERIFY(!popup->isVisible());
        QCOMPARE(form.field->GetDate(), QDate(2019, 11, 27));
        // The grid follows a date typed in afterwards.
        form.field->SetDate(QDate(2020, 2, 2));
        QCOMPARE(popup->GetSelectedDate(), QDate(2020, 2, 2));
    }

    void pressOnInnerEditPutsCaret_data()
    {
        QTest::addColumn<bool>("atRightEdge");
        QTest::newRow("left-aligned") << false;
        QTest::newRow("pushed in at the screen's right edge") << true;
    }
    void pressOnInnerEditPutsCaret()
    {
        QFETCH(bool, atRightEdge);
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        // The field begins 10 pixels into the window, at screen.right() - 220. That leaves 221
        // columns up to the edge, so a wider pop-up has to move left and no longer lines up with
        // the field.
        const QPoint at = atRightEdge ? QPoint(screen.right() - 230, screen.top() + 20) : QPoint(20, 20);
        Form<CYearMonthDayEdit> form(at);
        QVERIFY(form.waitExposed());
        form.field->SetDate(QDate(2019, 11, 13));
        form.open();
        CCalendarTimePopup *popup = form.field->GetPopup();
        QVERIFY(popup->isVisible());
        const int fieldX = form.field->mapToGlobal(QPoint(0, 0)).x();
        QCOMPARE(popup->x() != fieldX, atRightEdge);

        QLineEdit *line = innerLine(form.field);
        QVERIFY(line);
        // Between the second and third character of the text.
        // Just right of the text's third character.
        int x = 1;
        // Scanning pixel by pixel finds the spot from the real text layout, so no font width is
        // assumed. It stops at the first x whose caret position is at least 3, or at the right end
        // of the line edit.
        while (x < line->width() && line->cursorPositionAt(QPoint(x, line->height() / 2)) < 3)
            ++x;
        const QPoint target(x, line->height() / 2);
        const int expected = line->cursorPositionAt(target);
        // Excluding both ends matters, as a press mapped to a wrong place could clamp to the first
        // or last position and pass by chance.
        QVERIFY(expected > 0 && expected < line->text().size());
        pressThroughPopup(popup, line, target);
        QVERIFY(popup->isVisible());
        QVERIFY(form.field->DateEdit()->hasFocus());
        QCOMPARE(line->cursorPosition(), expected);
    }

    void pressOnButtonsKeepsPopupOpen()
    {
        Form<CYearMonthDayEdit> form;
        QVERIFY(form.waitExposed());
        form.field->SetDate(QDate(2019, 11, 13));
        form.open();
        CCalendarTimePopup *popup = form.field->GetPopup();
        auto *clear = form.field->findChild<CIconPushButton *>(QStringLiteral("clearButton"));
        QVERIFY(form.field->IconPushButton()->isVisible());
        QVERIFY(!clear || !clear->isVisible());
        form.field->DateEdit()->setFocus();
        pressThroughPopup(popup, form.field->IconPushButton(), QPoint(4, 4));
        QVERIFY(popup->isVisible());
        QVERIFY(!form.field->DateEdit()->hasFocus());
        // The field's last pixel column and row still count as the field.
        pressThroughPopup(popup, form.field, QPoint(form.field->width(), form.field->height()));
        QVERIFY(popup->isVisible());
        // The field is 200 wide, so x 200 is still taken as the field while x 201 is outside and
        // closes the pop-up. This press comes last because it ends the open state.
        pressThroughPopup(popup, form.field, QPoint(form.field->width() + 1, 0));
        QVERIFY(!popup->isVisible());
    }

    void keysGoToFocusedEditor()
    {
        Form<CDateEdit> form;
        QVERIFY(form.waitExposed());
        form.field->SetDate(QDate(2019, 11, 13));
        form.open();
        CComplexCalendarTimePopup *popup = form.field->GetPopup();
        QLineEdit *line = innerLine(form.field);
        // Two pixels from the left edge lands before the first character, giving caret 0, so the
        // later move to the end by the key is visible.
        pressThroughPopup(popup, line, QPoint(2, line->height() / 2));
        QVERIFY(form.field->DateEdit()->hasFocus());
        QCOMPARE(line->cursorPosition(), 0);
        QKeyEvent key(QEvent::KeyPress, Qt::Key_End, Qt::NoModifier);
        QApplication::sendEvent(popup, &key);
        QCOMPARE(line->cursorPosition(), line->text().size());
        QVERIFY(popup->isVisible());
    }

    void firstDayOfWeekWaitsForPopup()
    {
        Form<CDateEdit> date;
        Form<CYearMonthDayEdit> ymd;
        Form<CCalendarDayTipsEdit> tips;
        QCOMPARE(date.field->GetFirstDayOfWeek(), Qt::Sunday);
        QCOMPARE(ymd.field->GetFirstDayOfWeek(), Qt::Sunday);
        QCOMPARE(tips.field->GetFirstDayOfWeek(), Qt::Sunday);
        CYearMonthDayEdit withDate(QDate(2019, 1, 1));
        CCalendarDayTipsEdit tipsWithDate(QDate(2019, 1, 1));
        QCOMPARE(withDate.GetFirstDayOfWeek(), Qt::Sunday);
        QCOMPARE(tipsWithDate.GetFirstDayOfWeek(), Qt::Sunday);
        QCOMPARE(withDate.GetDate(), QDate(2019, 1, 1));

        QSignalSpy dateSignals(date.field, &CDateEdit::SignalUpdateFirstDayOfWeek);
        QSignalSpy ymdSignals(ymd.field, &CYearMonthDayEdit::SignalUpdateFirstDayOfWeek);
        QSignalSpy tipsSignals(tips.field, &CCalendarDayTipsEdit::SignalUpdateFirstDayOfWeek);
        date.field->SetFirstDayOfWeek(Qt::Monday);
        ymd.field->SetFirstDayOfWeek(Qt::Monday);
        tips.field->SetFirstDayOfWeek(Qt::Monday);
        // Each setter announces the new day although no pop-up exists yet; creating the pop-up is
        // left to the first opening, which must then hand Monday on to its calendar.
        QCOMPARE(dateSignals.count(), 1);
        QCOMPARE(ymdSignals.count(), 1);
        QCOMPARE(tipsSignals.count(), 1);
        QVERIFY(!date.field->GetPopup());
        QVERIFY(!ymd.field->GetPopup());
        QVERIFY(!tips.field->GetPopup());

        date.open();
        ymd.open();
        tips.open();
        QCOMPARE(date.field->GetPopup()->GetCalendarWidget()->GetFirstDayOfWeek(), Qt::Monday);
        QCOMPARE(ymd.field->GetPopup()->GetCalendarTimeWidget()->GetCalendarWidget()->GetFirstDayOfWeek(),
                 Qt::Monday);
        QCOMPARE(tips.field->GetPopup()->GetTipsWidget()->GetCalendarTimeWidget()->GetCalendarWidget()
                     ->GetFirstDayOfWeek(),
                 Qt::Monday);
    }

    void dayMarksMakeThePopup()
    {
        Form<CYearMonthDayEdit> form;
        // Setting a mark creates the pop-up although the icon button was not clicked.
        form.field->SetDayMark(QDate(2019, 11, 5), QColor(Qt::red), false);
        QVERIFY(form.field->GetPopup());
        CCalendarWidget *calendar = form.field->GetPopup()->GetCalendarTimeWidget()->GetCalendarWidget();
        QCOMPARE(calendar->GetColorByTickType(QDate(2019, 11, 5)), QColor(Qt::red));
        form.field->RemoveDayMark(QDate(2019, 11, 5));
        QVERIFY(!calendar->GetColorByTickType(QDate(2019, 11, 5)).isValid());
    }

    void tipsFieldConfirmAndPressOutside()
    {
        Form<CCalendarDayTipsEdit> form;
        QVERIFY(form.waitExposed());
        form.field->SetSkipTip(QStringLiteral("Holiday"), QDate(2019, 10, 1));
        form.field->ClearContent();
        form.open();
        CalendarTipsPopWidget *popup = form.field->GetPopup();
        QVERIFY(popup->isVisible());
        CalendarTipsWidget *tips = popup->GetTipsWidget();
        QVERIFY(!tips->GetConfirmBtn()->isEnabled());
        CCustomStateListView *view = tips->GetTipsView();
        // Clicking a tip's row picks that tip's date, 1 October 2019 here, which is what enables
        // confirm after the field was cleared.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier,
                          view->visualRect(view->model()->index(0, 0)).center());
        QVERIFY(tips->GetConfirmBtn()->isEnabled());
        QTest::mouseClick(tips->GetConfirmBtn(), Qt::LeftButton);
        QVERIFY(!popup->isVisible());
        QCOMPARE(form.field->GetDate(), QDate(2019, 10, 1));

        form.open();
        QVERIFY(popup->isVisible());
        QSignalSpy belowPressed(form.below, &QPushButton::pressed);
        pressThroughPopup(popup, form.below, QPoint(20, 20));
        QVERIFY(!popup->isVisible());
        QCOMPARE(belowPressed.count(), 0);
        // The pop-up was hidden, not destroyed, so the view fetched earlier is still valid and
        // must show the list emptied.
        form.field->DelAllSkipTip();
        QCOMPARE(view->model()->rowCount(), 0);
    }
};

QTEST_MAIN(TestDateFields)
#include "tst_datefields.moc"
