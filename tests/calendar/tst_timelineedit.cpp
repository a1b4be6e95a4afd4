/*
 * Tests CTimeLineEdit, a frame that holds a SeTimeEdit editor, an icon button and a clear button.
 * The tests set or clear a time through the frame, then look at the editor's text, the button
 * visibility and the signals that come out. An empty field still returns midnight from GetTime, so
 * emptiness is checked separately from the time. The GUI locale is reset before each test because
 * the shown text depends on it.
 */
#include "Button/IconPushButton.h"
#include "calendar/SeTimeEdit.h"
#include "calendar/TimeLineEdit.h"
#include "foundation/Initialization.h"
#include "foundation/LocaleFormat.h"
#include "DateEditTestSupport.h"

#include <QtTest/QtTest>
#include <QtWidgets/QLineEdit>

using namespace Tovalin;

namespace {

// Puts a field in a window for a test; the 200 given to the base is the width that the geometry
// check in buildsAnEmptyLookingFrame counts from.
struct Form : DateEditTest::FieldForm<CTimeLineEdit>
{
    Form()
        : FieldForm(200)
    {
    }
};

// Reaches the text field inside the frame's editor, which is where the shown text and the
// placeholder live, not in the frame itself.
QLineEdit *line(CTimeLineEdit *field)
{
    return DateEditTest::innerEdit(field->TimeEdit());
}

} // namespace

