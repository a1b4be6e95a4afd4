#include "itemviews/TreeViewModel.h"

#include "itemviews/ItemDataRole.h"
#include "itemviews/TreeViewItem.h"

namespace Tovalin {

CTreeViewModel::CTreeViewModel(QObject *parent)
    : QAbstractItemModel(parent)
    , m_rootItem(new CTreeViewItem)
{
}

CTreeViewModel::~CTreeViewModel()
{
    delete m_rootItem;
}

CTreeViewItem *CTreeViewModel::RootItem() const
{
    return m_rootItem;
}

CTreeViewItem *CTreeViewModel::GetItem(const QModelIndex &index) const
{
    if (index.isValid()) {
        if (auto *item = static_cast<CTreeViewItem *>(index.internalPointer()))
            return item;
    }
    return m_rootItem;
}

QModelIndex CTreeViewModel::index(int row, int column, const QModelIndex &parent) const
{
    if (parent.isValid())
        return QModelIndex();
    if (CTreeViewItem *child = m_rootItem->Child(row))
        return createIndex(row, column, child);
    return QModelIndex();
}

QModelIndex CTreeViewModel::index(const CTreeViewItem *item, int column) const
{
    if (!item || item == m_rootItem)
        return QModelIndex();
    const CTreeViewItem *owner = item->parent() ? item->parent() : m_rootItem;
    const int row = owner->m_children.lastIndexOf(const_cast<CTreeViewItem *>(item));
    if (row < 0)
        return QModelIndex();
    return createIndex(row, column, const_cast<CTreeViewItem *>(item));
}

QModelIndex CTreeViewModel::parent(const QModelIndex &index) const
{
    CTreeViewItem *parentItem = GetItem(index)->parent();
    if (!parentItem || parentItem == m_rootItem)
        return QModelIndex();
    return createIndex(parentItem->ChildNumber(), 0, parentItem);
}

int CTreeViewModel::rowCount(const QModelIndex &parent) const
{
    return GetItem(parent)->ChildCount();
}

int CTreeViewModel::columnCount(const QModelIndex &) const
{
    return m_rootItem->ColumnCount();
}

QVariant CTreeViewModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return QVariant();
    return GetItem(index)->data(index.column(), role);
}

bool CTreeViewModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    const int column = index.isValid() ? index.column() : -1;
    if (!GetItem(index)->SetData(column, role, value))
        return false;
    emit dataChanged(index, index, QVector<int>());
    return true;
}

Qt::ItemFlags CTreeViewModel::flags(const QModelIndex &index) const
{
    return GetItem(index)->GetFlags(index.isValid() ? index.column() : -1);
}

QVariant CTreeViewModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignLeft | Qt::AlignVCenter);
    if (orientation == Qt::Vertical)
        return QVariant();
    return m_rootItem->data(section, role);
}

bool CTreeViewModel::setHeaderData(int section, Qt::Orientation orientation, const QVariant &value, int role)
{
    if (orientation == Qt::Vertical || section < 0)
        return false;
    const QVariant stored = role == InitialColumnWidthRole ? QVariant(value.toReal()) : value;
    // The root's columns are the model's: a section beyond them adds columns,
    // which views and proxies must hear of before anything names them.
    const int columns = m_rootItem->ColumnCount();
    if (section >= columns) {
        beginInsertColumns(QModelIndex(), columns, section);
        m_rootItem->SetData(section, role, stored);
        endInsertColumns();
    } else {
        m_rootItem->SetData(section, role, stored);
    }
    emit headerDataChanged(orientation, section, section);
    return true;
}

bool CTreeViewModel::insertRow(CTreeViewItem *item, int row, const QModelIndex &parent)
{
    CTreeViewItem *parentItem = GetItem(parent);
    if (row < 0 || row > parentItem->ChildCount())
        return false;
    if (!parentItem->adoptable({item}, "CTreeViewModel::insertRow"))
        return false;
    beginInsertRows(parent, row, row);
    item->SetParent(parentItem);
    parentItem->InsertChild(row, item);
    endInsertRows();
    return true;
}

bool CTreeViewModel::insertRows(int row, const QList<CTreeViewItem *> &items, const QModelIndex &parent)
{
    CTreeViewItem *parentItem = GetItem(parent);
    if (row < 0 || row > parentItem->ChildCount() || items.isEmpty())
        return false;
    if (!parentItem->adoptable(items, "CTreeViewModel::insertRows"))
        return false;
    beginInsertRows(parent, row, row + items.size() - 1);
    const bool inserted = parentItem->InsertChilds(row, items);
    endInsertRows();
    return inserted;
}

bool CTreeViewModel::insertRows(int row, int count, const QModelIndex &parent)
{
    CTreeViewItem *parentItem = GetItem(parent);
    if (row < 0 || row > parentItem->ChildCount() || count < 1)
        return false;
    beginInsertRows(parent, row, row + count - 1);
    parentItem->InsertChildren(row, count, columnCount());
    endInsertRows();
    return true;
}

bool CTreeViewModel::removeRows(int row, int count, const QModelIndex &parent)
{
    if (row < 0 || count < 1 || row + count > rowCount(parent))
        return false;
    beginRemoveRows(parent, row, row + count - 1);
    GetItem(parent)->RemoveChildren(row, count);
    endRemoveRows();
    return true;
}

bool CTreeViewModel::insertColumns(int position, int columns, const QModelIndex &parent)
{
    if (columns < 1 || position < 0 || position > columnCount())
        return false;
    beginInsertColumns(parent, position, position + columns - 1);
    m_rootItem->InsertColumns(position, columns);
    endInsertColumns();
    return true;
}

bool CTreeViewModel::removeColumns(int position, int columns, const QModelIndex &parent)
{
    if (position < 0 || columns < 1 || position + columns > columnCount())
        return false;
    beginRemoveColumns(parent, position, position + columns - 1);
    m_rootItem->RemoveColumns(position, columns);
    endRemoveColumns();
    if (m_rootItem->ColumnCount() == 0)
        removeRows(0, m_rootItem->ChildCount(), QModelIndex());
    return true;
}

void CTreeViewModel::Clear()
{
    beginResetModel();
    removeRows(0, m_rootItem->ChildCount(), QModelIndex());
    endResetModel();
}

} // namespace Tovalin
