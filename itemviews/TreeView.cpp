/*
 * Extends the item view with linked check boxes, children loaded on demand, arrows wider than the
 * indentation, and moving rows by drag and drop. Painting records where the arrow of each row was
 * drawn, and the mouse handlers compare the pointer with these records, so a row that has not been
 * painted has no active arrow. Check changes arrive through dataChanged, which passes them to
 * descendants and ancestors while a shared counter stops those writes from starting another round.
 * A lazy row shows a loading label from the request until FinshAsynchronous is emitted for it, and
 * is then expanded. Per-row records are kept under column 0 and are dropped when the model is
 * replaced or reset.
 */
#include "itemviews/TreeView.h"

#include "Label/Label.h"
#include "foundation/SvgUtils.h"
#include "itemviews/BranchWalk.h"
#include "itemviews/ColorLineTreeDelegate.h"
#include "itemviews/DragPayload_p.h"
#include "itemviews/ItemDataRole.h"

#include <QtCore/QMimeData>
#include <QtCore/QSet>
#include <QtGui/QCursor>
#include <QtGui/QDrag>
#include <QtGui/QDropEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QMovie>
#include <QtGui/QPainter>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QScrollBar>

#include <algorithm>

namespace Tovalin {

namespace {

const int kFlagEnabled = 0x01;
const int kFlagOff = 0x08;
const int kFlagPartial = 0x10;
const int kFlagOn = 0x20;
// The mask lets the state be replaced without touching the enabled bit: 0x21, enabled and on,
// becomes 0x09, enabled and off, by clearing the mask and setting kFlagOff.
const int kStateBits = kFlagOff | kFlagPartial | kFlagOn;
const int kLabelSize = 24;
const int kMaxRecords = 4096;

// Nonzero while any tree propagates check states: the announcements of its
// own writes are not propagated again, by it or by another tree on the model.
int g_propagating = 0;

// Counts instead of setting a flag, so nested guards work, and the destructor lowers the count on
// every way out of the scope. The counter is a plain int, meant for the GUI thread.
struct PropagationGuard {
    PropagationGuard() { ++g_propagating; }
    ~PropagationGuard() { --g_propagating; }
};

bool hasCheckState(const QModelIndex &index)
{
    return index.isValid() && index.data(Qt::CheckStateRole).isValid();
}

int depthOf(const QModelIndex &index, const QModelIndex &root)
{
    int depth = 0;
    // A direct child of root has depth 0, its child 1. The value serves to order ancestors by
    // level.
    for (QModelIndex parent = index.parent(); parent.isValid() && parent != root; parent = parent.parent())
        ++depth;
    return depth;
}

// The state a parent takes from its children: none set unchecked, all
// checked checked, otherwise partial. Children without a state count as
// unchecked unless skipped.
int stateFromChildren(const QAbstractItemModel *model, const QModelIndex &parent, bool skipStateless)
{
    bool any = false;
    bool notAll = false;
    const int rows = model->rowCount(parent);
    for (int row = 0; row < rows; ++row) {
        const QVariant value = model->index(row, 0, parent).data(Qt::CheckStateRole);
        if (!value.isValid() && skipStateless)
            continue;
        // A missing state converts to 0, which is Qt::Unchecked. One checked and one unchecked
        // child set both marks and give partial; with no child counted, neither is set and the
        // result is unchecked.
        switch (value.toUInt()) {
        case Qt::Unchecked: notAll = true; break;
        case Qt::PartiallyChecked: any = notAll = true; break;
        case Qt::Checked: any = true; break;
        default: any = notAll = true; break;
        }
    }
    if (!any)
        return Qt::Unchecked;
    return notAll ? Qt::PartiallyChecked : Qt::Checked;
}

int flagBitFor(int state)
{
    return state == Qt::Checked ? kFlagOn : state == Qt::Unchecked ? kFlagOff : kFlagPartial;
}

} // namespace

CTreeView::CTreeView(QWidget *parent)
    : CAbstractItemView(parent)
{
    m_proxyStyle = new ViewItemProxyStyle;
    m_proxyStyle->setCheckOffset(11);
    showGridLine(false);
    setItemDelegate(new CColorLineTreeDelegate(this));
    setStyle(m_proxyStyle);
    // QWidget::setStyle does not take ownership, so the view becomes the parent and the style is
    // deleted with it.
    m_proxyStyle->setParent(this);
    setIndentation(16);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Hover is followed through move events, which come without a pressed button only when
    // tracking is on.
    setMouseTracking(true);
    // Scrolling moves rows under a resting pointer without any move event, so the hovered box has
    // to be looked up again.
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { CheckboxHoverInspect(); });
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { CheckboxHoverInspect(); });
    connect(this, &QTreeView::expanded, this, &CTreeView::onTreeViewExpanded);
    connect(this, &QAbstractItemView::clicked, this, &CTreeView::onTreeViewclicked);
    connect(this, &CTreeView::FinshAsynchronous, this, &CTreeView::onFinshAsynchronous);
}

CTreeView::~CTreeView()
{
    // QObject would drop these connections in its own destructor, when the members of this class
    // are already gone. A signal sent in between would reach a half-destroyed view.
    for (const QMetaObject::Connection &connection : qAsConst(m_treeConnections))
        disconnect(connection);
    disconnect(verticalScrollBar(), nullptr, this, nullptr);
    disconnect(horizontalScrollBar(), nullptr, this, nullptr);
}

// ---- properties ----------------------------------------------------------------

void CTreeView::setAsynchronousGifPath(const QString &path) { m_asynchronousGifPath = path; }

void CTreeView::setAnglerightPath(const QString &path)
{
    m_anglerightPath = path;
    m_anglerightIcon = QIcon(path);
}

void CTreeView::setAnglerightdisPath(const QString &path)
{
    m_anglerightdisPath = path;
    m_anglerightdisIcon = QIcon(path);
}

void CTreeView::setAnglerightfPath(const QString &path)
{
    // The path is kept next to the icon because paintBranches renders a faded picture from the
    // file for a selected row that stays collapsed.
    m_anglerightfPath = path;
    m_anglerightfIcon = QIcon(path);
}

void CTreeView::setAngledownPath(const QString &path)
{
    m_angledownPath = path;
    m_angledownIcon = QIcon(path);
}

void CTreeView::setAngledownfPath(const QString &path)
{
    m_angledownfPath = path;
    m_angledownfIcon = QIcon(path);
}

