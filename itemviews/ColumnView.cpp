/*
 * Shows a tree as equal columns and keeps the view's size, rounded corners and remembered item in
 * step with them. createColumn() builds each list, enters it in m_lists and writes it into the
 * model; columnListOf() later turns such a record back into a list, but only after checking it
 * against m_lists. Clicks update the remembered item and the size, and showing the view applies
 * that item again. Hiding without a selection queues a rebuild. Item height, width and count
 * should be set before the first show, since sizeChange() computes the fixed size from them.
 */
#include "itemviews/ColumnView.h"

#include "foundation/DropProperty.h"
#include "foundation/ModelUtils.h"
#include "itemviews/BackgroundDelegate.h"
#include "itemviews/ColumnListView.h"
#include "itemviews/ItemDataRole.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QScrollBar>

namespace Tovalin {

namespace {
// Corner bits of the row delegate's rounding.
constexpr int kRightCorners = 2 | 4;
// Includes the right-hand bits: 15 with 6 removed leaves 9, and 9 with 6 added is 15 again.
constexpr int kAllCorners = 15;

QVariant listValue(CColumnListView *list)
{
    return QVariant::fromValue(list);
}

// The pointer a record holds, read without touching what it points to:
// the list may be gone.
const CColumnListView *recordedList(const QVariant &value)
{
    // An empty value or one of another type counts as no record. The exact type match is what
    // makes the cast below valid.
    if (value.userType() != qMetaTypeId<CColumnListView *>())
        return nullptr;
    return *static_cast<CColumnListView *const *>(value.constData());
}
} // namespace

CColumnView::CColumnView(QWidget *parent)
    : QColumnView(parent)
    , m_itemHeight(CDropProperty::Instance().m_dropItemHeight)
{
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // QColumnView repeats its columns' clicks as its own clicked signal, so a click in any column
    // resizes the view.
    connect(this, &QAbstractItemView::clicked, this, &CColumnView::sizeChange);
}

CColumnView::~CColumnView()
{
    // The columns die after this view's members: they must not report back.
    for (const CColumnListView *list : qAsConst(m_lists))
        disconnect(list, &QObject::destroyed, this, nullptr);
}

// Columns read the mode when they are created; those already open keep their edit triggers.
void CColumnView::setDoubleClickEditMode(EditMode mode)
{
    m_editMode = mode == BeEdit ? BeEdit : NoEdit;
}

void CColumnView::setItemHeight(int height)
{
    // Only stored: the view takes the new height at the next setItemCount() or sizeChange().
    m_itemHeight = height;
}

void CColumnView::setItemWidth(int width)
{
    m_itemWidth = width;
    sizeChange(currentIndex());
}

void CColumnView::setItemCount(int count)
{
    m_itemCount = count;
    // Sets the view's own height at once, for instance 30 * 8 = 240; the viewport follows in the
    // next sizeChange().
    setFixedHeight(m_itemHeight * count);
}

void CColumnView::setParentWidget(QWidget *widget)
{
    m_parentWidget = widget;
}

void CColumnView::setSelectIndex(const QModelIndex &index)
{
    // Only remembered; showEvent() makes it current. Being persistent, it follows its row when the
    // model moves it and turns invalid when the row is removed.
    m_selectIndex = index;
}

void CColumnView::setClickSelect(bool on)
{
    m_clickSelect = on;
}

void CColumnView::getIndexList(QList<QModelIndex> &list)
{
    // Without a selected item the list is left as it was passed in.
    if (m_selectIndex.isValid())
        GetIndexPath(model(), m_selectIndex, list);
}

void CColumnView::setRootIndex(const QModelIndex &index)
{
    // Rebuilding from a root starts again with a first column.
    m_firstColumn = true;
    // The base class calls createColumn() from here, which reads and clears the flag, so it has to
    // be set first.
    QColumnView::setRootIndex(index);
}

void CColumnView::initializeColumn(QAbstractItemView *column) const
{
    if (column)
        column->setModel(model());
}

CColumnListView *CColumnView::columnListOf(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.model() != model())
        return nullptr;
    // createColumn() writes its records on column 0 only, so the lookup goes there from any cell.
    const QModelIndex first = index.sibling(index.row(), 0);
    const CColumnListView *recorded = recordedList(first.data(role));
    // The pointer is compared with the live columns before anything is read through it; a record
    // of a deleted list or of another view ends here.
    if (!recorded || !m_lists.contains(recorded))
        return nullptr;
    auto *list = const_cast<CColumnListView *>(recorded);
    // A new column may live where a dead one did: it must show this record.
    const QModelIndex shown = role == ColumnListChildRole ? first : first.parent();
    // Under ColumnListChildRole the list must be rooted at the item itself, under ColumnListRole
    // at the item's parent.
    if (list->rootIndex() != shown)
        return nullptr;
    return list;
}

