/*
 * Exercises CRangeDateEdit, a field with two date editors, a text of its own and a pop-up with two
 * calendars. Tests set a range through the field, an editor or the calendars, then check that the
 * other places follow and how often SignalDateChanged is sent. The pop-up does not exist at first,
 * so tests that use it open the form before they fetch it. A confirmed range stays, while a
 * reversed one left by pressing outside falls back to the pair set before. Form supplies the field
 * in a window with a button below it.
 */
#include "Button/IconPushButton.h"
#include "Button/PrimaryButton.h"
#include "calendar/BeginEndCalendarTimePopup.h"
#include "calendar/CalendarTimeWidget.h"
#include "calendar/RangeDateCalendarEdit.h"
#include "calendar/SeDateEdit.h"
#include "foundation/DropProperty.h"
#include "CalendarTestSupport.h"
#include "RangeFieldTestSupport.h"

#include <QtGui/QScreen>
#include <QtTest/QtTest>
#include <QtWidgets/QLineEdit>

using namespace Tovalin;
using namespace CalendarTest;
using namespace RangeFieldTest;

namespace {

QDate selectedIn(CCalendarTimeWidget *panel)
{
    return panel->GetCalendarWidget()->GetSelectedDate();
}

// The line edit is a child inside the editor, and mouse positions aimed at the text are given in
// its coordinates.
QLineEdit *lineOf(SeDateEdit *editor)
{
    return editor->findChild<QLineEdit *>();
}

} // namespace

