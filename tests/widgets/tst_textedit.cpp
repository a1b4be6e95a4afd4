// Mouse events go through the window system, so a drag carries its button.
#define QTEST_QPA_MOUSE_HANDLING

#include "foundation/Initialization.h"
#include "widgets/FieldTextEdit.h"
#include "widgets/ScrollBarDelegate.h"
#include "widgets/TextBrowser.h"
#include "widgets/TextEdit.h"
#include "widgets/TextLimit.h"
#include "widgets/ToolTip.h"
#include "widgets/ValidateTextEdit.h"

#include <QtCore/QTextCodec>
#include <QtGui/QClipboard>
#include <QtGui/QTextCursor>
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QVBoxLayout>

using namespace Tovalin;

namespace {

// Compared word for word with the tooltip. It names the same nine characters as
// FileNameCharactersRefused.
const QString kMessage = QStringLiteral("Input cannot contain any of the following characters: / \\ : * ? \" < > |");

// Gives null if Qt has no such codec, which initTestCase checks. In GB2312 a Chinese character
// takes two bytes and an ASCII one takes one; the byte limits in the tables below are worked out
// from that.
QTextCodec *gb2312()
{
    return QTextCodec::codecForName("GB2312");
}

// Makes GB2312 the codec that edits made from now on count in.
void useGb2312()
{
    InitGuiTextCodec(gb2312());
}

// A shown, active window holding the edit and a line edit for the focus.
struct Window
{
    // The layout is installed on window, so addWidget makes both widgets its children and window
    // deletes them. An edit passed in must therefore be on the heap and must not be deleted by the
    // test.
    explicit Window(QWidget *edit)
    {
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(edit);
        layout->addWidget(other);
        layout->addStretch();
        window.resize(400, 400);
        window.show();
        QApplication::setActiveWindow(&window);
    }
    // Returns false if the window does not become active in time; callers put it in QVERIFY, which
    // can only leave the function it stands in. The focus goes to the line edit, so that a later
    // edit->setFocus() is a real change of focus.
    bool wait()
    {
        if (!QTest::qWaitForWindowActive(&window))
            return false;
        other->setFocus();
        return true;
    }