QAbstractItemView *CColumnView::createColumn(const QModelIndex &index)
{
    auto *list = new CColumnListView(this);
    m_lists.insert(list);
    // The handler uses the pointer only as a key to remove, because the list is already being
    // destroyed when it runs.
    connect(list, &QObject::destroyed, this, [this, list] { m_lists.remove(list); });
    // The column view itself hands its focus on to the current column, so
    // the column must not hand it back (a loop Qt refuses); the filter keeps
    // the arrow keys from the columns instead.
    list->installEventFilter(this);
    list->setModel(model());
    list->setEditTriggers(m_editMode == BeEdit ? QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked
                                               : QAbstractItemView::NoEditTriggers);
    list->setLayoutDirection(layoutDirection());

    auto *delegate = new CBackgroundDelegate(list);
    delegate->setRadius(CDropProperty::Instance().m_dropRadius);
    delegate->setRadiusPos(kRightCorners);
    // A first column is rounded on all corners. Opening a further one takes the right-hand corners
    // from the column that shows index: a first column goes from 15 to 9, a middle one from 6 to
    // 0.
    if (m_firstColumn) {
        delegate->setRadiusPos(kAllCorners);
    } else if (CColumnListView *parentList = columnListOf(index, ColumnListRole)) {
        // Only the new last column keeps rounded right-hand corners.
        if (CBackgroundDelegate *parentDelegate = parentList->backGroundDelegate()) {
            parentDelegate->setRadiusPos(parentDelegate->radiusPos() & ~kRightCorners);
            parentList->viewport()->update();
        }
    }
    delegate->setDrawBaseColor(true);
    list->setBackGroundDelegate(delegate);

    if (m_firstColumn) {
        m_firstColumn = false;
        list->setStyleSheet(QStringLiteral("border-left:none;"));
    }
    // The root is set before the records are written, because columnListOf() rejects a list whose
    // root does not match its record.
    list->setRootIndex(index);

    if (QAbstractItemModel *itemModel = model()) {
        const QVariant value = listValue(list);
        // Every item shown gets the list under ColumnListRole, and the item they belong to gets it
        // under ColumnListChildRole. The model has to store both roles, or the lookups find
        // nothing.
        for (int row = 0; row < itemModel->rowCount(index); ++row)
            itemModel->setData(itemModel->index(row, 0, index), value, ColumnListRole);
        if (index.isValid())
            itemModel->setData(index.sibling(index.row(), 0), value, ColumnListChildRole);
        if (itemModel->canFetchMore(index))
            itemModel->fetchMore(index);
    }
    sizeChange(index);
    connect(list, &QAbstractItemView::clicked, this, &CColumnView::onViewClicked);
    return list;
}

QList<CColumnListView *> CColumnView::shownLists() const
{
    QList<CColumnListView *> lists;
    // The search also reaches lists nested deeper, hence the test against m_lists.
    const QList<CColumnListView *> children = findChildren<CColumnListView *>();
    for (CColumnListView *list : children) {
        // Closed columns are hidden until they are deleted.
        if (m_lists.contains(list) && !list->isHidden())
            lists << list;
    }
    return lists;
}

