/*
 * Tests three spin boxes through their inner line edit, their own up and down buttons, and focus,
 * key and cursor events. Typed text may leave the range for a while; Enter or the loss of focus
 * then pulls it back, and the tests check value and text on both sides of that step. Helpers
 * replace text key by key, show a box and wait for its window, or open protected conversions for
 * direct calls. Override cursors are shared by the application, so leftovers are removed after
 * each test.
 */
#include "Button/IconPushButton.h"
#include "charts/DefaltSpinBox.h"
#include "charts/DoubleSpinBox.h"
#include "charts/SpinBox.h"
#include "charts/SpinBoxButtons.h"

#include <QtGui/QCursor>
#include <QtGui/QGuiApplication>
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLayout>
#include <QtWidgets/QLineEdit>

using namespace Tovalin;

namespace {

void send(QWidget *w, QEvent::Type type)
{
    QEvent event(type);
    QApplication::sendEvent(w, &event);
}

// Calls the focus-out handling directly, so the box needs neither a visible window nor real focus.
void focusOut(QWidget *w)
{
    QFocusEvent event(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(w, &event);
}

// Replaces the text as a user does: select everything, type.
void typeText(QAbstractSpinBox *box, const QString &text)
{
    // Keys go to the inner edit, so the box's validation judges each keystroke and a refused
    // character does not appear. Deleting first passes through the empty text, which validation
    // must therefore tolerate.
    QLineEdit *edit = box->findChild<QLineEdit *>();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

// Constructing it shows the box, but waiting is a separate call: QVERIFY returns from the function
// it stands in, so the test itself has to check the result.
template<typename Box>
struct Shown
{
    Shown()
    {
        box.resize(120, 32);
        box.show();
    }
    bool wait() { return QTest::qWaitForWindowExposed(&box); }
    Box box;
};

// The conversions are the boxes' protected overrides.
struct OpenSpinBox : CSpinBox
{
    using CSpinBox::validate;
};
struct OpenDefaltSpinBox : CDefaltSpinBox
{
    using CDefaltSpinBox::validate;
    using CDefaltSpinBox::valueFromText;
};

} // namespace

class TestSpinBox : public QObject
{
    Q_OBJECT
private slots:
    void cleanup()
    {
        // Override cursors form a stack. A test that stops halfway may leave entries on it, and
        // the loop pops until none is left, so the next test starts without one.
        while (QGuiApplication::overrideCursor())
            QGuiApplication::restoreOverrideCursor();
    }

    // Buttons
    void buttonsReplaceTheNativeArrows()
    {
        CSpinBox box;
        QCOMPARE(box.buttonSymbols(), QAbstractSpinBox::NoButtons);
        QCOMPARE(box.upButton()->objectName(), QStringLiteral("m_SpinUpButton"));
        QCOMPARE(box.downButton()->objectName(), QStringLiteral("m_SpinDownButton"));
        QCOMPARE(box.upButton()->size(), QSize(24, 12));
        QCOMPARE(box.downButton()->iconSize(), QSize(24, 12));
        QCOMPARE(box.layout()->contentsMargins(), QMargins(4, 4, 4, 4));
        QVERIFY(box.alignment() & Qt::AlignLeft);
        // Reversing the layout direction must change the alignment the box itself reports.
        box.setLayoutDirection(Qt::RightToLeft);
        QVERIFY(box.alignment() & Qt::AlignRight);
    }

    void limitsGreyTheButtons()
    {
        Shown<CSpinBox> s;
        QVERIFY(s.wait());
        s.box.setRange(0, 10);
        s.box.setValue(10);
        QVERIFY(!s.box.upButton()->isEnabled());
        QVERIFY(s.box.downButton()->isEnabled());
        // One step from 10 to 9 leaves the upper limit, which must switch the up button on again.
        QTest::mouseClick(s.box.downButton(), Qt::LeftButton);
        QCOMPARE(s.box.value(), 9);
        QVERIFY(s.box.upButton()->isEnabled());
        s.box.setValue(0);
        QVERIFY(!s.box.downButton()->isEnabled());
        // The box stands at 0 before this, so it is the typed 25, beyond the limit of 10, that
        // greys the up button, without Enter or a focus change.
        typeText(&s.box, QStringLiteral("25"));
        QVERIFY(!s.box.upButton()->isEnabled());
    }

    void holdingRepeatsThenStepsAtRelease()
    {
        Shown<CSpinBox> s;
        QVERIFY(s.wait());
        s.box.setRange(0, 100);
        QTest::mousePress(s.box.upButton(), Qt::LeftButton);
        // QTRY_COMPARE keeps the event loop running until the repeat has counted from 0 to 3. The
        // release must come before the next tick, since it adds one step of its own and makes 4.
        QTRY_COMPARE(s.box.value(), 3);
        QTest::mouseRelease(s.box.upButton(), Qt::LeftButton);
        QCOMPARE(s.box.value(), 4);
        QVERIFY(!s.box.buttons()->upTimer()->isActive());
        // A timer still running would change the value during this wait.
        QTest::qWait(400);
        QCOMPARE(s.box.value(), 4);
    }

    void hidingStopsTheRepeat_data()
    {
        QTest::addColumn<bool>("up");
        QTest::newRow("up") << true;
        QTest::newRow("down") << false;
    }
    void hidingStopsTheRepeat()
    {
        QFETCH(bool, up);
        Shown<CSpinBox> s;
        QVERIFY(s.wait());
        s.box.setRange(0, 100);
        s.box.setValue(50);
        CIconPushButton *button = up ? s.box.upButton() : s.box.downButton();
        QTest::mousePress(button, Qt::LeftButton);
        // Waits for the first repeat step, so the button is known to be held and counting when the
        // box is hidden.
        QTRY_COMPARE(s.box.value(), up ? 51 : 49);
        s.box.hide();
        QTimer *clock = up ? s.box.buttons()->upTimer() : s.box.buttons()->downTimer();
        // No release is sent, so hiding alone has to end the repeat. The retry allows the timer to
        // stop a little later than hide() itself.
        QTRY_VERIFY(!clock->isActive());
        // Unlike a release, hiding adds no last step.
        QCOMPARE(s.box.value(), up ? 51 : 49);
    }

    // Pull-back into the range
    void enterAndFocusOutPullBack_data()
    {
        QTest::addColumn<bool>("enter");
        QTest::newRow("enter") << true;
        QTest::newRow("focus out") << false;
    }
    void enterAndFocusOutPullBack()
    {
        QFETCH(bool, enter);
        CSpinBox box;
        box.setRange(0, 10);
        QSignalSpy texts(&box, &CSpinBox::textChanged);
        typeText(&box, QStringLiteral("25"));
        // The text outside 0 ... 10 stands while it is being typed; the correction belongs to
        // Enter and focus out.
        QCOMPARE(box.findChild<QLineEdit *>()->text(), QStringLiteral("25"));
        // Signals from the typing are dropped, so what the spy holds later comes from the
        // pull-back.
        texts.clear();
        if (enter)
            QTest::keyClick(&box, Qt::Key_Return);
        else
            focusOut(&box);
        QCOMPARE(box.value(), 10);
        QVERIFY(!texts.isEmpty());
        QCOMPARE(texts.last().at(0).toString(), QStringLiteral("10"));
    }

    void loneMinusReadsAsZero()
    {
        CSpinBox box;
        box.setRange(5, 10);
        box.setValue(7);
        typeText(&box, QStringLiteral("-"));
        QCOMPARE(box.findChild<QLineEdit *>()->text(), QStringLiteral("-"));
        focusOut(&box);
        // The minus counts as 0, which is then clamped to 5 ... 10 and gives 5. The former value 7
        // does not come back.
        QCOMPARE(box.value(), 5);
    }

    void digitsBeyondAnyIntegerPullToTheLimit()
    {
        CSpinBox box;
        box.setRange(0, 10);
        // The number does not fit an integer type, yet it must end at the upper limit, not at 0 or
        // a wrapped value.
        typeText(&box, QStringLiteral("99999999999999999999999"));
        QTest::keyClick(&box, Qt::Key_Return);
        QCOMPARE(box.value(), 10);
    }

    void integerValidation_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("state");
        QTest::newRow("digits") << "25" << int(QValidator::Acceptable);
        QTest::newRow("signed") << "-3" << int(QValidator::Acceptable);
        // A lone minus or an empty text is Intermediate because it can still become a number;
        // calling it Invalid would block typing "-3" or clearing the edit.
        QTest::newRow("minus") << "-" << int(QValidator::Intermediate);
        QTest::newRow("empty") << "" << int(QValidator::Intermediate);
        QTest::newRow("letters") << "1a" << int(QValidator::Invalid);
        QTest::newRow("decimal") << "2.5" << int(QValidator::Invalid);
    }
    void integerValidation()
    {
        OpenSpinBox box;
        QFETCH(QString, text);
        // validate() takes text and position by reference, so both have to be variables.
        int pos = 0;
        QFETCH(int, state);
        QCOMPARE(int(box.validate(text, pos)), state);
    }

    void doubleBoxPullsBack_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        QTest::newRow("above") << "12.5" << 9.0;
        QTest::newRow("below") << "0.5" << 1.0;
        // A value already inside the range must come through unchanged.
        QTest::newRow("inside") << "4.25" << 4.25;
    }
    void doubleBoxPullsBack()
    {
        CDoubleSpinBox box;
        box.setRange(1.0, 9.0);
        QSignalSpy texts(&box, &CDoubleSpinBox::textChanged);
        QFETCH(QString, text);
        // Qt's own validation refuses to type 12.5 here; a host can still set it.
        box.findChild<QLineEdit *>()->setText(text);
        QTest::keyClick(&box, Qt::Key_Enter);
        QFETCH(double, value);
        QCOMPARE(box.value(), value);
        QCOMPARE(texts.last().at(0).toString(), box.text());
    }

