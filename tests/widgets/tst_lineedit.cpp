// Mouse events go through the window system, so hovering sets underMouse().
#define QTEST_QPA_MOUSE_HANDLING

#include "Label/Label.h"
#include "widgets/CustomBoderEdit.h"
#include "widgets/LineEdit.h"
#include "widgets/PasswordLineEdit.h"
#include "widgets/PlaceholdLineEdit.h"
#include "widgets/ToolTip.h"
#include "widgets/ValidateLineEdit.h"
#include "widgets/ValidateLineEditEx.h"

#include <QtGui/QClipboard>
#include <QtGui/QCursor>
#include <QtGui/QGuiApplication>
#include <QtGui/QInputMethodEvent>
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>
#include <QtWidgets/QVBoxLayout>

using namespace Tovalin;

namespace {

// The tests compare whole tip texts, so these strings must match the widgets' messages to the
// letter. The extended one adds the apostrophe and starts the list on a new line.
const QString kMessage = QStringLiteral("Input cannot contain any of the following characters: / \\ : * ? \" < > |");
const QString kMessageEx =
    QStringLiteral("Input cannot contain any of the following characters:\n ' / \\ : * ? \" < > |");

// Looks the placeholder's label up by object name. The result is null when no child has that name,
// which defaults() checks before other tests use the pointer.
CLabel *tipLabel(QWidget *edit)
{
    return edit->findChild<CLabel *>(QStringLiteral("tipLabel"));
}

// A shown window holding the edit, with a second field to take the focus.
struct Window
{
    // The layout gives the edit to the window, which deletes it as a child. The edit must
    // therefore come from new and not be a local variable.
    explicit Window(QLineEdit *edit)
        : edit(edit)
    {
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(edit);
        layout->addWidget(other);
        window.resize(240, 100);
        window.show();
        QApplication::setActiveWindow(&window);
    }
    // Returns a bool because QVERIFY leaves its function without a value and so fits void
    // functions; the caller wraps this call in QVERIFY. On success the second field has been given
    // the focus, so the tested edit starts without it.
    bool wait()
    {
        if (!QTest::qWaitForWindowActive(&window))
            return false;
        other->setFocus();
        return true;
    }

    QWidget window;
    QLineEdit *edit;
    QLineEdit *other = new QLineEdit;
};

// grab() paints the widget there and then, so the colour shows the current state without a turn of
// the event loop.
QColor pixelAt(QWidget *w, const QPoint &at)
{
    return w->grab().toImage().pixelColor(at);
}

// The middle of the left border, inside a 2-pixel line.
QPoint leftBorder(QWidget *w)
{
    return QPoint(0, w->height() / 2);
}

} // namespace

class TestLineEdit : public QObject
{
    Q_OBJECT
private slots:
    // The tool tip, layout direction and override cursor belong to the application and would leak
    // into the next test. Override cursors form a stack, so they are popped until none is left.
    // QTest runs this after a failed check as well.
    void cleanup()
    {
        CToolTip::hideTipImmediately();
        QApplication::setLayoutDirection(Qt::LeftToRight);
        while (QGuiApplication::overrideCursor())
            QGuiApplication::restoreOverrideCursor();
    }

