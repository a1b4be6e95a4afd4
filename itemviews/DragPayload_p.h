// Internal header: not installed, not part of the library's interface.
#pragma once

#include <QtCore/QList>
#include <QtCore/QModelIndexList>
#include <QtCore/QVariant>

class QAbstractItemModel;
class QMimeData;

namespace Tovalin {

// A model's own drag payload made only of what a QDataStream can carry.
// Models stream every role of a dragged item (and of its subtree), and a
// value without stream operators (a widget pointer a view keeps in a row)
// leaves a payload that decodes into garbage. Such values, and the roles a
// view names, are taken out of the rows while the model writes its payload
// and put back at once, so the dropped copy is the row without them.
class CDragPayload
{
public:
    static QMimeData *Create(QAbstractItemModel *model, const QModelIndexList &indexes,
                             const QList<int> &leftOutRoles);
    // Whether a value can be written to a QDataStream and read back.
    static bool CanStream(const QVariant &value);
};

} // namespace Tovalin