class TestRangeDateEdit : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        pinFieldSetting();
    }

    // Begin and end start out equal, both today. SetFirstDayOfWeek() signals without creating the
    // pop-up, while SetSkipTip() creates it, owned by the field as its Qt parent.
    void startsOnTodayWithoutPopup()
    {
        CRangeDateEdit field;
        QDate begin;
        QDate end;
        field.GetDateRange(begin, end);
        QCOMPARE(begin, QDate::currentDate());
        QCOMPARE(end, QDate::currentDate());
        QCOMPARE(field.GetBeginDate(), QDate::currentDate());
        QCOMPARE(field.GetEndDate(), QDate::currentDate());
        QSignalSpy firstDay(&field, &CRangeDateEdit::SignalUpdateFirstDayOfWeek);
        field.SetFirstDayOfWeek(Qt::Monday);
        QCOMPARE(firstDay.count(), 1);
        QVERIFY(!field.GetPopup());
        field.SetSkipTip(QStringLiteral("Last week"), QDate(2019, 3, 3), QDate(2019, 3, 9));
        QVERIFY(field.GetPopup());
        QCOMPARE(field.GetPopup()->parentWidget(), static_cast<QWidget *>(&field));
    }

    void setDateRangeEmitsForNewPairOnly()
    {
        Form<CRangeDateEdit> form;
        QVERIFY(form.waitExposed());
        QSignalSpy changed(form.field, &CRangeDateEdit::SignalDateChanged);
        // Equals the starting pair, so nothing is sent and no pop-up is made.
        form.field->SetDateRange(QDate::currentDate(), QDate::currentDate());
        QCOMPARE(changed.count(), 0);
        QVERIFY(!form.field->GetPopup());

        form.field->SetDateRange(QDate(2019, 3, 4), QDate(2019, 3, 12));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).toDate(), QDate(2019, 3, 4));
        QCOMPARE(changed.at(0).at(1).toDate(), QDate(2019, 3, 12));
        QCOMPARE(form.field->GetBeginDate(), QDate(2019, 3, 4));
        QCOMPARE(form.field->GetEndDate(), QDate(2019, 3, 12));

        form.open();
        CBeginEndCalendarTimePopup *popup = form.field->GetPopup();
        QVERIFY(popup && popup->isVisible());
        QCOMPARE(selectedIn(popup->GetBeginCalendarWidget()), QDate(2019, 3, 4));
        QCOMPARE(selectedIn(popup->GetEndCalendarWidget()), QDate(2019, 3, 12));
        // The open pop-up follows a new pair.
        form.field->SetDateRange(QDate(2019, 5, 1), QDate(2019, 5, 2));
        QCOMPARE(changed.count(), 2);
        QCOMPARE(selectedIn(popup->GetBeginCalendarWidget()), QDate(2019, 5, 1));
        QCOMPARE(selectedIn(popup->GetEndCalendarWidget()), QDate(2019, 5, 2));
        form.field->SetDateRange(QDate(2019, 5, 1), QDate(2019, 5, 2));
        QCOMPARE(changed.count(), 2);
    }

    void setCustomText()
    {
        CRangeDateEdit field;
        field.SetDateRange(QDate(2019, 3, 4), QDate(2019, 3, 12));
        QSignalSpy textChanged(&field, &QLineEdit::textChanged);
        field.SetCustom(QStringLiteral("This month"));
        // Setting the same text twice counts once, since QLineEdit sends textChanged only for a
        // real change.
        field.SetCustom(QStringLiteral("This month"));
        QCOMPARE(field.text(), QStringLiteral("This month"));
        QCOMPARE(textChanged.count(), 1);
        field.SetCustom(QString());
        // The empty text has ended the custom one, and the range is shown again. The format is
        // read from the editor, so the expected text follows the locale in use.
        const QString format = field.BeginDateEdit()->displayFormat();
        QCOMPARE(field.text(), QDate(2019, 3, 4).toString(format) + QStringLiteral("-")
                                   + QDate(2019, 3, 12).toString(format));
        QVERIFY(!field.text().contains(QLatin1Char(' ')));
    }

    void confirmTakesRange()
    {
        Form<CRangeDateEdit> form;
        QVERIFY(form.waitExposed());
        form.field->SetDateRange(QDate(2019, 3, 4), QDate(2019, 3, 12));
        form.open();
        CBeginEndCalendarTimePopup *popup = form.field->GetPopup();
        QVERIFY(popup->isVisible());
        // The last pixel row of the field is height - 1, and the pop-up starts 4 below it: a field
        // 32 high gives 35.
        QCOMPARE(popup->geometry().topLeft(), form.field->mapToGlobal(QPoint(0, form.field->height() - 1 + 4)));
        QVERIFY(!form.field->findChild<CIconPushButton *>(QStringLiteral("clearButton"))->isVisible());
        QVERIFY(form.field->IconPushButton()->isVisible());
        clickDay(popup->GetBeginCalendarWidget(), QDate(2019, 3, 6));
        clickDay(popup->GetEndCalendarWidget(), QDate(2019, 3, 20));
        // Created after the two clicks, so the counts cover the confirm press alone: one signal
        // for the pair, not one for each end.
        QSignalSpy changed(form.field, &CRangeDateEdit::SignalDateChanged);
        QSignalSpy finished(form.field, &CRangeDateEdit::SignalDateSelFinished);
        QTest::mouseClick(popup->GetConfirmBtn(), Qt::LeftButton);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(finished.count(), 1);
        QVERIFY(!popup->isVisible());
        QDate begin;
        QDate end;
        form.field->GetDateRange(begin, end);
        QCOMPARE(begin, QDate(2019, 3, 6));
        QCOMPARE(end, QDate(2019, 3, 20));
        QCOMPARE(form.field->GetBeginDate(), QDate(2019, 3, 6));
        QCOMPARE(form.field->GetEndDate(), QDate(2019, 3, 20));
    }

    void emptyOpeningSelectsNothing()
    {
        Form<CRangeDateEdit> form;
        QVERIFY(form.waitExposed());
        // With the content cleared, opening must not fall back to selecting today in either
        // calendar.
        form.field->ClearContent();
        form.open();
        CBeginEndCalendarTimePopup *popup = form.field->GetPopup();
        QVERIFY(popup->isVisible());
        for (CCalendarTimeWidget *panel : {popup->GetBeginCalendarWidget(), popup->GetEndCalendarWidget()})
            QVERIFY(panel->GetCalendarWidget()->GetView()->selectionModel()->selectedIndexes().isEmpty());
    }

    void typedDateIsReported()
    {
        Form<CRangeDateEdit> form;
        QVERIFY(form.waitExposed());
        form.field->SetDateRange(QDate(2019, 3, 4), QDate(2019, 3, 12));
        form.open();
        QSignalSpy changed(form.field, &CRangeDateEdit::SignalDateChanged);
        // The date goes in through the editor's setter, not by keystrokes. It is reported at once,
        // without the confirm button, and the end calendar follows.
        form.field->EndDateEdit()->setDate(QDate(2019, 3, 15));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(1).toDate(), QDate(2019, 3, 15));
        QCOMPARE(selectedIn(form.field->GetPopup()->GetEndCalendarWidget()), QDate(2019, 3, 15));
    }

    // Left at the start of the end editor and Right at the end of the begin
    // editor hop the caret while the pop-up holds the keyboard.
    void caretHopsBetweenEditors()
    {
        Form<CRangeDateEdit> form;
        QVERIFY(form.waitExposed());
        form.field->SetDateRange(QDate(2019, 3, 4), QDate(2019, 3, 12));
        form.open();
        CBeginEndCalendarTimePopup *popup = form.field->GetPopup();
        SeDateEdit *begin = form.field->BeginDateEdit();
        SeDateEdit *end = form.field->EndDateEdit();
        hopBackFromEnd(popup, begin, end);
        // A failed check inside hopBackFromEnd() returns from that helper alone, so the test has
        // to ask and stop by itself.
        if (QTest::currentTestFailed())
            return;

        // The key goes to the pop-up, which holds the keyboard, and has to reach the editor with
        // the caret. hopBackFromEnd() has left that caret at the end of the begin editor.
        keyToPopup(popup, Qt::Key_Right);
        QVERIFY(end->hasFocus());
        // The key acted in the end editor: the caret left position 0.
        QCOMPARE(end->CursorPosition(), 1);
        QCOMPARE(end->text(), QDate(2019, 3, 12).toString(end->displayFormat()));
    }

    // The press lands under the mouse also when the pop-up is pushed in at
    // the screen's right edge.
    void pressOnEditorPutsCaretThere()
    {
        Form<CRangeDateEdit> form;
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        // Puts the window against the right edge. right() is x + width - 1, so 1 is added: 1919 -
        // 400 + 1 = 1520 for a window 400 wide. The move comes before the window is shown, so the
        // pop-up opens at the edge.
        form.window.move(screen.right() - form.window.width() + 1, 20);
        QVERIFY(form.waitExposed());
        form.field->SetDateRange(QDate(2019, 3, 4), QDate(2019, 3, 12));
        form.open();
        CBeginEndCalendarTimePopup *popup = form.field->GetPopup();
        QVERIFY(popup->isVisible());
        SeDateEdit *begin = form.field->BeginDateEdit();
        QLineEdit *line = lineOf(begin);
        // 2 pixels in from the left falls at the start of the text, so the caret has to land at 0.
        clickThroughPopup(popup, line, QPoint(2, line->height() / 2));
        QVERIFY(popup->isVisible());
        QVERIFY(begin->hasFocus());
        QCOMPARE(begin->CursorPosition(), 0);
    }

    void pressOutsideRestoresReversedRange()
    {
        Form<CRangeDateEdit> form;
        QVERIFY(form.waitExposed());
        form.field->SetDateRange(QDate(2019, 3, 4), QDate(2019, 3, 12));
        form.open();
        CBeginEndCalendarTimePopup *popup = form.field->GetPopup();
        // 20 March is after the end, 12 March. The editor takes the reversed range for now and
        // GetBeginDate() reports it; the press outside puts back 4 to 12 March.
        form.field->BeginDateEdit()->setDate(QDate(2019, 3, 20));
        QCOMPARE(form.field->GetBeginDate(), QDate(2019, 3, 20));
        QSignalSpy belowPressed(form.below, &QPushButton::pressed);
        clickThroughPopup(popup, form.below, QPoint(20, 20));
        QVERIFY(!popup->isVisible());
        // The press that closes the pop-up is used up and does not reach the button under the
        // mouse.
        QCOMPARE(belowPressed.count(), 0);
        QCOMPARE(form.field->GetBeginDate(), QDate(2019, 3, 4));
        QCOMPARE(form.field->GetEndDate(), QDate(2019, 3, 12));
        QDate begin;
        QDate end;
        form.field->GetDateRange(begin, end);
        QCOMPARE(begin, QDate(2019, 3, 4));
        QCOMPARE(end, QDate(2019, 3, 12));
    }

    void secondButtonClickKeepsPopupOpen()
    {
        Form<CRangeDateEdit> form;
        QVERIFY(form.waitExposed());
        form.open();
        CBeginEndCalendarTimePopup *popup = form.field->GetPopup();
        QVERIFY(popup->isVisible());
        CIconPushButton *button = form.field->IconPushButton();
        // The field's button is no toggle: a press on it with the pop-up open leaves the pop-up
        // open.
        clickThroughPopup(popup, button, button->rect().center());
        QVERIFY(popup->isVisible());
    }
};

QTEST_MAIN(TestRangeDateEdit)
#include "tst_rangedateedit.moc"
