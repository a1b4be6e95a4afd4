#pragma once

#include "foundation/Global.h"
#include "foundation/UiSingleton.h"

#include <QtCore/QString>
#include <QtCore/QVariant>

namespace Tovalin {
class CTemporaryDataManager;
}

// Declared before the class: once the class has instantiated its base, the
// export attribute of the declaration would be ignored.
TOVALIN_DECLARE_SINGLETON(Tovalin::CTemporaryDataManager)

namespace Tovalin {

// Process-wide values by key, kept in the user's settings store under an
// organisation name of their own. The store is wiped when the manager is
// first used and again at the end of the run (when the application object
// is destroyed, or when the library is unloaded before that), so values live
// for one run and leftovers of a crashed run disappear at the next start. Keys follow
// QSettings rules ("/" separates groups). Every call opens its own QSettings.
class TOVALIN_EXPORT CTemporaryDataManager : public CUiSingleton<CTemporaryDataManager>
{
    friend class CUiSingleton<CTemporaryDataManager>;

public:
    // A copy would wipe every value when it goes.
    CTemporaryDataManager(const CTemporaryDataManager &) = delete;
    CTemporaryDataManager &operator=(const CTemporaryDataManager &) = delete;
    ~CTemporaryDataManager() override;

    void SetValue(const QString &key, const QVariant &value);
    QVariant GetValue(const QString &key, const QVariant &defaultValue = QVariant()) const;
    // Removes the key, or the whole group of that name.
    void RemoveKey(const QString &key);

private:
    CTemporaryDataManager();
    void Clear();

    QString m_organizationName;
};

} // namespace Tovalin
