/*
 * Checks the toast CNomalMessage: its size follows the message between fixed bounds, its text and
 * state setters restart the time-out, and it closes by itself unless the mouse rests on it. The
 * timer and labels are reached as child objects, and closing is observed through the
 * nomalMessageClose signal. Because the real cursor position affects closing, the cursor is moved
 * away before each test. The shadow test changes a process-wide property, which it puts back at
 * its end.
 */
#include "dialogs/NomalMessage.h"
#include "Button/PushButton.h"
#include "common/TestSupport.h"
#include "foundation/Initialization.h"
#include "foundation/ShadowProperty.h"
#include "foundation/StyleProperty.h"
#include "widgets/ShadowWidget.h"

#include <QtTest/QtTest>
#include <QtGui/QCursor>
#include <QtWidgets/QLabel>

using namespace Tovalin;

namespace {

// Searches by type alone, so it returns the first QTimer found below the toast. Another timer
// added there could be returned instead.
QTimer *closeTimer(CNomalMessage &toast)
{
    return toast.findChild<QTimer *>();
}

QLabel *message(CNomalMessage &toast)
{
    return toast.findChild<QLabel *>(QStringLiteral("msgText"));
}

// words(3) gives "camera0 camera1 camera2". The spaces are where the label can wrap the text.
QString words(int count)
{
    QStringList list;
    for (int i = 0; i < count; ++i)
        list << QStringLiteral("camera%1").arg(i);
    return list.join(QLatin1Char(' '));
}

void parkCursorFarAway()
{
    QCursor::setPos(5000, 5000);
}

} // namespace

