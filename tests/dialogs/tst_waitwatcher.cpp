/*
 * Runs a controllable piece of work through CWaitWatcher and checks that the call returns only
 * after the work has ended, whatever happens to the busy dialog meanwhile. Worker::work waits on a
 * pool thread for a flag that timers on the GUI thread set, and those timers fire inside the modal
 * dialog's event loop. The remaining tests use CChaseDialog and CMovieLabel directly: how the
 * dialog ends, its progress text, close button and position, and the label's overlay.
 */
#include "dialogs/ChaseDialog.h"
#include "dialogs/MovieLabel.h"
#include "dialogs/WaitWatcher.h"
#include "foundation/Initialization.h"
#include "common/TestSupport.h"
#include "Label/Label.h"

#include "DialogTestSupport.h"

#include <QtCore/QAtomicInt>
#include <QtCore/QAtomicPointer>
#include <QtCore/QThread>
#include <QtGui/QMovie>
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QPushButton>

using namespace Tovalin;

namespace {

// Work that ends only when the test lets it, so no test depends on how long
// anything takes. Everything the two threads share is atomic.
struct Worker
{
    // Set by the work itself, so the test can tell which thread it ran on.
    QAtomicPointer<QThread> thread;
    // The gate: the work goes on waiting until the GUI thread sets this to 1.
    QAtomicInt mayFinish;
    QAtomicInt finished;
    QAtomicInt guiTicksSeen;
    // Optional. If set, it must point to a counter that outlives the work.
    QAtomicInt *guiTicks = nullptr;
    int result = 0;  // plain: the caller reads it only after the call

    void work()
    {
        thread.storeRelease(QThread::currentThread());
        QElapsedTimer clock;
        clock.start();
        // Gives up after 20 seconds, so a test whose gate is never opened fails instead of
        // hanging.
        while (!mayFinish.loadAcquire() && clock.elapsed() < 20000)
            QThread::msleep(5);
        // Copies the counter while the work is still running, which proves that the ticks happened
        // during the work and not after it.
        if (guiTicks)
            guiTicksSeen.storeRelease(guiTicks->loadAcquire());
        result = 42;
        // Stored last and with release order: a thread that reads 1 with acquire order also sees
        // the result written before it.
        finished.storeRelease(1);
    }
};

// Gives null both when nothing is modal and when the modal widget is of another kind.
CChaseDialog *modalChase()
{
    return qobject_cast<CChaseDialog *>(QApplication::activeModalWidget());
}

} // namespace

class TestWaitWatcher : public QObject
{
    Q_OBJECT
private slots:
    // Resources are loaded before any dialog is built, as the tests use an animation from the
    // bundle.
    void initTestCase()
    {
        QString styleSheet;
        QVERIFY(InitResource(Test::sampleBundlePath(), styleSheet, false));
    }
    void cleanupTestCase()
    {
        UninitResource();
    }

    // The worker runs on a pool thread while the GUI thread keeps firing its
    // timers behind the modal busy dialog; the call ends after the work.
    void runsOnThePoolWhileTheGuiTicks()
    {
        Worker worker;
        QAtomicInt ticks;
        worker.guiTicks = &ticks;
        int chaseSeen = 0;
        QTimer ticker;
        ticker.setInterval(20);
        // The timer is declared after the variables captured here, so it is destroyed before them
        // and cannot fire into dead ones.
        connect(&ticker, &QTimer::timeout, [&]() {
            if (modalChase())
                ++chaseSeen;
            // fetchAndAddRelease returns the old value, hence the + 1: the fifth tick finds 4 and
            // opens the gate. If the GUI thread were blocked, no tick would come and the work
            // would run into its time limit.
            if (ticks.fetchAndAddRelease(1) + 1 >= 5)
                worker.mayFinish.storeRelease(1);
        });
        ticker.start();

        // Does not return until the work is over. Everything above has to be set up before,
        // because only timers run on this thread in the meantime.
        CWaitWatcher::Instance().RunWithWaitDialog(&worker, &Worker::work, nullptr,
                                                   QStringLiteral(":/GuiPublic/Gif/Waiting.gif"),
                                                   QStringLiteral("Processing..."));
        QCOMPARE(worker.finished.loadAcquire(), 1);
        QCOMPARE(worker.result, 42);
        QThread *workerThread = worker.thread.loadAcquire();
        QVERIFY(workerThread);
        QVERIFY(workerThread != QThread::currentThread());
        QVERIFY(workerThread != qApp->thread());
        QVERIFY(worker.guiTicksSeen.loadAcquire() >= 5);
        QVERIFY(chaseSeen >= 1);
        QVERIFY(!modalChase());
    }

