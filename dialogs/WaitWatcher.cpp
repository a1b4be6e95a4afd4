#include "dialogs/WaitWatcher.h"

#include "dialogs/ChaseDialog.h"

#include <QtConcurrent/QtConcurrentRun>
#include <QtCore/QAtomicInt>
#include <QtCore/QEventLoop>
#include <QtCore/QFutureWatcher>
#include <QtCore/QPointer>
#include <QtCore/QThread>
#include <QtCore/QThreadPool>

#include <memory>

TOVALIN_DEFINE_SINGLETON(Tovalin::CWaitWatcher)

namespace Tovalin {

namespace {

// One run's hand-over between the GUI thread and the worker. The thread
// pool's own locking happens inside Qt, where thread checkers cannot see it,
// so atomics carry the ordering explicitly: the worker starts only once the
// GUI thread has published the run's ticket, after everything it wrote for
// the run (the task included), and the caller returns only after it has
// seen the worker's done.
struct Job
{
    std::function<void()> work;
    QAtomicInt done;
};

quint64 s_lastTicket = 0;  // GUI thread only
QAtomicInteger<quint64> s_publishedTicket;

void runOnWorker(Job *job, quint64 ticket)
{
    while (s_publishedTicket.loadAcquire() < ticket)
        QThread::yieldCurrentThread();
    job->work();
    job->done.storeRelease(1);
}

} // namespace

CWaitWatcher::CWaitWatcher() = default;

CWaitWatcher::~CWaitWatcher() = default;

void CWaitWatcher::RunWork(const std::function<void()> &work, QWidget *parent, const QString &gifPath,
                           const QString &text)
{
    if (!work) {
        qWarning() << "CWaitWatcher::RunWork: empty work";
        return;
    }
    QCoreApplication *application = QCoreApplication::instance();
    if (!application || QThread::currentThread() != application->thread()) {
        qWarning() << "CWaitWatcher::RunWork: not called on the GUI thread; running the work in place";
        work();
        return;
    }

    std::unique_ptr<Job> job(new Job);
    job->work = work;

    // On the heap and guarded: a parent that dies during the loop takes the
    // dialog with it.
    QPointer<CChaseDialog> dialog = new CChaseDialog(parent, gifPath, text, false);
    bool finished = false;
    QFutureWatcher<void> watcher;
    QObject::connect(&watcher, &QFutureWatcherBase::finished, [&finished]() { finished = true; });
    QObject::connect(&watcher, &QFutureWatcherBase::finished, dialog.data(), &CChaseDialog::OnStopChaseByAccept);

    const quint64 ticket = ++s_lastTicket;
    const QFuture<void> future = QtConcurrent::run(QThreadPool::globalInstance(), &runOnWorker, job.get(), ticket);
    s_publishedTicket.storeRelease(ticket);
    watcher.setFuture(future);

    dialog->exec();
    // The loop may end before the work does (a close request rejects the
    // dialog, or the parent takes it down): keep waiting, behind the dialog
    // while it lives, else with user input held back.
    while (!finished) {
        if (dialog) {
            dialog->exec();
            continue;
        }
        QEventLoop loop;
        QObject::connect(&watcher, &QFutureWatcherBase::finished, &loop, &QEventLoop::quit);
        if (!finished)
            loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    while (!job->done.loadAcquire())
        QThread::yieldCurrentThread();
    delete dialog.data();
}

} // namespace Tovalin