    void defaults()
    {
        CLineEdit edit;
        QCOMPARE(edit.height(), 32);
        QCOMPARE(edit.minimumHeight(), 32);
        QCOMPARE(edit.maximumHeight(), 32);
        QCOMPARE(edit.contextMenuPolicy(), Qt::NoContextMenu);
        QCOMPARE(edit.styleState(), 47);
        QVERIFY(edit.styleSheet().isEmpty());
        QVERIFY(tipLabel(&edit));
        QCOMPARE(edit.alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
        edit.setMaxLineEditLength(5);
        QCOMPARE(edit.maxLength(), 5);
    }

    void placeholderIsElidedToTheField_data()
    {
        QTest::addColumn<Qt::LayoutDirection>("direction");
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("elided");
        QTest::newRow("wide") << Qt::LeftToRight << 600 << false;
        QTest::newRow("narrow") << Qt::LeftToRight << 80 << true;
        QTest::newRow("narrow rtl") << Qt::RightToLeft << 80 << true;
    }
    void placeholderIsElidedToTheField()
    {
        QFETCH(Qt::LayoutDirection, direction);
        QFETCH(int, width);
        QFETCH(bool, elided);
        QApplication::setLayoutDirection(direction);
        const QString text = QStringLiteral("Type the name of the camera here");
        CLineEdit edit;
        edit.resize(width, 32);
        edit.show();
        edit.setPlaceholder(text);
        const QString shown = edit.placeholder();
        // Two texts are kept apart: the label holds the full one and placeholder() returns what is
        // shown. If the elided text replaced the full one, growing the field could not bring the
        // lost letters back.
        QCOMPARE(tipLabel(&edit)->GetText(), text);
        if (!elided) {
            QCOMPARE(shown, text);
            return;
        }
        QVERIFY(shown.size() < text.size());
        const QChar ellipsis(0x2026);
        if (direction == Qt::RightToLeft)
            QVERIFY(shown.startsWith(ellipsis));
        else
            QVERIFY(shown.endsWith(ellipsis));
        // Growing the field shows the whole text again.
        edit.resize(600, 32);
        QCOMPARE(edit.placeholder(), text);
    }

    // Each side is indented by 8 pixels plus its margin: 8 + 20 = 28 and 8 + 5 = 13, which leaves
    // 200 - 28 - 13 = 159. The label starts at 28 from left to right and at 13 from right to left,
    // so the margins swap sides with the direction.
    void placeholderMarginsIndentTheLabel_data()
    {
        QTest::addColumn<Qt::LayoutDirection>("direction");
        QTest::addColumn<QRect>("geometry");
        QTest::newRow("ltr") << Qt::LeftToRight << QRect(8 + 20, 1, 200 - 28 - 13, 29);
        QTest::newRow("rtl") << Qt::RightToLeft << QRect(8 + 5, 1, 200 - 28 - 13, 29);
    }
    void placeholderMarginsIndentTheLabel()
    {
        QFETCH(Qt::LayoutDirection, direction);
        QFETCH(QRect, geometry);
        QApplication::setLayoutDirection(direction);
        CLineEdit edit;
        edit.resize(200, 32);
        edit.setPHTextMarginLeft(20);
        edit.setPHTextMarginRight(5);
        QCOMPARE(edit.getPHTextMarginLeft(), 20);
        QCOMPARE(tipLabel(&edit)->geometry(), geometry);
    }

    // Without a placeholder there is nothing to show: the label stays
    // hidden through typing and clearing until a text is set.
    void emptyPlaceholderStaysHidden()
    {
        CLineEdit *edit = new CLineEdit;
        Window w(edit);
        QVERIFY(w.wait());
        CLabel *label = tipLabel(edit);
        QVERIFY(!label->isVisible());
        edit->setFocus();
        QTest::keyClicks(edit, QStringLiteral("ab"));
        edit->clear();
        QVERIFY(!label->isVisible());
        edit->setPlaceholder(QStringLiteral("Name"));
        QVERIFY(label->isVisible());
        edit->setPlaceholder(QString());
        QVERIFY(!label->isVisible());
        edit->setText(QStringLiteral("x"));
        // The placeholder arrives while the field holds text, so setting it must not show the
        // label; clearing the text does.
        edit->setPlaceholder(QStringLiteral("Name"));
        QVERIFY(!label->isVisible());
        edit->clear();
        QVERIFY(label->isVisible());
    }

    void placeholderShowsOnlyWhileEmpty()
    {
        CLineEdit *edit = new CLineEdit;
        Window w(edit);
        QVERIFY(w.wait());
        edit->setPlaceholder(QStringLiteral("Name"));
        CLabel *label = tipLabel(edit);
        QVERIFY(label->isVisible());
        edit->setFocus();
        QTest::keyClicks(edit, QStringLiteral("ab"));
        QVERIFY(!label->isVisible());
        edit->clear();
        QVERIFY(label->isVisible());

        // An input method composing hides it at once.
        QInputMethodEvent composing(QStringLiteral("n"), {});
        // Text being composed is not part of text(), which is still empty here. The label has to
        // react to the input method event itself, or it would show behind the letters being
        // composed.
        QApplication::sendEvent(edit, &composing);
        QVERIFY(!label->isVisible());
        // An event with neither composed nor committed text ends the composing and leaves the
        // field empty, so the label returns.
        QInputMethodEvent cancelled;
        QApplication::sendEvent(edit, &cancelled);
        QVERIFY(label->isVisible());

        edit->setEnabled(false);
        QVERIFY(!label->isVisible());
        edit->setEnabled(true);
        QVERIFY(label->isVisible());
    }

    // The test sets no direction on the edit, so it takes on the application's. Field and label
    // must both turn, and the checks follow at once, with no wait for the event loop.
    void layoutDirectionFollowsTheApplication()
    {
        CLineEdit edit;
        edit.setPlaceholder(QStringLiteral("Name"));
        QApplication::setLayoutDirection(Qt::RightToLeft);
        QCOMPARE(edit.layoutDirection(), Qt::RightToLeft);
        QCOMPARE(edit.alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
        QCOMPARE(tipLabel(&edit)->alignment(), Qt::AlignRight | Qt::AlignVCenter);
        QApplication::setLayoutDirection(Qt::LeftToRight);
        QCOMPARE(edit.alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
        QCOMPARE(tipLabel(&edit)->alignment(), Qt::AlignLeft | Qt::AlignVCenter);
    }

    void borderColoursFollowTheMask()
    {
        CLineEdit *edit = new CLineEdit;
        Window w(edit);
        QVERIFY(w.wait());
        edit->setBorderWidth(2);
        const QColor untouched = pixelAt(edit, leftBorder(edit));

        // The mask bits are 8 for the normal state, 1 for the pointer over the field, 2 for focus
        // and 4 for disabled. A call sets the colours of its own bits and leaves the others.
        edit->setModelColor(8, Qt::red);
        edit->setModelColor(1, Qt::blue);
        edit->setModelColor(2, Qt::green);
        QCOMPARE(edit->styleState(), 2); // the last mask
        // A style sheet selector writes a C++ namespace with -- in place of ::. The style's own
        // border is switched off while the edit paints one.
        QVERIFY(edit->styleSheet().contains(QStringLiteral("Tovalin--CLineEdit{border:none;}")));
        w.other->setFocus();
        QCOMPARE(pixelAt(edit, leftBorder(edit)), QColor(Qt::red));

        // Starting on the other field makes the next move a real entry into the edit; a pointer
        // already resting there would cause none.
        QTest::mouseMove(w.other, QPoint(5, 5));
        QTest::mouseMove(edit, QPoint(50, 16));
        QTRY_VERIFY(edit->underMouse());
        QCOMPARE(pixelAt(edit, leftBorder(edit)), QColor(Qt::blue));

        // Focus wins over hover.
        edit->setFocus();
        QTRY_VERIFY(edit->hasFocus());
        QCOMPARE(pixelAt(edit, leftBorder(edit)), QColor(Qt::green));

        // The disabled colour was never set: nothing visible is painted.
        edit->setModelColor(4, Qt::magenta);
        edit->setEnabled(false);
        QCOMPARE(pixelAt(edit, leftBorder(edit)), QColor(Qt::magenta));

        // 47 gives the border back to the style sheet and keeps the colours.
        edit->setEnabled(true);
        QTest::mouseMove(w.other, QPoint(5, 5));
        w.other->setFocus();
        // 47 is 32 + 8 + 4 + 2 + 1 and so contains the four colour bits, but it is treated as a
        // special value: the invalid colour passed with it must not replace the stored ones. The
        // return of red below proves it.
        edit->setModelColor(47, QColor());
        QVERIFY(!edit->styleSheet().contains(QStringLiteral("border:none")));
        QCOMPARE(pixelAt(edit, leftBorder(edit)), untouched);
        edit->setModelColor(16, QColor()); // no colour bit: only the painting resumes
        QCOMPARE(pixelAt(edit, leftBorder(edit)), QColor(Qt::red));
    }

    void allColoursAtOnce()
    {
        CLineEdit *edit = new CLineEdit;
        Window w(edit);
        QVERIFY(w.wait());
        edit->setBorderWidth(2);
        // 31 is 16 + 8 + 4 + 2 + 1, so this one call sets the colours of all four states; focus
        // and disabled are then sampled.
        edit->setModelColor(31, Qt::darkCyan);
        edit->setFocus();
        QTRY_VERIFY(edit->hasFocus());
        QCOMPARE(pixelAt(edit, leftBorder(edit)), QColor(Qt::darkCyan));
        edit->setEnabled(false);
        QCOMPARE(pixelAt(edit, leftBorder(edit)), QColor(Qt::darkCyan));
    }

    void customBorderEditPaintsItsProperties()
    {
        auto *edit = new CCustomBoderEdit;
        Window w(edit);
        QVERIFY(w.wait());
        const QColor untouched = pixelAt(edit, leftBorder(edit));
        // setProperty returns true only for a property the class declares; an unknown name becomes
        // a dynamic property and gives false. The check therefore fixes this spelling as part of
        // the interface.
        QVERIFY(edit->setProperty("m_borderColor", QColor(Qt::red)));
        edit->setBorderFocusColor(Qt::green);
        edit->setBorderDisabledColor(Qt::gray);
        // Width 0 paints nothing whatever the colours.
        QCOMPARE(pixelAt(edit, leftBorder(edit)), untouched);

        edit->setBorderWidth(2);
        QCOMPARE(pixelAt(edit, leftBorder(edit)), QColor(Qt::red));
        // Its own keyboard focus plays no part; the custom focus does.
        edit->setFocus();
        QCOMPARE(pixelAt(edit, leftBorder(edit)), QColor(Qt::red));
        edit->setCustomFocus(true);
        QCOMPARE(pixelAt(edit, leftBorder(edit)), QColor(Qt::green));
        // Custom focus is still on, so grey shows that the disabled colour comes before it.
        edit->setEnabled(false);
        QCOMPARE(pixelAt(edit, leftBorder(edit)), QColor(Qt::gray));

        // The colour mask's border takes over.
        edit->setEnabled(true);
        // Custom focus is still on and painted green before. As 31 covers the four states, blue
        // must appear whichever of them the mask applies.
        edit->setModelColor(31, Qt::blue);
        QCOMPARE(pixelAt(edit, leftBorder(edit)), QColor(Qt::blue));
    }

    // The start text is acceptable in each row, and the typed text is what is under test. The
    // apostrophe separates the two classes: the plain one takes it and the extended one refuses
    // it.
    void forbiddenCharactersAreRefused_data()
    {
        QTest::addColumn<bool>("extended");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("message"); // empty: no tip
        QTest::newRow("slash") << false << "abc" << "/" << "abc" << kMessage;
        QTest::newRow("every forbidden") << false << "x" << "\\" << "x" << kMessage;
        QTest::newRow("bar") << false << "x" << "|" << "x" << kMessage;
        QTest::newRow("plain") << false << "ab" << "c.d" << "abc.d" << QString();
        QTest::newRow("apostrophe") << false << "ab" << "'" << "ab'" << QString();
        QTest::newRow("apostrophe ex") << true << "ab" << "'" << "ab" << kMessageEx;
        QTest::newRow("slash ex") << true << "ab" << "/" << "ab" << kMessageEx;
    }
    void forbiddenCharactersAreRefused()
    {
        QFETCH(bool, extended);
        QFETCH(QString, start);
        QFETCH(QString, typed);
        QFETCH(QString, result);
        QFETCH(QString, message);
        CValidateLineEdit *edit = extended ? new CValidateLineEditEx : new CValidateLineEdit;
        Window w(edit);
        QVERIFY(w.wait());
        edit->setFocus();
        QTest::keyClicks(edit, start);
        // Connected after the start text, so it counts the characters under test alone.
        QSignalSpy changed(edit, &CValidateLineEdit::SignalTextChanged);
        QTest::keyClicks(edit, typed);
        QCOMPARE(edit->text(), result);
        if (message.isEmpty()) {
            QVERIFY(!CToolTip::isVisible());
            // Each accepted key reports once: c.d gives three signals, the last with the complete
            // text abc.d.
            QCOMPARE(changed.count(), typed.size());
            QCOMPARE(changed.last().at(0).toString(), result);
        } else {
            QVERIFY(CToolTip::isVisible());
            QCOMPARE(CToolTip::text(), message);
            // A refused key must stay unseen by listeners, not even as a change followed by its
            // reversal.
            QCOMPARE(changed.count(), 0);
        }
    }

    // Pasting is all or nothing: a/b is refused as a whole, and the field does not keep the
    // allowed letters as ab.
    void pastedForbiddenTextLeavesTheFieldAsItWas()
    {
        auto *edit = new CValidateLineEdit;
        Window w(edit);
        QVERIFY(w.wait());
        QApplication::clipboard()->setText(QStringLiteral("a/b"));
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(edit->text(), QString());
        QCOMPARE(CToolTip::text(), kMessage);
    }

    void ownPatternAndMessage()
    {
        auto *edit = new CValidateLineEdit;
        Window w(edit);
        QVERIFY(w.wait());
        // The pattern describes what is forbidden, not what is allowed. It replaces the built-in
        // one, so the slash becomes acceptable while 7 is turned down.
        edit->SetRegExp(QRegExp(QStringLiteral("[0-9]")), QStringLiteral("No digits, please"));
        edit->setFocus();
        QTest::keyClicks(edit, QStringLiteral("ab/"));
        QCOMPARE(edit->text(), QStringLiteral("ab/"));
        QTest::keyClicks(edit, QStringLiteral("7"));
        QCOMPARE(edit->text(), QStringLiteral("ab/"));
        QCOMPARE(CToolTip::text(), QStringLiteral("No digits, please"));
    }

    void passwordRefusesTheClipboard()
    {
        auto *edit = new CPasswordLineEdit;
        Window w(edit);
        QVERIFY(w.wait());
        QCOMPARE(edit->echoMode(), QLineEdit::Password);
        // The clipboard is filled first; with nothing in it, a working paste would look the same
        // as a refused one.
        QApplication::clipboard()->setText(QStringLiteral("pasted"));
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_Insert, Qt::ShiftModifier);
        QCOMPARE(edit->text(), QString());

        QTest::keyClicks(edit, QStringLiteral("secret"));
        // Selecting stays allowed. With the text selected, copy and cut have something to take, so
        // an unchanged clipboard and field show that both were refused.
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(edit->selectedText(), QStringLiteral("secret"));
        QTest::keyClick(edit, Qt::Key_C, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("pasted"));
        QCOMPARE(edit->text(), QStringLiteral("secret"));

        // Some platforms keep a separate mouse selection that a middle click pastes. It is filled
        // where it exists, so the click has something to insert.
        if (QApplication::clipboard()->supportsSelection())
            QApplication::clipboard()->setText(QStringLiteral("sel"), QClipboard::Selection);
        QTest::mouseClick(edit, Qt::MiddleButton, Qt::NoModifier, QPoint(10, 16));
        QCOMPARE(edit->text(), QStringLiteral("secret"));
        QVERIFY(!edit->acceptDrops());
    }

    void signalsReportFocusEditingAndCursor()
    {
        auto *edit = new CLineEdit;
        Window w(edit);
        QVERIFY(w.wait());
        edit->setText(QStringLiteral("hello"));
        QSignalSpy focusIn(edit, &CLineEdit::SignalFocusIn);
        QSignalSpy focusOut(edit, &CLineEdit::SignalFousOut);
        QSignalSpy finished(edit, &CLineEdit::SignalEditingFinished);
        QSignalSpy cursor(edit, &CLineEdit::SignalCursorPosition);

        edit->setFocus();
        QTRY_COMPARE(focusIn.count(), 1);
        QCOMPARE(edit->cursorPosition(), 5);
        QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished.at(0).at(0).toString(), QStringLiteral("hello"));
        // Where x = 4 falls in the text depends on the font, so the reported position is compared
        // with the field's own and not with a fixed number.
        QTest::mouseClick(edit, Qt::LeftButton, Qt::NoModifier, QPoint(4, 16));
        QCOMPARE(cursor.count(), 1);
        QCOMPARE(cursor.at(0).at(0).toInt(), edit->cursorPosition());

        w.other->setFocus();
        QTRY_COMPARE(focusOut.count(), 1);
        QCOMPARE(focusOut.at(0).at(0).toString(), QStringLiteral("hello"));
        // Losing the focus puts the cursor back at the start, so a text longer than the field
        // shows its beginning again.
        QCOMPARE(edit->cursorPosition(), 0);
    }

    // A pop-up list that forwards its keys to the field, as the suggestion
    // lists do while they hold the keyboard.
    void typingWhileAPopupIsOpenContinuesAtTheCursor()
    {
        auto *edit = new CLineEdit;
        Window w(edit);
        QVERIFY(w.wait());
        edit->setFocus();
        QTRY_VERIFY(edit->hasFocus());
        QTest::keyClick(edit, Qt::Key_A);

        QWidget popup(nullptr, Qt::Popup);
        popup.resize(100, 60);
        struct Forward : QObject
        {
            QLineEdit *to;
            // Calls event() directly, so the key reaches the field although the popup holds the
            // keyboard. Returning false lets the popup handle the key as well.
            bool eventFilter(QObject *, QEvent *e) override
            {
                if (e->type() == QEvent::KeyPress)
                    to->event(e);
                return false;
            }
        } forward;
        forward.to = edit;
        popup.installEventFilter(&forward);
        QSignalSpy focusOut(edit, &CLineEdit::SignalFousOut);
        popup.show();
        QTRY_COMPARE(QApplication::activePopupWidget(), &popup);
        QCOMPARE(focusOut.count(), 1);
        // The loss of focus to the popup is reported, but the cursor must stay behind the a. Moved
        // to 0, as on another focus loss, it would let b and c go in front and give bca.
        QCOMPARE(edit->cursorPosition(), 1);

        QTest::keyClick(&popup, Qt::Key_B);
        QTest::keyClick(&popup, Qt::Key_C);
        QCOMPARE(edit->text(), QStringLiteral("abc"));
        QCOMPARE(edit->cursorPosition(), 3);
        popup.close();
        QCOMPARE(edit->cursorPosition(), 3);
        QTest::keyClick(edit, Qt::Key_D);
        QCOMPARE(edit->text(), QStringLiteral("abcd"));
    }

    void aHostMenuCopiesTheSelection()
    {
        auto *edit = new CLineEdit;
        Window w(edit);
        QVERIFY(w.wait());
        edit->setText(QStringLiteral("camera 12"));
        edit->setFocus();
        QTRY_VERIFY(edit->hasFocus());
        // In this text the digits stand at positions 7 and 8.
        edit->setSelection(7, 2);

        QMenu menu;
        QAction *copy = menu.addAction(QStringLiteral("Copy"));
        // The action looks for the focus widget when it is triggered. That works because an open
        // popup leaves QApplication::focusWidget() at the field.
        QObject::connect(copy, &QAction::triggered, [] {
            if (auto *focused = qobject_cast<QLineEdit *>(QApplication::focusWidget()))
                focused->copy();
        });
        // Removes what an earlier test may have left, so a 12 found later comes from this copy.
        QApplication::clipboard()->clear();
        menu.popup(edit->mapToGlobal(QPoint(0, edit->height())));
        QTRY_COMPARE(QApplication::activePopupWidget(), &menu);
        // Opening the menu sends the field a focus-out event. Dropping the selection at that point
        // would leave the copy with nothing to take.
        QCOMPARE(edit->selectedText(), QStringLiteral("12"));
        QTest::mouseClick(&menu, Qt::LeftButton, Qt::NoModifier,
                          menu.actionGeometry(copy).center());
        QTRY_VERIFY(!menu.isVisible());
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("12"));

        // Any other focus loss keeps the old rule.
        w.other->setFocus();
        QTRY_VERIFY(!edit->hasFocus());
        QCOMPARE(edit->cursorPosition(), 0);
    }