    QWidget window;
    QLineEdit *other = new QLineEdit;
};

// Types text key by key, Chinese characters included.
void typeText(QWidget *w, const QString &text)
{
    // Each QChar is sent as a key event of its own, with its text and no key code. A character
    // outside the basic plane would arrive as two halves, so the typed samples stay inside it.
    for (const QChar c : text) {
        QTest::sendKeyEvent(QTest::Press, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

void setCursorAt(QTextEdit *edit, int position)
{
    // textCursor() returns a copy, so the moved cursor has to be handed back. setPosition also
    // drops any selection.
    QTextCursor cursor = edit->textCursor();
    cursor.setPosition(position);
    edit->setTextCursor(cursor);
}

// Finds the counter by elimination: the first label that is not the grip. Another QLabel inside
// the field could be returned in its place. Callers use the result without a null check.
QLabel *countLabel(CFieldTextEdit *edit)
{
    for (QLabel *label : edit->findChildren<QLabel *>()) {
        if (label->objectName() != QLatin1String("m_draglabel"))
            return label;
    }
    return nullptr;
}

} // namespace

// Qt Test runs the private slots. A slot ending in _data fills the table for the slot of the same
// name, which then runs once per row, with cleanup() after each row. Since rows and tests start
// with new edits, what carries over is process-wide: the codec, the clipboard and the tooltip.
class TestTextEdit : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // If this fails, Qt Test runs none of the tests, as their byte counts would mean nothing
        // without the codec.
        QVERIFY(gb2312());
        useGb2312();
    }

    void cleanup()
    {
        // The tooltip is shared by the whole process. One left over from a refused character would
        // fail the next row, which may expect none to be visible.
        CToolTip::hideTipImmediately();
    }

    void defaults()
    {
        CTextEdit edit;
        QCOMPARE(edit.height(), 92);
        QVERIFY(edit.tabChangesFocus());
        // -1 means no limit; 0 is a real limit that lets nothing in.
        QCOMPARE(edit.maxTextLength(), -1);
        QCOMPARE(edit.textCodec(), gb2312());
        QVERIFY(edit.scrollBarDelegate());
        QCOMPARE(edit.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        edit.setScrollBarBackMargin(9);
        QCOMPARE(edit.scrollBarDelegate()->tailMargin(Qt::Vertical), 9);

        // The constructor takes its text as plain text, so the markup stays visible as typed.
        CTextEdit withText(QStringLiteral("<b>x</b>"));
        QCOMPARE(withText.toPlainText(), QStringLiteral("<b>x</b>"));

        CTextBrowser browser;
        QVERIFY(browser.scrollBarDelegate());
        browser.setScrollBarAlwaysShow(true);
        QVERIFY(browser.scrollBarDelegate()->scrollBarAlwaysShow());
    }

    void byteLimitCutsWhereTyped_data()
    {
        QTest::addColumn<int>("limit");
        QTest::addColumn<QString>("start");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("result");
        QTest::addColumn<int>("resultCursor");
        // Five characters of two bytes fill a limit of 10 exactly. What is typed then has to go,
        // wherever the cursor is, and the cursor stays where it was.
        const QString five = QStringLiteral("一二三四五");
        QTest::newRow("at the end") << 10 << five << 5 << "六" << five << 5;
        QTest::newRow("in the middle") << 10 << five << 2 << "六" << five << 2;
        QTest::newRow("at 0") << 10 << five << 0 << "六" << five << 0;
        // 10 + 2 = 12 bytes, just within the limit, so the cursor moves on by one.
        QTest::newRow("fits") << 12 << five << 2 << "六" << QStringLiteral("一二六三四五") << 3;
        QTest::newRow("ascii in the middle") << 10 << "0123456789" << 5 << "x" << "0123456789" << 5;
        // "ab" takes 2 bytes, the Chinese character brings it to 4 and "x" to 5, which is exactly
        // the limit.
        QTest::newRow("mixed widths") << 5 << "ab" << 1 << "一x" << "a一xb" << 3;
        QTest::newRow("zero bytes") << 0 << "" << 0 << "ab" << "" << 0;
    }
    void byteLimitCutsWhereTyped()
    {
        QFETCH(int, limit);
        QFETCH(QString, start);
        QFETCH(int, cursor);
        QFETCH(QString, typed);
        QFETCH(QString, result);
        QFETCH(int, resultCursor);
        auto *edit = new CTextEdit;
        Window w(edit);
        QVERIFY(w.wait());
        edit->setPlainText(start);
        edit->SetMaxTextLength(limit);
        edit->setFocus();
        // Placed after setPlainText, which sends the cursor back to the start.
        setCursorAt(edit, cursor);
        typeText(edit, typed);
        QCOMPARE(edit->toPlainText(), result);
        QCOMPARE(edit->textCursor().position(), resultCursor);
    }

    void pastingCutsWhatWasPasted_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("result");
        QTest::addColumn<int>("resultCursor");
        // The limit is 10 bytes. The start takes 4, so 6 of the 8 pasted letters fit and the
        // cursor ends at 2 + 6 = 8.
        QTest::newRow("at the end") << "一二" << 2 << "ABCDEFGH" << "一二ABCDEF" << 8;
        // The start takes 6 bytes, which leaves 4. The end of the pasted piece is cut, not the end
        // of the whole text, so the old characters survive after "ABCD".
        QTest::newRow("at 0") << "一二三" << 0 << "ABCDEF" << "ABCD一二三" << 4;
        QTest::newRow("into a full field") << "一二三四五" << 0 << "AB" << "一二三四五" << 0;
    }
    void pastingCutsWhatWasPasted()
    {
        QFETCH(QString, start);
        QFETCH(int, cursor);
        QFETCH(QString, pasted);
        QFETCH(QString, result);
        QFETCH(int, resultCursor);
        auto *edit = new CTextEdit;
        Window w(edit);
        QVERIFY(w.wait());
        edit->setPlainText(start);
        edit->SetMaxTextLength(10);
        edit->setFocus();
        setCursorAt(edit, cursor);
        QApplication::clipboard()->setText(pasted);
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(edit->toPlainText(), result);
        QCOMPARE(edit->textCursor().position(), resultCursor);
    }

    void settingTooLongATextKeepsItsStart()
    {
        CTextEdit edit;
        edit.SetMaxTextLength(10);
        QSignalSpy changed(&edit, &CTextEdit::SignalTextChanged);
        // 8 characters make 16 bytes, of which the first 5 characters (10 bytes) stay. The cut is
        // itself a change of the document, yet listeners get one signal, carrying the shortened
        // text.
        edit.setPlainText(QStringLiteral("一二三四五六七八"));
        QCOMPARE(edit.toPlainText(), QStringLiteral("一二三四五"));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).toString(), QStringLiteral("一二三四五"));
    }

    void everyChangeIsReportedOnceAsPlainText()
    {
        auto *edit = new CTextEdit;
        Window w(edit);
        QVERIFY(w.wait());
        edit->SetMaxTextLength(100);
        edit->setFocus();
        QSignalSpy changed(edit, &CTextEdit::SignalTextChanged);
        typeText(edit, QStringLiteral("<b>x</b>"));
        QCOMPARE(edit->toPlainText(), QStringLiteral("<b>x</b>"));
        // Eight characters typed, eight signals. Putting the text back after each key must not add
        // signals of its own.
        QCOMPARE(changed.count(), 8);
        QCOMPARE(changed.last().at(0).toString(), QStringLiteral("<b>x</b>"));
        // The text was put back: the undo history starts again.
        QVERIFY(!edit->document()->isUndoAvailable());

        // Pasted rich text arrives as its plain text.
        edit->clear();
        // Offers both HTML and plain text, so a rich-text edit would have the bold form to choose.
        // The clipboard takes ownership of the object.
        auto *mime = new QMimeData;
        mime->setHtml(QStringLiteral("<b>bold</b>"));
        mime->setText(QStringLiteral("bold"));
        QApplication::clipboard()->setMimeData(mime);
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(edit->toHtml().contains(QLatin1String("font-weight:600")), false);
    }

    void withoutLimitTheTextStaysAsTyped()
    {
        auto *edit = new CTextEdit;
        Window w(edit);
        QVERIFY(w.wait());
        edit->setFocus();
        QSignalSpy changed(edit, &CTextEdit::SignalTextChanged);
        typeText(edit, QStringLiteral("ab/"));
        QCOMPARE(changed.count(), 3);
        QCOMPARE(changed.last().at(0).toString(), QStringLiteral("ab/"));
        // With no limit the document is not rewritten after each key, so undo survives, unlike in
        // the test above.
        QVERIFY(edit->document()->isUndoAvailable());
    }

    void validatingEditRefusesForbiddenCharacters_data()
    {
        QTest::addColumn<int>("limit");
        QTest::addColumn<QString>("start");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("result");
        QTest::addColumn<int>("resultCursor");
        QTest::newRow("no limit, at the end") << -1 << "ab" << 2 << "/" << "ab" << 2;
        QTest::newRow("no limit, in the middle") << -1 << "ab" << 1 << "*" << "ab" << 1;
        QTest::newRow("no limit, quote") << -1 << "" << 0 << "\"" << "" << 0;
        // 2 + 1 = 3 bytes would fit in 4, so it is the character that is refused here, not the
        // length.
        QTest::newRow("limit") << 4 << "一" << 1 << "|" << "一" << 1;
        QTest::newRow("allowed") << -1 << "ab" << 2 << "'" << "ab'" << 3;
        // 2 + 2 = 4 bytes fills the limit, so the third character is dropped.
        QTest::newRow("limit cuts") << 4 << "一" << 1 << "二三" << "一二" << 2;
    }
    void validatingEditRefusesForbiddenCharacters()
    {
        QFETCH(int, limit);
        QFETCH(QString, start);
        QFETCH(int, cursor);
        QFETCH(QString, typed);
        QFETCH(QString, result);
        QFETCH(int, resultCursor);
        auto *edit = new CValidateTextEdit;
        Window w(edit);
        QVERIFY(w.wait());
        edit->setPlainText(start);
        edit->SetMaxTextLength(limit);
        QCOMPARE(edit->maxTextLength(), limit);
        // The validating edit keeps a limit of its own, and the base class still reports none.
        // Which of the two is read depends on the static type of the pointer, hence the cast.
        QCOMPARE(static_cast<CTextEdit *>(edit)->maxTextLength(), -1);
        edit->setFocus();
        setCursorAt(edit, cursor);
        typeText(edit, typed);
        QCOMPARE(edit->toPlainText(), result);
        QCOMPARE(edit->textCursor().position(), resultCursor);
        const bool refused = FileNameCharactersRefused(typed);
        // The tooltip answers forbidden characters only. In the row "limit cuts" text is lost too,
        // but no tooltip may appear.
        QCOMPARE(CToolTip::isVisible(), refused);
        if (refused)
            QCOMPARE(CToolTip::text(), kMessage);
    }

    void validatingEditCleansAPaste()
    {
        auto *edit = new CValidateTextEdit;
        Window w(edit);
        QVERIFY(w.wait());
        edit->setFocus();
        QSignalSpy changed(edit, &CTextEdit::SignalTextChanged);
        QApplication::clipboard()->setText(QStringLiteral("a:b<c>d"));
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(edit->toPlainText(), QStringLiteral("abcd"));
        // The paste has 7 characters, and the 3 removed ones all stood before the cursor: 7 - 3 =
        // 4.
        QCOMPARE(edit->textCursor().position(), 4);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).toString(), QStringLiteral("abcd"));
    }

    void textColourFollowsTheFocus()
    {
        auto *edit = new CTextEdit;
        Window w(edit);
        QVERIFY(w.wait());
        // setProperty returns true only for a property declared in the class. For an unknown name
        // it would add a dynamic property and return false, so the check also guards the name.
        QVERIFY(edit->setProperty("m_textEditNormalColor", QColor(Qt::darkGray)));
        edit->setTextEditFocusColor(Qt::blue);
        // Full blocks paint solid areas, which gives pixels of the exact text colour. Thin strokes
        // could come out as blends through antialiasing and never match.
        edit->setPlainText(QStringLiteral("████"));
        edit->repaint();
        QCOMPARE(edit->palette().color(QPalette::Active, QPalette::Text), QColor(Qt::darkGray));
        edit->setFocus();
        // Retried for a while, since the focus change and the new colour may take some turns of
        // the event loop.
        QTRY_COMPARE(edit->palette().color(QPalette::Active, QPalette::Text), QColor(Qt::blue));
        // The text itself is painted in it.
        const QImage image = edit->grab().toImage();
        bool blue = false;
        // Searches the top-left 60 by 30 pixels, where the text starts, and stops at the first
        // exact match.
        for (int x = 0; x < 60 && !blue; ++x)
            for (int y = 0; y < 30 && !blue; ++y)
                blue = image.pixelColor(x, y) == QColor(Qt::blue);
        QVERIFY(blue);
        w.other->setFocus();
        QTRY_COMPARE(edit->palette().color(QPalette::Active, QPalette::Text), QColor(Qt::darkGray));
    }

    void signalsReportFocusAndPress()
    {
        auto *edit = new CTextEdit;
        Window w(edit);
        QVERIFY(w.wait());
        edit->setPlainText(QStringLiteral("note"));
        QSignalSpy focusIn(edit, &CTextEdit::SignalFocusIn);
        QSignalSpy focusOut(edit, &CTextEdit::SignalFousOut);
        QSignalSpy press(edit, &CTextEdit::SignalMousePress);
        // The click goes to the viewport, the child widget that receives the mouse in a scroll
        // area. It has to cause both the press signal and the change of focus, which wait() had
        // given to the line edit.
        QTest::mouseClick(edit->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
        QCOMPARE(press.count(), 1);
        QTRY_COMPARE(focusIn.count(), 1);
        w.other->setFocus();
        QTRY_COMPARE(focusOut.count(), 1);
        QCOMPARE(focusOut.at(0).at(0).toString(), QStringLiteral("note"));
    }

    void fieldTypes_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("bottomMargin");
        QTest::addColumn<bool>("count");
        QTest::addColumn<bool>("grip");
        QTest::addColumn<int>("barTail");
        QTest::newRow("counting") << 1 << 16 << true << false << 8;
        QTest::newRow("resizable") << 2 << 0 << false << true << 8;
        QTest::newRow("plain") << 3 << 0 << false << false << 0;
        // A type with no meaning of its own looks the same as type 3.
        QTest::newRow("unknown") << 7 << 0 << false << false << 0;
    }
    void fieldTypes()
    {
        QFETCH(int, type);
        QFETCH(int, bottomMargin);
        QFETCH(bool, count);
        QFETCH(bool, grip);
        QFETCH(int, barTail);
        auto *edit = new CFieldTextEdit;
        Window w(edit);
        QVERIFY(w.wait());
        QCOMPARE(edit->textEditType(), 3);
        // The counter already holds the default maximum of 100, although type 3 keeps it hidden.
        QCOMPARE(countLabel(edit)->text(), QStringLiteral("100"));
        edit->setTextEditType(type);
        // bottom() is the last row inside the rectangle, hence the extra 1. With a height of 92, a
        // frame of 1 and a margin of 16, the viewport ends at row 92 - 1 - 1 - 16 = 74.
        QCOMPARE(edit->viewport()->geometry().bottom(), edit->height() - 1 - edit->frameWidth() - bottomMargin);
        QCOMPARE(countLabel(edit)->isVisible(), count);
        QCOMPARE(edit->findChild<QLabel *>(QStringLiteral("m_draglabel"))->isVisible(), grip);
        QCOMPARE(edit->scrollBarDelegate()->tailMargin(Qt::Vertical), barTail);
    }

    void counterShowsWhatIsLeft()
    {
        auto *edit = new CFieldTextEdit;
        Window w(edit);
        QVERIFY(w.wait());
        edit->setTextEditType(1);
        // The maximum counts characters, not bytes: 100 - 99 leaves the 1 expected below.
        edit->setMaxNum(100);
        edit->setPlainText(QString(99, QLatin1Char('a')));
        QCOMPARE(countLabel(edit)->text(), QStringLiteral("1"));
        edit->setFocus();
        // setPlainText left the cursor at the start. Without this move "b" would go in front and
        // the endsWith check would fail.
        edit->moveCursor(QTextCursor::End);
        typeText(edit, QStringLiteral("b"));
        QCOMPARE(countLabel(edit)->text(), QStringLiteral("0"));
        typeText(edit, QStringLiteral("c"));
        QCOMPARE(edit->toPlainText().size(), 100);
        QVERIFY(edit->toPlainText().endsWith(QLatin1Char('b')));
        QCOMPARE(edit->textCursor().position(), 100);
        QCOMPARE(countLabel(edit)->text(), QStringLiteral("0"));

        // Typed in the middle of a full field, the text after it stays.
        setCursorAt(edit, 10);
        typeText(edit, QStringLiteral("z"));
        QCOMPARE(edit->toPlainText(), QString(99, QLatin1Char('a')) + QLatin1Char('b'));
        QCOMPARE(edit->textCursor().position(), 10);

        // A smaller maximum applies at once.
        edit->setMaxNum(20);
        QCOMPARE(edit->toPlainText().size(), 20);
        QCOMPARE(countLabel(edit)->text(), QStringLiteral("0"));
        // The characters cut at 20 do not come back; a larger maximum only makes room, 30 - 20 =
        // 10.
        edit->setMaxNum(30);
        QCOMPARE(countLabel(edit)->text(), QStringLiteral("10"));

        // The counter sits in the bottom-right corner and hides while disabled.
        const QLabel *label = countLabel(edit);
        // A gap of 8 pixels on the right and 6 below; the extra 1 is there because right() and
        // bottom() are the last pixels inside.
        QCOMPARE(label->geometry().right(), edit->width() - 8 - 1);
        QCOMPARE(label->geometry().bottom(), edit->height() - 6 - 1);
        edit->setEnabled(false);
        QVERIFY(!label->isVisible());
        edit->setEnabled(true);
        QVERIFY(label->isVisible());
    }

    void gripResizesWithinBounds_data()
    {
        QTest::addColumn<Qt::LayoutDirection>("direction");
        QTest::addColumn<QPoint>("to"); // in the field's coordinates
        QTest::addColumn<QSize>("size");
        // The field's size follows the pointer: its top-left corner stays put, so a pointer at
        // (150, 120) gives 150 by 120. Each side is held between 32 and 320.
        QTest::newRow("inside") << Qt::LeftToRight << QPoint(150, 120) << QSize(150, 120);
        QTest::newRow("beyond the maximum") << Qt::LeftToRight << QPoint(900, 900) << QSize(320, 320);
        QTest::newRow("above and left") << Qt::LeftToRight << QPoint(-50, -50) << QSize(32, 32);
        // Right to left, the left edge moves instead. A pointer 40 pixels left of the field gives
        // 200 + 40 = 240, and the height works as before.
        QTest::newRow("rtl inside") << Qt::RightToLeft << QPoint(-40, 120) << QSize(240, 120);
        QTest::newRow("rtl beyond the maximum") << Qt::RightToLeft << QPoint(-900, 900) << QSize(320, 320);
    }
    void gripResizesWithinBounds()
    {
        QFETCH(Qt::LayoutDirection, direction);
        QFETCH(QPoint, to);
        QFETCH(QSize, size);
        QWidget window;
        window.setLayoutDirection(direction);
        window.resize(800, 800);
        auto *edit = new CFieldTextEdit(&window);
        // Minimum and maximum are both set to this size, so the drag has to change the limits
        // along with the size.
        edit->setFixedSize(200, 92);
        edit->move(300, 300);
        edit->setTextEditType(2);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Taken before the drag. In a right-to-left layout this edge must not move, even when the
        // width stops at the maximum.
        const int right = edit->geometry().right();
        QLabel *grip = edit->findChild<QLabel *>(QStringLiteral("m_draglabel"));
        // 200 - 8 = 192 and 92 - 8 = 84 left to right. Mirrored, the grip sits 2 pixels from the
        // left edge at the same height.
        QCOMPARE(grip->pos(), direction == Qt::LeftToRight ? QPoint(192, 84) : QPoint(2, 84));

        // Fixed in global coordinates before the drag, because the field and its grip move while
        // it is resized. For the same reason the move and the release each map the target again.
        const QPoint target = edit->mapToGlobal(to);
        QTest::mousePress(grip, Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
        QTest::mouseMove(grip, grip->mapFromGlobal(target));
        QTest::mouseRelease(grip, Qt::LeftButton, Qt::NoModifier, grip->mapFromGlobal(target));
        QCOMPARE(edit->size(), size);
        if (direction == Qt::RightToLeft)
            QCOMPARE(edit->geometry().right(), right);
    }

    void disabledFieldDoesNotDrag()
    {
        QWidget window;
        window.resize(600, 600);
        auto *edit = new CFieldTextEdit(&window);
        edit->setFixedSize(200, 92);
        edit->setTextEditType(2);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        edit->setEnabled(false);
        QLabel *grip = edit->findChild<QLabel *>(QStringLiteral("m_draglabel"));
        QTest::mousePress(grip, Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
        // The grip is at (192, 84), so this is (292, 184) in the field: within the bounds, and a
        // size that an enabled field would take. An unchanged size therefore comes from being
        // disabled.
        QTest::mouseMove(grip, QPoint(100, 100));
        QTest::mouseRelease(grip, Qt::LeftButton, Qt::NoModifier, QPoint(100, 100));
        QCOMPARE(edit->size(), QSize(200, 92));
    }

    void cutFunctionsKeepWhatFits_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<int>("limit");
        QTest::addColumn<QString>("result");
        QTest::addColumn<int>("resultCursor");
        QTest::newRow("no limit") << "abc" << 1 << -1 << "abc" << 1;
        // 99 is brought back to 6, the end of the text, and the two characters before it go.
        QTest::newRow("cursor out of range") << "abcdef" << 99 << 4 << "abcd" << 4;
        // -5 becomes 0. Nothing stands before the cursor to be cut, so the end of the text goes
        // instead.
        QTest::newRow("negative cursor") << "abcdef" << -5 << 4 << "abcd" << 0;
        // "a" and the emoji take 1 + 4 = 5 bytes, one too many. The emoji is two QChars, so both
        // go and the cursor falls from 3 to 1.
        QTest::newRow("surrogate pair") << QString::fromUtf8("a\xF0\x9F\x98\x80") << 3 << 4 << "a" << 1;
    }
    void cutFunctionsKeepWhatFits()
    {
        QFETCH(QString, text);
        QFETCH(int, cursor);
        QFETCH(int, limit);
        QFETCH(QString, result);
        QFETCH(int, resultCursor);
        // UTF-8: the emoji takes four bytes and stays whole or goes whole.
        const TextLimitCut cut = CutToByteLimit(text, cursor, limit, QTextCodec::codecForName("UTF-8"));
        QCOMPARE(cut.text, result);
        QCOMPARE(cut.cursor, resultCursor);
        // A stateful codec's closing bytes count as well.
        QTextCodec *jis = QTextCodec::codecForName("ISO-2022-JP");
        QVERIFY(jis);
        const QString japanese = QStringLiteral("一a一一あ?あ一");
        const TextLimitCut closed = CutToByteLimit(japanese, japanese.size(), 20, jis);
        // Encodes the result as a whole, since ISO-2022-JP adds escape sequences when it changes
        // character set and a sum over single characters would be wrong. The lower bound on the
        // size keeps an overly short cut from passing.
        QVERIFY(jis->fromUnicode(closed.text).size() <= 20);
        QVERIFY(japanese.startsWith(closed.text));
        QVERIFY(closed.text.size() >= 5);
        // A byte-order mark counts once.
        const TextLimitCut utf16 = CutToByteLimit(QStringLiteral("abcdef"), 6, 6, QTextCodec::codecForName("UTF-16"));
        // 2 bytes for the mark and 2 for each letter: 2 + 4 = 6. Counting the mark with every
        // letter would leave only "a".
        QCOMPARE(utf16.text, QStringLiteral("ab"));
        const TextLimitCut byLength = CutToLength(QString::fromUtf8("ab\xF0\x9F\x98\x80"), 4, 3);
        // The text has 4 QChars. Cutting at 3 would keep half of the pair, so the result is 2
        // long, under the limit.
        QCOMPARE(byLength.text, QStringLiteral("ab"));
    }

private:
    // The test's own list of the forbidden characters, kept apart from the edit it checks. One
    // match is enough, and an empty string gives false.
    static bool FileNameCharactersRefused(const QString &typed)
    {
        for (const QChar c : typed) {
            if (QStringLiteral("/*\\:?<>|\"").contains(c))
                return true;
        }
        return false;
    }
};

QTEST_MAIN(TestTextEdit)
#include "tst_textedit.moc"
