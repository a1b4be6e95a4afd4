#include "itemviews/TreeViewModel.h"

#include "itemviews/ItemDataRole.h"
#include "itemviews/TreeViewItem.h"

#include <QtCore/QHash>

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
    if (role == Qt::WhatsThisRole) {
        if (const QString *tag = pageTagOf(index))
            return *tag;
    }
    return GetItem(index)->data(index.column(), role);
}

const QString *CTreeViewModel::pageTagOf(const QModelIndex &index) const
{
    const size_t row = size_t(index.row());
    if (index.column() != 0 || row >= m_pageTable.size())
        return nullptr;
    const PageEntry &entry = m_pageTable[row];
    if (entry.page < 0)
        return nullptr;
    const CTreeViewItem *item = GetItem(index);
    if (item->parent() != m_rootItem || item->m_tagStoredAt > entry.writtenAt)
        return nullptr;
    return &m_pageTags[size_t(entry.page)];
}

void CTreeViewModel::SetPageTags(const std::vector<int> &rows, int perPage, const std::vector<QString> &tags)
{
    const size_t count = size_t(m_rootItem->ChildCount());
    if (m_pageTable.size() != count)
        m_pageTable.resize(count);
    std::vector<QString> earlier;
    earlier.swap(m_pageTags);
    m_pageTags = tags;
    const size_t step = size_t(qMax(1, perPage));
    const size_t pages = qMin(tags.size(), rows.empty() ? 0 : (rows.size() - 1) / step + 1);
    const quint64 now = CTreeViewItem::nextTagClock();
    PageEntry *table = m_pageTable.data();
    for (size_t page = 0, first = 0; page < pages; ++page, first += step) {
        const size_t last = qMin(rows.size(), first + step);
        for (size_t i = first; i < last; ++i) {
            const size_t row = size_t(rows[i]);
            if (row < count)
                table[row] = PageEntry{int(page), now};
        }
    }
    // Rows this pass left out keep the texts earlier ones gave them.
    QHash<int, int> kept;
    for (PageEntry &entry : m_pageTable) {
        if (entry.page < 0 || entry.writtenAt == now)
            continue;
        auto found = kept.constFind(entry.page);
        if (found == kept.constEnd()) {
            const QString &text = earlier[size_t(entry.page)];
            int at = entry.page;
            if (size_t(at) >= m_pageTags.size() || m_pageTags[size_t(at)] != text) {
                at = int(m_pageTags.size());
                m_pageTags.push_back(text);
            }
            found = kept.insert(entry.page, at);
        }
        entry.page = found.value();
    }
}

void CTreeViewModel::insertPageEntries(const QModelIndex &parent, int row, int count)
{
    if (parent.isValid() || m_pageTable.empty() || row < 0 || size_t(row) > m_pageTable.size() || count < 1)
        return;
    m_pageTable.insert(m_pageTable.begin() + row, size_t(count), PageEntry());
}

void CTreeViewModel::removePageEntries(const QModelIndex &parent, int row, int count)
{
    if (parent.isValid() || row < 0 || size_t(row) >= m_pageTable.size() || count < 1)
        return;
    const size_t last = qMin(m_pageTable.size(), size_t(row) + size_t(count));
    m_pageTable.erase(m_pageTable.begin() + row, m_pageTable.begin() + ptrdiff_t(last));
    if (m_pageTable.empty())
        m_pageTags.clear();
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
    insertPageEntries(parent, row, 1);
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
    if (inserted)
        insertPageEntries(parent, row, items.size());
    endInsertRows();
    return inserted;
}

bool CTreeViewModel::insertRows(int row, int count, const QModelIndex &parent)
{
    CTreeViewItem *parentItem = GetItem(parent);
    if (row < 0 || row > parentItem->ChildCount() || count < 1)
        return false;
    beginInsertRows(parent, row, row + count - 1);
    if (parentItem->InsertChildren(row, count, columnCount()))
        insertPageEntries(parent, row, count);
    endInsertRows();
    return true;
}

bool CTreeViewModel::removeRows(int row, int count, const QModelIndex &parent)
{
    if (row < 0 || count < 1 || row + count > rowCount(parent))
        return false;
    beginRemoveRows(parent, row, row + count - 1);
    if (GetItem(parent)->RemoveChildren(row, count))
        removePageEntries(parent, row, count);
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