class TestToast : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QString sheet;
        QVERIFY(InitResource(Test::sampleBundlePath(), sheet, false));
    }

    // Runs before each test and each data row. A cursor left on the spot where a toast appears
    // would keep that toast open.
    void init()
    {
        parkCursorFarAway();
    }

    void sizeFollowsMessage_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("wraps");
        // 320 is the smallest width, taken by any shorter message. 600 is the largest, and from
        // there on the text wraps.
        QTest::newRow("short") << QStringLiteral("Saved") << 320 << false;
        QTest::newRow("wide") << words(60) << 600 << true;
    }

    void sizeFollowsMessage()
    {
        QFETCH(QString, text);
        QFETCH(int, width);
        QFETCH(bool, wraps);
        CNomalMessage toast;
        toast.setMsgText(text);
        QCOMPARE(toast.width(), width);
        QCOMPARE(message(toast)->wordWrap(), wraps);
        // The label leaves 24 pixels of the toast's height free. With at least 24 pixels for the
        // text, the toast is never lower than 48.
        QCOMPARE(message(toast)->height(), toast.height() - 24);
        QVERIFY(toast.height() >= 24 + 24);
    }

    void naturalWidthBetweenBounds()
    {
        CNomalMessage toast;
        toast.setMsgText(words(6));
        // Measured with the label's own font, because the width of the text differs between
        // machines. The icon and a fixed 36 pixels are added to it.
        const int natural = int(QFontMetricsF(message(toast)->font()).horizontalAdvance(words(6)))
            + toast.findChild<QLabel *>(QStringLiteral("stateIcon"))->width() + 36;
        // With an unusual font the text could hit one of the bounds, and the comparison below
        // would then say nothing about the natural width.
        QVERIFY2(natural > 320 && natural < 600, "the text must fall between the bounds");
        QCOMPARE(toast.width(), natural);
    }

    void veryLongMessageStopsAt250()
    {
        CNomalMessage toast;
        toast.setMsgText(words(800));
        QCOMPARE(toast.width(), 600);
        // The height stops growing at 250, whatever the length of the text.
        QCOMPARE(toast.height(), 250);
    }

    void closeButtonTakesItsWidth()
    {
        CNomalMessage toast;
        toast.setMsgText(words(6));
        // Six words lie between the two width bounds, so the button's width shows up in full,
        // neither absorbed by the minimum nor cut off by the maximum.
        const int without = toast.width();
        toast.setCloseEable(true);
        auto *close = toast.findChild<CPushButton *>(QStringLiteral("closeBtn"));
        QCOMPARE(toast.width(), without + close->width());
    }

    void textAndStateRestartTimeOut()
    {
        CNomalMessage toast;
        toast.setTimeOut(10000);
        QTimer *timer = closeTimer(toast);
        QVERIFY(timer->isActive());
        // Stopped by hand before each setter, so a running timer afterwards can only have been
        // started by that setter.
        timer->stop();
        toast.setMsgText(QStringLiteral("Saved"));
        QVERIFY(timer->isActive());
        QCOMPARE(timer->interval(), 10000);
        timer->stop();
        toast.setState(CNomalMessage::Error);
        QVERIFY(timer->isActive());
        timer->stop();
        // A value outside the four states listed in stateIcons_data must restart the time-out as
        // well.
        toast.setState(CNomalMessage::AlertState(12));
        QVERIFY(timer->isActive());
    }

    void stateIcons_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("file");
        QTest::newRow("success") << 0 << QStringLiteral("common_feedback_succ_md.svg");
        QTest::newRow("error") << 1 << QStringLiteral("common_feedback_err_md.svg");
        QTest::newRow("warning") << 2 << QStringLiteral("common_feedback_warn_md.svg");
        QTest::newRow("info") << 3 << QStringLiteral("common_feedback_inf_md.svg");
    }

    void stateIcons()
    {
        QFETCH(int, state);
        QFETCH(QString, file);
        CNomalMessage toast;
        toast.setState(CNomalMessage::AlertState(state));
        QVERIFY(toast.findChild<QLabel *>(QStringLiteral("stateIcon"))->styleSheet().contains(file));
        // A style sheet may name an icon that does not exist without any error, so the resource
        // itself is checked too.
        QVERIFY(QFile::exists(QStringLiteral(":/GuiPublic/Common/") + file));
    }

    void hoverKeepsToastUntilMouseLeaves()
    {
        CNomalMessage toast;
        // With 60 ms the time-out runs out about five times during the wait of 300 ms below.
        toast.setTimeOut(60);
        toast.setMsgText(QStringLiteral("Saved"));
        QSignalSpy closed(&toast, &CNomalMessage::nomalMessageClose);
        toast.move(100, 100);
        toast.show();
        QVERIFY(QTest::qWaitForWindowExposed(&toast));
        QCursor::setPos(toast.mapToGlobal(QPoint(20, 20)));
        // Several time-outs pass while the mouse rests on the toast.
        QTest::qWait(300);
        QVERIFY(toast.isVisible());
        QCOMPARE(closed.count(), 0);
        // The timer must keep running while the toast is held open, otherwise nothing would close
        // it once the mouse has left.
        QVERIFY(closeTimer(toast)->isActive());
        parkCursorFarAway();
        QTRY_VERIFY(!toast.isVisible());
        QCOMPARE(closed.count(), 1);
    }

    void closeButtonHidesAndSignals()
    {
        CNomalMessage toast;
        // 100 seconds is far longer than the test runs, so the close can only come from the
        // button.
        toast.setTimeOut(100000);
        toast.setCloseEable(true);
        QSignalSpy closed(&toast, &CNomalMessage::nomalMessageClose);
        toast.show();
        QVERIFY(QTest::qWaitForWindowExposed(&toast));
        QTest::mouseClick(toast.findChild<CPushButton *>(QStringLiteral("closeBtn")), Qt::LeftButton);
        QVERIFY(!toast.isVisible());
        QCOMPARE(closed.count(), 1);
        // A timer still running here could send the close signal a second time.
        QVERIFY(!closeTimer(toast)->isActive());
    }

    void hiddenToastIgnoresTimeOut()
    {
        // Covers two ways of being hidden: a toast that was never shown, and one that was shown
        // and then hidden.
        CNomalMessage neverShown;
        neverShown.setTimeOut(20);
        neverShown.setMsgText(QStringLiteral("Saved"));
        QSignalSpy neverShownClosed(&neverShown, &CNomalMessage::nomalMessageClose);

        CNomalMessage hidden;
        hidden.setTimeOut(20);
        hidden.show();
        QVERIFY(QTest::qWaitForWindowExposed(&hidden));
        hidden.hide();
        // Setting the text starts the timer again although the toast is already hidden.
        hidden.setMsgText(QStringLiteral("Saved"));
        QSignalSpy hiddenClosed(&hidden, &CNomalMessage::nomalMessageClose);

        // Waits until both timers have run out, so the counts below are taken after the time-outs
        // and not before them.
        QTRY_VERIFY(!closeTimer(neverShown)->isActive() && !closeTimer(hidden)->isActive());
        QCOMPARE(neverShownClosed.count(), 0);
        QCOMPARE(hiddenClosed.count(), 0);
    }

    void paintsRoundedPanel()
    {
        CNomalMessage toast;
        toast.setMsgText(QStringLiteral("Saved"));
        // grab() paints the toast without showing it.
        const QImage image = toast.grab().toImage();
        const QColor panel = CStyleProperty::Instance().m_popPanelColor;
        QVERIFY(panel.isValid());
        // Four pixels from the right edge at half height lies beyond the text and inside the
        // panel, so the plain panel colour is expected.
        QCOMPARE(image.pixelColor(toast.width() - 4, toast.height() / 2).rgb(), panel.rgb());
        // The corner lies outside the rounded panel.
        QCOMPARE(image.pixelColor(0, 0).alpha(), 0);
    }

    void shadowFollowsToast()
    {
        CShadowProperty &property = CShadowProperty::Instance();
        const int saved = property.m_shadowIsShow;
        // The property is read when a toast is constructed, so it must be set first. With 1 the
        // toast gets a shadow widget, with 0 it gets none.
        property.m_shadowIsShow = 1;
        {
            CNomalMessage toast;
            QVERIFY(toast.shadowWidget());
            toast.show();
            QVERIFY(QTest::qWaitForWindowExposed(&toast));
            QVERIFY(toast.shadowWidget()->isVisible());
            // Switching the shadow off hides it while the toast itself stays on screen.
            toast.setShadowIsShow(0);
            QVERIFY(!toast.shadowWidget()->isVisible());
            QVERIFY(!toast.shadowIsShow());
            toast.hide();
            QVERIFY(!toast.shadowWidget()->isVisible());
        }
        property.m_shadowIsShow = 0;
        {
            CNomalMessage toast;
            QVERIFY(!toast.shadowWidget());
            // There is no shadow widget in this toast. The calls must still work, and the flag
            // must be remembered.
            toast.setShadowIsShow(1);
            toast.setRaiseTimer(10, 100);
            toast.show();
            QVERIFY(QTest::qWaitForWindowExposed(&toast));
            QVERIFY(toast.shadowIsShow());
        }
        // The property belongs to the whole process, so later tests see whatever is left in it.
        property.m_shadowIsShow = saved;
    }
};

QTEST_MAIN(TestToast)
#include "tst_toast.moc"
