/*
 * Presents the rows of several source models, one block after another, as a single tree,
 * optionally below one root row. Each index carries a pointer to a record that names its source
 * model and row offset; a null pointer marks the root row, whose data comes from cell (0, 0) of
 * the root model. Columns and headers belong to the root model, rows to the sources. Reads may be
 * redirected to another cell or role before they reach a source, whereas writes go straight to the
 * cell. The private object keeps the sources and does the mapping in both directions.
 */
#include "itemviews/Combination_Model.h"

#include "itemviews/Combination_ModelPrivate.h"
#include "itemviews/ItemDataRole.h"

namespace Tovalin {

CCombination_Model::CCombination_Model(QObject *parent)
    : QAbstractItemModel(parent), m_d(new CCombination_ModelPrivate(this))
{
}

CCombination_Model::~CCombination_Model()
{
    // The mapping and the root connections go before the private object, so that a root model that
    // lives on cannot signal into freed memory.
    m_d->OnClearMapping();
    CCombination_ModelPrivate::disconnectAll(m_d->m_rootConnections);
    CCombination_ModelPrivate::disconnectAll(m_d->m_defaultRootConnections);
    delete m_d;
}

bool CCombination_Model::InsertModel(int position, QAbstractItemModel *model)
{
    return m_d->insertModel(position, model);
}

bool CCombination_Model::AddModel(QAbstractItemModel *model)
{
    // The position after the last source, so the new block follows the existing ones.
    return m_d->insertModel(m_d->m_sources.size(), model);
}

bool CCombination_Model::RemoveModel(QAbstractItemModel *model)
{
    return m_d->removeModel(model);
}

void CCombination_Model::RemoveAllModels()
{
    // The count is taken once as an upper limit: if a removal is refused, the loop still ends
    // instead of trying the first model forever.
    const int count = m_d->m_sources.size();
    for (int i = 0; i < count && !m_d->m_sources.isEmpty(); ++i)
        m_d->removeModel(m_d->m_sources.first()->model);
}

bool CCombination_Model::DeleteModel(QAbstractItemModel *model)
{
    // Only a model that was really taken out is deleted; on false the caller still has it.
    if (!m_d->removeModel(model))
        return false;
    delete model;
    return true;
}

void CCombination_Model::DeleteAllModels()
{
    const int count = m_d->m_sources.size();
    // Bounded by the starting count for the same reason as in RemoveAllModels().
    for (int i = 0; i < count && !m_d->m_sources.isEmpty(); ++i)
        DeleteModel(m_d->m_sources.first()->model);
}

QAbstractItemModel *CCombination_Model::GetModel(int i) const
{
    return i >= 0 && i < m_d->m_sources.size() ? m_d->m_sources.at(i)->model : nullptr;
}

int CCombination_Model::GetModelCount() const
{
    return m_d->m_sources.size();
}

void CCombination_Model::GetAllModels(QVector<QAbstractItemModel *> &models) const
{
    models.clear();
    for (const CCombinationSource *source : qAsConst(m_d->m_sources))
        models.append(source->model);
}

QAbstractItemModel *CCombination_Model::GetModelByProxyIndex(const QModelIndex &index) const
{
    if (!index.isValid() || index.model() != this)
        return nullptr;
    // The root row has no record and therefore no model; a source in the middle of its destruction
    // is not handed out either.
    const CCombinationRecord *record = m_d->recordOf(index);
    if (!record || record->model == m_d->m_destroying)
        return nullptr;
    // Turns the combined row into the source's own. With offset 5 and 3 rows, row 6 becomes 1 and
    // is accepted, while row 8 becomes 3 and gives null, as for an index that outlived its rows.
    const int row = index.row() - record->rowOffset;
    return row >= 0 && row < record->rows ? record->model : nullptr;
}

void CCombination_Model::SetRootModel(QAbstractItemModel *root)
{
    // The root decides the columns for all sources, so it can be set only once and before any
    // source is added. Other calls are ignored without a warning.
    if (!root || root == this || m_d->m_root || m_d->m_defaultRoot || !m_d->m_sources.isEmpty())
        return;
    beginResetModel();
    m_d->m_root = root;
    m_d->connectRoot(root, m_d->m_rootConnections);
    endResetModel();
}

QAbstractItemModel *CCombination_Model::GetRootModel() const
{
    return m_d->rootModel();
}

void CCombination_Model::SetColumnCount(int count)
{
    if (count < 0) {
        qWarning("CCombination_Model::SetColumnCount: negative count %d", count);
        return;
    }
    QAbstractItemModel *root = m_d->rootModel();
    const int current = root->columnCount();
    // Columns are added or dropped at the end: from 3 to 5 inserts two at 3, from 5 to 3 removes
    // two at 3.
    if (count > current)
        root->insertColumns(current, count - current);
    else if (count < current)
        root->removeColumns(count, current - count);
}

QModelIndex CCombination_Model::MapToSource(const QModelIndex &proxy) const
{
    return m_d->proxyToSource(proxy);
}

QModelIndex CCombination_Model::MapFromSource(const QModelIndex &source) const
{
    return m_d->sourceToProxy(source);
}

QModelIndex CCombination_Model::index(int row, int column, const QModelIndex &parent) const
{
    if (row < 0 || column < 0 || column >= columnCount())
        return QModelIndex();
    if (!parent.isValid()) {
        // The single root row is marked by its null pointer, which recordOf() later reports as no
        // record.
        if (m_d->hasRootRow())
            return row == 0 ? createIndex(0, column, nullptr) : QModelIndex();
    } else if (parent.model() != this) {
        return QModelIndex();
    } else if (CCombinationRecord *record = m_d->recordOf(parent)) {
        CCombinationRecord *child = m_d->childRecordAt(record, parent.row(), parent.column(), true);
        return child && row < child->rows ? createIndex(row, column, child) : QModelIndex();
    }
    // The top level of the sources, under the root row's first column or on
    // its own.
    if (parent.isValid() && parent.column() != 0)
        return QModelIndex();
    // The index keeps the combined row; the block's offset is subtracted only when the source is
    // addressed. With sources of 3 and 4 rows, row 5 stays 5 here and is row 2 of the second.
    CCombinationSource *source = m_d->blockOfRow(row);
    return source ? createIndex(row, column, source->top) : QModelIndex();
}

QModelIndex CCombination_Model::parent(const QModelIndex &child) const
{
    if (!child.isValid() || child.model() != this)
        return QModelIndex();
    const CCombinationRecord *record = m_d->recordOf(child);
    // The root row is itself at the top.
    if (!record)
        return QModelIndex();
    return m_d->proxyParentOf(record);
}

int CCombination_Model::rowCount(const QModelIndex &parent) const
{
    if (!parent.isValid()) {
        // Without columns there is no cell to show.
        if (columnCount() == 0)
            return 0;
        return m_d->hasRootRow() ? 1 : m_d->m_totalRows;
    }
    if (parent.model() != this)
        return 0;
    CCombinationRecord *record = m_d->recordOf(parent);
    // No record means the root row, and only its first column holds the sources' rows.
    if (!record)
        return parent.column() == 0 ? m_d->m_totalRows : 0;
    // A record that exists already answers without asking the source.
    if (const CCombinationRecord *child = m_d->childRecordAt(record, parent.row(), parent.column(), false))
        return child->rows;
    const QModelIndex sourceParent = m_d->sourceIndexOf(record, parent.row(), parent.column());
    // hasChildren() is asked first, so no child record is requested for a leaf.
    if (!sourceParent.isValid() || !record->model->hasChildren(sourceParent))
        return 0;
    return m_d->childRecord(record, sourceParent, true)->rows;
}

int CCombination_Model::columnCount(const QModelIndex &) const
{
    return m_d->rootModel()->columnCount();
}

bool CCombination_Model::hasChildren(const QModelIndex &parent) const
{
    // The root row counts as a child even while there are no sources.
    if (!parent.isValid() && m_d->hasRootRow())
        return columnCount() > 0;
    return rowCount(parent) > 0 && columnCount() > 0;
}

QVariant CCombination_Model::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.model() != this)
        return QVariant();
    // Roles without any mapping skip the copies and the lookup below.
    if (MapsNothing(role))
        return sourceData(index, role);
    QModelIndex mapped = index;
    int mappedRole = role;
    QVariant colour;
    // May answer with a colour directly, or change the cell and role that are read next; an index
    // left invalid gives an empty value.
    if (MapDataRequest(this, mapped, mappedRole, colour))
        return colour;
    if (!mapped.isValid())
        return QVariant();
    return sourceData(mapped, mappedRole);
}

