/*
 * Checks an address field made of four child line edits: typing, pasting, setText, the limit of
 * 255, zero padding, and where the focus goes. Tests that depend on focus go through Host, which
 * shows an active window and numbers the octets 0 to 3 from the left; the others use a bare field.
 * Functions ending in _data supply rows, and the test of the same name runs once per row with a
 * fresh field.
 */
#include "fields/IPLineEdit.h"

#include <QtGui/QClipboard>
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QVBoxLayout>

using namespace Tovalin;

// A shown, active window around the field, so octets take the focus as they
// would for a user; a second edit gives the focus somewhere to go.
class Host
{
public:
    Host()
    {
        auto *layout = new QVBoxLayout(&window);
        field = new CIPLineEdit(&window);
        other = new QLineEdit(&window);
        layout->addWidget(field);
        layout->addWidget(other);
        window.show();
        QApplication::setActiveWindow(&window);
        // The result is kept here and checked in focus(), so a window that never became active
        // shows up as a test failure there.
        active = QTest::qWaitForWindowActive(&window);
        // The tests rely on this list running from left to right, since an index stands for a
        // position in the address.
        octets = field->findChildren<QLineEdit *>(QString(), Qt::FindDirectChildrenOnly);
    }

    QLineEdit *octet(int i) const { return octets.at(i); }
    // Gives null when nothing has the focus or the focused widget is no line edit.
    QLineEdit *focused() const { return qobject_cast<QLineEdit *>(QApplication::focusWidget()); }
    // Gives -1 when the focus is outside the octets, for example in the second edit.
    int focusedIndex() const { return octets.indexOf(focused()); }
    void focus(int i)
    {
        QVERIFY(active);
        // QLineEdit selects its whole text when focused by Tab, but not for this reason, so a test
        // sets up the selection it wants itself.
        octet(i)->setFocus(Qt::OtherFocusReason);
        QCOMPARE(focusedIndex(), i);
    }

    // Owns the layout, the field and the second edit through Qt's parent links, so the raw
    // pointers below stay valid as long as Host lives.
    QWidget window;
    CIPLineEdit *field = nullptr;
    QLineEdit *other = nullptr;
    QList<QLineEdit *> octets;
    bool active = false;
};

class TestIPLineEdit : public QObject
{
    Q_OBJECT
private slots:
    void construction()
    {
        CIPLineEdit field;
        QCOMPARE(field.text(), QStringLiteral("..."));
        // text() is not virtual in QLineEdit, so the base reference reaches the line edit's own
        // text, which stays empty, while the call above joins the octets with dots.
        QCOMPARE(static_cast<QLineEdit &>(field).text(), QString());
        QCOMPARE(field.minimumWidth(), 172);
        QCOMPARE(field.focusPolicy(), Qt::NoFocus);
        QVERIFY(field.isReadOnly());
        const auto octets = field.findChildren<QLineEdit *>(QString(), Qt::FindDirectChildrenOnly);
        QCOMPARE(octets.size(), 4);
        for (QLineEdit *octet : octets) {
            QCOMPARE(octet->maxLength(), 3);
            // 29 pixels, or as many more as three digits need at the font.
            int digit = 0;
            for (char c = '0'; c <= '9'; ++c)
                digit = qMax(digit, octet->fontMetrics().horizontalAdvance(QLatin1Char(c)));
            // The widest digit decides, as digits may differ in width. At 8 pixels the sum is 24 +
            // 5 = 29, the minimum; at 9 it is 27 + 5 = 32.
            QCOMPARE(octet->width(), qMax(29, 3 * digit + 2 * 2 + 1));
            QVERIFY(!octet->hasFrame());
            QCOMPARE(octet->contextMenuPolicy(), Qt::NoContextMenu);
            QCOMPARE(octet->styleSheet(), QString());
        }
    }