// Gives the view the exact size of its columns. The depth of index counts its level and its
// ancestors, plus one column for its children if it has any. With a width of 120, an item on the
// second level with children gives depth 3 and 360 pixels.
void CColumnView::sizeChange(const QModelIndex &index)
{
    const int W = m_itemWidth;
    const int height = m_itemHeight * m_itemCount;
    // No item means just the first column.
    if (!index.isValid()) {
        setColumnWidths({W});
        setFixedSize(W, height);
        viewport()->setFixedSize(W, height);
        return;
    }
    int depth = 0;
    for (QModelIndex level = index; level.isValid(); level = level.parent())
        ++depth;
    if (index.model() && index.model()->hasChildren(index))
        ++depth;
    QList<int> widths;
    // One width more than the depth is handed over, so depth 3 gives four equal widths.
    for (int i = 0; i <= depth; ++i)
        widths << W;
    setColumnWidths(widths);
    setFixedSize(W * depth, height);
    viewport()->setFixedSize(W * depth, height);
    // Left-to-right layouts keep the position they have; only the mirrored one must move as the
    // width changes, so that its right edge stays put.
    if (m_parentWidget && layoutDirection() == Qt::RightToLeft)
        placeFromTheRight();
}

// Needs m_parentWidget, which sizeChange() checks before the call. Moves the view to the host's
// right edge and then lays the columns out from right to left.
void CColumnView::placeFromTheRight()
{
    QRect area = geometry();
    const QPoint anchor = m_parentWidget->mapToGlobal(m_parentWidget->rect().bottomRight());
    // A pop-up's geometry is global; a child's is in its parent's terms.
    const int right = isWindow() || !parentWidget() ? anchor.x() : parentWidget()->mapFromGlobal(anchor).x();
    // Both bottomRight() and moveRight() mean the last pixel inside, so the two edges meet without
    // an offset.
    area.moveRight(right);
    setGeometry(area);

    int x = width();
    const int columnHeight = viewport()->height();
    for (CColumnListView *list : shownLists()) {
        // With two columns of 120 in a width of 240, the first lands at 120 and the second at 0.
        x -= list->width();
        if (list->pos() != QPoint(x, 0) || list->height() != columnHeight)
            list->setGeometry(x, 0, list->width(), columnHeight);
    }
}

void CColumnView::onViewClicked(const QModelIndex &index)
{
    QAbstractItemModel *itemModel = model();
    // A leaf is always remembered; an item with children only when click selection is on.
    if (m_clickSelect || (itemModel && !itemModel->hasChildren(index)))
        m_selectIndex = index;
    // If the clicked item's children already have a column, that one gets back the right-hand
    // corners createColumn() took when a deeper column opened.
    if (CColumnListView *childList = columnListOf(index, ColumnListChildRole)) {
        if (CBackgroundDelegate *delegate = childList->backGroundDelegate())
            delegate->setRadiusPos(delegate->radiusPos() | kRightCorners);
    }
    emit itemClicked(index, GetIndexPathText(itemModel, index));
}

void CColumnView::showEvent(QShowEvent *event)
{
    // Done first, since starting over replaces the selected index that the rest of the function
    // reads.
    startOverIfPending();
    if (m_selectIndex.isValid() && selectionModel()) {
        const QModelIndex selected = m_selectIndex;
        // Comes before the loop so that any column it opens already has its records when
        // columnListOf() looks for it.
        selectionModel()->setCurrentIndex(selected, QItemSelectionModel::SelectCurrent);
        QList<QModelIndex> path;
        GetIndexPath(model(), selected, path);
        for (const QModelIndex &step : qAsConst(path)) {
            // A step whose column is not open gives null and is skipped.
            CColumnListView *list = columnListOf(step, ColumnListRole);
            if (list && list->backGroundDelegate())
                list->backGroundDelegate()->setSelectedRow(step.row());
        }
    }
    // The size is settled before the base class handles the show.
    sizeChange(m_selectIndex);
    QColumnView::showEvent(event);
}