QVariant CCombination_Model::sourceData(const QModelIndex &mapped, int mappedRole) const
{
    const CCombinationRecord *record = m_d->recordOf(mapped);
    if (!record) {
        QAbstractItemModel *root = m_d->rootModel();
        // The same root cell is used for every column of the root row.
        return root->data(root->index(0, 0), mappedRole);
    }
    const QModelIndex source = m_d->sourceIndexOf(record, mapped.row(), mapped.column());
    return source.isValid() ? record->model->data(source, mappedRole) : QVariant();
}

bool CCombination_Model::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || index.model() != this)
        return false;
    const CCombinationRecord *record = m_d->recordOf(index);
    if (!record) {
        QAbstractItemModel *root = m_d->rootModel();
        return root->setData(root->index(0, 0), value, role);
    }
    const QModelIndex source = m_d->sourceIndexOf(record, index.row(), index.column());
    // Neither column nor role is mapped here, so for a mapped role data() may read from a
    // different place than the one written.
    return source.isValid() && record->model->setData(source, value, role);
}

QVariant CCombination_Model::headerData(int section, Qt::Orientation orientation, int role) const
{
    return m_d->rootModel()->headerData(section, orientation, role);
}

bool CCombination_Model::setHeaderData(int section, Qt::Orientation orientation, const QVariant &value, int role)
{
    // Column widths are always kept as doubles, so an int 120 or the text "120" is stored as
    // 120.0.
    const QVariant stored =
        orientation == Qt::Horizontal && role == InitialColumnWidthRole ? QVariant(value.toDouble()) : value;
    // The root decides: if it refuses, no source is changed. The sources' own results are not
    // looked at.
    if (!m_d->rootModel()->setHeaderData(section, orientation, stored, role))
        return false;
    for (const CCombinationSource *source : qAsConst(m_d->m_sources)) {
        if (source->model != m_d->m_destroying)
            source->model->setHeaderData(section, orientation, stored, role);
    }
    return true;
}

