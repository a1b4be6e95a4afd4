// Internal header: not installed, not part of the library's interface.
#pragma once

#include "foundation/Global.h"

#include <QtCore/QHash>
#include <QtCore/QMetaObject>
#include <QtCore/QModelIndex>
#include <QtCore/QObject>
#include <QtCore/QPersistentModelIndex>
#include <QtCore/QVector>

class QAbstractItemModel;

namespace Tovalin {

class CCombination_Model;

// The rows of one source parent. A proxy index carries the record of its
// parent; a record finds the records of its children by hash of their source
// (row, column), and keeps its source parent as a persistent index, so a
// source's moves and sorts carry it along.
struct CCombinationRecord
{
    QAbstractItemModel *model = nullptr;
    CCombinationRecord *parent = nullptr;
    QPersistentModelIndex sourceParent;
    int rows = 0;
    // Proxy row of the first row: non-zero only for a source's top level.
    int rowOffset = 0;
    QHash<quint64, CCombinationRecord *> children;
};

// A change a source announced and has not finished yet.
struct CCombinationPending
{
    enum Kind { Nothing, Insert, Remove, Move, Layout, Reset };
    Kind kind = Nothing;
    CCombinationRecord *record = nullptr;
    CCombinationRecord *other = nullptr;
    bool invalidInsert = false;
};

// A persistent proxy index during a layout change, with what it stood for.
struct CCombinationLayoutEntry
{
    QModelIndex proxy;
    QPersistentModelIndex source;
    // Where a cell without a source item stays: its row's first item.
    QPersistentModelIndex sourceRow;
    int column = 0;
    bool hadSource = false;
};

struct CCombinationSource
{
    QAbstractItemModel *model = nullptr;
    CCombinationRecord *top = nullptr;
    QVector<QMetaObject::Connection> connections;
    QVector<CCombinationPending> pending;
};

class CCombination_ModelPrivate : public QObject
{
public:
    explicit CCombination_ModelPrivate(CCombination_Model *owner);
    ~CCombination_ModelPrivate() override;

    CCombination_Model *q;
    QVector<CCombinationSource *> m_sources;
    QHash<const QObject *, CCombinationSource *> m_byModel;
    int m_totalRows = 0;
    QAbstractItemModel *m_destroying = nullptr;
    QAbstractItemModel *m_root = nullptr;
    bool m_rootDestroyed = false;
    QAbstractItemModel *m_defaultRoot = nullptr;
    QVector<QMetaObject::Connection> m_rootConnections;
    QVector<QMetaObject::Connection> m_defaultRootConnections;
    bool m_rootResetting = false;
    int m_layoutDepth = 0;
    QVector<CCombinationLayoutEntry> m_layoutEntries;
    // The last cell mapped to its source: a view asks for several roles of
    // one cell in a row, and for a cell's children right after its data.
    // Forgotten at every change of a source's shape or of the records, and
    // never kept while a source is between announcing a change and ending it.
    mutable const CCombinationRecord *m_lastRecord = nullptr;
    mutable int m_lastRow = -1;
    mutable int m_lastColumn = -1;
    mutable QModelIndex m_lastSource;
    int m_sourceChanges = 0;
    void forgetLastSource() const { m_lastRecord = nullptr; }
    void beginSourceChange();
    void endSourceChange();

    QAbstractItemModel *rootModel() const;
    bool hasRootRow() const;
    void connectRoot(QAbstractItemModel *root, QVector<QMetaObject::Connection> &connections);
    void connectSource(CCombinationSource *source);
    static void disconnectAll(QVector<QMetaObject::Connection> &connections);
    static quint64 keyOf(int row, int column);
    static void deleteRecord(CCombinationRecord *record);
    static void deleteChildren(CCombinationRecord *record);

