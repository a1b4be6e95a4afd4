#include "foundation/TemporaryDataManager.h"

#include <QtCore/QAtomicInt>
#include <QtCore/QCoreApplication>
#include <QtCore/QSettings>

TOVALIN_DEFINE_SINGLETON(Tovalin::CTemporaryDataManager)

namespace Tovalin {

namespace {

const char kOrganizationName[] = "_Vorn_TemporaryData_";

// Whether the wipe at application exit is still to come.
QAtomicInt s_wipePending;

void wipeStore()
{
    QSettings(QLatin1String(kOrganizationName), QString()).clear();
}

void wipeAtApplicationExit()
{
    s_wipePending.storeRelease(0);
    wipeStore();
}

// QSettings cannot be used once Qt's own globals are gone, which happens
// before the library's statics die at process exit. So the end-of-run wipe
// runs when the application object is destroyed.
void scheduleWipeAtApplicationExit()
{
    if (s_wipePending.testAndSetOrdered(0, 1))
        qAddPostRoutine(wipeAtApplicationExit);
}

} // namespace

CTemporaryDataManager::CTemporaryDataManager()
    : m_organizationName(QLatin1String(kOrganizationName))
{
    Clear();
    scheduleWipeAtApplicationExit();
}

CTemporaryDataManager::~CTemporaryDataManager()
{
    if (!s_wipePending.testAndSetOrdered(1, 0))
        return;
    // Unloaded while the process goes on: the routine must not outlive the library.
    qRemovePostRoutine(wipeAtApplicationExit);
    if (QCoreApplication::instance())
        Clear();
}

void CTemporaryDataManager::SetValue(const QString &key, const QVariant &value)
{
    QSettings(m_organizationName, QString()).setValue(key, value);
    // A later application object must wipe what this one could not.
    scheduleWipeAtApplicationExit();
}

QVariant CTemporaryDataManager::GetValue(const QString &key, const QVariant &defaultValue) const
{
    return QSettings(m_organizationName, QString()).value(key, defaultValue);
}

void CTemporaryDataManager::RemoveKey(const QString &key)
{
    QSettings(m_organizationName, QString()).remove(key);
}

void CTemporaryDataManager::Clear()
{
    QSettings(m_organizationName, QString()).clear();
}

} // namespace Tovalin