    void clickSelectsAllWhenAsked()
    {
        auto *edit = new CLineEdit;
        Window w(edit);
        QVERIFY(w.wait());
        edit->setText(QStringLiteral("hello"));
        // A plain click places the cursor and clears the selection, so selecting the whole text
        // has to come after that handling.
        edit->setClickSelectionText(true);
        QTest::mouseClick(edit, Qt::LeftButton, Qt::NoModifier, QPoint(20, 16));
        QCOMPARE(edit->selectedText(), QStringLiteral("hello"));
    }

    void placeholderToolTipSwapsWithFocus()
    {
        auto *edit = new CPlaceholdLineEdit;
        Window w(edit);
        QVERIFY(w.wait());
        edit->setPlaceholderText(QStringLiteral("Camera name"));
        // Given while the focus is elsewhere, this text has to be kept for later and must not
        // replace the tip now showing the placeholder.
        edit->SetToolTips(QStringLiteral("Up to 32 characters"));
        QCOMPARE(edit->toolTip(), QStringLiteral("Camera name"));
        QCOMPARE(edit->placeholderText(), QStringLiteral("Camera name"));
        edit->setFocus();
        QTRY_VERIFY(edit->hasFocus());
        QCOMPARE(edit->toolTip(), QStringLiteral("Up to 32 characters"));
        w.other->setFocus();
        QTRY_VERIFY(!edit->hasFocus());
        QCOMPARE(edit->toolTip(), QStringLiteral("Camera name"));
    }

