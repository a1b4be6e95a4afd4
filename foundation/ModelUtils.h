#pragma once

#include "foundation/Global.h"

#include <QtCore/QList>
#include <QtCore/QModelIndex>
#include <QtCore/QString>
#include <QtCore/QVariant>

class QAbstractItemModel;
class QStandardItemModel;

namespace Tovalin {

// Insert position of CopyModelData that appends.
constexpr unsigned int CopyAppend = 0xFFFFFFFF;

// Copies the rows under sourceParent, with all their descendants, under
// targetParent, from row position on (CopyAppend appends). A target inside one
// of the copied rows is refused; sourceParent itself may be the target.
TOVALIN_EXPORT void CopyModelData(QStandardItemModel *source, const QModelIndex &sourceParent,
                                  QStandardItemModel *target, const QModelIndex &targetParent,
                                  unsigned int position = CopyAppend);

// Checked (or partly checked) rows below parent, at any depth; the subtree of
// an unchecked row is not visited. With role -1 every checked row counts when
// value is invalid; with another role only rows whose data for it equals value.
TOVALIN_EXPORT int GetCheckCount(QAbstractItemModel *model, const QModelIndex &parent,
                                 int role = -1, const QVariant &value = QVariant());

// Less-than predicate ordering indexes by row.
TOVALIN_EXPORT bool SortIndexByRow(const QModelIndex &left, const QModelIndex &right);

// Appends the chain from the top-level ancestor down to index.
TOVALIN_EXPORT void GetIndexPath(QAbstractItemModel *model, const QModelIndex &index,
                                 QList<QModelIndex> &path);
// Display texts of that chain joined by "/"; no separator follows an empty
// beginning (an empty top level gives "China/Beijing").
TOVALIN_EXPORT QString GetIndexPathText(QAbstractItemModel *model, const QModelIndex &index);

} // namespace Tovalin
