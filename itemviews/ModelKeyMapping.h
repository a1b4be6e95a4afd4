#pragma once

#include "foundation/Global.h"

#include <QtCore/QVector>

class QAbstractItemModel;
class QModelIndex;
class QVariant;

namespace Tovalin {

// Redirects a read of (column, role) to another (column, role) of the same
// row. Models mix it in and consult it in data(); the host adds the entries.
// Column -1 in an entry matches any column; an exact entry wins over any
// wildcard, the first exact entry added wins, and among wildcards for one
// role the last one added wins.
class TOVALIN_EXPORT CModelKeyMapping
{
public:
    CModelKeyMapping() = default;
    CModelKeyMapping(const CModelKeyMapping &other) = default;
    CModelKeyMapping(CModelKeyMapping &&other) noexcept;
    CModelKeyMapping &operator=(const CModelKeyMapping &other) = default;
    CModelKeyMapping &operator=(CModelKeyMapping &&other) noexcept;
    ~CModelKeyMapping() = default;

    void AddMapping(int column, int role, int mappedColumn, int mappedRole);
    // Leaves the outputs untouched when nothing matches.
    bool GetMapping(int column, int role, int &mappedColumn, int &mappedRole) const;

protected:
    // The first two steps of a mapped model's data(): the redirection of
    // (index, role), then the keyword colour of the foreground. True when
    // colour holds the answer; otherwise index and role name what to read.
    bool MapDataRequest(const QAbstractItemModel *model, QModelIndex &index, int &role, QVariant &colour) const;
    // True when MapDataRequest would leave the request as it is: no mapping
    // and no keyword colour for this role.
    bool MapsNothing(int role) const { return m_entries.isEmpty() && role != Qt::ForegroundRole; }

private:
    struct Entry
    {
        int column;
        int role;
        int mappedColumn;
        int mappedRole;
    };
    QVector<Entry> m_entries;
};

} // namespace Tovalin