    // Work that is over before the loop starts still shows the dialog,
    // which closes at its first tick.
    void instantWorkClosesAtTheFirstTick()
    {
        Worker worker;
        worker.mayFinish.storeRelease(1);
        QString notice;
        // Queued now but run inside the dialog's event loop, the one moment at which the notice
        // can be read from it.
        QTimer::singleShot(0, [&]() {
            if (CChaseDialog *chase = modalChase())
                notice = chase->GetNotice();
        });
        QElapsedTimer clock;
        clock.start();
        CWaitWatcher::Instance().RunWithWaitDialog(&worker, &Worker::work, nullptr, QString(),
                                                   QStringLiteral("Processing..."));
        QCOMPARE(notice, QStringLiteral("Processing..."));
        QCOMPARE(worker.finished.loadAcquire(), 1);
        // The dialog looks for the end of the work at its poll ticks, so even finished work takes
        // one interval. The 50 ms allow for a timer that fires a little early.
        QVERIFY(clock.elapsed() >= CChaseDialog::PollInterval - 50);
    }

    // A close request ends the dialog's loop while the work goes on: the
    // call must keep waiting for the work.
    void closeRequestsDoNotEndTheWait()
    {
        Worker worker;
        int closes = 0;
        QTimer closer;
        closer.setInterval(30);
        connect(&closer, &QTimer::timeout, [&]() {
            CChaseDialog *chase = modalChase();
            // Does nothing while no busy dialog is up or once the gate is open.
            if (!chase || worker.mayFinish.loadAcquire())
                return;
            // Two ticks each close the dialog, and the next one opens the gate. Every step needs
            // modalChase() to find a dialog, so one must be up again after each close.
            if (closes < 2) {
                chase->close();
                ++closes;
            } else {
                worker.mayFinish.storeRelease(1);
            }
        });
        closer.start();
        CWaitWatcher::Instance().RunWithWaitDialog(&worker, &Worker::work, nullptr, QString(), QString());
        QCOMPARE(closes, 2);
        QCOMPARE(worker.finished.loadAcquire(), 1);
        QCOMPARE(worker.result, 42);
    }

    // The dialog's parent dies during the loop: the dialog goes with it, the
    // call still waits for the work and frees nothing twice.
    void parentDeathDuringTheWait()
    {
        Worker worker;
        // On the heap, because it is deleted in the middle of the wait.
        auto *parent = new QWidget;
        parent->resize(300, 200);
        parent->show();
        QVERIFY(QTest::qWaitForWindowExposed(parent));
        QPointer<QWidget> guard = parent;
        bool killed = false;
        QTimer killer;
        killer.setInterval(30);
        connect(&killer, &QTimer::timeout, [&]() {
            // Works in two steps: one tick deletes the parent and its dialog, a later tick opens
            // the gate. In between the call has to wait without a dialog and still let timers
            // fire.
            if (!killed && modalChase()) {
                QCOMPARE(modalChase()->parentWidget(), parent);
                delete parent;
                killed = true;
            } else if (killed) {
                worker.mayFinish.storeRelease(1);
            }
        });
        killer.start();
        CWaitWatcher::Instance().RunWithWaitDialog(&worker, &Worker::work, parent, QString(), QString());
        QVERIFY(killed);
        QVERIFY(guard.isNull());
        QCOMPARE(worker.finished.loadAcquire(), 1);
    }