    void typing_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("address");
        QTest::addColumn<int>("focusAfter");
        QTest::newRow("192 moves on") << 0 << "192" << "192..." << 1;
        // The third digit would make 260, so the octet becomes 255 and counts as full.
        QTest::newRow("26 then 0 caps") << 0 << "260" << "255..." << 1;
        QTest::newRow("25 then 5") << 0 << "255" << "255..." << 1;
        QTest::newRow("25 then 6 caps") << 0 << "256" << "255..." << 1;
        QTest::newRow("99 then 1 caps") << 0 << "991" << "255..." << 1;
        // A leading 0 completes the octet, so no second digit is awaited.
        QTest::newRow("0 moves on at once") << 0 << "0" << "0..." << 1;
        QTest::newRow("two digits stay") << 0 << "26" << "26..." << 0;
        QTest::newRow("dot moves on") << 0 << "7." << "7..." << 1;
        // A dot moves on only from an octet that holds something; here the focus stays.
        QTest::newRow("dot in empty octet") << 0 << "." << "..." << 0;
        QTest::newRow("space moves on") << 1 << "7 " << ".7.." << 2;
        QTest::newRow("last octet stays") << 3 << "192" << "...192" << 3;
        // After "10" the dot moves on. Each single 0 then moves on by itself, so the dot after it
        // meets an empty octet and is ignored; otherwise an octet would be skipped.
        QTest::newRow("whole address") << 0 << "10.0.0.1" << "10.0.0.1" << 3;
        QTest::newRow("letters refused") << 0 << "a1b" << "1..." << 0;
    }
    void typing()
    {
        QFETCH(int, start);
        QFETCH(QString, keys);
        QFETCH(QString, address);
        QFETCH(int, focusAfter);
        Host host;
        host.focus(start);
        // The focused octet is looked up again for each key, because the key before may have moved
        // the focus.
        for (const QChar c : keys)
            QTest::keyClick(host.focused(), c.toLatin1());
        QCOMPARE(host.field->text(), address);
        QCOMPARE(host.focusedIndex(), focusAfter);
    }

    void movingOnSelectsTheNextOctet()
    {
        Host host;
        host.field->setText(QStringLiteral(".42.."));
        host.focus(0);
        // The octet is looked up once for all three digits, which works because the focus moves
        // only after the third.
        QTest::keyClicks(host.focused(), QStringLiteral("192"));
        QCOMPARE(host.focusedIndex(), 1);
        // With 42 selected, the next digit typed replaces it instead of being added to it.
        QCOMPARE(host.octet(1)->selectedText(), QStringLiteral("42"));
    }

    void zeroOverSelection_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("selStart");
        QTest::addColumn<int>("selLength");
        QTest::addColumn<QString>("octet");
        QTest::addColumn<int>("focusAfter");
        QTest::newRow("whole text") << "125" << 0 << 3 << "0" << 1;
        // Replacing the 1 gives 025, which is kept as 25. The focus stays, unlike when a lone 0 is
        // left.
        QTest::newRow("first digit") << "125" << 0 << 1 << "25" << 0;
        // 105 has three digits, yet the focus stays because the 0 went into the middle.
        QTest::newRow("middle digit") << "125" << 1 << 1 << "105" << 0;
    }
    void zeroOverSelection()
    {
        QFETCH(QString, text);
        QFETCH(int, selStart);
        QFETCH(int, selLength);
        QFETCH(QString, octet);
        QFETCH(int, focusAfter);
        Host host;
        host.octet(0)->setText(text);
        host.focus(0);
        // The selection is made last, since setText would drop it.
        host.octet(0)->setSelection(selStart, selLength);
        QTest::keyClick(host.focused(), Qt::Key_0);
        QCOMPARE(host.octet(0)->text(), octet);
        QCOMPARE(host.focusedIndex(), focusAfter);
    }

    // Paths around the typing rule still never leave an octet above 255.
    void octetsNeverPass255()
    {
        Host host;
        host.octet(0)->setText(QStringLiteral("199"));
        host.focus(0);
        host.octet(0)->setSelection(0, 1);
        // Typing 9 over the selected 1 turns 199 into 999, which is cut to 255 although the number
        // of digits never changed.
        QTest::keyClick(host.focused(), Qt::Key_9);
        QCOMPARE(host.octet(0)->text(), QStringLiteral("255"));

        host.focus(1);
        QGuiApplication::clipboard()->setText(QStringLiteral("999"));
        // The clipboard text has no dots, so this paste concerns one octet and not the whole
        // address.
        QTest::keyClick(host.focused(), Qt::Key_Insert, Qt::ShiftModifier);
        QCOMPARE(host.octet(1)->text(), QStringLiteral("255"));

        // insert() changes the text without any key event, so the limit cannot rest on key
        // handling alone.
        host.octet(2)->insert(QStringLiteral("777"));
        QCOMPARE(host.octet(2)->text(), QStringLiteral("255"));
    }

    void backspaceAndArrows()
    {
        Host host;
        host.octet(0)->setText(QStringLiteral("10"));
        host.focus(2);
        // The octet is empty, so Backspace has nothing to delete: it goes back one octet and
        // leaves a padded 0 behind.
        QTest::keyClick(host.focused(), Qt::Key_Backspace);
        QCOMPARE(host.octet(2)->text(), QStringLiteral("0"));
        QCOMPARE(host.focusedIndex(), 1);
        QCOMPARE(host.octet(1)->cursorPosition(), 0);

        // Backspace at 0 of the first octet deletes nothing.
        host.focus(0);
        host.octet(0)->setCursorPosition(0);
        QTest::keyClick(host.focused(), Qt::Key_Backspace);
        QCOMPARE(host.octet(0)->text(), QStringLiteral("10"));
        QCOMPARE(host.focusedIndex(), 0);

        // Ordinary deletion inside an octet.
        host.octet(0)->setCursorPosition(2);
        QTest::keyClick(host.focused(), Qt::Key_Backspace);
        QCOMPARE(host.octet(0)->text(), QStringLiteral("1"));

        // Right at the end moves to the next octet's start, padding this one.
        host.octet(0)->setText(QString());
        host.octet(3)->setText(QStringLiteral("4"));
        host.focus(0);
        QTest::keyClick(host.focused(), Qt::Key_Right);
        QCOMPARE(host.octet(0)->text(), QStringLiteral("0"));
        QCOMPARE(host.focusedIndex(), 1);
        QCOMPARE(host.octet(1)->cursorPosition(), 0);

        host.octet(1)->setText(QStringLiteral("12"));
        host.octet(1)->setCursorPosition(0);
        QTest::keyClick(host.focused(), Qt::Key_Left);
        QCOMPARE(host.focusedIndex(), 0);
        // Left lands behind the last digit of the previous octet. That octet holds the padded 0,
        // so the position is 1.
        QCOMPARE(host.octet(0)->cursorPosition(), 1);
    }

    void backspaceWithoutPadding()
    {
        Host host;
        host.field->setAutoZeroPadding(false);
        host.octet(0)->setText(QStringLiteral("10"));
        host.focus(2);
        QTest::keyClick(host.focused(), Qt::Key_Backspace);
        // Only the padding is switched off; the focus still moves back as before.
        QCOMPARE(host.octet(2)->text(), QString());
        QCOMPARE(host.focusedIndex(), 1);
    }

    void leavingPadsEmptyOctets()
    {
        Host host;
        host.field->setText(QStringLiteral("10...1"));
        // setText does not pad. The empty octets are filled once the focus leaves the field.
        QCOMPARE(host.field->text(), QStringLiteral("10...1"));
        host.focus(1);
        host.other->setFocus(Qt::OtherFocusReason);
        QCOMPARE(host.field->text(), QStringLiteral("10.0.0.1"));
    }

    void leavingAnEmptyFieldKeepsDots()
    {
        Host host;
        QSignalSpy changed(host.field, &QLineEdit::textChanged);
        host.focus(1);
        host.other->setFocus(Qt::OtherFocusReason);
        // Padding needs at least one filled octet: 10...1 is completed on leaving, but a wholly
        // empty field stays empty and sends no signal.
        QCOMPARE(host.field->text(), QStringLiteral("..."));
        QCOMPARE(changed.count(), 0);
    }

    void paste_data()
    {
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<QString>("address");
        // Parts are read as decimal numbers, so 020 becomes 20 and not the octal 16.
        QTest::newRow("leading zeros dropped") << "192.168.001.020" << "192.168.1.20";
        QTest::newRow("plain") << "10.0.0.1" << "10.0.0.1";
        QTest::newRow("above 255") << "300.1.1.1" << "9.9.9.9";
        QTest::newRow("three parts") << "1.2.3" << "9.9.9.9";
        QTest::newRow("five parts") << "1.2.3.4.5" << "9.9.9.9";
        QTest::newRow("letters") << "a.b.c.d" << "9.9.9.9";
        QTest::newRow("two letters") << "a.b" << "9.9.9.9";
        // This row and the next both split into four parts, so counting the parts is not enough to
        // refuse them.
        QTest::newRow("empty part") << "1..3.4" << "9.9.9.9";
        QTest::newRow("negative") << "-1.2.3.4" << "9.9.9.9";
    }
    void paste()
    {
        QFETCH(QString, clipboard);
        QFETCH(QString, address);
        Host host;
        // The 9s make a refused paste visible: all four must survive, with no part of the
        // clipboard text written.
        host.field->setText(QStringLiteral("9.9.9.9"));
        host.focus(2);
        QGuiApplication::clipboard()->setText(clipboard);
        QTest::keyClick(host.focused(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(host.field->text(), address);
        QCOMPARE(host.focusedIndex(), address == QLatin1String("9.9.9.9") ? 2 : 0);
    }

    void setTextWalksTheOctets_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("address");
        // Parts fill the octets from the left, and octets without a part keep their 9.
        QTest::newRow("two parts") << "1.2" << "1.2.9.9";
        QTest::newRow("one part") << "7" << "7.9.9.9";
        // Empty text still counts as one empty part, so the first octet is cleared and the rest
        // stay.
        QTest::newRow("empty") << "" << ".9.9.9";
        // There is no octet for the fifth part, so it is dropped.
        QTest::newRow("five parts") << "1.2.3.4.5" << "1.2.3.4";
        QTest::newRow("full") << "10.1.2.3" << "10.1.2.3";
    }
    void setTextWalksTheOctets()
    {
        QFETCH(QString, input);
        QFETCH(QString, address);
        CIPLineEdit field;
        field.setText(QStringLiteral("9.9.9.9"));
        field.setText(input);
        QCOMPARE(field.text(), address);
    }

    void everyOctetChangeIsSignalled()
    {
        CIPLineEdit field;
        QSignalSpy changed(&field, &QLineEdit::textChanged);
        field.setText(QStringLiteral("1.2"));
        QCOMPARE(changed.count(), 2);
        // Each signal carries the whole address at that moment, so a listener sees the
        // half-written 1... before 1.2.. arrives.
        QCOMPARE(changed.at(0).at(0).toString(), QStringLiteral("1..."));
        QCOMPARE(changed.at(1).at(0).toString(), QStringLiteral("1.2.."));
    }

    void octetColoursFollowFocus()
    {
        Host host;
        host.field->setIPLineEditFontColor(QColor(1, 2, 3));
        host.field->setIPLineEditFontColorFocus(QColor(0x10, 0x20, 0x30, 0x40));
        // Starting from outside makes the next step a real entry into the field, whatever had the
        // focus before.
        host.other->setFocus(Qt::OtherFocusReason);
        host.focus(0);
        QVERIFY(host.field->customFocus());
        // Octet 0 has the focus but octet 3 is checked, as the colour applies to the whole field.
        // Alpha comes first in the text: 0x40 gives #40102030.
        QVERIFY(host.octet(3)->styleSheet().contains(QStringLiteral("QLineEdit{color:#40102030;}")));
        // The disabled colour is not set in this test, so this is its initial value, opaque black.
        QVERIFY(host.octet(3)->styleSheet().contains(QStringLiteral(":disabled{color:#ff000000;}")));
        host.other->setFocus(Qt::OtherFocusReason);
        QVERIFY(!host.field->customFocus());
        QVERIFY(host.octet(3)->styleSheet().contains(QStringLiteral("QLineEdit{color:#ff010203;}")));
    }

    void pressBeyondTheLastOctetFocusesIt()
    {
        Host host;
        // The octets are direct children, so their geometry is already in the field's coordinates.
        // The point lies 10 pixels past the last one and the click goes to the field itself.
        const QPoint beyond(host.octet(3)->geometry().right() + 10, host.field->height() / 2);
        QTest::mouseClick(host.field, Qt::LeftButton, Qt::NoModifier, beyond);
        QCOMPARE(host.focusedIndex(), 3);
    }
};

QTEST_MAIN(TestIPLineEdit)
#include "tst_ipedit.moc"