// Starting over makes a new first column, and a window being destroyed hides
// its children too, when no child widget may be made any more: so the hide
// only notes it, and a view destroyed before the next turn of the event loop
// never does it.
void CColumnView::hideEvent(QHideEvent *event)
{
    // The flag keeps repeated hides from queuing more than one call. The queued call has this view
    // as its context, so Qt drops it if the view is gone.
    if (shouldStartOver() && !m_startOverPending) {
        m_startOverPending = true;
        QMetaObject::invokeMethod(this, [this] { startOverIfPending(); }, Qt::QueuedConnection);
    }
    QColumnView::hideEvent(event);
}

bool CColumnView::shouldStartOver() const
{
    // There must be a first item below the root; with an empty model there is nothing to rebuild.
    return !m_selectIndex.isValid() && model() && model()->index(0, 0, rootIndex()).isValid();
}

void CColumnView::startOverIfPending()
{
    if (!m_startOverPending)
        return;
    // Cleared before the work, so the queued call finds nothing to do if a show came first. The
    // condition is then tested again because an item may have been selected or the model changed
    // since the hide.
    m_startOverPending = false;
    if (!shouldStartOver())
        return;
    m_firstColumn = true;
    clearSelect();
}

void CColumnView::clearSelect()
{
    // The root stands for no selection; when it is the invalid index, selectIndex() becomes
    // invalid as well.
    m_selectIndex = rootIndex();
    setRootIndex(rootIndex());
    if (!model())
        return;
    // The rebuild above has just written the new first column into the first item, which is where
    // it is looked up.
    if (CColumnListView *first = columnListOf(model()->index(0, 0, rootIndex()), ColumnListRole))
        first->setCurrentIndex(QModelIndex());
}

namespace {
bool isArrowKey(const QEvent *event)
{
    // Key releases pass through; only presses are held back.
    if (event->type() != QEvent::KeyPress)
        return false;
    switch (static_cast<const QKeyEvent *>(event)->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_Right:
    case Qt::Key_Down:
        return true;
    default:
        return false;
    }
}
} // namespace

bool CColumnView::eventFilter(QObject *watched, QEvent *event)
{
    // Returning true stops the press before the column sees it. For other objects the cast gives
    // null, which m_lists never holds.
    if (isArrowKey(event) && m_lists.contains(qobject_cast<CColumnListView *>(watched)))
        return true;
    // The name is compared because a list already in its base destructor reports a base class
    // here, and must not be cast to CColumnListView.
    if (event->type() == QEvent::Hide
        && qstrcmp(watched->metaObject()->className(), CColumnListView::staticMetaObject.className()) == 0) {
        auto *list = static_cast<CColumnListView *>(watched);
        const QModelIndex root = list->rootIndex();
        // Only this column's own record: another view may hold the item now.
        if (root.isValid() && model() && root.model() == model() && recordedList(root.data(ColumnListChildRole)) == list)
            model()->setData(root, QVariant(), ColumnListChildRole);
    }
    return QColumnView::eventFilter(watched, event);
}

bool CColumnView::event(QEvent *event)
{
    if (event->type() == QEvent::LayoutDirectionChange) {
        // createColumn() sets the direction on each list explicitly, which ends Qt's inheritance
        // from the parent, so changes have to be passed on by hand.
        for (CColumnListView *list : findChildren<CColumnListView *>())
            list->setLayoutDirection(layoutDirection());
    }
    return QColumnView::event(event);
}

void CColumnView::keyPressEvent(QKeyEvent *event)
{
    // The event stays accepted, so the arrow key does not travel on to the parent widget either.
    if (isArrowKey(event))
        return;
    QColumnView::keyPressEvent(event);
}

void CColumnView::scrollTo(const QModelIndex &index, ScrollHint hint)
{
    // A leaf has no column of children to bring into view, so the columns stay as they are.
    if (model() && !model()->hasChildren(index))
        return;
    QColumnView::scrollTo(index, hint);
}

} // namespace Tovalin