// Calls the delegate's setter by name, so the method must be known to the meta-object system under
// exactly this spelling; a mistake shows only as a warning at run time. Another kind of delegate
// is skipped, and the value stays in the view.
void CTreeView::forward(const char *method, const QString &value)
{
    if (qobject_cast<CColorLineTreeDelegate *>(itemDelegate()))
        QMetaObject::invokeMethod(itemDelegate(), method, Q_ARG(QString, value));
}

void CTreeView::forward(const char *method, const QColor &value)
{
    if (qobject_cast<CColorLineTreeDelegate *>(itemDelegate()))
        QMetaObject::invokeMethod(itemDelegate(), method, Q_ARG(QColor, value));
}

void CTreeView::setCheckboxCheckedDisable(const QString &path)
{
    m_checkboxCheckedDisable = path;
    forward("setCheckboxCheckedDisable", path);
}

void CTreeView::setCheckboxUncheckedDisable(const QString &path)
{
    m_checkboxUncheckedDisable = path;
    forward("setCheckboxUncheckedDisable", path);
}

void CTreeView::setCheckboxPartiallyCheckedDisable(const QString &path)
{
    m_checkboxPartiallyCheckedDisable = path;
    forward("setCheckboxPartiallyCheckedDisable", path);
}

void CTreeView::setTreeTextColorSelect(const QColor &color)
{
    m_treeTextColorSelect = color;
    forward("setTreeTextColorSelect", color);
}

void CTreeView::setTreeTextColor(const QColor &color)
{
    m_treeTextColor = color;
    forward("setTreeTextColor", color);
}

void CTreeView::setTreeTextColorDis(const QColor &color)
{
    m_treeTextColorDis = color;
    forward("setTreeTextColorDis", color);
}

void CTreeView::setpixelMetricCheckOffset(int offset)
{
    m_proxyStyle->setCheckOffset(offset);
}

void CTreeView::setCheckboxConnect(CheckBoxConnectState state)
{
    // Values outside the three known ones are ignored. A new mode does not recount existing boxes;
    // it takes effect with the next change or the next model.
    if (state != ConnectAll && state != ConnectNone && state != ConnectChildren)
        return;
    m_checkboxConnect = state;
}

// ---- model ---------------------------------------------------------------------

void CTreeView::clearRecords()
{
    m_arrowRects.clear();
    if (auto *delegate = qobject_cast<CColorLineTreeDelegate *>(itemDelegate()))
        delegate->clearCheckRects();
}

void CTreeView::setModel(QAbstractItemModel *newModel)
{
    // Changes are passed on only after a press in this view, so a model that is filled before the
    // user acts keeps the states it is given.
    m_userPressed = false;
    for (const QMetaObject::Connection &connection : qAsConst(m_treeConnections))
        disconnect(connection);
    m_treeConnections.clear();
    // The recorded rectangles belong to rows of the old model and would answer clicks wrongly in
    // the new one.
    clearRecords();
    CAbstractItemView::setModel(newModel);
    if (newModel) {
        // The model's dataChanged already reaches the three-argument handler
        // through QAbstractItemView; it is not connected a second time.
        m_treeConnections << connect(newModel, &QAbstractItemModel::rowsInserted, this,
                                     [this](const QModelIndex &parent) { OnUpdateCheckState(parent); });
        m_treeConnections << connect(newModel, &QAbstractItemModel::rowsRemoved, this,
                                     [this](const QModelIndex &parent) { OnUpdateCheckState(parent); });
        m_treeConnections << connect(newModel, &QAbstractItemModel::modelReset, this, [this] {
            ClearAsynchronousLabel();
            clearRecords();
        });
        m_treeConnections << connect(newModel, &QAbstractItemModel::rowsAboutToBeRemoved, this,
                                     &CTreeView::ClearAsynchronousLabelRows);
        // Has to follow the base call, since InitCheckBoxState works on model().
        if (m_checkboxConnect == ConnectAll)
            InitCheckBoxState();
    }
    // Runs for a null model as well. Labels still lying over the viewport belong to rows of the
    // previous model, whose loading role is reset as long as those rows exist.
    ClearAsynchronousLabel();
}

QRect CTreeView::paintedCheckRect(const QModelIndex &index) const
{
    // The delegate's own record is preferred; with another kind of delegate the rectangle comes
    // from the item's role. An empty rectangle contains no point, so callers treat an unpainted
    // box as not hit.
    if (auto *delegate = qobject_cast<CColorLineTreeDelegate *>(itemDelegate()))
        return delegate->checkRectFor(index);
    return index.isValid() ? index.sibling(index.row(), 0).data(TreeCheckRectRole).toRect() : QRect();
}

QRect CTreeView::paintedArrowRect(const QModelIndex &index) const
{
    if (!index.isValid())
        return QRect();
    // Keyed by column 0, so any cell of the row finds the arrow. An unpainted row gives a null
    // rectangle.
    return m_arrowRects.value(QPersistentModelIndex(index.sibling(index.row(), 0)));
}

// ---- check boxes ---------------------------------------------------------------

void CTreeView::setFlagsState(const QModelIndex &index, int stateBit)
{
    // Rows without flags are left without them. An unchanged value is not written, which spares a
    // change signal.
    const QVariant value = index.data(TreeCheckFlagsRole);
    if (!value.isValid())
        return;
    const int flags = value.toInt();
    const int changed = (flags & ~kStateBits) | stateBit;
    if (changed != flags)
        const_cast<QAbstractItemModel *>(index.model())->setData(index, changed, TreeCheckFlagsRole);
}

void CTreeView::checkDescendants(const QModelIndex &index)
{
    QAbstractItemModel *itemModel = model();
    QList<QModelIndex> pending{index};
    while (!pending.isEmpty()) {
        const QModelIndex parent = pending.takeLast();
        for (int row = 0;; ++row) {
            const QModelIndex child = itemModel->index(row, 0, parent);
            // The loop needs no row count: an index past the last row is invalid and has no check
            // state either, so both that and a child without a state end the level.
            if (!hasCheckState(child))
                break;
            itemModel->setData(child, Qt::Checked, Qt::CheckStateRole);
            setFlagsState(child, kFlagOn);
            if (itemModel->index(0, 0, child).isValid())
                pending.append(child);
        }
    }
}

void CTreeView::recountParent(const QModelIndex &parent)
{
    // Ends quietly for a parent without a box. Children without a state are skipped here, unlike
    // in propagateUp, where they count as unchecked.
    if (!hasCheckState(parent))
        return;
    const int state = stateFromChildren(model(), parent, true);
    model()->setData(parent, state, Qt::CheckStateRole);
    setFlagsState(parent, flagBitFor(state));
}