bool CCombination_Model::insertRows(int, int, const QModelIndex &)
{
    // Rows enter and leave with their source models, not through this interface.
    return false;
}

bool CCombination_Model::insertColumns(int column, int count, const QModelIndex &)
{
    // The parent is ignored because all levels share the root model's columns.
    return m_d->rootModel()->insertColumns(column, count);
}

bool CCombination_Model::removeRows(int, int, const QModelIndex &)
{
    return false;
}

bool CCombination_Model::removeColumns(int column, int count, const QModelIndex &)
{
    return m_d->rootModel()->removeColumns(column, count);
}

Qt::ItemFlags CCombination_Model::flags(const QModelIndex &index) const
{
    if (!index.isValid() || index.model() != this)
        return QAbstractItemModel::flags(index);
    const CCombinationRecord *record = m_d->recordOf(index);
    if (!record) {
        QAbstractItemModel *root = m_d->rootModel();
        return root->flags(root->index(0, 0));
    }
    int column = index.column();
    int mappedColumn = 0;
    int mappedRole = 0;
    // Flags may come from another column of the same source row. Only the mapped column matters;
    // the mapped role is not used.
    if (GetMapping(column, ItemFlagsRole, mappedColumn, mappedRole))
        column = mappedColumn;
    const QModelIndex source = m_d->sourceIndexOf(record, index.row(), column);
    return source.isValid() ? record->model->flags(source) : QAbstractItemModel::flags(index);
}

} // namespace Tovalin

#include "moc_Combination_Model.cpp"
