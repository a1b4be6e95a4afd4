/*
 * Checks CNotificationDlg, a window that stacks notes, shows a pager from the second note on, and
 * can close itself after a time-out. Notes go in through addNoteWidget(), which also moves the
 * pager to the newest one and restarts the timer when automatic closing is on. The cursor is part
 * of the test state, because a pointer over the window holds off the closing; each test therefore
 * starts with it moved away. Timer, bottom bar and stack are found as child objects, so the tests
 * depend on their types and names.
 */
#include "dialogs/NotificationDlg.h"
#include "Button/PushButton.h"
#include "common/TestSupport.h"
#include "navigation/SimplePagingCtrl.h"
#include "widgets/ShadowWidget.h"

#include <QtGui/QCursor>
#include <QtTest/QtTest>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QStackedWidget>

using namespace Tovalin;

namespace {

// Created without a parent. The minimum size gives the window a real area for the cursor to rest
// on.
QFrame *note(const QString &name)
{
    auto *frame = new QFrame;
    frame->setObjectName(name);
    frame->setMinimumSize(200, 80);
    return frame;
}

// Searches by type alone, so a second QTimer inside the dialog would make the result ambiguous.
QTimer *closeTimer(CNotificationDlg &dialog)
{
    return dialog.findChild<QTimer *>();
}

QWidget *bottomBar(CNotificationDlg &dialog)
{
    return dialog.findChild<QWidget *>(QStringLiteral("bottomWidget"));
}

// Placed near the top left, far from where init() leaves the cursor, so that showing the window
// does not count as hovering.
bool showWindow(CNotificationDlg &dialog)
{
    dialog.move(100, 100);
    dialog.show();
    return QTest::qWaitForWindowExposed(&dialog);
}

} // namespace

