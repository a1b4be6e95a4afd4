/*
 * Builds a model's drag payload in three passes over the live model. A walk over the dragged
 * indexes and their subtrees gathers the values to leave out, these are blanked with setData while
 * the model's own mimeData writes the payload, and then they are written back. The model is
 * therefore changed for a moment, and its data change signals can reach views during the call.
 */
#include "itemviews/DragPayload_p.h"

#include <QtCore/QAbstractItemModel>
#include <QtCore/QBuffer>
#include <QtCore/QDataStream>
#include <QtCore/QMimeData>
#include <QtCore/QPersistentModelIndex>
#include <QtCore/QSet>
#include <QtCore/QVector>

namespace Tovalin {

namespace {

// One blanked value and where it belongs. The index is persistent so that it still finds its row
// if a setData or mimeData call moves rows.
struct TakenValue
{
    QPersistentModelIndex index;
    int role;
    QVariant value;
};

} // namespace

bool CDragPayload::CanStream(const QVariant &value)
{
    if (!value.isValid())
        return true;
    const int type = value.userType();
    // Pointers are refused by their registered type flags, so the switch below needs to name just
    // the built-in pointer and index types.
    if (QMetaType::typeFlags(type) & (QMetaType::PointerToQObject | QMetaType::PointerToGadget))
        return false;
    switch (type) {
    case QMetaType::VoidStar:
    case QMetaType::QObjectStar:
    case QMetaType::Nullptr:
    case QMetaType::QModelIndex:
    case QMetaType::QPersistentModelIndex:
        return false;
    default:
        break;
    }
    // Qt's own types stream; a host's type only with registered operators,
    // which saving it tells.
    if (type < QMetaType::User)
        return true;
    QBuffer scratch;
    scratch.open(QIODevice::WriteOnly);
    QDataStream stream(&scratch);
    return QMetaType::save(stream, type, value.constData());
}

QMimeData *CDragPayload::Create(QAbstractItemModel *model, const QModelIndexList &indexes,
                                const QList<int> &leftOutRoles)
{
    if (!model)
        return nullptr;
    QVector<TakenValue> taken;
    QSet<QModelIndex> visited;
    QModelIndexList pending = indexes;
    while (!pending.isEmpty()) {
        const QModelIndex index = pending.takeLast();
        // The visited set matters when a parent and its child are both dragged: the child would
        // otherwise be recorded twice.
        if (!index.isValid() || index.model() != model || visited.contains(index))
            continue;
        visited.insert(index);
        QMap<int, QVariant> roles = model->itemData(index);
        // Some models list only Qt's roles here; the named ones are asked
        // for one by one.
        for (int role : leftOutRoles) {
            if (!roles.contains(role))
                roles.insert(role, index.data(role));
        }
        for (auto it = roles.cbegin(); it != roles.cend(); ++it) {
            if (it.value().isValid() && (leftOutRoles.contains(it.key()) || !CanStream(it.value())))
                taken.append({QPersistentModelIndex(index), it.key(), it.value()});
        }
        const int rows = model->rowCount(index);
        const int columns = rows > 0 ? model->columnCount(index) : 0;
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < columns; ++column)
                pending.append(model->index(row, column, index));
        }
    }
    for (const TakenValue &value : qAsConst(taken))
        model->setData(value.index, QVariant(), value.role);
    QMimeData *data = model->mimeData(indexes);
    for (const TakenValue &value : qAsConst(taken)) {
        // A row that vanished in the meantime has an invalid index and is skipped. This pass also
        // runs when mimeData returned null.
        if (value.index.isValid())
            model->setData(value.index, value.value, value.role);
    }
    return data;
}

} // namespace Tovalin
