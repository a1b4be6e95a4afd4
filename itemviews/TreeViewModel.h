#pragma once

#include "foundation/Global.h"

#include <QtCore/QAbstractItemModel>
#include <QtCore/QList>
#include <QtCore/QString>

#include <vector>

namespace Tovalin {

class CTreeViewItem;

// A model over a tree of CTreeViewItem rows under an invisible root, whose
// columns hold the horizontal header. Towards views it is flat: only the
// root's children have indexes by row; deeper items are reached through the
// item overload of index() and through parent(). Items handed in through
// insertRow/insertRows belong to the model from then on.
class TOVALIN_EXPORT CTreeViewModel : public QAbstractItemModel
{
    Q_OBJECT
public:
    explicit CTreeViewModel(QObject *parent = nullptr);
    ~CTreeViewModel() override;

    CTreeViewItem *RootItem() const;
    // The item of a valid index, else the root.
    CTreeViewItem *GetItem(const QModelIndex &index) const;

    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &index) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool setHeaderData(int section, Qt::Orientation orientation, const QVariant &value,
                       int role = Qt::EditRole) override;
    bool insertRows(int row, int count, const QModelIndex &parent = QModelIndex()) override;
    bool insertColumns(int position, int columns, const QModelIndex &parent = QModelIndex()) override;
    bool removeRows(int row, int count, const QModelIndex &parent = QModelIndex()) override;
    bool removeColumns(int position, int columns, const QModelIndex &parent = QModelIndex()) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    // The index of any item of the tree, in its parent's list.
    virtual QModelIndex index(const CTreeViewItem *item, int column) const;

    bool insertRow(CTreeViewItem *item, int row, const QModelIndex &parent = QModelIndex());
    bool insertRows(int row, const QList<CTreeViewItem *> &items, const QModelIndex &parent = QModelIndex());
    using QAbstractItemModel::insertRow;

    // Deletes every row; the header stays.
    void Clear();

    // Page tags of top-level rows, kept beside the items for a view that
    // pages them: data() answers Qt::WhatsThisRole in column 0 of rows[i]
    // with tags[i / perPage] until that row's own value of the role is
    // stored again (setData, or SetData on its item). Rows not listed keep
    // what they showed; rows inserted later show their own value. Nothing
    // is announced. perPage below 1 counts as 1.
    void SetPageTags(const std::vector<int> &rows, int perPage, const std::vector<QString> &tags);

private:
    // A row's place in the page table: its page, and when it was written
    // on the items' tag clock.
    struct PageEntry
    {
        int page = -1;
        quint64 writtenAt = 0;
    };

    const QString *pageTagOf(const QModelIndex &index) const;
    void insertPageEntries(const QModelIndex &parent, int row, int count);
    void removePageEntries(const QModelIndex &parent, int row, int count);

    CTreeViewItem *m_rootItem = nullptr;
    std::vector<PageEntry> m_pageTable;
    std::vector<QString> m_pageTags;
};

} // namespace Tovalin