// Checked rows pass their state to every descendant and their ancestors are
// recounted, each once, deepest first.
void CTreeView::InitCheckBoxState()
{
    QAbstractItemModel *itemModel = model();
    if (!itemModel)
        return;
    // The writes below come back through dataChanged; without the guard they would be propagated a
    // second time.
    PropagationGuard guard;
    QHash<QModelIndex, int> ancestors;
    // Plain indexes are held across the writes, which works only while setData neither inserts nor
    // removes rows. Top-level rows are added from last to first, so the first one is taken first.
    QList<QModelIndex> pending;
    for (int row = itemModel->rowCount() - 1; row >= 0; --row) {
        const QModelIndex top = itemModel->index(row, 0);
        if (hasCheckState(top))
            pending.append(top);
    }
    while (!pending.isEmpty()) {
        const QModelIndex index = pending.takeLast();
        const QVariant flags = index.data(TreeCheckFlagsRole);
        // Where a row carries flags, the on bit decides. Anything else, partial included, is put
        // back to off, and recountParent sets partial again if a descendant turns out to be
        // checked.
        if (flags.isValid()) {
            if (flags.toInt() & kFlagOn)
                itemModel->setData(index, Qt::Checked, Qt::CheckStateRole);
            else
                setFlagsState(index, kFlagOff);
        }
        const QModelIndex parent = index.parent();
        // Top-level rows are all queued at the start, so only deeper rows queue their next
        // sibling. The child is queued after the sibling and so taken before it.
        if (parent.isValid()) {
            const QModelIndex next = index.sibling(index.row() + 1, 0);
            if (hasCheckState(next))
                pending.append(next);
        }
        if (index.data(Qt::CheckStateRole).toInt() == Qt::Checked) {
            // The climb can stop at a known ancestor, because everything above it was entered
            // together with it.
            for (QModelIndex up = parent; up.isValid() && !ancestors.contains(up); up = up.parent())
                ancestors.insert(up, depthOf(up, QModelIndex()));
            checkDescendants(index);
        } else {
            const QModelIndex child = itemModel->index(0, 0, index);
            if (hasCheckState(child))
                pending.append(child);
        }
    }
    QList<QPair<int, QModelIndex>> order;
    order.reserve(ancestors.size());
    for (auto it = ancestors.cbegin(); it != ancestors.cend(); ++it)
        order.append(qMakePair(it.value(), it.key()));
    // A parent is computed from its children, so the children must be final first: depth 2 before
    // 1, and 1 before 0.
    std::sort(order.begin(), order.end(),
              [](const QPair<int, QModelIndex> &a, const QPair<int, QModelIndex> &b) { return a.first > b.first; });
    for (const auto &entry : qAsConst(order))
        recountParent(entry.second);
}

void CTreeView::OnUpdateCheckState(const QModelIndex &miIndex)
{
    // Rows added or removed at the top level have an invalid parent and end here. A parent that
    // lost its last child becomes unchecked.
    if (!m_autoChangeCheckbox || !model() || !hasCheckState(miIndex))
        return;
    const int state = model()->rowCount(miIndex) == 0 ? int(Qt::Unchecked)
                                                       : stateFromChildren(model(), miIndex, false);
    model()->setData(miIndex, state, Qt::CheckStateRole);
}

// Every descendant whose state differs takes state, with its flags; rows
// without a state are left alone.
void CTreeView::propagateDown(const QModelIndex &index, int state)
{
    QAbstractItemModel *itemModel = model();
    QList<QModelIndex> pending{index};
    while (!pending.isEmpty()) {
        const QModelIndex parent = pending.takeLast();
        const int rows = itemModel->rowCount(parent);
        for (int row = 0; row < rows; ++row) {
            const QModelIndex child = itemModel->index(row, 0, parent);
            const QVariant value = child.data(Qt::CheckStateRole);
            // A child already in the wanted state is not entered, on the assumption that its own
            // descendants agree with it. A child without a state also shields the rows below it.
            if (!value.isValid() || value.toInt() == state)
                continue;
            itemModel->setData(child, state, Qt::CheckStateRole);
            // Missing flags convert to 0, so only rows with some bit set have their flags updated.
            if (child.data(TreeCheckFlagsRole).toInt() != 0)
                setFlagsState(child, flagBitFor(state));
            pending.append(child);
        }
    }
}

// The ancestors of index recounted from their children, upwards while
// something changes.
void CTreeView::propagateUp(const QModelIndex &index)
{
    QAbstractItemModel *itemModel = model();
    for (QModelIndex parent = index.parent(); hasCheckState(parent); parent = parent.parent()) {
        const int before = parent.data(Qt::CheckStateRole).toInt();
        const int beforeFlags = parent.data(TreeCheckFlagsRole).toInt();
        const int state = stateFromChildren(itemModel, parent, false);
        itemModel->setData(parent, state, Qt::CheckStateRole);
        setFlagsState(parent, flagBitFor(state));
        // Higher ancestors depend on this one, so they cannot change if it did not. The flags are
        // compared too, because they may have lagged behind an unchanged state.
        if (before == state && beforeFlags == parent.data(TreeCheckFlagsRole).toInt())
            break;
    }
}

void CTreeView::dataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight, const QVector<int> &roles)
{
    const bool checkRoles = roles.isEmpty() || roles.contains(Qt::CheckStateRole) || roles.contains(TreeCheckFlagsRole);
    // A box written by a propagation only needs repainting; the tree view's
    // own handling looks the row up among the laid-out rows, once per row.
    if (g_propagating && !roles.isEmpty()
        && std::all_of(roles.cbegin(), roles.cend(),
                       [](int role) { return role == Qt::CheckStateRole || role == TreeCheckFlagsRole; })) {
        viewport()->update();
        return;
    }
    // Runs for changes that follow a press and do not come from a propagation. ConnectChildren
    // passes states down; ConnectAll also recounts the ancestors.
    if (m_userPressed && !g_propagating && checkRoles && m_checkboxConnect != ConnectNone && topLeft.isValid()
        && model() && topLeft.model() == model()) {
        PropagationGuard guard;
        const QModelIndex parent = topLeft.parent();
        const int last = bottomRight.isValid() ? qMax(bottomRight.row(), topLeft.row()) : topLeft.row();
        QModelIndex changed;
        for (int row = topLeft.row(); row <= last; ++row) {
            const QModelIndex index = model()->index(row, 0, parent);
            const QVariant value = index.data(Qt::CheckStateRole);
            if (!value.isValid())
                continue;
            const int state = value.toInt();
            // A partial state is a result of the children and says nothing about any single one,
            // so it is not passed down.
            if (state == Qt::Unchecked || state == Qt::Checked)
                propagateDown(index, state);
            changed = index;
        }
        // All rows of the range share one parent, so a single climb from the last of them covers
        // every ancestor.
        if (changed.isValid() && m_checkboxConnect == ConnectAll)
            propagateUp(changed);
    }
    CAbstractItemView::dataChanged(topLeft, bottomRight, roles);
}

