/*
 * Maps rows and indexes between a proxy model and the source models stacked in it, and turns
 * source signals into proxy signals. Each source has a top record whose offset is the first row of
 * its block; parents deeper in its tree get child records on demand. A proxy index carries the
 * record of its parent in its internal pointer, null for the root row. A source change usually
 * arrives as a pair of slots: the first pushes a pending entry and opens the proxy's change, the
 * second pops it, brings records and offsets up to date, then closes the change.
 */
#include "itemviews/Combination_ModelPrivate.h"

#include "itemviews/Combination_Model.h"

#include <QtCore/QDebug>
#include <QtGui/QStandardItemModel>

#include <algorithm>

namespace Tovalin {

CCombination_ModelPrivate::CCombination_ModelPrivate(CCombination_Model *owner) : q(owner) {}

// Frees the records and source entries and cuts their connections; the source models themselves
// stay alive.
CCombination_ModelPrivate::~CCombination_ModelPrivate()
{
    OnClearMapping();
}

// The root slots ask this before acting. While a host root is alive only that object matches;
// otherwise only the default root does, and a null object matches neither.
bool CCombination_ModelPrivate::isCurrentRoot(const QObject *object) const
{
    if (m_root && !m_rootDestroyed)
        return object == m_root;
    return object && object == m_defaultRoot;
}

// A dead host root is passed over, so the result falls back to the default root and is never null.
QAbstractItemModel *CCombination_ModelPrivate::rootModel() const
{
    if (m_root && !m_rootDestroyed)
        return m_root;
    if (!m_defaultRoot) {
        // A const query such as hasRootRow can be the first to need a root, hence the cast. The
        // new model is a QObject child of the owner, which deletes it, and it starts with no rows
        // and no columns.
        auto *self = const_cast<CCombination_ModelPrivate *>(this);
        self->m_defaultRoot = new QStandardItemModel(q);
        self->connectRoot(m_defaultRoot, self->m_defaultRootConnections);
    }
    return m_defaultRoot;
}

// Decides the level of the source blocks: with a root row they are children of proxy row 0,
// without one they are top-level rows. Asking may create the default root.
bool CCombination_ModelPrivate::hasRootRow() const
{
    return rootModel()->rowCount() > 0;
}

// The handles go into the caller's list so that disconnectAll can later cut exactly these links.
void CCombination_ModelPrivate::connectRoot(QAbstractItemModel *root, QVector<QMetaObject::Connection> &connections)
{
    // The slots are private slots of the owner, reached by name through its meta-object, hence the
    // string form. A slot may take fewer arguments than its signal, which lets the column signals
    // end in slots that take none.
    const struct
    {
        const char *signal;
        const char *slot;
    } links[] = {
        {SIGNAL(dataChanged(QModelIndex, QModelIndex, QVector<int>)),
         SLOT(OnRootDataChanged(QModelIndex, QModelIndex))},
        {SIGNAL(headerDataChanged(Qt::Orientation, int, int)),
         SLOT(OnRootHeaderDataChanged(Qt::Orientation, int, int))},
        {SIGNAL(rowsAboutToBeInserted(QModelIndex, int, int)),
         SLOT(OnRootRowsAboutToBeInserted(QModelIndex, int, int))},
        {SIGNAL(rowsInserted(QModelIndex, int, int)), SLOT(OnRootRowsInserted(QModelIndex, int, int))},
        {SIGNAL(rowsAboutToBeRemoved(QModelIndex, int, int)),
         SLOT(OnRootRowsAboutToBeRemoved(QModelIndex, int, int))},
        {SIGNAL(rowsRemoved(QModelIndex, int, int)), SLOT(OnRootRowsRemoved(QModelIndex, int, int))},
        {SIGNAL(destroyed(QObject *)), SLOT(OnRootModelDestroyed(QObject *))},
        // The columns of every parent are the root's: a change of them is a
        // change of the whole shape.
        {SIGNAL(modelAboutToBeReset()), SLOT(OnRootAboutToBeReset())},
        {SIGNAL(modelReset()), SLOT(OnRootReset())},
        {SIGNAL(columnsAboutToBeInserted(QModelIndex, int, int)), SLOT(OnRootAboutToBeReset())},
        {SIGNAL(columnsInserted(QModelIndex, int, int)), SLOT(OnRootReset())},
        {SIGNAL(columnsAboutToBeRemoved(QModelIndex, int, int)), SLOT(OnRootAboutToBeReset())},
        {SIGNAL(columnsRemoved(QModelIndex, int, int)), SLOT(OnRootReset())},
        {SIGNAL(columnsAboutToBeMoved(QModelIndex, int, int, QModelIndex, int)), SLOT(OnRootAboutToBeReset())},
        {SIGNAL(columnsMoved(QModelIndex, int, int, QModelIndex, int)), SLOT(OnRootReset())},
        {SIGNAL(layoutChanged(QList<QPersistentModelIndex>, QAbstractItemModel::LayoutChangeHint)),
         SLOT(OnRootLayoutChanged())},
        {SIGNAL(rowsMoved(QModelIndex, int, int, QModelIndex, int)), SLOT(OnRootLayoutChanged())},
    };
    for (const auto &link : links)
        connections.append(QObject::connect(root, link.signal, q, link.slot));
}

// Each signal that announces a change is paired with the one that finishes it, because the first
// pushes a pending entry that the second pops. Column moves share the layout slots, so they push
// and pop entries of the layout kind.
void CCombination_ModelPrivate::connectSource(CCombinationSource *source)
{
    const struct
    {
        const char *signal;
        const char *slot;
    } links[] = {
        {SIGNAL(dataChanged(QModelIndex, QModelIndex, QVector<int>)),
         SLOT(OnSourceDataChanged(QModelIndex, QModelIndex))},
        {SIGNAL(modelAboutToBeReset()), SLOT(OnSourceAboutToBeReset())},
        {SIGNAL(modelReset()), SLOT(OnSourceReset())},
        {SIGNAL(destroyed(QObject *)), SLOT(OnSourceModelDestroyed(QObject *))},
        {SIGNAL(layoutAboutToBeChanged(QList<QPersistentModelIndex>, QAbstractItemModel::LayoutChangeHint)),
         SLOT(OnSourceLayoutAboutToBeChanged())},
        {SIGNAL(layoutChanged(QList<QPersistentModelIndex>, QAbstractItemModel::LayoutChangeHint)),
         SLOT(OnSourceLayoutChanged())},
        {SIGNAL(rowsAboutToBeInserted(QModelIndex, int, int)),
         SLOT(OnSourceRowsAboutToBeInserted(QModelIndex, int, int))},
        {SIGNAL(rowsInserted(QModelIndex, int, int)), SLOT(OnSourceRowsInserted(QModelIndex, int, int))},
        {SIGNAL(rowsAboutToBeRemoved(QModelIndex, int, int)),
         SLOT(OnSourceRowsAboutToBeRemoved(QModelIndex, int, int))},
        {SIGNAL(rowsRemoved(QModelIndex, int, int)), SLOT(OnSourceRowsRemoved(QModelIndex, int, int))},
        {SIGNAL(columnsAboutToBeInserted(QModelIndex, int, int)),
         SLOT(OnSourceColumnsAboutToBeInserted(QModelIndex, int, int))},
        {SIGNAL(columnsInserted(QModelIndex, int, int)), SLOT(OnSourceColumnsInserted(QModelIndex, int, int))},
        {SIGNAL(columnsAboutToBeRemoved(QModelIndex, int, int)),
         SLOT(OnSourceColumnsAboutToBeRemoved(QModelIndex, int, int))},
        {SIGNAL(columnsRemoved(QModelIndex, int, int)), SLOT(OnSourceColumnsRemoved(QModelIndex, int, int))},
        {SIGNAL(rowsAboutToBeMoved(QModelIndex, int, int, QModelIndex, int)),
         SLOT(OnSourceRowsAboutToBeMoved(QModelIndex, int, int, QModelIndex, int))},
        {SIGNAL(rowsMoved(QModelIndex, int, int, QModelIndex, int)),
         SLOT(OnSourceRowsMoved(QModelIndex, int, int, QModelIndex, int))},
        {SIGNAL(columnsAboutToBeMoved(QModelIndex, int, int, QModelIndex, int)),
         SLOT(OnSourceLayoutAboutToBeChanged())},
        {SIGNAL(columnsMoved(QModelIndex, int, int, QModelIndex, int)), SLOT(OnSourceLayoutChanged())},
    };
    for (const auto &link : links)
        source->connections.append(QObject::connect(source->model, link.signal, q, link.slot));
}

void CCombination_ModelPrivate::disconnectAll(QVector<QMetaObject::Connection> &connections)
{
    for (const QMetaObject::Connection &connection : connections)
        QObject::disconnect(connection);
    // Emptying the list makes a second call for the same connections do nothing.
    connections.clear();
}

// Packs a position into one hash key, row in the high half and column in the low half: row 2,
// column 1 gives 0x0000000200000001. Going through quint32 keeps a negative column from spreading
// its sign bits over the row.
quint64 CCombination_ModelPrivate::keyOf(int row, int column)
{
    return (quint64(quint32(row)) << 32) | quint32(column);
}

// Marks a source as being between its two signals. While the counter is above zero sourceIndexOf
// stores nothing in its cache, since an index taken now could be stale once the change is done. A
// counter is used because changes can overlap.
void CCombination_ModelPrivate::beginSourceChange()
{
    forgetLastSource();
    ++m_sourceChanges;
}

void CCombination_ModelPrivate::endSourceChange()
{
    forgetLastSource();
    // Held at zero because a finishing signal may come without its announcement, as OnSourceReset
    // and OnSourceLayoutChanged allow for.
    m_sourceChanges = qMax(0, m_sourceChanges - 1);
}

namespace {

// Ends a source's change on every way out of the slot that finishes it.
struct SourceChangeEnd
{
    CCombination_ModelPrivate *d;
    ~SourceChangeEnd() { d->endSourceChange(); }
};

} // namespace

// Frees the whole subtree below a record but keeps the record and its row count. Proxy indexes
// that carry a freed record must not be used afterwards.
void CCombination_ModelPrivate::deleteChildren(CCombinationRecord *record)
{
    for (CCombinationRecord *child : qAsConst(record->children))
        deleteRecord(child);
    record->children.clear();
}

void CCombination_ModelPrivate::deleteRecord(CCombinationRecord *record)
{
    deleteChildren(record);
    delete record;
}

// The pointer is cast unchecked, so the index must be one of the owner's. Null comes back for the
// root row and for an invalid index.
CCombinationRecord *CCombination_ModelPrivate::recordOf(const QModelIndex &proxy) const
{
    return static_cast<CCombinationRecord *>(proxy.internalPointer());
}

// Works only while a slot runs in answer to a signal, as it relies on sender(). Null means the
// sender is not a listed source, and the slots then do nothing.
CCombinationSource *CCombination_ModelPrivate::sourceOfSender() const
{
    return m_byModel.value(q->sender());
}

// Finds the source block that holds a row counted from the start of the first block. It relies on
// offsets that never decrease, as recomputeOffsets leaves them.
CCombinationSource *CCombination_ModelPrivate::blockOfRow(int row) const
{
    if (row < 0 || row >= m_totalRows || m_sources.isEmpty())
        return nullptr;
    // Among blocks starting at the same row only the last can hold rows.
    auto it = std::upper_bound(m_sources.cbegin(), m_sources.cend(), row,
                               [](int r, const CCombinationSource *s) { return r < s->top->rowOffset; });
    if (it == m_sources.cbegin())
        return nullptr;
    // With blocks of 3, 0 and 2 rows the offsets are 0, 3 and 3. Row 3 finds no later offset, so
    // the step back from the end gives the third block; row 2 stops at the second block and steps
    // back to the first.
    CCombinationSource *source = *(it - 1);
    return row < source->top->rowOffset + source->top->rows ? source : nullptr;
}

// The row where a block put at this position would begin. For a position past the last source that
// is the total, so the new block is appended.
int CCombination_ModelPrivate::firstRowAt(int position) const
{
    if (position < m_sources.size())
        return m_sources.at(position)->top->rowOffset;
    return m_totalRows;
}

// Must run after a top record's row count or the order of sources changes. Blocks of 3, 0 and 2
// rows get offsets 0, 3 and 3 and a total of 5. The cached lookup goes too, since it is stored by
// proxy row and the same row may now mean another item.
void CCombination_ModelPrivate::recomputeOffsets()
{
    forgetLastSource();
    int offset = 0;
    for (CCombinationSource *source : qAsConst(m_sources)) {
        source->top->rowOffset = offset;
        offset += source->top->rows;
    }
    m_totalRows = offset;
}

QModelIndex CCombination_ModelPrivate::topProxyParent() const
{
    return hasRootRow() ? q->createIndex(0, 0, nullptr) : QModelIndex();
}

// Gives the proxy index under which a record's rows hang. That index lies in the parent record, so
// the parent's offset applies: in a top block starting at row 3, a parent at source row 1 is proxy
// row 4.
QModelIndex CCombination_ModelPrivate::proxyParentOf(const CCombinationRecord *record) const
{
    if (!record->parent)
        return topProxyParent();
    const CCombinationRecord *parent = record->parent;
    return q->createIndex(parent->rowOffset + record->sourceParent.row(), record->sourceParent.column(),
                          const_cast<CCombinationRecord *>(parent));
}

QModelIndex CCombination_ModelPrivate::sourceIndexOf(const CCombinationRecord *record, int row, int column) const
{
    // A model in its destructor can no longer answer index(), so its cells have no source index.
    if (record->model == m_destroying)
        return QModelIndex();
    // Repeated questions about one cell, such as data() for several roles, are answered without
    // calling the source again.
    if (record == m_lastRecord && row == m_lastRow && column == m_lastColumn)
        return m_lastSource;
    // The row passed in is a proxy row; taking off the offset gives the source's own row. With an
    // offset of 3, proxy row 5 is source row 2.
    const QModelIndex source = record->model->index(row - record->rowOffset, column, record->sourceParent);
    // Stored only while no source is changing or dying, so the cache never holds an index taken in
    // the middle of a change.
    if (m_sourceChanges == 0 && !m_destroying) {
        m_lastRecord = record;
        m_lastRow = row;
        m_lastColumn = column;
        m_lastSource = source;
    }
    return source;
}

// Looks up the record for the children of sourceParent, which must be a row directly under the
// given record. The key is the parent's position, so the hash is right only if rekey has run after
// rows moved.
CCombinationRecord *CCombination_ModelPrivate::childRecord(CCombinationRecord *record,
                                                           const QModelIndex &sourceParent, bool create) const
{
    const quint64 key = keyOf(sourceParent.row(), sourceParent.column());
    CCombinationRecord *child = record->children.value(key);
    if (child || !create)
        return child;
    child = new CCombinationRecord;
    child->model = record->model;
    child->parent = record;
    child->sourceParent = sourceParent;
    // The count is read once here. Later changes reach it through the source's signals or a
    // resync, so a record made before an insert is finished by adding the new rows to this count.
    child->rows = record->model->rowCount(sourceParent);
    record->children.insert(key, child);
    return child;
}

// Does the same as childRecord from a proxy row. The hash is tried first, so a known child costs
// no index() call on the source.
CCombinationRecord *CCombination_ModelPrivate::childRecordAt(CCombinationRecord *record, int proxyRow, int column,
                                                             bool create) const
{
    if (record->model == m_destroying)
        return nullptr;
    if (CCombinationRecord *child = record->children.value(keyOf(proxyRow - record->rowOffset, column)))
        return child;
    if (!create)
        return nullptr;
    const QModelIndex sourceParent = sourceIndexOf(record, proxyRow, column);
    return sourceParent.isValid() ? childRecord(record, sourceParent, true) : nullptr;
}

// Climbs to the top record through the ancestors, then comes back down one childRecord per level.
// Without create it gives null as soon as one level has no record, which means that nothing below
// was shown; with create the missing levels are made.
CCombinationRecord *CCombination_ModelPrivate::recordOfSource(CCombinationSource *source,
                                                              const QModelIndex &sourceParent, bool create) const
{
    if (!sourceParent.isValid())
        return source->top;
    if (sourceParent.model() != source->model || source->model == m_destroying)
        return nullptr;
    // A parent in a column the model does not show has no proxy index.
    if (create && sourceParent.column() >= q->columnCount())
        return nullptr;
    CCombinationRecord *parent = recordOfSource(source, sourceParent.parent(), create);
    if (!parent)
        return nullptr;
    return childRecord(parent, sourceParent, create);
}

QModelIndex CCombination_ModelPrivate::proxyToSource(const QModelIndex &proxy) const
{
    if (!proxy.isValid())
        return QModelIndex();
    // Checked before recordOf, because the internal pointer of another model's index is not a
    // record.
    if (proxy.model() != q) {
        qWarning("CCombinationModel: index from wrong model passed to ProxyToSource");
        return QModelIndex();
    }
    const CCombinationRecord *record = recordOf(proxy);
    if (!record) {
        // No record means the root row, whose cells come from row 0 of the root model.
        QAbstractItemModel *root = rootModel();
        return root->index(0, proxy.column());
    }
    return sourceIndexOf(record, proxy.row(), proxy.column());
}

// The inverse of proxyToSource. An invalid source index stands for the parent of all blocks, so it
// gives the root row, or an invalid index when there is none. Missing ancestor records are created
// on the way.
QModelIndex CCombination_ModelPrivate::sourceToProxy(const QModelIndex &source) const
{
    if (!source.isValid())
        return topProxyParent();
    CCombinationSource *entry = m_byModel.value(source.model());
    if (!entry || entry->model == m_destroying || source.column() >= q->columnCount())
        return QModelIndex();
    CCombinationRecord *record = recordOfSource(entry, source.parent(), true);
    // The source may already hold rows that the proxy has not yet taken into its count; these have
    // no proxy index until the change is finished.
    if (!record || source.row() >= record->rows)
        return QModelIndex();
    return q->createIndex(record->rowOffset + source.row(), source.column(), record);
}

// Files child records again under the present position of their source parents, after rows have
// shifted. With a second record, as for a move between two parents, children may change owner. A
// child whose row is gone or now lies under neither record is deleted with its subtree.
void CCombination_ModelPrivate::rekey(CCombinationRecord *record, CCombinationRecord *other)
{
    // All children are taken out before any is put back. Otherwise a child moving from row 2 to
    // row 3 would meet the old entry still stored at row 3.
    QVector<CCombinationRecord *> children;
    children.reserve(record->children.size() + (other ? other->children.size() : 0));
    for (CCombinationRecord *child : qAsConst(record->children))
        children.append(child);
    record->children.clear();
    if (other && other != record) {
        for (CCombinationRecord *child : qAsConst(other->children))
            children.append(child);
        other->children.clear();
    }
    forgetLastSource();
    for (CCombinationRecord *child : qAsConst(children)) {
        CCombinationRecord *owner = nullptr;
        if (child->sourceParent.isValid()) {
            const QModelIndex parent = child->sourceParent.parent();
            // For a top record both sides are invalid when the child's row is at the top level,
            // and two invalid indexes compare equal.
            if (record->sourceParent == parent)
                owner = record;
            else if (other && other->sourceParent == parent)
                owner = other;
        }
        const quint64 key = owner ? keyOf(child->sourceParent.row(), child->sourceParent.column()) : 0;
        // Two records for one position cannot both stay, so the first one filed wins.
        if (!owner || owner->children.contains(key)) {
            deleteRecord(child);
            continue;
        }
        child->parent = owner;
        owner->children.insert(key, child);
    }
}

// Reads row counts afresh for a record and everything below it. Rekeying comes before the descent
// because it drops children whose row is gone; asking rowCount() with such an invalid parent would
// give the top-level count. Block offsets are left to the caller.
void CCombination_ModelPrivate::resync(CCombinationRecord *record)
{
    record->rows = record->parent ? record->model->rowCount(record->sourceParent) : record->model->rowCount();
    rekey(record);
    for (CCombinationRecord *child : qAsConst(record->children))
        resync(child);
}

// Throws away what was known of a source's tree and keeps only its new top-level count. Both
// callers run it inside a proxy reset, because indexes that carry the deleted records end there.
void CCombination_ModelPrivate::rebuildSource(CCombinationSource *source)
{
    deleteChildren(source->top);
    forgetLastSource();
    source->top->rows = source->model->rowCount();
    recomputeOffsets();
}

// The top records and their counts stay, as a change of the root's columns does not alter how many
// rows the sources have.
void CCombination_ModelPrivate::dropChildRecords()
{
    for (CCombinationSource *source : qAsConst(m_sources))
        deleteChildren(source->top);
    forgetLastSource();
}

void CCombination_ModelPrivate::beginLayout()
{
    // Only the outermost of nested layout changes announces itself and takes the snapshot; the
    // inner ones just count.
    if (m_layoutDepth++ > 0)
        return;
    emit q->layoutAboutToBeChanged();
    m_layoutEntries.clear();
    // Read after the signal, so persistent indexes that listeners make while handling it are in
    // the snapshot too.
    const QModelIndexList persistent = q->persistentIndexList();
    for (const QModelIndex &proxy : persistent) {
        const CCombinationRecord *record = recordOf(proxy);
        // The root row does not move when a source changes its layout.
        if (!record)
            continue;
        CCombinationLayoutEntry entry;
        entry.proxy = proxy;
        entry.source = sourceIndexOf(record, proxy.row(), proxy.column());
        entry.hadSource = entry.source.isValid();
        // A source with fewer columns than the root has no index for some cells shown. The first
        // cell of the row is kept as well, so that such a cell can still follow its row.
        entry.sourceRow = sourceIndexOf(record, proxy.row(), 0);
        entry.column = proxy.column();
        m_layoutEntries.append(entry);
    }
}

void CCombination_ModelPrivate::endLayout(CCombinationSource *source)
{
    if (m_layoutDepth == 0 || --m_layoutDepth > 0)
        return;
    // The records must match the new layout before the loop below, since sourceToProxy goes by
    // their keys, counts and offsets.
    if (source)
        resync(source->top);
    recomputeOffsets();
    const QVector<CCombinationLayoutEntry> entries = std::move(m_layoutEntries);
    m_layoutEntries.clear();
    QModelIndexList from;
    QModelIndexList to;
    for (const CCombinationLayoutEntry &entry : entries) {
        QModelIndex target;
        if (entry.hadSource) {
            // The item may have gone to a column the model does not show.
            if (entry.source.isValid())
                target = sourceToProxy(entry.source);
        } else if (entry.sourceRow.isValid()) {
            // Takes the new row from the first cell and keeps the old column. If a one-column
            // source moves a row from 1 to 4, the proxy index in column 2 goes to row 4 of the
            // block, still in column 2.
            const QModelIndex row = sourceToProxy(entry.sourceRow);
            if (row.isValid() && entry.column < q->columnCount())
                target = q->createIndex(row.row(), entry.column, row.internalPointer());
        }
        from.append(entry.proxy);
        // An invalid target is passed on as well: it makes the persistent index invalid, as it
        // should be when its item is gone.
        to.append(target);
    }
    q->changePersistentIndexList(from, to);
    emit q->layoutChanged();
}

// Resets the whole proxy when a source resets or reports rows that do not fit its record. The
// caller must still push the entry, whose kind sends the finishing slot to rebuildSource.
void CCombination_ModelPrivate::beginSourceReset(CCombinationSource *, CCombinationPending &pending)
{
    pending.kind = CCombinationPending::Reset;
    q->beginResetModel();
}

void CCombination_ModelPrivate::emitRootRowChanged()
{
    const int columns = q->columnCount();
    if (columns > 0 && hasRootRow())
        emit q->dataChanged(q->createIndex(0, 0, nullptr), q->createIndex(0, columns - 1, nullptr));
}

// Reads the new model's rows, announces them under the root row or at the top level, and lets the
// block in only after beginInsertRows, so listeners to the announcement still see the old rows.
// Four rows put between blocks of 3 and 2 are announced as rows 3 to 6.
bool CCombination_ModelPrivate::insertModel(int position, QAbstractItemModel *model)
{
    if (model == q) {
        qWarning("CCombination_Model::InsertModel: a model cannot show itself");
        return false;
    }
    if (position < 0 || position > m_sources.size() || !model || m_byModel.contains(model)
        || q->columnCount() == 0)
        return false;
    const int first = firstRowAt(position);
    const int rows = model->rowCount();
    auto *source = new CCombinationSource;
    source->model = model;
    source->top = new CCombinationRecord;
    source->top->model = model;
    // An empty model joins without any row signal, since a range for zero rows would end before it
    // starts.
    if (rows > 0)
        q->beginInsertRows(topProxyParent(), first, first + rows - 1);
    m_sources.insert(position, source);
    m_byModel.insert(model, source);
    connectSource(source);
    source->top->rows = rows;
    recomputeOffsets();
    if (rows > 0)
        q->endInsertRows();
    return true;
}

bool CCombination_ModelPrivate::removeModel(QAbstractItemModel *model)
{
    CCombinationSource *source = m_byModel.value(model);
    if (!source)
        return false;
    // The stored count is used rather than the model's own, because this also runs for a model
    // that is being destroyed.
    const int rows = source->top->rows;
    const int first = source->top->rowOffset;
    if (rows > 0)
        q->beginRemoveRows(topProxyParent(), first, first + rows - 1);
    disconnectAll(source->connections);
    m_sources.removeOne(source);
    m_byModel.remove(model);
    deleteRecord(source->top);
    delete source;
    // The cache may point to a record just freed, and a new record could later get the same
    // address.
    forgetLastSource();
    recomputeOffsets();
    if (rows > 0)
        q->endRemoveRows();
    return true;
}

// Source slots ---------------------------------------------------------------

void CCombination_ModelPrivate::OnSourceDataChanged(QModelIndex miSourceTopLeft, QModelIndex miSourceBottomRight)
{
    CCombinationSource *source = sourceOfSender();
    if (!source || !miSourceTopLeft.isValid() || !miSourceBottomRight.isValid())
        return;
    // No record means these rows were never shown, so there is nothing to repaint.
    CCombinationRecord *record = recordOfSource(source, miSourceTopLeft.parent(), false);
    const int columns = q->columnCount();
    if (!record || miSourceBottomRight.row() >= record->rows || miSourceTopLeft.column() >= columns
        || miSourceTopLeft.row() > miSourceBottomRight.row())
        return;
    if (record->parent && record->sourceParent.column() >= columns)
        return;
    // The range is widened to the last column shown, whatever the source's right edge: with 4
    // columns, a change in column 1 alone goes out as columns 1 to 3.
    emit q->dataChanged(
        q->createIndex(record->rowOffset + miSourceTopLeft.row(), miSourceTopLeft.column(), record),
        q->createIndex(record->rowOffset + miSourceBottomRight.row(), columns - 1, record));
}

void CCombination_ModelPrivate::OnSourceAboutToBeReset()
{
    CCombinationSource *source = sourceOfSender();
    if (!source)
        return;
    beginSourceChange();
    CCombinationPending pending;
    beginSourceReset(source, pending);
    source->pending.append(pending);
}

void CCombination_ModelPrivate::OnSourceReset()
{
    CCombinationSource *source = sourceOfSender();
    if (!source)
        return;
    forgetLastSource();
    // Declared first so that it runs last: while listeners handle endResetModel the change still
    // counts as open and their lookups are not cached.
    const SourceChangeEnd end{this};
    // A source may report a reset without announcing it. The proxy's reset is then opened here, so
    // that begin and end still match.
    const bool begun = !source->pending.isEmpty() && source->pending.last().kind == CCombinationPending::Reset;
    if (begun)
        source->pending.removeLast();
    else
        q->beginResetModel();
    rebuildSource(source);
    q->endResetModel();
}

void CCombination_ModelPrivate::OnSourceModelDestroyed(QObject *pObject)
{
    CCombinationSource *source = m_byModel.value(pObject);
    if (!source)
        return;
    QAbstractItemModel *model = source->model;
    // By the time destroyed() is sent the model part of the object is gone and only its address is
    // usable. This mark makes the lookups return nothing instead of calling into it.
    m_destroying = model;
    // The dying model can no longer say where its rows are, so the indexes
    // held inside its block are let go here rather than found as
    // descendants of the removed rows.
    const QModelIndexList persistent = q->persistentIndexList();
    for (const QModelIndex &index : persistent) {
        const CCombinationRecord *record = recordOf(index);
        // Rows directly in the block are left out: beginRemoveRows finds them by row number
        // without asking the source.
        if (record && record->model == model && record->parent)
            q->changePersistentIndex(index, QModelIndex());
    }
    removeModel(model);
    qWarning("---CCombination_ModelPrivate::OnSourceModelDestroyed--");
    // Cleared after the removal, or a new model created at the same address would be taken for the
    // dying one.
    m_destroying = nullptr;
}

void CCombination_ModelPrivate::OnSourceLayoutAboutToBeChanged()
{
    CCombinationSource *source = sourceOfSender();
    if (!source)
        return;
    beginSourceChange();
    CCombinationPending pending;
    pending.kind = CCombinationPending::Layout;
    source->pending.append(pending);
    beginLayout();
}

void CCombination_ModelPrivate::OnSourceLayoutChanged()
{
    CCombinationSource *source = sourceOfSender();
    if (!source)
        return;
    forgetLastSource();
    const SourceChangeEnd end{this};
    // Without an announcement the layout change is opened here, so that endLayout has one to
    // close.
    if (!source->pending.isEmpty() && source->pending.last().kind == CCombinationPending::Layout)
        source->pending.removeLast();
    else
        beginLayout();
    endLayout(source);
}

CCombinationRecord *CCombination_ModelPrivate::recordToAnnounce(CCombinationSource *source,
                                                                const QModelIndex &sourceParent) const
{
    if (CCombinationRecord *record = recordOfSource(source, sourceParent, false))
        return record;
    // A parent without a record of its rows was shown as childless (or never
    // asked for); when its own row is shown, its first children must still
    // be announced under it, so its record is made now, before they come.
    if (!sourceParent.isValid() || sourceParent.model() != source->model || sourceParent.column() >= q->columnCount())
        return nullptr;
    // The parent's own level is not created: if it has no record, its row was never shown and
    // there is no proxy index to announce under.
    CCombinationRecord *parent = recordOfSource(source, sourceParent.parent(), false);
    return parent ? childRecord(parent, sourceParent, true) : nullptr;
}

void CCombination_ModelPrivate::beginSourceRows(CCombinationPending::Kind kind, const QModelIndex &sourceParent,
                                                int start, int end)
{
    CCombinationSource *source = sourceOfSender();
    if (!source)
        return;
    beginSourceChange();
    const bool insert = kind == CCombinationPending::Insert;
    CCombinationPending pending;
    CCombinationRecord *record = insert ? recordToAnnounce(source, sourceParent)
                                        : recordOfSource(source, sourceParent, false);
    if (record) {
        // With 5 rows known, an insert may start at 0 to 5, while a removal may end at 4 at the
        // latest. A range outside this cannot be announced as rows, so the proxy resets instead.
        const int limit = insert ? start : end;
        if (start < 0 || end < start || limit > record->rows - (insert ? 0 : 1)) {
            pending.invalidInsert = insert;
            beginSourceReset(source, pending);
        } else {
            pending.kind = kind;
            pending.record = record;
            const QModelIndex parent = proxyParentOf(record);
            if (insert)
                q->beginInsertRows(parent, record->rowOffset + start, record->rowOffset + end);
            else
                q->beginRemoveRows(parent, record->rowOffset + start, record->rowOffset + end);
        }
    }
    // Pushed even when nothing was announced, so that the finishing slot takes the entry of its
    // own change and not of an enclosing one.
    source->pending.append(pending);
}

void CCombination_ModelPrivate::endSourceRows(const QModelIndex &sourceParent, int start, int end)
{
    CCombinationSource *source = sourceOfSender();
    if (!source)
        return;
    forgetLastSource();
    const SourceChangeEnd finish{this};
    CCombinationPending pending;
    // Nested changes of one source finish in reverse order, so the last entry belongs to this
    // signal.
    if (!source->pending.isEmpty())
        pending = source->pending.takeLast();
    if (pending.kind != CCombinationPending::Nothing) {
        finishPending(source, pending, end - start + 1);
        return;
    }
    // Nothing of this parent was shown; a record made meanwhile is brought
    // up to date.
    if (CCombinationRecord *record = recordOfSource(source, sourceParent, false)) {
        resync(record);
        recomputeOffsets();
    }
}

// Closes what the announcing slot opened. Counts, keys and offsets are corrected before the end
// call, because listeners read the new shape as soon as that call sends its signal.
void CCombination_ModelPrivate::finishPending(CCombinationSource *source, const CCombinationPending &pending,
                                              int count)
{
    switch (pending.kind) {
    case CCombinationPending::Insert:
        pending.record->rows += count;
        // Inserting 2 rows at row 1 moves a child record from key row 3 to row 5.
        rekey(pending.record);
        recomputeOffsets();
        q->endInsertRows();
        return;
    case CCombinationPending::Remove:
        pending.record->rows -= count;
        // Also deletes the records of the removed rows, whose source parents are no longer valid.
        rekey(pending.record);
        recomputeOffsets();
        q->endRemoveRows();
        return;
    case CCombinationPending::Move:
        // A move inside one parent leaves its count as it was; only the keys change.
        if (pending.record != pending.other) {
            pending.record->rows -= count;
            pending.other->rows += count;
        }
        rekey(pending.record, pending.other);
        recomputeOffsets();
        q->endMoveRows();
        return;
    case CCombinationPending::Layout:
        endLayout(source);
        return;
    case CCombinationPending::Reset:
        if (pending.invalidInsert)
            qWarning("CCombinationModel: invalid inserted rows reported by source model");
        rebuildSource(source);
        q->endResetModel();
        return;
    case CCombinationPending::Nothing:
        return;
    }
}

void CCombination_ModelPrivate::OnSourceRowsAboutToBeInserted(QModelIndex miSourceParent, int iStart, int iEnd)
{
    beginSourceRows(CCombinationPending::Insert, miSourceParent, iStart, iEnd);
}

void CCombination_ModelPrivate::OnSourceRowsInserted(QModelIndex miSourceParent, int iStart, int iEnd)
{
    endSourceRows(miSourceParent, iStart, iEnd);
}

void CCombination_ModelPrivate::OnSourceRowsAboutToBeRemoved(QModelIndex miSourceParent, int iStart, int iEnd)
{
    beginSourceRows(CCombinationPending::Remove, miSourceParent, iStart, iEnd);
}

void CCombination_ModelPrivate::OnSourceRowsRemoved(QModelIndex miSourceParent, int iStart, int iEnd)
{
    endSourceRows(miSourceParent, iStart, iEnd);
}

// The proxy's column count is the root's, so a column change in a source only shifts cells within
// the rows. It is handled as a layout change, which lets persistent indexes follow their items.
void CCombination_ModelPrivate::OnSourceColumnsAboutToBeInserted(QModelIndex, int, int)
{
    OnSourceLayoutAboutToBeChanged();
}

void CCombination_ModelPrivate::OnSourceColumnsInserted(QModelIndex, int, int)
{
    OnSourceLayoutChanged();
}

void CCombination_ModelPrivate::OnSourceColumnsAboutToBeRemoved(QModelIndex, int, int)
{
    OnSourceLayoutAboutToBeChanged();
}

void CCombination_ModelPrivate::OnSourceColumnsRemoved(QModelIndex, int, int)
{
    OnSourceLayoutChanged();
}

void CCombination_ModelPrivate::OnSourceRowsAboutToBeMoved(QModelIndex miSourceParent, int iStart, int iEnd,
                                                           QModelIndex miDestinationParent, int iDestination)
{
    CCombinationSource *source = sourceOfSender();
    if (!source)
        return;
    beginSourceChange();
    CCombinationPending pending;
    CCombinationRecord *from = recordOfSource(source, miSourceParent, false);
    // The destination may be an item that had no children before, so its record is made if its row
    // is shown. The origin needs none: rows that were never shown need no removal.
    CCombinationRecord *to = recordToAnnounce(source, miDestinationParent);
    const int count = iEnd - iStart + 1;
    // A side without a record counts as valid, since nothing will be announced for it.
    const bool fromValid = !from || (iStart >= 0 && iEnd >= iStart && iEnd < from->rows);
    const bool toValid = !to || (iDestination >= 0 && iDestination <= to->rows);
    if (!fromValid || !toValid) {
        beginSourceReset(source, pending);
    } else if (from && to) {
        pending.kind = CCombinationPending::Move;
        pending.record = from;
        pending.other = to;
        // beginMoveRows refuses a move that changes nothing, such as rows 2 to 3 to position 4 of
        // the same parent. The change then goes out as a layout change.
        if (!q->beginMoveRows(proxyParentOf(from), from->rowOffset + iStart, from->rowOffset + iEnd,
                              proxyParentOf(to), to->rowOffset + iDestination)) {
            pending.kind = CCombinationPending::Layout;
            beginLayout();
        }
    } else if (from) {
        // The rows go where nothing is shown yet.
        pending.kind = CCombinationPending::Remove;
        pending.record = from;
        q->beginRemoveRows(proxyParentOf(from), from->rowOffset + iStart, from->rowOffset + iEnd);
    } else if (to) {
        // The rows come from a place that was not shown, so they appear as new: rows 2 to 4 moved
        // to position 1 of a block starting at 10 are inserted as rows 11 to 13.
        pending.kind = CCombinationPending::Insert;
        pending.record = to;
        q->beginInsertRows(proxyParentOf(to), to->rowOffset + iDestination, to->rowOffset + iDestination + count - 1);
    }
    source->pending.append(pending);
}

void CCombination_ModelPrivate::OnSourceRowsMoved(QModelIndex, int iStart, int iEnd, QModelIndex, int)
{
    CCombinationSource *source = sourceOfSender();
    if (!source)
        return;
    forgetLastSource();
    const SourceChangeEnd end{this};
    CCombinationPending pending;
    if (!source->pending.isEmpty())
        pending = source->pending.takeLast();
    finishPending(source, pending, iEnd - iStart + 1);
}

// Sends no signal of its own. The root slots that call it do so between beginResetModel and
// endResetModel, because proxy indexes held elsewhere still carry the freed records.
void CCombination_ModelPrivate::OnClearMapping()
{
    for (CCombinationSource *source : qAsConst(m_sources)) {
        disconnectAll(source->connections);
        deleteRecord(source->top);
        delete source;
    }
    m_sources.clear();
    m_byModel.clear();
    m_totalRows = 0;
    forgetLastSource();
}

// Root slots -----------------------------------------------------------------

void CCombination_ModelPrivate::OnRootDataChanged(QModelIndex miSourceTopLeft, QModelIndex miSourceBottomRight)
{
    if (!isCurrentRoot(q->sender()) || !miSourceTopLeft.isValid() || !miSourceBottomRight.isValid())
        return;
    // The root row shows the root's first cell in every column.
    if (!miSourceTopLeft.parent().isValid() && miSourceTopLeft.row() == 0 && miSourceTopLeft.column() == 0)
        emitRootRowChanged();
}

void CCombination_ModelPrivate::OnRootHeaderDataChanged(Qt::Orientation enumOrientation, int iStart, int iEnd)
{
    // Sections pass unchanged, as the proxy's columns are the root's own.
    if (isCurrentRoot(q->sender()))
        emit q->headerDataChanged(enumOrientation, iStart, iEnd);
}

void CCombination_ModelPrivate::OnRootRowsAboutToBeInserted(QModelIndex miSourceParent, int, int)
{
    if (!isCurrentRoot(q->sender()) || miSourceParent.isValid() || m_rootResetting)
        return;
    // The first root row puts every source row under it.
    if (!hasRootRow()) {
        // Tells OnRootRowsInserted that a reset is open and must be closed. It also keeps a
        // further root change from opening a second one.
        m_rootResetting = true;
        q->beginResetModel();
    }
}

void CCombination_ModelPrivate::OnRootRowsInserted(QModelIndex miSourceParent, int iStart, int)
{
    if (!isCurrentRoot(q->sender()) || miSourceParent.isValid())
        return;
    if (m_rootResetting) {
        m_rootResetting = false;
        q->endResetModel();
    } else if (iStart == 0) {
        // A row inserted at 0 becomes the one that the root row stands for; rows added further
        // down are not shown.
        emitRootRowChanged();
    }
}

void CCombination_ModelPrivate::OnRootRowsAboutToBeRemoved(QModelIndex miSourceParent, int, int)
{
    if (!isCurrentRoot(q->sender()) || miSourceParent.isValid() || m_rootResetting)
        return;
    // Removing rows of the root drops every source model.
    m_rootResetting = true;
    // Opened before the records are freed, since listeners to the announcement may still read
    // through them.
    q->beginResetModel();
    OnClearMapping();
}

void CCombination_ModelPrivate::OnRootRowsRemoved(QModelIndex miSourceParent, int, int)
{
    if (!isCurrentRoot(q->sender()) || miSourceParent.isValid() || !m_rootResetting)
        return;
    m_rootResetting = false;
    q->endResetModel();
}

void CCombination_ModelPrivate::OnRootModelDestroyed(QObject *pObject)
{
    if (!pObject)
        return;
    if (pObject == m_defaultRoot) {
        q->beginResetModel();
        disconnectAll(m_defaultRootConnections);
        // With the pointer cleared, the next call of rootModel() makes a new default root instead
        // of using the dead one.
        m_defaultRoot = nullptr;
        OnClearMapping();
        q->endResetModel();
        return;
    }
    if (pObject != m_root || m_rootDestroyed)
        return;
    q->beginResetModel();
    m_rootDestroyed = true;
    qWarning("---CCombination_ModelPrivate::OnRootModelDestroyed---");
    OnClearMapping();
    disconnectAll(m_rootConnections);
    m_root = nullptr;
    // Left set, it would make the next root's first change look like one already open.
    m_rootResetting = false;
    q->endResetModel();
}

void CCombination_ModelPrivate::OnRootAboutToBeReset()
{
    if (!isCurrentRoot(q->sender()) || m_rootResetting)
        return;
    m_rootResetting = true;
    q->beginResetModel();
}

void CCombination_ModelPrivate::OnRootReset()
{
    if (!isCurrentRoot(q->sender()))
        return;
    // Covers a reset that was not announced, so that endResetModel has its counterpart.
    if (!m_rootResetting)
        q->beginResetModel();
    m_rootResetting = false;
    // Records of parents in columns that may be gone are made again on use.
    dropChildRecords();
    q->endResetModel();
}

void CCombination_ModelPrivate::OnRootLayoutChanged()
{
    // A sort or a row move can bring another row to the front. The signal does not say so
    // directly, so the root row is repainted in each case.
    if (isCurrentRoot(q->sender()))
        emitRootRowChanged();
}

} // namespace Tovalin
