#pragma once

#include "foundation/Global.h"
#include "foundation/UiSingleton.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDebug>
#include <QtCore/QString>

#include <functional>

class QWidget;

namespace Tovalin {
class CWaitWatcher;
}
// Declared before the class: the base below would otherwise instantiate the
// template without the export attribute.
TOVALIN_DECLARE_SINGLETON(Tovalin::CWaitWatcher)

namespace Tovalin {

// Runs long work on Qt's global thread pool while the GUI thread waits in
// the nested loop of a modal busy dialog (CChaseDialog), so the window keeps
// painting and its timers keep firing.
//
// The call returns only once the work has ended, however the dialog's loop
// ended (a close request, the parent going away): until then the data the
// work touches belongs to the worker. Whatever the worker wrote is visible to
// the caller when the call returns. The work cannot be cancelled.
class TOVALIN_EXPORT CWaitWatcher : public CUiSingleton<CWaitWatcher>
{
    Q_DECLARE_TR_FUNCTIONS(CWaitWatcher)
    friend class CUiSingleton<CWaitWatcher>;

public:
    ~CWaitWatcher() override;

    // Runs (object->*member)() on a pool thread behind a busy dialog over
    // parent playing gifPath with text as its notice. Call it on the GUI
    // thread; elsewhere the member runs at once on the calling thread.
    template <typename T>
    void RunWithWaitDialog(T *object, void (T::*member)(), QWidget *parent, const QString &gifPath,
                           const QString &text)
    {
        if (!object || !member) {
            qWarning() << "CWaitWatcher::RunWithWaitDialog: null object or member function";
            return;
        }
        RunWork([object, member]() { (object->*member)(); }, parent, gifPath, text);
    }

    // The same for any callable.
    void RunWork(const std::function<void()> &work, QWidget *parent, const QString &gifPath, const QString &text);

private:
    CWaitWatcher();
};

} // namespace Tovalin