class TestTimeLineEdit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { DateEditTest::pinTimeZone("UTC"); }
    void init() { InitGuiLocale(QLocale(QLocale::Chinese, QLocale::China)); }

    void buildsAnEmptyLookingFrame()
    {
        Form form;
        QVERIFY(QTest::qWaitForWindowExposed(&form.window));
        CTimeLineEdit *field = form.field;
        QCOMPARE(field->IconPushButton()->objectName(), QStringLiteral("iconButton"));
        QVERIFY(field->findChild<CIconPushButton *>(QStringLiteral("clearButton"))->isHidden());
        // The frame is read-only as a line edit; typing belongs to the editor inside it, which
        // clearedFieldGivesMidnightAndIsEmpty expects to stay writable.
        QVERIFY(field->isReadOnly());
        QVERIFY(field->TimeEdit()->isNullable());
        QCOMPARE(field->TimeEdit()->buttonSymbols(), QAbstractSpinBox::NoButtons);
        QCOMPARE(line(field)->placeholderText(), QStringLiteral("请选择时间"));
        // The Qt base's value stands until a setter runs.
        QCOMPARE(field->GetTime(), QTime(0, 0, 0));
        // The editor takes what is left of the 200 wide frame after 16 pixels and the icon button,
        // so a change to the button's width moves this value too.
        QCOMPARE(field->TimeEdit()->width(), 200 - 16 - field->IconPushButton()->width());
    }

    void clearedFieldGivesMidnightAndIsEmpty()
    {
        Form form;
        form.field->SetTime(QTime(12, 30, 5));
        QVERIFY(!form.field->IsTimeLineEditIsEmpty());
        form.field->ClearContent();
        // A cleared field and a real 00:00:00 give the same GetTime result. Callers that must tell
        // them apart need IsTimeLineEditIsEmpty.
        QCOMPARE(form.field->GetTime(), QTime(0, 0, 0));
        QVERIFY(form.field->IsTimeLineEditIsEmpty());
        QVERIFY(!form.field->TimeEdit()->isReadOnly());
    }

    void invalidTimeShowsThePlaceholder()
    {
        Form form;
        form.field->SetTime(QTime(8, 0, 0));
        // A default QTime is invalid, and setting it empties the field instead of being ignored:
        // the earlier 08:00:00 must be gone from the text.
        form.field->SetTime(QTime());
        QVERIFY(line(form.field)->text().isEmpty());
        QCOMPARE(line(form.field)->placeholderText(), QStringLiteral("请选择时间"));
        QVERIFY(form.field->IsTimeLineEditIsEmpty());
    }

    void emptiedBeforeShowingStaysEmpty()
    {
        // Built by hand instead of through Form, because both SetTime calls have to run before the
        // window is first shown. Showing the field must not bring 08:00:00 back into the text.
        QWidget window;
        auto *field = new CTimeLineEdit(&window);
        field->SetTime(QTime(8, 0, 0));
        field->SetTime(QTime());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(line(field)->text().isEmpty());
        QVERIFY(field->IsTimeLineEditIsEmpty());
    }

    void lastSecondOfTheDayInTheLocaleFormat()
    {
        Form form;
        // The spy is attached before SetTime, so the count of one covers the whole change from
        // empty to 23:59:59, although three sections change.
        QSignalSpy changed(form.field, &CTimeLineEdit::SingleTimeChange);
        form.field->SetTime(QTime(23, 59, 59));
        QCOMPARE(form.field->TimeEdit()->displayFormat(), GetLocaleTimeFormat());
        QCOMPARE(line(form.field)->text(), QStringLiteral("23:59:59"));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.first().first().toTime(), QTime(23, 59, 59));
    }

    void hoverSwapsButtonsOnlyWhenFilled_data()
    {
        QTest::addColumn<bool>("filled");
        QTest::newRow("empty") << false;
        QTest::newRow("filled") << true;
    }

    void hoverSwapsButtonsOnlyWhenFilled()
    {
        QFETCH(bool, filled);
        Form form;
        QVERIFY(QTest::qWaitForWindowExposed(&form.window));
        // The invalid time stands for the empty row, so both rows go through the same setter.
        form.field->SetTime(filled ? QTime(7, 15, 0) : QTime());
        auto *clear = form.field->findChild<CIconPushButton *>(QStringLiteral("clearButton"));
        DateEditTest::hover(form.field, QEvent::HoverEnter);
        // With a time set, hovering shows the clear button in place of the icon button. An empty
        // field has nothing to clear and keeps its icon.
        QCOMPARE(clear->isVisible(), filled);
        QCOMPARE(form.field->IconPushButton()->isVisible(), !filled);
        DateEditTest::hover(form.field, QEvent::HoverLeave);
        QVERIFY(!clear->isVisible());
        QVERIFY(form.field->IconPushButton()->isVisible());
    }

    void clearButtonReportsTheEditorFirst()
    {
        Form form;
        QVERIFY(QTest::qWaitForWindowExposed(&form.window));
        form.field->SetTime(QTime(7, 15, 0));
        // Both handlers append to one list, so it records the order across two senders, which two
        // separate signal spies would not show.
        QStringList order;
        connect(form.field->TimeEdit(), &SeTimeEdit::TimeEditCleared, this, [&order] { order << "editor"; });
        connect(form.field, &CTimeLineEdit::LineContentsClear, this, [&order] { order << "field"; });
        // The clear button is hidden until the field is hovered, so the hover has to come before
        // the click.
        DateEditTest::hover(form.field, QEvent::HoverEnter);
        auto *clear = form.field->findChild<CIconPushButton *>(QStringLiteral("clearButton"));
        QTest::mouseClick(clear, Qt::LeftButton);
        QCOMPARE(order, QStringList({"editor", "field"}));
        QVERIFY(form.field->IsTimeLineEditIsEmpty());
    }

    void pressesAndClockRaiseTheClick()
    {
        Form form;
        QVERIFY(QTest::qWaitForWindowExposed(&form.window));
        QSignalSpy clicked(form.field, &CTimeLineEdit::LineContentClicked);
        QSignalSpy icon(form.field, &CTimeLineEdit::IconButtonClicked);
        QTest::mouseClick(form.field->IconPushButton(), Qt::LeftButton);
        QCOMPARE(clicked.count(), 1);
        // Aims 2 pixels from the right edge so that the press goes to the frame itself. No release
        // is sent, so the press alone must raise the signal.
        QTest::mousePress(form.field, Qt::LeftButton, Qt::NoModifier, QPoint(form.field->width() - 2, 2));
        QCOMPARE(clicked.count(), 2);
        QTest::mouseClick(line(form.field), Qt::LeftButton);
        QCOMPARE(clicked.count(), 3);
        // The icon button's click arrives as LineContentClicked, and IconButtonClicked stays
        // silent through the three actions.
        QCOMPARE(icon.count(), 0);
    }

    void focusFreezesAndThawsTheEditor()
    {
        Form form;
        // ClearAllFocus makes the inner editor read-only, and ResetAllFocus has to undo that or
        // the time could no longer be typed.
        form.field->ClearAllFocus();
        QVERIFY(form.field->TimeEdit()->isReadOnly());
        form.field->ResetAllFocus();
        QVERIFY(!form.field->TimeEdit()->isReadOnly());
    }

    void deletedButtonsStayGone()
    {
        Form form;
        // Despite its name, the call removes the icon button as well, and IconPushButton must then
        // return null instead of a dangling pointer.
        form.field->deleteClearBtn();
        QVERIFY(!form.field->IconPushButton());
        QVERIFY(!form.field->findChild<CIconPushButton *>());
        form.field->SetTime(QTime(1, 2, 3));
        // Hovering and resizing normally touch both buttons, so these steps check that the field
        // copes once they are gone.
        DateEditTest::hover(form.field, QEvent::HoverEnter);
        form.field->resize(300, 32);
        QCOMPARE(form.field->GetTime(), QTime(1, 2, 3));
    }

    void placeholderForLaterFields()
    {
        // The default placeholder is static and shared by later fields, so it is saved here and
        // put back at the end for the other tests.
        const QString old = CTimeLineEdit::defaultPlaceholderText();
        CTimeLineEdit::setDefaultPlaceholderText(QStringLiteral("pick"));
        CTimeLineEdit field;
        QCOMPARE(line(&field)->placeholderText(), QStringLiteral("pick"));
        CTimeLineEdit::setDefaultPlaceholderText(old);
    }
};

DATE_EDIT_TEST_MAIN(TestTimeLineEdit)
#include "tst_timelineedit.moc"
