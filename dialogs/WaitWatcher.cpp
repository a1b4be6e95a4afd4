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
// pool's own locking happens inside Qt, so the atomics here carry the
// ordering explicitly: the caller's writes before the call reach the worker,
// and the worker's writes reach the caller before the call returns.
struct Job
{
    std::function<void()> work;
    QAtomicInt started;
    QAtomicInt done;
};

void runOnWorker(Job *job)
{
    while (!job->started.loadAcquire())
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

    Job *raw = job.get();
    job->started.storeRelease(1);
    watcher.setFuture(QtConcurrent::run(QThreadPool::globalInstance(), [raw]() { runOnWorker(raw); }));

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
