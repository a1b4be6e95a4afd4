#pragma once

#include "foundation/Global.h"

#include <QtCore/QBasicMutex>
#include <QtCore/QCoreApplication>
#include <QtCore/QMutexLocker>
#include <QtCore/QObject>
#include <QtCore/QAtomicPointer>

#include <type_traits>

namespace Tovalin {

// Base of every process-wide object of the library, instantiated over the
// derived class: `class CFoo : public CUiSingleton<CFoo>`.
//
// Instance() creates the object on first use. The pointer is published with
// release/acquire ordering, so the lock-free fast path is race-free. QObject
// singletons (property widgets, watchers) are destroyed from a post routine
// of the application object, before QApplication itself goes; the others
// live until the library is unloaded.
//
// Each singleton class states TOVALIN_DECLARE_SINGLETON(Tovalin::CFoo) after
// a forward declaration and before its definition (deriving from the base
// instantiates it, after which the export attribute would be ignored), and
// TOVALIN_DEFINE_SINGLETON(Tovalin::CFoo) in its source file, so the one
// instance lives in the library and a host binary never gets a copy of its own.
template <typename T>
class CUiSingleton
{
public:
    CUiSingleton(const CUiSingleton &) {}
    CUiSingleton &operator=(const CUiSingleton &) { return *this; }

    static T &Instance();

protected:
    CUiSingleton() {}
    virtual ~CUiSingleton() {}

private:
    struct Holder
    {
        QBasicAtomicPointer<T> pointer = Q_BASIC_ATOMIC_INITIALIZER(nullptr);
        QBasicMutex mutex;
        ~Holder();
    };
    static Holder &holder();
    static void destroyBeforeApplication();
};

template <typename T>
typename CUiSingleton<T>::Holder &CUiSingleton<T>::holder()
{
    static Holder s_holder;
    return s_holder;
}

template <typename T>
CUiSingleton<T>::Holder::~Holder()
{
    // A QObject singleton still alive here was made without an application
    // object or outlived it; deleting it now would touch a dead Qt. It stays
    // reachable through the pointer and goes with the process.
    if (std::is_base_of<QObject, T>::value && !QCoreApplication::instance())
        return;
    delete pointer.fetchAndStoreOrdered(nullptr);
}

template <typename T>
void CUiSingleton<T>::destroyBeforeApplication()
{
    delete holder().pointer.fetchAndStoreOrdered(nullptr);
}

template <typename T>
T &CUiSingleton<T>::Instance()
{
    Holder &h = holder();
    if (T *object = h.pointer.loadAcquire())
        return *object;

    QMutexLocker locker(&h.mutex);
    T *object = h.pointer.loadAcquire();
    if (!object) {
        object = new T();
        h.pointer.storeRelease(object);
        if (std::is_base_of<QObject, T>::value && QCoreApplication::instance())
            qAddPostRoutine(&CUiSingleton<T>::destroyBeforeApplication);
    }
    return *object;
}

} // namespace Tovalin

#define TOVALIN_DECLARE_SINGLETON(Class) \
    extern template class TOVALIN_EXPORT Tovalin::CUiSingleton<Class>;

#define TOVALIN_DEFINE_SINGLETON(Class) \
    template class Tovalin::CUiSingleton<Class>;