    CCombinationRecord *recordOf(const QModelIndex &proxy) const;
    CCombinationSource *sourceOfSender() const;
    CCombinationSource *blockOfRow(int row) const;
    int firstRowAt(int position) const;
    void recomputeOffsets();
    QModelIndex topProxyParent() const;
    QModelIndex proxyParentOf(const CCombinationRecord *record) const;
    QModelIndex sourceIndexOf(const CCombinationRecord *record, int row, int column) const;
    CCombinationRecord *childRecord(CCombinationRecord *record, const QModelIndex &sourceParent, bool create) const;
    // The record of the rows under a proxy index that carries record: found
    // by its source position alone, made (when create) only if the source
    // has that index.
    CCombinationRecord *childRecordAt(CCombinationRecord *record, int proxyRow, int column, bool create) const;
    CCombinationRecord *recordOfSource(CCombinationSource *source, const QModelIndex &sourceParent,
                                       bool create) const;
    QModelIndex proxyToSource(const QModelIndex &proxy) const;
    QModelIndex sourceToProxy(const QModelIndex &source) const;

    // The record of a source parent that rows are coming to: the one there
    // is, or a new one when the parent's own row is shown.
    CCombinationRecord *recordToAnnounce(CCombinationSource *source, const QModelIndex &sourceParent) const;
    // The two halves of a source's row insert or removal (kind Insert or
    // Remove), and the end of any change a source announced.
    void beginSourceRows(CCombinationPending::Kind kind, const QModelIndex &sourceParent, int start, int end);
    void endSourceRows(const QModelIndex &sourceParent, int start, int end);
    void finishPending(CCombinationSource *source, const CCombinationPending &pending, int count);

    void rekey(CCombinationRecord *record, CCombinationRecord *other = nullptr);
    void resync(CCombinationRecord *record);
    void rebuildSource(CCombinationSource *source);
    void dropChildRecords();
    void beginLayout();
    void endLayout(CCombinationSource *source);
    void beginSourceReset(CCombinationSource *source, CCombinationPending &pending);
    void emitRootRowChanged();
    bool insertModel(int position, QAbstractItemModel *model);
    bool removeModel(QAbstractItemModel *model);

    void OnSourceDataChanged(QModelIndex miSourceTopLeft, QModelIndex miSourceBottomRight);
    void OnSourceAboutToBeReset();
    void OnSourceReset();
    void OnSourceModelDestroyed(QObject *pObject);
    void OnSourceLayoutAboutToBeChanged();
    void OnSourceLayoutChanged();
    void OnSourceRowsAboutToBeInserted(QModelIndex miSourceParent, int iStart, int iEnd);
    void OnSourceRowsInserted(QModelIndex miSourceParent, int iStart, int iEnd);
    void OnSourceRowsAboutToBeRemoved(QModelIndex miSourceParent, int iStart, int iEnd);
    void OnSourceRowsRemoved(QModelIndex miSourceParent, int iStart, int iEnd);
    void OnSourceColumnsAboutToBeInserted(QModelIndex miSourceParent, int iStart, int iEnd);
    void OnSourceColumnsInserted(QModelIndex miSourceParent, int iStart, int iEnd);
    void OnSourceColumnsAboutToBeRemoved(QModelIndex miSourceParent, int iStart, int iEnd);
    void OnSourceColumnsRemoved(QModelIndex miSourceParent, int iStart, int iEnd);
    void OnSourceRowsAboutToBeMoved(QModelIndex miSourceParent, int iStart, int iEnd,
                                    QModelIndex miDestinationParent, int iDestination);
    void OnSourceRowsMoved(QModelIndex miSourceParent, int iStart, int iEnd, QModelIndex miDestinationParent,
                           int iDestination);
    void OnClearMapping();
    void OnRootDataChanged(QModelIndex miSourceTopLeft, QModelIndex miSourceBottomRight);
    void OnRootHeaderDataChanged(Qt::Orientation enumOrientation, int iStart, int iEnd);
    void OnRootRowsAboutToBeInserted(QModelIndex miSourceParent, int iStart, int iEnd);
    void OnRootRowsInserted(QModelIndex miSourceParent, int iStart, int iEnd);
    void OnRootRowsAboutToBeRemoved(QModelIndex miSourceParent, int iStart, int iEnd);
    void OnRootRowsRemoved(QModelIndex miSourceParent, int iStart, int iEnd);
    void OnRootModelDestroyed(QObject *pObject);
    void OnRootAboutToBeReset();
    void OnRootReset();
    void OnRootLayoutChanged();

private:
    bool isCurrentRoot(const QObject *object) const;
};

} // namespace Tovalin