void CTreeView::UpdateChildCheckState(const QModelIndex &index)
{
    const uint state = index.data(Qt::CheckStateRole).toUInt();
    if (state != Qt::Unchecked && state != Qt::Checked)
        return;
    bool refused = false;
    const int rows = model()->rowCount(index);
    // Each child is written even after one has refused. If any did, the parent is recounted from
    // the states the children really have.
    for (int row = 0; row < rows; ++row)
        refused |= !model()->setData(model()->index(row, 0, index), state, Qt::CheckStateRole);
    if (refused)
        OnUpdateCheckState(index);
}

// Handles the row of miTopLeft alone: its direct children first, then its parent. It depends on
// m_autoChangeCheckbox, not on a mouse press.
void CTreeView::dataChanged(const QModelIndex &miTopLeft, const QModelIndex &miBottomRight)
{
    if (m_autoChangeCheckbox && miTopLeft.isValid() && model() && hasCheckState(miTopLeft)
        && m_checkboxConnect == ConnectAll) {
        UpdateChildCheckState(miTopLeft);
        const QModelIndex parent = miTopLeft.parent();
        if (parent.isValid()) {
            const uint state = miTopLeft.data(Qt::CheckStateRole).toUInt();
            const uint parentState = parent.data(Qt::CheckStateRole).toUInt();
            if (state == Qt::Checked && parentState != Qt::Checked) {
                model()->setData(parent, stateFromChildren(model(), parent, false), Qt::CheckStateRole);
            } else if (state == Qt::Unchecked && parentState != Qt::Unchecked && hasCheckState(parent)) {
                // An unchecked child leaves its parent partial as long as some sibling is set:
                // with one of three still checked the parent is partial, with none it is
                // unchecked.
                bool any = false;
                for (int row = 0; row < model()->rowCount(parent) && !any; ++row)
                    any = model()->index(row, 0, parent).data(Qt::CheckStateRole).toInt() != 0;
                model()->setData(parent, any ? Qt::PartiallyChecked : Qt::Unchecked, Qt::CheckStateRole);
            } else if (state == Qt::PartiallyChecked) {
                model()->setData(parent, Qt::PartiallyChecked, Qt::CheckStateRole);
            }
        }
    }
    CAbstractItemView::dataChanged(miTopLeft, miBottomRight);
}

QPoint CTreeView::pointerPos() const
{
    // The clicked signal carries no position, so the point of the last mouse event stands in for
    // it. Before the first event the cursor itself is asked.
    return m_hasPointer ? m_lastPointer : viewport()->mapFromGlobal(QCursor::pos());
}