    void nullWorkIsRefused()
    {
        Test::WarningCollector warnings;
        Worker *none = nullptr;
        // The call must return with a warning and without opening a dialog, as there is no object
        // to run the work on.
        CWaitWatcher::Instance().RunWithWaitDialog(none, &Worker::work, nullptr, QString(), QString());
        QVERIFY(warnings.contains(QStringLiteral("CWaitWatcher::RunWithWaitDialog:")));
        QVERIFY(!modalChase());
    }

    void laterRequestWins_data()
    {
        QTest::addColumn<QList<int>>("requests");  // 1 accept, 0 reject
        QTest::addColumn<int>("result");
        QTest::newRow("reject then accept") << QList<int>{0, 1} << int(QDialog::Accepted);
        QTest::newRow("accept then reject") << QList<int>{1, 0} << int(QDialog::Rejected);
        QTest::newRow("accept") << QList<int>{1} << int(QDialog::Accepted);
    }
    void laterRequestWins()
    {
        QFETCH(QList<int>, requests);
        QFETCH(int, result);
        CChaseDialog dialog;
        // The requests are made before exec(), so they have to be remembered. With {0, 1} the
        // accept replaces the reject, and exec() returns Accepted.
        for (int request : requests) {
            if (request)
                dialog.OnStopChaseByAccept();
            else
                dialog.OnStopChaseByReject();
        }
        // Requested before exec: acted on at the first tick inside it.
        QCOMPARE(dialog.exec(), result);
    }

    void immediateStop()
    {
        CChaseDialog dialog;
        // Fires as soon as exec() runs its event loop. Unlike the stop requests above, this must
        // end the dialog without waiting for a poll tick, hence the upper limit on the time below.
        QTimer::singleShot(0, &dialog, &CChaseDialog::OnImmediatelyStopChase);
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
        QVERIFY(clock.elapsed() < CChaseDialog::PollInterval);
    }

    void escapeDoesNotEndIt()
    {
        CChaseDialog dialog;
        QSignalSpy rejected(&dialog, &QDialog::rejected);
        QVERIFY(Test::showAndActivate(dialog));
        // A plain QDialog is rejected by Escape, and Return presses its default button. The busy
        // dialog must swallow both.
        Test::clickKey(&dialog, Qt::Key_Escape);
        Test::clickKey(&dialog, Qt::Key_Return);
        QVERIFY(dialog.isVisible());
        QCOMPARE(rejected.count(), 0);
    }