    void toolTipGoesThroughTheLibrary()
    {
        auto *edit = new CLineEdit;
        Window w(edit);
        QVERIFY(w.wait());
        // With no tool tip set, the field must still handle the event, hence the check on what
        // sendEvent returns, but nothing may appear.
        QHelpEvent empty(QEvent::ToolTip, QPoint(5, 5), edit->mapToGlobal(QPoint(5, 5)));
        QVERIFY(QApplication::sendEvent(edit, &empty));
        QVERIFY(!CToolTip::isVisible());
        edit->setToolTip(QStringLiteral("Name of the camera"));
        QHelpEvent help(QEvent::ToolTip, QPoint(5, 5), edit->mapToGlobal(QPoint(5, 5)));
        QVERIFY(QApplication::sendEvent(edit, &help));
        QCOMPARE(CToolTip::text(), QStringLiteral("Name of the camera"));
    }

    void disabledFieldShowsTheForbiddenCursor()
    {
        auto *edit = new CLineEdit;
        Window w(edit);
        QVERIFY(w.wait());
        QTest::mouseMove(w.other, QPoint(5, 5));
        QTest::mouseMove(edit, QPoint(50, 16));
        // The pointer has to be over the field before it is disabled, because the test is about a
        // field that changes under a resting pointer.
        QTRY_VERIFY(edit->underMouse());
        edit->setEnabled(false);
        QVERIFY(QGuiApplication::overrideCursor());
        QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::ForbiddenCursor);
        edit->setEnabled(true);
        // An override cursor covers the whole application, so one left behind would show over
        // other widgets too.
        QVERIFY(!QGuiApplication::overrideCursor());
    }
};

QTEST_MAIN(TestLineEdit)
#include "tst_lineedit.moc"