    void doubleBoxButtons()
    {
        Shown<CDoubleSpinBox> s;
        QVERIFY(s.wait());
        s.box.setRange(1.0, 9.0);
        s.box.setSingleStep(0.5);
        // One step of 0.5 from 8.5 lands exactly on the limit 9.0, where the up button must go
        // grey.
        s.box.setValue(8.5);
        QTest::mouseClick(s.box.upButton(), Qt::LeftButton);
        QCOMPARE(s.box.value(), 9.0);
        QVERIFY(!s.box.upButton()->isEnabled());
    }

    // The decimal-input box
    void roundsDecimals_data()
    {
        QTest::addColumn<int>("minimum");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("value");
        // Halves go upwards, also below zero: 2.5 gives 3 and -2.5 gives -2, as floor(x + 0.5)
        // does. Rounding away from zero would give -3.
        QTest::newRow("half up") << 0 << "2.5" << 3;
        QTest::newRow("below half") << 0 << "2.25" << 2;
        QTest::newRow("negative half") << -10 << "-2.5" << -2;
        // The same 2.5 that gives 3 with a minimum of 0 ends at 1 when the minimum is 1.
        QTest::newRow("minimum one") << 1 << "2.5" << 1;
    }
    void roundsDecimals()
    {
        CDefaltSpinBox box;
        QFETCH(int, minimum);
        box.setRange(minimum, 10);
        // No row expects 5, so a box that ignored the typed text would fail in each of them.
        box.setValue(5);
        QFETCH(QString, text);
        typeText(&box, text);
        QTest::keyClick(&box, Qt::Key_Return);
        QFETCH(int, value);
        QCOMPARE(box.value(), value);
    }