    void progressText_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("text");
        // 0 and 100 both belong to the valid range. 101 and -1 lie just outside it and must leave
        // the animation in place.
        QTest::newRow("40") << 40 << QStringLiteral("40%");
        QTest::newRow("0") << 0 << QStringLiteral("0%");
        QTest::newRow("100") << 100 << QStringLiteral("100%");
        QTest::newRow("101") << 101 << QString();
        QTest::newRow("-1") << -1 << QString();
    }
    void progressText()
    {
        QFETCH(int, value);
        QFETCH(QString, text);
        CChaseDialog dialog(nullptr, QStringLiteral(":/GuiPublic/Gif/Waiting.gif"));
        auto *label = dialog.findChild<CMovieLabel *>();
        QVERIFY(label);
        QVERIFY(label->movie());
        QVERIFY(label->movie()->isValid());
        dialog.OnSetProgressValue(value);
        QCOMPARE(label->text(), text);
        // A QLabel shows either a text or a movie, and setting one removes the other. After 40 the
        // movie is gone; after 101 the text is empty and the movie is still there.
        QCOMPARE(label->movie() != nullptr, text.isEmpty());
    }

    void defaultsShowLoadingWithoutAnimation()
    {
        CChaseDialog dialog;
        QCOMPARE(dialog.GetNotice(), QStringLiteral("Loading..."));
        auto *label = dialog.findChild<CMovieLabel *>();
        QVERIFY(!label->movie() || !label->movie()->isValid());
        QCOMPARE(dialog.size(), QSize(150, 120));
        // Qt keeps the opacity in coarse steps, so 0.5 does not come back exactly.
        QVERIFY(qAbs(dialog.windowOpacity() - 0.5) < 0.01);
        QVERIFY(!dialog.BottomIsVisible());
        auto *close = dialog.findChild<QPushButton *>(QStringLiteral("m_pChaseCloseBtn"));
        QVERIFY(close);
        // The dialog is not shown yet, so isVisible() would be false for any child. isHidden()
        // tells whether the button itself was hidden.
        QVERIFY(close->isHidden());
        dialog.SetNotice(QStringLiteral("Filtering"));
        QCOMPARE(dialog.GetNotice(), QStringLiteral("Filtering"));
    }

    void closeGlyphOnlySignals()
    {
        CChaseDialog dialog(nullptr, QString(), QStringLiteral("Busy"), true);
        QSignalSpy cancel(&dialog, &CChaseDialog::SignalCancel);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto *close = dialog.findChild<QPushButton *>(QStringLiteral("m_pChaseCloseBtn"));
        QVERIFY(close->isVisible());
        // The button is 24 pixels square and sits 5 pixels from the top and right edges of the 150
        // pixel wide dialog, so its left edge is at 121.
        QCOMPARE(close->geometry(), QRect(150 - 24 - 5, 5, 24, 24));
        QCOMPARE(close->toolTip(), QStringLiteral("Close"));
        QTest::mouseClick(close, Qt::LeftButton);
        // The click only announces the wish to cancel. Ending the dialog is left to whoever
        // receives the signal.
        QCOMPARE(cancel.count(), 1);
        QVERIFY(dialog.isVisible());
    }

    void followsItsParent_data()
    {
        QTest::addColumn<bool>("adjust");
        QTest::newRow("adjusting") << true;
        QTest::newRow("staying") << false;
    }
    void followsItsParent()
    {
        QFETCH(bool, adjust);
        QWidget parent;
        parent.setGeometry(100, 100, 400, 300);
        parent.show();
        QVERIFY(QTest::qWaitForWindowExposed(&parent));
        // Owned by the parent, which lives on the stack and deletes the dialog at the end of the
        // test.
        auto *dialog = new CChaseDialog(&parent);
        // Switched on first in both rows, so the "staying" row also shows that following can be
        // switched off again.
        dialog->SetAlwaysAdjustPosition(true);
        dialog->SetAlwaysAdjustPosition(adjust);
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        const QPoint before = dialog->pos();
        // The distance between the two centres is what must survive a move and a change of size.
        const QPoint offset = dialog->geometry().center() - parent.geometry().center();
        parent.move(300, 250);
        parent.resize(500, 260);
        // Lets pending move and resize events arrive, so in the "staying" row the dialog has had
        // its chance to follow.
        QCoreApplication::processEvents();
        if (adjust)
            QTRY_COMPARE(dialog->geometry().center() - parent.geometry().center(), offset);
        else
            QCOMPARE(dialog->pos(), before);
    }

    void movieLabelDrawsItsOverlay()
    {
        CMovieLabel label;
        label.resize(60, 30);
        label.setStyleSheet(QStringLiteral("background: #ffffff; color: #000000;"));
        // Taken before the overlay is set. Size and colours stay the same, so a difference in the
        // second picture can only come from the overlay.
        const QImage plain = label.grab().toImage();
        label.SetOverlayText(QStringLiteral("42%"));
        QCOMPARE(label.GetOverlayText(), QStringLiteral("42%"));
        QVERIFY(label.grab().toImage() != plain);
    }
};

QTEST_MAIN(TestWaitWatcher)
#include "tst_waitwatcher.moc"
