/*
 * Copies item subtrees between standard models, counts checked rows and turns an index into the
 * path of its ancestors. Copying checks models and indexes first, resolves them to items and then
 * recurses over those items. The counting and path functions work on any item model and only read
 * it. Unusable arguments leave the target or path unchanged, or give zero or an empty text.
 */
#include "foundation/ModelUtils.h"

#include <QtCore/QDebug>
#include <QtCore/QVector>
#include <QtGui/QStandardItemModel>

namespace Tovalin {

namespace {

// An invalid index means the top level, whose rows hang below the invisible root item.
QStandardItem *itemOrRoot(QStandardItemModel *model, const QModelIndex &index)
{
    return index.isValid() ? model->itemFromIndex(index) : model->invisibleRootItem();
}

// Whether item lies below ancestor, in one of its rows (both of one model).
bool isBelow(const QStandardItem *item, const QStandardItem *ancestor)
{
    if (item == ancestor)
        return false;
    // Top-level items report no parent, yet lie below the invisible root.
    if (ancestor == ancestor->model()->invisibleRootItem())
        return true;
    for (item = item->parent(); item; item = item->parent()) {
        if (item == ancestor)
            return true;
    }
    return false;
}

// Works on items rather than indexes, and takes the source rows before the
// first insertion: inserting into an ancestor of the source, or into the
// source itself, moves the source's rows but not its items.
void copyRows(QStandardItem *source, QStandardItem *target, unsigned int position)
{
    const int rows = source->rowCount();
    const int columns = source->columnCount();
    QVector<QVector<QStandardItem *>> sourceRows(rows);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c)
            sourceRows[r].append(source->child(r, c));
    }
    // The default clone() carries an item's data but not its children, so each level is copied by
    // a call of its own.
    for (const QVector<QStandardItem *> &sourceRow : qAsConst(sourceRows)) {
        QList<QStandardItem *> row;
        for (const QStandardItem *item : sourceRow) {
            if (item)
                row.append(item->clone());
        }
        int t = target->rowCount();
        // A position past the end is clamped, and advancing it keeps the source order. With 3
        // target rows and position 5, the first copy goes to row 3 and the next, with position 6
        // against 4 rows, to row 4.
        if (position != CopyAppend) {
            t = int(qMin<unsigned int>(position, unsigned(t)));
            ++position;
        }
        target->insertRow(t, row);

        // Descends through the item in column 0, where Qt's views look for child rows. The fresh
        // copy has no rows yet, so its children are simply appended.
        QStandardItem *sourceChild = sourceRow.value(0);
        QStandardItem *targetChild = target->child(t, 0);
        if (sourceChild && targetChild)
            copyRows(sourceChild, targetChild, CopyAppend);
    }
}

// Role -1 reads no data: it accepts the row when value is invalid and refuses it otherwise. For
// other roles, missing data never counts, even against an invalid value.
bool rowCounts(QAbstractItemModel *model, const QModelIndex &index, int role, const QVariant &value)
{
    if (role == -1)
        return !value.isValid();
    const QVariant data = model->data(index, role);
    return data.isValid() && data == value;
}

} // namespace

void CopyModelData(QStandardItemModel *source, const QModelIndex &sourceParent,
                   QStandardItemModel *target, const QModelIndex &targetParent,
                   unsigned int position)
{
    if (!source || !target) {
        qWarning() << "CopyModelData: model == NULL";
        return;
    }
    // Invalid parents pass this test because they stand for the top level.
    if ((sourceParent.isValid() && sourceParent.model() != source)
        || (targetParent.isValid() && targetParent.model() != target)) {
        qWarning() << "CopyModelData: index of another model";
        return;
    }
    QStandardItem *sourceItem = itemOrRoot(source, sourceParent);
    QStandardItem *targetItem = itemOrRoot(target, targetParent);
    if (!sourceItem || !targetItem)
        return;
    // Copying rows into one of their own subtrees would never end.
    if (source == target && isBelow(targetItem, sourceItem)) {
        qWarning() << "CopyModelData: target lies inside the copied rows";
        return;
    }
    // Source and target may be the same item here. Its rows are then duplicated, two becoming
    // four, because copyRows lists them before it inserts.
    copyRows(sourceItem, targetItem, position);
}

int GetCheckCount(QAbstractItemModel *model, const QModelIndex &parent, int role,
                  const QVariant &value)
{
    if (!model) {
        qWarning() << "GetCheckCount: model == NULL";
        return 0;
    }
    int count = 0;
    const int rows = model->rowCount(parent);
    for (int r = 0; r < rows; ++r) {
        const QModelIndex index = model->index(r, 0, parent);
        // Qt::PartiallyChecked is 1 and so true; Unchecked and missing data are false. The
        // continue also skips the descent, so a checked child of an unchecked row adds nothing.
        if (!model->data(index, Qt::CheckStateRole).toBool())
            continue;
        // The match and the descent are independent: a checked row that fails the role test still
        // has its children searched.
        if (rowCounts(model, index, role, value))
            ++count;
        if (model->hasChildren(index))
            count += GetCheckCount(model, index, role, value);
    }
    return count;
}

// Parents and columns are ignored, so indexes with equal rows under different parents rank as
// equivalent.
bool SortIndexByRow(const QModelIndex &left, const QModelIndex &right)
{
    return left.row() < right.row();
}

void GetIndexPath(QAbstractItemModel *model, const QModelIndex &index, QList<QModelIndex> &path)
{
    if (!model || !index.isValid())
        return;
    if (index.model() != model) {
        qWarning() << "GetIndexPath: index of another model";
        return;
    }
    // Collected apart from path, because prepending to path itself would put the ancestors before
    // entries the caller already has.
    QList<QModelIndex> chain;
    for (QModelIndex current = index; current.isValid(); current = current.parent())
        chain.prepend(current);
    path.append(chain);
}

QString GetIndexPathText(QAbstractItemModel *model, const QModelIndex &index)
{
    if (!model || !index.isValid())
        return QString();
    if (index.model() != model) {
        qWarning() << "GetIndexPathText: index of another model";
        return QString();
    }
    QStringList texts;
    for (QModelIndex current = index; current.isValid(); current = current.parent())
        texts.prepend(current.data(Qt::DisplayRole).toString());
    QString path;
    for (const QString &text : qAsConst(texts)) {
        // Tests the path built so far, not the text: "a", "" and "b" give "a//b", while leading
        // empty texts leave no separator.
        if (!path.isEmpty())
            path += QLatin1Char('/');
        path += text;
    }
    return path;
}

} // namespace Tovalin