void CTreeView::onTreeViewclicked(const QModelIndex &index)
{
    if (!index.isValid() || !model())
        return;
    // Held persistently because the writes below run handlers that may remove the row; its
    // validity is tested again after them.
    const QPersistentModelIndex first = index.sibling(index.row(), 0);
    const QPoint pos = pointerPos();
    const QRect box = paintedCheckRect(first);
    const QRect arrow = paintedArrowRect(first);
    const bool lazy = first.data(LazyChildrenRole).toBool();
    // With separation off, a click on the rest of the row toggles the box too, and a partial box
    // becomes checked. The box and the arrow are left out because clicks there are treated further
    // down.
    if (!m_checkBoxSeparation && (first.flags() & Qt::ItemIsEnabled) && hasCheckState(first)) {
        const bool onArrow = (lazy || model()->index(0, 0, first).isValid()) && arrow.contains(pos);
        if (!box.contains(pos) && !onArrow) {
            const int state = first.data(Qt::CheckStateRole).toInt();
            model()->setData(first, state == Qt::Checked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
        }
    }
    if (!first.isValid())
        return;
    // The role is read again, since a handler of the write above may have changed it. A row that
    // is already loading does not start twice.
    if (first.data(LazyChildrenRole).toBool() && arrow.isValid() && arrow.contains(pos)) {
        if (isLoading(first))
            return;
        startLoading(first);
    }
    const QVariant flagsValue = first.data(TreeCheckFlagsRole);
    if (!first.isValid() || !box.isValid() || !box.contains(pos) || !flagsValue.isValid())
        return;
    const int flags = flagsValue.toInt();
    if (flags & kFlagEnabled) {
        // On turns off, 0x21 to 0x09; partial or off turns on, 0x11 to 0x21. The flags are written
        // before the check state, so handlers of the state change already read the new flags.
        if (flags & kFlagOn) {
            model()->setData(first, kFlagEnabled | kFlagOff, TreeCheckFlagsRole);
            model()->setData(first, Qt::Unchecked, Qt::CheckStateRole);
        } else if (flags & (kFlagPartial | kFlagOff)) {
            model()->setData(first, kFlagEnabled | kFlagOn, TreeCheckFlagsRole);
            model()->setData(first, Qt::Checked, Qt::CheckStateRole);
        } else {
            return;
        }
        viewport()->repaint();
    } else {
        // Without the enabled bit the flags win: the check state is written back from them, so a
        // click cannot leave the two apart. With no state bit set there is nothing to restore.
        const int state = (flags & kFlagOn) ? Qt::Checked : (flags & kFlagPartial) ? Qt::PartiallyChecked : Qt::Unchecked;
        if (flags & kStateBits)
            model()->setData(first, state, Qt::CheckStateRole);
    }
}

void CTreeView::CheckboxHoverInspectAt(const QPoint &pos)
{
    const QModelIndex under = indexAt(pos);
    if (!under.isValid())
        return;
    const QModelIndex first = under.sibling(under.row(), 0);
    if (!hasCheckState(first) || !m_checkBoxSeparation || !isEnabled())
        return;
    const QRect box = paintedCheckRect(first);
    if (!box.isValid())
        return;
    // The role means no hover, hence the negation: true while the pointer is beside the box, false
    // while it is on it.
    if (model())
        model()->setData(first, !box.contains(pos), TreeCheckNoHoverRole);
    viewport()->repaint();
}

void CTreeView::CheckboxHoverInspect()
{
    CheckboxHoverInspectAt(viewport()->mapFromGlobal(QCursor::pos()));
}

// ---- loading on demand ---------------------------------------------------------

bool CTreeView::isLoading(const QModelIndex &index) const
{
    if (!index.isValid())
        return false;
    const QModelIndex first = index.sibling(index.row(), 0);
    for (auto it = m_labelRows.cbegin(); it != m_labelRows.cend(); ++it) {
        // A label whose row has gone holds an invalid index and matches nothing.
        if (it.value().isValid() && it.value() == first)
            return true;
    }
    return false;
}

void CTreeView::setAsynchronousExpand(const QModelIndex &index)
{
    // The label is placed over the painted arrow, so a lazy row that has not been painted yet is
    // ignored.
    if (!index.isValid() || !index.data(LazyChildrenRole).toBool() || !paintedArrowRect(index).isValid())
        return;
    startLoading(index.sibling(index.row(), 0));
}

void CTreeView::startLoading(const QModelIndex &index)
{
    if (isLoading(index))
        return;
    const QRect arrow = paintedArrowRect(index);
    auto *label = new CLabel(viewport());
    auto *movie = new QMovie(label);
    movie->setFileName(m_asynchronousPixmapPath.isEmpty() ? m_asynchronousGifPath : m_asynchronousPixmapPath);
    movie->setScaledSize(QSize(kLabelSize, kLabelSize));
    label->setMovie(movie);
    label->adjustSize();
    label->setFixedSize(kLabelSize, kLabelSize);
    m_asynchronousLabels.append(label);
    m_labelRows.insert(label, QPersistentModelIndex(index));
    // Centred on the arrow: one at x 16 with width 16 puts the 24 pixel label at 12.
    label->move(arrow.x() + (arrow.width() - label->width()) / 2, arrow.y() + (arrow.height() - label->height()) / 2);
    label->show();
    movie->start();
    // The label is entered in both records before this point, because a handler of the write or of
    // the signal may finish the loading at once and delete it. For the same reason label is not
    // touched after the write, and the row is tested before the signal.
    const QPersistentModelIndex row(index);
    const_cast<QAbstractItemModel *>(index.model())->setData(index, QVariant::fromValue(label), LoadingLabelRole);
    if (row.isValid())
        emit AsynchronousExpand(row);
}

void CTreeView::endLabel(CLabel *label)
{
    if (QMovie *movie = label->movie())
        movie->stop();
    // Removes the label from both records and deletes it at once, so callers must loop over a copy
    // of the list or leave their loop first.
    m_asynchronousLabels.removeAll(label);
    m_labelRows.remove(label);
    delete label;
}

void CTreeView::onFinshAsynchronous(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    const QPersistentModelIndex first = index.sibling(index.row(), 0);
    CLabel *label = nullptr;
    for (auto it = m_labelRows.cbegin(); it != m_labelRows.cend() && !label; ++it) {
        if (it.value() == first)
            label = it.key();
    }
    // A row that is not loading is ignored, so a repeated or late finish neither clears the lazy
    // mark nor expands anything.
    if (!label)
        return;
    endLabel(label);
    QAbstractItemModel *itemModel = const_cast<QAbstractItemModel *>(first.model());
    if (itemModel) {
        itemModel->setData(first, QVariant(), LoadingLabelRole);
        // The lazy mark goes before the expansion, so handlers of expanded already meet an
        // ordinary row.
        itemModel->setData(first, false, LazyChildrenRole);
    }
    if (first.isValid())
        expand(first);
}

void CTreeView::ClearAsynchronousLabel()
{
    // The rows are copied before the records are emptied, because their loading role is reset
    // afterwards. After a model reset these indexes are invalid and are skipped.
    const QList<QPersistentModelIndex> rows = m_labelRows.values();
    const QList<CLabel *> labels = m_asynchronousLabels;
    for (CLabel *label : labels)
        endLabel(label);
    m_asynchronousLabels.clear();
    m_labelRows.clear();
    // The rows that are still there no longer point to a deleted label.
    for (const QPersistentModelIndex &row : rows) {
        if (row.isValid() && row.data(LoadingLabelRole).isValid())
            const_cast<QAbstractItemModel *>(row.model())->setData(row, QVariant(), LoadingLabelRole);
    }
}

// The labels of the removed rows and of everything under them.
void CTreeView::ClearAsynchronousLabelRows(const QModelIndex &index, int start, int end)
{
    const QList<CLabel *> labels = m_asynchronousLabels;
    for (CLabel *label : labels) {
        QModelIndex row = m_labelRows.value(label);
        bool removed = !row.isValid();
        // Climbs from the loading row towards the root. When rows 2 to 3 of index are removed, a
        // label on a child of row 3 is found one step up. This needs the parents still in place,
        // hence the connection to rowsAboutToBeRemoved.
        for (; row.isValid() && !removed; row = row.parent()) {
            if (row.parent() == index && row.row() >= start && row.row() <= end)
                removed = true;
        }
        if (removed)
            endLabel(label);
    }
}

// ---- expansion -----------------------------------------------------------------

void CTreeView::onTreeViewExpanded(const QModelIndex &index)
{
    // Such a row is closed again at once. Returning here keeps the accordion from closing its
    // siblings for a row that did not stay open.
    if (index.data(KeepCollapsedRole).toBool()) {
        collapse(index);
        return;
    }
    if (!m_accordion || !model())
        return;
    const QModelIndex parent = index.parent();
    for (int row = 0; row < model()->rowCount(parent); ++row) {
        if (row != index.row())
            collapse(model()->index(row, 0, parent));
    }
}

bool CTreeView::GetExpandState(ExpandState &state, const QModelIndex &index) const
{
    // A row without children has no expansion state: the result is false, state is left untouched,
    // and the caller's loop passes over it.
    if (!model() || model()->rowCount(index) == 0)
        return false;
    bool allExpanded = isExpanded(index);
    bool allCollapsed = !allExpanded;
    for (int row = 0; row < model()->rowCount(index); ++row) {
        ExpandState child = Collapsed;
        if (!GetExpandState(child, model()->index(row, 0, index)))
            continue;
        if (child == PartlyExpanded) {
            state = PartlyExpanded;
            return true;
        }
        // An open row with a closed child that has children of its own is partly expanded, and so
        // is a closed row with an open child. The answer is then settled and the remaining rows
        // are not visited.
        if (child == Collapsed) {
            allExpanded = false;
            if (!allCollapsed) {
                state = PartlyExpanded;
                return true;
            }
        } else {
            allCollapsed = false;
            if (!allExpanded) {
                state = PartlyExpanded;
                return true;
            }
        }
    }
    state = allCollapsed ? Collapsed : allExpanded ? Expanded : PartlyExpanded;
    return true;
}

void CTreeView::ExpandAll(const QModelIndex &index)
{
    if (!model())
        return;
    // Opened before its rows are counted, so children added by a handler of the expansion are
    // visited too.
    if (index.isValid())
        expand(index);
    for (int row = 0; row < model()->rowCount(index); ++row)
        ExpandAll(model()->index(row, 0, index));
}

void CTreeView::CollapseAll(const QModelIndex &index)
{
    if (!model())
        return;
    if (index.isValid())
        collapse(index);
    // The rows below are closed as well; otherwise they would show up open again when this row is
    // next expanded.
    for (int row = 0; row < model()->rowCount(index); ++row)
        CollapseAll(model()->index(row, 0, index));
}

QModelIndex CTreeView::FindChildData(const QModelIndex &parent, int role) const
{
    if (!model())
        return QModelIndex();
    // Passing the view's root searches the model from its top level. Rows are added last to first
    // and taken from the end, so the result is the first match in reading order.
    const QModelIndex start = parent == rootIndex() ? QModelIndex() : parent;
    QList<QModelIndex> pending;
    for (int row = model()->rowCount(start) - 1; row >= 0; --row)
        pending.append(model()->index(row, 0, start));
    while (!pending.isEmpty()) {
        const QModelIndex index = pending.takeLast();
        if (index.data(role).toBool())
            return index;
        for (int row = model()->rowCount(index) - 1; row >= 0; --row)
            pending.append(model()->index(row, 0, index));
    }
    return QModelIndex();
}

// ---- mouse ---------------------------------------------------------------------

QModelIndex CTreeView::arrowZoneAt(const QPoint &pos) const
{
    // Only the tree column has arrows. A negative treePosition() means that the column shown first
    // is the tree column.
    if (header()->logicalIndexAt(pos.x()) != (treePosition() < 0 ? header()->logicalIndex(0) : treePosition()))
        return QModelIndex();
    const QModelIndex under = indexAt(pos);
    if (!under.isValid())
        return QModelIndex();
    const QModelIndex first = under.sibling(under.row(), 0);
    QRect rect;
    // A lazy row has no children yet, so its zone is the arrow rectangle recorded when it was
    // painted.
    if (first.data(LazyChildrenRole).toBool() && !model()->hasChildren(first))
        rect = paintedArrowRect(first);
    else
        rect = itemDecorationRect(first);
    // With branches 24 wide and an indentation of 16 the zone grows by 8 towards the cell, to
    // match the wider painted arrow. A rectangle equal to the painted one is wide enough already.
    const int extra = m_branchesWidth - indentation();
    if (rect.isValid() && extra > 0 && rect != paintedArrowRect(first)) {
        if (isRightToLeft())
            rect.setLeft(rect.left() - extra);
        else
            rect.setRight(rect.right() + extra);
    }
    return rect.contains(pos) ? first : QModelIndex();
}

bool CTreeView::toggleAtArrow(const QPoint &pos)
{
    // True tells the caller that the press is used up. That includes a view busy with something
    // else, such as a drag, and a point outside the viewport.
    if ((state() != NoState && state() != EditingState) || !viewport()->rect().contains(pos))
        return true;
    const QModelIndex index = indexAt(pos);
    const QPersistentModelIndex arrow = arrowZoneAt(pos);
    if (!index.isValid() || !arrow.isValid() || !itemsExpandable())
        return false;
    if (getEmitClickedOnArrowPressed())
        emit clicked(index);
    // A slot of clicked may have removed the row, so the persistent index is tested again before
    // the toggle.
    if (arrow.isValid())
        setExpanded(arrow, !isExpanded(arrow));
    update();
    return true;
}

void CTreeView::mousePressEvent(QMouseEvent *event)
{
    // From now on dataChanged passes check changes on; setModel takes this back.
    m_userPressed = true;
    m_lastPointer = event->pos();
    m_hasPointer = true;
    const QPersistentModelIndex index = indexAt(event->pos());
    m_pressedIndex = index;
    const QModelIndex arrow = arrowZoneAt(event->pos());
    if (style()->styleHint(QStyle::SH_ListViewExpand_SelectMouseType, nullptr, this) == QEvent::MouseButtonPress) {
        // A lazy row has nothing to open yet. The clicked signal leads to onTreeViewclicked, which
        // starts the loading, unless a label is already there.
        if (arrow.isValid() && arrow.data(LazyChildrenRole).toBool()) {
            if (!isLoading(arrow))
                emit clicked(index);
        } else if (toggleAtArrow(event->pos())) {
            return;
        }
    }
    if (index.isValid() && isIndexAlwaysShowArrow(index)) {
        QAbstractItemView::mousePressEvent(event);
        return;
    }
    if (arrowZoneAt(event->pos()).isValid())
        return;
    // QTreeView's own handler is bypassed on purpose of order: it would toggle the arrow itself,
    // and that has been dealt with above. A press in the arrow zone does not get this far, so it
    // leaves the selection alone.
    QAbstractItemView::mousePressEvent(event);
}

void CTreeView::mouseReleaseEvent(QMouseEvent *event)
{
    // Stored before the base call, which emits clicked; onTreeViewclicked then reads this
    // position.
    m_lastPointer = event->pos();
    m_hasPointer = true;
    QTreeView::mouseReleaseEvent(event);
}

void CTreeView::mouseMoveEvent(QMouseEvent *event)
{
    m_lastPointer = event->pos();
    m_hasPointer = true;
    const QModelIndex under = indexAt(event->pos());
    // Compared by cell, so the viewport is repainted when the pointer enters another cell and not
    // on every move.
    if (QPersistentModelIndex(under) != m_hoverRow) {
        m_hoverRow = under;
        viewport()->update();
    }
    CheckboxHoverInspectAt(event->pos());
    QTreeView::mouseMoveEvent(event);
}

void CTreeView::mouseDoubleClickEvent(QMouseEvent *event)
{
    const QPoint pos = event->pos();
    m_lastPointer = pos;
    m_hasPointer = true;
    const QModelIndex under = indexAt(pos);
    const QPersistentModelIndex first = under.isValid() ? under.sibling(under.row(), 0) : QModelIndex();
    const QRect arrow = paintedArrowRect(first);
    if (first.isValid() && arrow.contains(pos))
        setExpanded(first, !isExpanded(first));
    // A double click anywhere on a lazy row except its arrow starts the loading; the arrow is
    // served by the press.
    if (first.isValid() && first.data(LazyChildrenRole).toBool() && !arrow.contains(pos)) {
        if (isLoading(first))
            return;
        startLoading(first);
    }
    const QRect box = paintedCheckRect(first);
    // A box with flags answers single clicks, so a double click on it must not go on to edit or
    // expand the row.
    if (first.isValid() && box.isValid() && box.contains(pos) && hasCheckState(first)
        && first.data(TreeCheckFlagsRole).isValid())
        return;
    if (state() != NoState || !viewport()->rect().contains(pos) || arrowZoneAt(pos).isValid())
        return;
    const QPersistentModelIndex target = indexAt(pos);
    if (!target.isValid())
        return;
    // The second click fell on another item than the first, so it counts as a fresh press.
    if (target != m_pressedIndex) {
        mousePressEvent(event);
        return;
    }
    emit doubleClicked(target);
    if (!target.isValid())
        return;
    // An editor that opens, or any state other than idle, takes the double click. Activation and
    // expansion follow only when neither happened.
    if (edit(target, QAbstractItemView::DoubleClicked, event) || state() != NoState)
        return;
    if (!style()->styleHint(QStyle::SH_ItemView_ActivateItemOnSingleClick, nullptr, this))
        emit activated(target);
    const QPersistentModelIndex row = target.sibling(target.row(), 0);
    if (expandsOnDoubleClick() && itemsExpandable() && row.isValid()) {
        setExpanded(row, !isExpanded(row));
        updateGeometries();
        viewport()->update();
    }
}

// ---- drag and drop -------------------------------------------------------------

void CTreeView::startDrag(Qt::DropActions supportedActions)
{
    if (!model())
        return;
    // The mark must be set before the payload is made, so that the dropped rows carry it and
    // paintEvent can find the one to make current.
    if (dragDropMode() == QAbstractItemView::InternalMove) {
        const QModelIndexList selected = selectedIndexes();
        for (const QModelIndex &index : selected) {
            if (index.isValid())
                model()->setData(index, true, MakeCurrentRole);
        }
    }
    const QModelIndexList indexes = selectedIndexes();
    if (indexes.isEmpty() || !indexes.first().isValid())
        return;
    // The roles this view writes for itself (the loading label's pointer,
    // geometry and hover of the moment) mean nothing in a dropped copy.
    QMimeData *data = CDragPayload::Create(model(), indexes,
                                           {LoadingLabelRole, TreeArrowRectRole, TreeCheckRectRole, TreeCheckNoHoverRole});
    if (!data)
        return;
    const QString text = indexes.first().data(Qt::DisplayRole).toString();
    const QFontMetrics metrics(font());
    // The text gets 12 pixels on each side but no more than the first column: a text of 80 asks
    // for 104 and gets 60 in a column 60 wide, which leaves 36 for the elided text. The pixmap is
    // at least 1 wide.
    const int width = qMin(metrics.horizontalAdvance(text) + 24, columnWidth(0));
    QPixmap pixmap(qMax(1, width), 32);
    pixmap.fill(Qt::transparent);
    {
        // The inner scope ends the painter before the drag takes the pixmap.
        QPainter painter(&pixmap);
        painter.fillRect(pixmap.rect(), m_DragMoveBg);
        painter.setFont(font());
        painter.setPen(m_DragMoveTextColor);
        painter.drawText(QRect(12, 6, width - 24, 20), metrics.elidedText(text, Qt::ElideRight, width - 24),
                         QTextOption());
    }
    QList<QPersistentModelIndex> rows;
    // Copied before the drag runs, since a drop into this view may change the selection while the
    // rows to remove are the dragged ones.
    const QItemSelection selection = selectionModel() ? selectionModel()->selection() : QItemSelection();
    auto *drag = new QDrag(this);
    drag->setPixmap(pixmap);
    drag->setMimeData(data);
    drag->setHotSpot(QPoint(0, 0));
    Qt::DropAction action = Qt::IgnoreAction;
    // The view's default action is used if it is supported. Copy is the fallback, except for an
    // internal move, which then proposes no action.
    if (defaultDropAction() != Qt::IgnoreAction && (supportedActions & defaultDropAction()))
        action = defaultDropAction();
    else if ((supportedActions & Qt::CopyAction) && dragDropMode() != QAbstractItemView::InternalMove)
        action = Qt::CopyAction;
    m_lastDragPixmap = pixmap;
    if (drag->exec(supportedActions, action) == Qt::MoveAction) {
        if (dragDropOverwriteMode()) {
            for (const QModelIndex &index : selection.indexes())
                model()->setItemData(index, QMap<int, QVariant>());
        } else {
            // Persistent positions are needed because each removal shifts later rows: after rows 1
            // and 2 are removed, a range that began at 5 begins at 3.
            QList<QPair<QPersistentModelIndex, int>> ranges;
            for (const QItemSelectionRange &range : selection) {
                // Only ranges covering all columns are removed, so dragging single cells does not
                // delete their rows.
                if (range.left() == 0 && range.right() == model()->columnCount(range.parent()) - 1)
                    ranges.append(qMakePair(QPersistentModelIndex(range.topLeft()), range.height()));
            }
            for (const auto &range : qAsConst(ranges)) {
                if (range.first.isValid())
                    model()->removeRows(range.first.row(), range.second, range.first.parent());
            }
        }
    }
    setState(NoState);
    viewport()->update();
}

void CTreeView::dropEvent(QDropEvent *event)
{
    // An internal move that comes from elsewhere, or that cannot be a move, brings no row to make
    // current.
    const bool left = dragDropMode() == QAbstractItemView::InternalMove
                      && (event->source() != this || !(event->possibleActions() & Qt::MoveAction));
    QTreeView::dropEvent(event);
    if (!left) {
        m_makeCurrentPending = true;
        viewport()->update();
    }
}

void CTreeView::paintEvent(QPaintEvent *event)
{
    // Keeps the record from growing with every row ever shown. The rows painted next enter
    // themselves again; the others have no arrow rectangle until their next paint.
    if (m_arrowRects.size() > kMaxRecords)
        m_arrowRects.clear();
    QTreeView::paintEvent(event);
    if (!m_makeCurrentPending || !model())
        return;
    // Cleared first, so a paint caused by the calls below does not repeat the search. The row's
    // mark is removed once it is current, so the next drop does not find it again.
    m_makeCurrentPending = false;
    const QModelIndex index = FindChildData(rootIndex(), MakeCurrentRole);
    if (index.isValid() && index.data(MakeCurrentRole).toBool()) {
        setCurrentIndex(index);
        model()->setData(index, false, MakeCurrentRole);
    }
}

// ---- painting ------------------------------------------------------------------

void CTreeView::drawRow(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    m_drawingAlternate = option.features & QStyleOptionViewItem::Alternate;
    m_deferBranches = true;
    // Emptied for each row, so the rectangle of the previous row is not painted again when the
    // base class reports none. The base call below reaches drawBranches, which stores the
    // rectangle while deferring is on.
    m_deferredBranches = QRect();
    QTreeView::drawRow(painter, option, index);
    m_deferBranches = false;
    // The arrow zone reaches into the cell: it is drawn over the cell.
    if (m_deferredBranches.isValid())
        paintBranches(painter, m_deferredBranches, index);
    drawOther(painter, option, index);
}

void CTreeView::drawBranches(QPainter *painter, const QRect &rect, const QModelIndex &index) const
{
    // Called outside drawRow, the branches are painted at once.
    if (m_deferBranches) {
        m_deferredBranches = rect;
        return;
    }
    paintBranches(painter, rect, index);
}

void CTreeView::paintBranches(QPainter *painter, const QRect &rect, const QModelIndex &index) const
{
    if (!model() || !index.isValid())
        return;
    const bool reverse = isRightToLeft();
    const int indent = indentation();

    QStyleOptionViewItem option = viewOptions();
    QStyle::State extraFlags = QStyle::State_None;
    if (isEnabled())
        extraFlags |= QStyle::State_Enabled;
    if (window()->isActiveWindow())
        extraFlags |= QStyle::State_Active;
    if (selectionModel() && selectionModel()->isSelected(index))
        extraFlags |= QStyle::State_Selected;
    // The general view options know nothing of the row, so the parity comes from the last drawRow.
    if (alternatingRowColors())
        option.features.setFlag(QStyleOptionViewItem::Alternate, m_drawingAlternate);
    const bool enabledRow = index.flags() & Qt::ItemIsEnabled;
    // The row and its parent are compared, not the column: a pointer over any cell lights the
    // branch area of the whole row.
    const bool hoverRow = enabledRow && selectionBehavior() == QAbstractItemView::SelectRows
                          && option.showDecorationSelected && m_hoverRow.isValid()
                          && m_hoverRow.parent() == index.parent() && m_hoverRow.row() == index.row();

    // The row's own cell: the theme's arrow over the selection or hover fill.
    const auto ownArrow = [&](QStyleOptionViewItem &, const QRect &primitive) {
        const bool always = isIndexAlwaysShowArrow(index);
        QRect arrow = primitive;
        // With an indentation of 16 and branches 24 wide, an arrow at 0 to 15 grows to 0 to 23. In
        // a right-to-left view the right edge stays: 199 gives a left edge of 176.
        if (indent < m_branchesWidth) {
            if (always || !reverse)
                arrow.setWidth(m_branchesWidth);
            else
                arrow.setLeft(arrow.right() + 1 - m_branchesWidth);
        }
        QStyle::State state = QStyle::State_Item | extraFlags;
        if (model()->rowCount(index.parent()) - 1 > index.row())
            state |= QStyle::State_Sibling;
        if (always || model()->hasChildren(index))
            state |= QStyle::State_Children;
        if (isExpanded(index))
            state |= QStyle::State_Open;
        if (hoverRow)
            state |= QStyle::State_MouseOver;

        const QModelIndex first = index.sibling(index.row(), 0);
        const QPersistentModelIndex key(first);
        auto found = m_arrowRects.find(key);
        // Written only when the rectangle has changed. The change signal may ask for another
        // paint, and writing on every paint could then keep the view repainting.
        if (found == m_arrowRects.end() || found.value() != arrow) {
            m_arrowRects.insert(key, arrow);
            model()->setData(first, arrow, TreeArrowRectRole);
        }
        if (first.data(LazyChildrenRole).toBool()) {
            // Gives a lazy row its arrow although the model has no children for it yet.
            state |= QStyle::State_Children;
            for (auto it = m_labelRows.cbegin(); it != m_labelRows.cend(); ++it) {
                if (it.value() != key)
                    continue;
                CLabel *label = it.key();
                // The label follows its row here when the view is scrolled or laid out anew, and
                // the arrow beneath it is left out.
                label->move(arrow.x() + (arrow.width() - label->width()) / 2,
                            arrow.y() + (arrow.height() - label->height()) / 2);
                state &= ~QStyle::State_Children;
                break;
            }
        }
        QRect fill = arrow;
        // The fill covers the indentation only, since the rest of the widened arrow lies over the
        // finished cell. In the example above it is 0 to 15, or 184 to 199 from right to left.
        if (indent < m_branchesWidth) {
            if (!reverse)
                fill.setWidth(indent);
            else
                fill.setLeft(fill.left() + m_branchesWidth - indent);
        }
        const bool selected = state & QStyle::State_Selected;
        const bool hovered = state & QStyle::State_MouseOver;
        const bool children = state & QStyle::State_Children;
        const bool open = state & QStyle::State_Open;
        auto fillWith = [&](const QColor &color) {
            if (color.isValid())
                painter->fillRect(fill, color);
        };
        auto drawIcon = [&](const QIcon &icon) { icon.paint(painter, arrow, Qt::AlignCenter, QIcon::Normal, QIcon::Off); };
        // A row that stays collapsed shows an arrow whether or not it has children: faded when
        // selected, the disabled one otherwise.
        if (first.data(KeepCollapsedRole).toBool()) {
            if (selected) {
                fillWith(m_treeSelectBg);
                const QPixmap faded = GetSvgImageByDPR(TransSvgimgOpacity(m_anglerightfPath, 1, 0.4),
                                                       QSize(24, 24), devicePixelRatioF());
                style()->drawItemPixmap(painter, arrow, Qt::AlignCenter, faded);
            } else {
                if (hovered)
                    fillWith(m_treeHoverBg);
                drawIcon(m_anglerightdisIcon);
            }
        } else if (selected) {
            fillWith(m_treeSelectBg);
            if (children)
                drawIcon(open ? m_angledownfIcon : m_anglerightfIcon);
        } else {
            if (hovered)
                fillWith(m_treeHoverBg);
            if (children)
                drawIcon(open ? m_angledownIcon : m_anglerightIcon);
        }
    };
    // The callback refers to local variables of this method, so it may be used only during this
    // call.
    CBranchWalk::Paint(this, painter, rect, index, verticalOffset(), option, extraFlags, hoverRow, ownArrow);
}

} // namespace Tovalin