    void decimalValidationAndText()
    {
        OpenDefaltSpinBox box;
        int pos = 0;
        QString text = QStringLiteral("2.5");
        QCOMPARE(box.validate(text, pos), QValidator::Acceptable);
        text = QStringLiteral("0");
        QCOMPARE(box.validate(text, pos), QValidator::Acceptable);
        // A single zero is fine, but leading zeros are not.
        text = QStringLiteral("007");
        QCOMPARE(box.validate(text, pos), QValidator::Invalid);
        text = QStringLiteral("2.50");
        // A trailing zero must not be Acceptable; the test leaves open which of the other two
        // states it gets.
        QVERIFY(box.validate(text, pos) != QValidator::Acceptable);
        text = QStringLiteral("-");
        QCOMPARE(box.validate(text, pos), QValidator::Intermediate);

        // Converting a double beyond the range of int is undefined in C++, so such text must give
        // the nearest limit. Text that is no number gives 0.
        QCOMPARE(box.valueFromText(QStringLiteral("1e300")), std::numeric_limits<int>::max());
        QCOMPARE(box.valueFromText(QStringLiteral("-1e300")), std::numeric_limits<int>::min());
        QCOMPARE(box.valueFromText(QStringLiteral("abc")), 0);
        box.setRange(0, 100000);
        box.setValue(12345);
        // The text must carry no group separator.
        QCOMPARE(box.text(), QStringLiteral("12345"));
        // Compared as one string, so even a changed space in the style sheet fails here.
        QCOMPARE(box.styleSheet(),
                 QStringLiteral("QSpinBox::up-button{width:24; height:12;}QSpinBox::up-button:hover{width:24; "
                                "height:12;}QSpinBox::down-button{width:24; height:12;}QSpinBox::down-button:hover"
                                "{width:24; height:12;}"));
    }

    // Disabled cursor
    void disabledBoxShowsForbiddenOverTheHostsCursor()
    {
        // The host's wait cursor goes on the stack first; the box may add its own entry above it
        // and take away no more than that.
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        Shown<CSpinBox> s;
        QVERIFY(s.wait());
        CSpinBox &box = s.box;
        box.setEnabled(false);
        send(&box, QEvent::Enter);
        QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::ForbiddenCursor);
        send(&box, QEvent::Leave);
        // overrideCursor() is null on an empty stack, so this comes before the pointer is used.
        QVERIFY(QGuiApplication::overrideCursor());
        QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
        send(&box, QEvent::Enter);
        QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::ForbiddenCursor);
        // The pointer is still inside and no leave event comes, so enabling the box must itself
        // remove the forbidden cursor.
        box.setEnabled(true);
        QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
        // One restore takes off the host's cursor. If the stack is then empty, the box has left no
        // entry behind.
        QGuiApplication::restoreOverrideCursor();
        QVERIFY(!QGuiApplication::overrideCursor());
    }
};

QTEST_MAIN(TestSpinBox)
#include "tst_spinbox.moc"