class TestNotification : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(QResource::registerResource(Test::sampleBundlePath()));
    }

    // QtTest calls this before every test function, which also undoes the cursor move of a hover
    // test that failed halfway.
    void init()
    {
        QCursor::setPos(5000, 5000);
    }

    void secondNoteShowsPager()
    {
        CNotificationDlg dialog;
        QFrame *first = note(QStringLiteral("first"));
        dialog.addNoteWidget(first);
        QVERIFY(bottomBar(dialog)->isHidden());
        QCOMPARE(dialog.pagingCtrl()->pageCount(), 1);
        QCOMPARE(dialog.currentNote(), first);

        QFrame *second = note(QStringLiteral("second"));
        dialog.addNoteWidget(second);
        QVERIFY(!bottomBar(dialog)->isHidden());
        QCOMPARE(dialog.pagingCtrl()->pageCount(), 2);
        // A new note becomes the current one, so the zero-based page goes to 1 with two notes.
        QCOMPARE(dialog.pagingCtrl()->currentPage(), 1);
        QCOMPARE(dialog.currentNote(), second);
        QCOMPARE(dialog.pagingCtrl()->parentWidget(), bottomBar(dialog));
        QCOMPARE(bottomBar(dialog)->maximumHeight(), 28);

        // Control runs the other way here: changing the page must bring the matching note to the
        // front.
        dialog.pagingCtrl()->setCurrrentPage(0);
        QCOMPARE(dialog.currentNote(), first);
    }

    void nullNoteIsIgnored()
    {
        CNotificationDlg dialog;
        dialog.addNoteWidget(nullptr);
        QCOMPARE(dialog.noteCount(), 0);
        QCOMPARE(dialog.pagingCtrl()->pageCount(), 0);
    }

    void staysOpenWithoutAutoDisappear()
    {
        CNotificationDlg dialog;
        dialog.setTimeOut(20);
        dialog.addNoteWidget(note(QStringLiteral("n")));
        QVERIFY(showWindow(dialog));
        QVERIFY(!closeTimer(dialog)->isActive());
        // Waits four times the time-out, long enough for a wrongly started timer to close the
        // window.
        QTest::qWait(80);
        QVERIFY(dialog.isVisible());
    }

    void closesAfterTimeOutUnlessHovered()
    {
        CNotificationDlg dialog;
        dialog.setAutoDisapear(true);
        dialog.setTimeOut(60);
        dialog.addNoteWidget(note(QStringLiteral("n")));
        QSignalSpy closed(&dialog, &CNotificationDlg::notificationDlgClose);
        QVERIFY(showWindow(dialog));
        QCOMPARE(closeTimer(dialog)->interval(), 60);
        QCursor::setPos(dialog.mapToGlobal(QPoint(10, 10)));
        // Over four time-outs of 60 ms pass with the cursor inside; the window must neither close
        // nor send its signal.
        QTest::qWait(250);
        QVERIFY(dialog.isVisible());
        QCOMPARE(closed.count(), 0);
        QCursor::setPos(5000, 5000);
        QTRY_VERIFY(!dialog.isVisible());
        QCOMPARE(closed.count(), 1);
        // More than two further time-outs pass, to show that the timer does not fire the signal
        // again after closing.
        QTest::qWait(150);
        QCOMPARE(closed.count(), 1);

        // Notes stay for the next show.
        QVERIFY(showWindow(dialog));
        QCOMPARE(dialog.noteCount(), 1);
    }

    void hiddenWindowIgnoresTimeOut()
    {
        CNotificationDlg neverShown;
        neverShown.setAutoDisapear(true);
        neverShown.setTimeOut(20);
        neverShown.addNoteWidget(note(QStringLiteral("n")));
        // The timer starts with the note even though the window was never shown; when it runs out,
        // no close signal may follow.
        QVERIFY(closeTimer(neverShown)->isActive());
        QSignalSpy closed(&neverShown, &CNotificationDlg::notificationDlgClose);
        QTRY_VERIFY(!closeTimer(neverShown)->isActive());
        QCOMPARE(closed.count(), 0);
    }

    void deleteButtonClosesOnce()
    {
        CNotificationDlg dialog;
        dialog.setAutoDisapear(true);
        // At 100 seconds the timer cannot run out during the test, so only the click can close the
        // window.
        dialog.setTimeOut(100000);
        dialog.addNoteWidget(note(QStringLiteral("n")));
        QSignalSpy closed(&dialog, &CNotificationDlg::notificationDlgClose);
        QVERIFY(showWindow(dialog));
        QTest::mouseClick(dialog.findChild<CPushButton *>(QStringLiteral("deleteBtn")), Qt::LeftButton);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(closed.count(), 1);
        QVERIFY(!closeTimer(dialog)->isActive());
    }

    void newNoteRestartsTimeOut()
    {
        CNotificationDlg dialog;
        dialog.setAutoDisapear(true);
        dialog.setTimeOut(5000);
        QVERIFY(showWindow(dialog));
        // Stopped by hand, so the timer can be active afterwards only if adding the note started
        // it.
        closeTimer(dialog)->stop();
        dialog.addNoteWidget(note(QStringLiteral("n")));
        QVERIFY(closeTimer(dialog)->isActive());
    }

    void bottomMarginRebuildsLayout()
    {
        CNotificationDlg dialog;
        QFrame *first = note(QStringLiteral("first"));
        QFrame *second = note(QStringLiteral("second"));
        dialog.addNoteWidget(first);
        dialog.addNoteWidget(second);
        // Set after the notes were added, so the layout is rebuilt around existing widgets; notes,
        // current page and pager must all survive it.
        dialog.setNoteBottomMargin(30);
        QCOMPARE(dialog.noteCount(), 2);
        QCOMPARE(dialog.currentNote(), second);
        auto *stack = dialog.findChild<QStackedWidget *>(QStringLiteral("stackWidget"));
        QVERIFY(stack->parentWidget() == &dialog);
        QLayout *outer = dialog.layout();
        QCOMPARE(outer->count(), 3);
        // Item 1 of the outer layout holds the notes. The new margin of 30 applies to its bottom
        // only, and the sides keep 20.
        QCOMPARE(outer->itemAt(1)->layout()->contentsMargins(), QMargins(20, 0, 20, 30));
        QCOMPARE(outer->itemAt(2)->widget(), bottomBar(dialog));
        QCOMPARE(bottomBar(dialog)->layout()->indexOf(dialog.pagingCtrl()), 0);
        QVERIFY(showWindow(dialog));
        QVERIFY(dialog.pagingCtrl()->isVisible());
    }

    void shadowFollowsAndCanBeRemoved()
    {
        CNotificationDlg dialog;
        dialog.addNoteWidget(note(QStringLiteral("n")));
        QVERIFY(dialog.shadowWidget());
        QVERIFY(showWindow(dialog));
        // Retries, as the shadow may appear slightly later than the window it follows.
        QTRY_VERIFY(dialog.shadowWidget()->isVisible());
        dialog.setShadowIsShow(0);
        QVERIFY(!dialog.shadowIsShow());
        QVERIFY(!dialog.shadowWidget()->isVisible());
        dialog.removeShadow();
        QVERIFY(!dialog.shadowWidget());
        // With the shadow widget gone, the call must still work and record the setting.
        dialog.setShadowIsShow(1);
        QVERIFY(dialog.shadowIsShow());
    }
};

QTEST_MAIN(TestNotification)
#include "tst_notification.moc"
