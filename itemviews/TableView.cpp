/*
 * Shows an item model as a table whose top-level rows open and close on a click, with room for a
 * whole widget in a child row beneath them. ChildWidgetRole marks such a row in the model, and
 * visualRect both places its widget and stores the row's height as a size hint. Hover events
 * record the index under the pointer, which drawRow and drawBranches read later. Each paint pass
 * first forgets the remembered row number, then drawRow goes cell by cell: panel and branches
 * first, then the cell's delegate with the same style option, and the row's focus frame after the
 * last cell.
 */
#include "itemviews/TableView.h"

#include "foundation/FrameFoucsProxyStyle.h"
#include "foundation/TableProperty.h"
#include "itemviews/BranchWalk.h"
#include "itemviews/ItemDataRole.h"
#include "itemviews/MoreRightPixmapDelegate.h"

#include <QtGui/QCursor>
#include <QtGui/QHoverEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QStandardItemModel>
#include <QtWidgets/QApplication>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOption>

namespace Tovalin {

namespace {

// Where QStandardItem and CTreeViewItem keep their flags.
const int kItemFlagsRole = Qt::UserRole - 1;
// The view starts with an indentation of 0; this width takes over for the whole view once a child
// widget has been inserted.
const int kChildTableIndentation = 24;

bool isTrue(const QVariant &value)
{
    return value.isValid() && value.toBool();
}

// Counts the ancestors strictly between index and root, so a row directly under the root gives 0
// and its child gives 1. With an invalid root the walk ends at the top of the model.
int depthOf(const QModelIndex &index, const QModelIndex &root)
{
    int depth = 0;
    for (QModelIndex parent = index.parent(); parent.isValid() && parent != root; parent = parent.parent())
        ++depth;
    return depth;
}

} // namespace

CTableView::CTableView(QWidget *parent)
    : CAbstractItemView(parent)
{
    m_tableDelegate = new CMoreRightPixmapDelegate(this);
    setItemDelegate(m_tableDelegate);

    // While the indentation is 0, paintCellPanel skips the branches, so a table without child rows
    // shows no tree look. Opening is left to the clicked signal connected below; expansion on
    // double click would add a second toggle.
    setIndentation(0);
    setExpandsOnDoubleClick(false);
    setRootIsDecorated(false);
    setAlternatingRowColors(true);
    showGridLine(false);

    // QWidget::setStyle takes no ownership, so the proxy is made a child of the view and is
    // destroyed with it.
    auto *proxyStyle = new FrameFoucsProxyStyle;
    setStyle(proxyStyle);
    proxyStyle->setParent(this);

    // The base class follows later header replacements; the first header
    // came before this class existed.
    headerFollowed(header());
    connect(this, &QAbstractItemView::clicked, this, &CTableView::onToggleRow);
    installEventFilter(this);
}

CTableView::~CTableView()
{
    // Hiding the children in QWidget's destructor still emits their signals.
    disconnect(header(), nullptr, this, nullptr);
}

CMoreRightPixmapDelegate *CTableView::tableDelegate() const
{
    return m_tableDelegate;
}

// Reaches the delegate installed at this moment, not the one kept in m_tableDelegate. If another
// kind of delegate has been set, the cast gives null and the margin is dropped silently.
void CTableView::SetPixmapMargin(int margin)
{
    if (auto *delegate = qobject_cast<CMoreRightPixmapDelegate *>(itemDelegate()))
        delegate->SetPixmapMargin(margin);
}

// ---- child rows --------------------------------------------------------------

bool CTableView::InsertChildTabWidget(QModelIndex &index, QWidget *widget)
{
    // Refuses a null widget, a widget already shown at this index, and an index that is invalid or
    // belongs to another model. Nothing has been changed when this returns false.
    if (!widget || indexWidget(index) == widget || index.row() < 0 || index.column() < 0
        || index.model() != model())
        return false;
    // Only a QStandardItemModel can take the new child item; with a proxy or a custom model the
    // cast fails and the caller gets false.
    auto *standardModel = qobject_cast<QStandardItemModel *>(model());
    QStandardItem *item = standardModel ? standardModel->itemFromIndex(index) : nullptr;
    if (!item)
        return false;
    auto *child = new QStandardItem;
    // The parent item takes ownership of the child and replaces one already at (0, 0). The child
    // has a valid index only once it hangs in the model, so index() has to be asked after this.
    item->setChild(0, 0, child);
    const QModelIndex childIndex = child->index();
    if (!childIndex.isValid() || !childIndex.parent().isValid())
        return false;
    // The role is stored before the widget is set, so visualRect already recognises the row when
    // the view asks where to put the widget. From then on the view owns the widget.
    standardModel->setData(childIndex, true, ChildWidgetRole);
    setIndexWidget(childIndex, widget);
    setIndentation(kChildTableIndentation);
    return true;
}

// Both tests are needed: an index widget alone may be an open editor, and the role alone may
// belong to a row whose widget is gone.
bool CTableView::isChildRowCell(const QModelIndex &index) const
{
    return index.isValid() && indexWidget(index) && isTrue(index.data(ChildWidgetRole));
}

// Tests each column, since the caller may pass any cell of the row. A model must be set; drawRow
// returns before this call when there is none.
bool CTableView::isChildRow(const QModelIndex &first) const
{
    const QAbstractItemModel *itemModel = model();
    const int columns = header()->count();
    for (int column = 0; column < columns; ++column) {
        if (isChildRowCell(itemModel->index(first.row(), column, first.parent())))
            return true;
    }
    return false;
}

void CTableView::headerFollowed(QHeaderView *header)
{
    // Drops the connection to the previous header, so exactly one header triggers the refresh. On
    // the first call the stored connection is empty and disconnecting it does nothing.
    disconnect(m_childRowsRefresh);
    m_childRowsRefresh = connect(header, &QHeaderView::sectionResized, this, &CTableView::onRefreshChildRows);
}

// A resized column can change the scrollable width, and hosted widgets span that width. Updating a
// child index makes the view ask visualRect, which renews the row's size hint. Just the first
// child of each top-level row is looked at, the place where InsertChildTabWidget puts it.
void CTableView::onRefreshChildRows()
{
    QAbstractItemModel *itemModel = model();
    if (!itemModel)
        return;
    for (int row = 0; row < itemModel->rowCount(); ++row) {
        const QModelIndex child = itemModel->index(0, 0, itemModel->index(row, 0));
        if (child.isValid() && child.data(ChildWidgetRole).isValid())
            update(child);
    }
}

void CTableView::onToggleRow(const QModelIndex &index)
{
    QAbstractItemModel *itemModel = model();
    if (!itemModel || !index.isValid())
        return;
    // A click may land in any column, but QTreeView keeps the expanded state by the index in
    // column 0, and child rows hang under that one too.
    const QModelIndex first = itemModel->index(index.row(), 0, index.parent());
    // Only top-level rows open and close.
    if (!first.isValid() || first.parent().isValid())
        return;
    setExpanded(first, !isExpanded(first));
}

// Rectangles pass through from the base class except for child rows that host a widget. For those
// the call also writes to the model, although it is const: the row's size hint is kept in step
// with the widget's height.
QRect CTableView::visualRect(const QModelIndex &index) const
{
    QRect rect = CAbstractItemView::visualRect(index);
    if (!index.isValid() || !index.parent().isValid())
        return rect;
    QWidget *widget = indexWidget(index);
    if (!widget || !isTrue(index.data(ChildWidgetRole)))
        return rect;
    const int margin = CTableProperty::Instance().m_ChildTabelMargin;
    // The scroll bar's maximum plus the viewport gives the full scrollable width: 200 + 600 is
    // 800. With a margin of 10 and a widget 100 high the row becomes 800 by 120.
    const int width = horizontalScrollBar()->maximum() + viewport()->width();
    // The row's height follows the widget; written only when it changed, so
    // a model that announces every store does not repaint forever.
    const QSize rowSize(width, widget->height() + 2 * margin);
    // Stored before the validity test below, so a collapsed row already has its height in the
    // model when it opens. The const_cast is needed because an index hands out its model as const.
    if (index.data(Qt::SizeHintRole) != QVariant(rowSize))
        const_cast<QAbstractItemModel *>(index.model())->setData(index, rowSize, Qt::SizeHintRole);
    // A collapsed child row is not laid out: its widget stays hidden.
    if (!rect.isValid())
        return rect;
    // The widget spans the whole scrollable row with a margin on every side,
    // whatever the row's indentation, and keeps its own height (a rectangle
    // down to the row's bottom would grow it on every layout).
    const QRect hosted(-header()->offset() + margin, rect.top() + margin, width - 2 * margin, widget->height());
    // The rectangle was built for left-to-right; this mirrors it inside the viewport when the
    // layout runs the other way.
    return QStyle::visualRect(layoutDirection(), viewport()->rect(), hosted);
}

// ---- events ------------------------------------------------------------------

bool CTableView::eventFilter(QObject *watched, QEvent *event)
{
    // The view filters its own events, installed in the constructor. A new direction mirrors
    // columns, branches and hosted widgets alike, so view and viewport are both repainted; the
    // event itself still goes on to the base class.
    if (watched == this && event->type() == QEvent::LayoutDirectionChange) {
        update();
        viewport()->update();
    }
    return CAbstractItemView::eventFilter(watched, event);
}

void CTableView::mouseDoubleClickEvent(QMouseEvent *event)
{
    // Double clicks would fight the single click that opens child rows.
    if (const QAbstractItemModel *itemModel = model()) {
        // A single top-level row with a child is enough to swallow double clicks in the whole
        // view, even on rows that have none. Without child rows the base class handles them as
        // usual.
        const int rows = itemModel->rowCount();
        for (int row = 0; row < rows; ++row) {
            if (itemModel->index(0, 0, itemModel->index(row, 0)).isValid())
                return;
        }
    }
    CAbstractItemView::mouseDoubleClickEvent(event);
}

// Raises the trigger of a left press on an editable item to DoubleClicked, then lets the base
// class decide. The flags are read from the stored role, not from the model's flags(), so a model
// that keeps nothing there gives 0 and its trigger stays as it was.
bool CTableView::edit(const QModelIndex &index, EditTrigger trigger, QEvent *event)
{
    // Every press asks with NoEditTriggers; an editable item opens at once.
    if (event && event->type() == QEvent::MouseButtonPress && trigger == QAbstractItemView::NoEditTriggers
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton
        && (index.data(kItemFlagsRole).toInt() & Qt::ItemIsEditable))
        trigger = QAbstractItemView::DoubleClicked;
    return CAbstractItemView::edit(index, trigger, event);
}

bool CTableView::viewportEvent(QEvent *event)
{
    // The index is recorded before the base class sees the event, so painting that follows from it
    // already finds the new hover row. Leaving clears it, otherwise the last row would stay
    // highlighted.
    switch (event->type()) {
    case QEvent::HoverEnter:
    case QEvent::HoverMove:
        m_hoverIndex = indexAt(static_cast<QHoverEvent *>(event)->pos());
        break;
    case QEvent::HoverLeave:
    case QEvent::Leave:
        m_hoverIndex = QModelIndex();
        break;
    default:
        break;
    }
    return CAbstractItemView::viewportEvent(event);
}

void CTableView::paintEvent(QPaintEvent *event)
{
    // Rows are counted afresh in every pass: the model may have changed.
    m_lastPaintedRow = QModelIndex();
    CAbstractItemView::paintEvent(event);
}

// ---- painting ----------------------------------------------------------------

// The row's place among the laid-out rows, counted from the top, which
// decides its alternate look. Rows are painted top-down, so most follow the
// one painted before.
int CTableView::visibleRowNumber(const QModelIndex &first) const
{
    // The same row may be asked for twice in one pass, by drawRow and again by drawBranches; the
    // second answer comes from here.
    if (m_lastPaintedRow.isValid()) {
        if (m_lastPaintedRow == first)
            return m_lastPaintedNumber;
        // The next row down only needs the number raised by one, which spares a count from the top
        // for each painted row.
        if (indexBelow(m_lastPaintedRow) == first) {
            m_lastPaintedRow = first;
            return ++m_lastPaintedNumber;
        }
    }
    // Stays -1 until a number is found, which tells the fallback below to run.
    int number = -1;
    if (verticalScrollMode() == QAbstractItemView::ScrollPerItem) {
        // The bar's value is the number of the top row.
        QModelIndex top = indexAt(QPoint(0, 0));
        top = top.sibling(top.row(), 0);
        // With the bar at 7, the top row is number 7 and the third visible row is number 9, an odd
        // row.
        int count = verticalScrollBar()->value();
        // A laid-out row is taken to be at least one pixel high, so no more steps than the
        // viewport's height are needed; the limit ends the search for a row that is not on screen.
        for (int steps = viewport()->height(); top.isValid() && steps >= 0; --steps, ++count) {
            if (top == first) {
                number = count;
                break;
            }
            top = indexBelow(top);
        }
    }
    if (number < 0) {
        // Pixel scrolling, or a row not found on screen: every laid-out row above is counted, so
        // the cost grows with the distance from the top.
        number = 0;
        for (QModelIndex above = indexAbove(first); above.isValid(); above = indexAbove(above))
            ++number;
    }
    m_lastPaintedRow = first;
    m_lastPaintedNumber = number;
    return number;
}

// A negative tree position means that the tree sits in whichever column is visually first, so that
// one is turned into its logical index.
int CTableView::treeLogicalColumn() const
{
    const int position = treePosition();
    return position < 0 ? header()->logicalIndex(0) : position;
}

// With an indentation of 24 and an undecorated root, a top-level row gives 0 and its child row 24.
// A decorated root adds one more step to each row.
int CTableView::rowIndentation(const QModelIndex &index) const
{
    return (depthOf(index, rootIndex()) + (rootIsDecorated() ? 1 : 0)) * indentation();
}

// Asks for the cursor's current position instead of using m_hoverIndex, and compares row and
// parent but not the column, so the whole row answers alike.
bool CTableView::hoveringBranchOf(const QModelIndex &index) const
{
    const QPoint pos = viewport()->mapFromGlobal(QCursor::pos());
    if (!isDecorationRect(pos))
        return false;
    const QModelIndex under = indexAt(pos);
    return under.row() == index.row() && under.parent() == index.parent();
}

// The visible sections of the columns the viewport shows, in visual order,
// with the nearest visible section outside on either side (-1 without).
QVector<int> CTableView::paintedSections(bool spanning, int &before, int &after) const
{
    QHeaderView *head = header();
    const int count = head->count();
    // visualIndexAt gives -1 where no section lies, for instance right of the last column. The
    // replacement depends on the direction: in right-to-left layout the viewport's left edge
    // belongs to the last visual section, so left falls back to count - 1 and right to 0.
    int left = head->visualIndexAt(0);
    int right = head->visualIndexAt(viewport()->width() - 1);
    if (isRightToLeft()) {
        left = left < 0 ? count - 1 : left;
        right = right < 0 ? 0 : right;
    } else {
        left = left < 0 ? 0 : left;
        right = right < 0 ? count - 1 : right;
    }
    if (left > right)
        qSwap(left, right);
    // A spanning row has one cell, that of logical column 0, whichever part of it is scrolled into
    // view.
    if (spanning)
        left = right = head->visualIndex(0);

    QVector<int> sections;
    before = -1;
    after = -1;
    // Example: of visual sections 0 to 4, section 1 is hidden and the viewport shows 2 and 3. This
    // loop skips 1 and sets before to the logical index of 0; the next one collects 2 and 3 and
    // sets after to that of 4.
    for (int visual = left - 1; visual >= 0 && before < 0; --visual) {
        if (!head->isSectionHidden(head->logicalIndex(visual)))
            before = head->logicalIndex(visual);
    }
    for (int visual = left; visual < count; ++visual) {
        const int logical = head->logicalIndex(visual);
        if (head->isSectionHidden(logical))
            continue;
        if (visual > right) {
            after = logical;
            break;
        }
        sections.append(logical);
    }
    return sections;
}

// A focused editor in the row keeps the whole row active.
bool CTableView::editorFocusInRow(const QModelIndex &index) const
{
    if (currentIndex().row() != index.row())
        return false;
    // indexWidget also finds open editors. The ancestor test covers composite editors, where an
    // inner widget holds the focus; with no focus widget the loop does not run at all.
    QWidget *focus = QApplication::focusWidget();
    const int count = header()->count();
    for (int column = 0; focus && column < count; ++column) {
        QWidget *editor = indexWidget(model()->index(index.row(), column, index.parent()));
        if (editor && (editor == focus || editor->isAncestorOf(focus)))
            return true;
    }
    return false;
}

// Where a section's cell lies in the viewport: a spanning row's first cell
// reaches over every column.
void CTableView::cellSpan(int section, bool spanning, int &position, int &width) const
{
    QHeaderView *head = header();
    position = columnViewportPosition(section);
    width = head->sectionSize(section);
    if (!spanning)
        return;
    const int last = head->logicalIndex(head->count() - 1);
    if (isRightToLeft()) {
        // The width has to be extended before position is overwritten. In right-to-left layout the
        // last column lies leftmost: with column 0 at x = 100, 100 wide, and the last at x = 0,
        // the cell becomes 200 wide and starts at 0.
        width += position - columnViewportPosition(last);
        position = columnViewportPosition(last);
    } else {
        width = columnViewportPosition(last) + head->sectionSize(last) - position;
    }
}

// The panel under a cell. The tree column's branch part takes the row's
// selection, the cell's own part never does: the delegate paints it.
void CTableView::paintCellPanel(QPainter *painter, QStyleOptionViewItem &opt, const QModelIndex &index,
                                bool treeCell, const QRect &cell, bool childRow) const
{
    // The selection is removed only for the panel. The state is restored before returning because
    // the delegate paints with the same option and needs to see it; opt.rect is deliberately left
    // at the cell's own part, which is where the delegate draws.
    const QStyle::State saved = opt.state;
    if (!treeCell) {
        opt.state &= ~QStyle::State_Selected;
        opt.rect = cell;
        style()->drawPrimitive(QStyle::PE_PanelItemViewRow, &opt, painter, this);
        opt.state = saved;
        return;
    }
    const bool reverse = isRightToLeft();
    const int indent = rowIndentation(index);
    // For a cell at x = 0, 100 wide, with an indentation of 24, the branches take 0 to 24 and the
    // content the remaining 76. Right-to-left puts the branches at x = 76 and the content at 0.
    const QRect branches(reverse ? cell.x() + cell.width() - indent : cell.x(), cell.y(), indent, cell.height());
    // A tree column narrower than its indentation would let the branches run into the neighbouring
    // column, so painting is clipped to the cell.
    const bool clip = branches.width() > cell.width();
    if (clip) {
        painter->save();
        painter->setClipRect(cell);
    }
    opt.rect = branches;
    style()->drawPrimitive(QStyle::PE_PanelItemViewRow, &opt, painter, this);
    opt.state &= ~QStyle::State_Selected;
    opt.rect.setRect(reverse ? cell.x() : cell.x() + indent, cell.y(), cell.width() - indent, cell.height());
    style()->drawPrimitive(QStyle::PE_PanelItemViewRow, &opt, painter, this);
    opt.state = saved;
    // Drawn after both panels, which would otherwise cover the arrow. A child row has its widget
    // there and gets no branches.
    if (!childRow && indentation() != 0)
        drawBranches(painter, branches, index);
    if (clip)
        painter->restore();
}

// The focus frame over the whole current row.
void CTableView::paintRowFocus(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QHeaderView *head = header();
    QStyleOptionFocusRect focusOption;
    // Copies just the common QStyleOption fields, such as state, palette and direction; the focus
    // option keeps its own type, and its rectangle is set below.
    focusOption.QStyleOption::operator=(option);
    // Some styles draw a focus frame only after keyboard navigation; this flag makes them draw it
    // after a mouse click too.
    focusOption.state |= QStyle::State_KeyboardFocusChange;
    const bool enabled = option.state & QStyle::State_Enabled;
    const QPalette::ColorGroup group = enabled ? QPalette::Normal : QPalette::Disabled;
    const bool rowSelected = selectionModel() && selectionModel()->isSelected(index);
    focusOption.backgroundColor = option.palette.color(group, rowSelected ? QPalette::Highlight : QPalette::Window);
    int x = 0;
    // When the decoration is not part of the selection, the frame starts behind the indentation.
    // With 24 of indentation, a header 600 long and an offset of 50, it runs from x = -26 to 550.
    if (!option.showDecorationSelected)
        x = head->sectionPosition(0) + rowIndentation(index);
    const QRect focusRect(x - head->offset(), option.rect.y(), head->length() - x, option.rect.height());
    focusOption.rect = style()->visualRect(layoutDirection(), viewport()->rect(), focusRect);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focusOption, painter);
}

// Paints one row from the visible columns. Facts about the row are worked out once before the
// loop; inside it one option object is reused, so whatever differs between cells has to be set
// again for each of them.
void CTableView::drawRow(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QAbstractItemModel *itemModel = model();
    QHeaderView *head = header();
    if (!painter || !itemModel || !index.isValid())
        return;
    const QModelIndex parent = index.parent();
    const QModelIndex first = index.sibling(index.row(), 0);
    const QModelIndex current = currentIndex();
    const QModelIndex hover = m_hoverIndex;
    const QStyle::State rowState = option.state;
    const bool enabled = rowState & QStyle::State_Enabled;
    const bool spanning = isFirstColumnSpanned(index.row(), parent);
    const int y = option.rect.y();
    const int height = option.rect.height();
    const int count = head->count();
    const int row = index.row();
    const CTableProperty &property = CTableProperty::Instance();

    const bool editorFocus = editorFocusInRow(index);
    const bool childRow = isChildRow(first);
    // Filled before any cell is painted, so panels and delegates draw on top of the child row's
    // colour.
    if (childRow) {
        painter->save();
        painter->fillRect(option.rect, property.m_ChildTableColor);
        painter->restore();
    }

    const bool viewFocus = hasFocus();
    const bool rowFocus = allColumnsShowFocus() && viewFocus && current.isValid() && current.row() == row
                          && current.parent() == parent;

    QStyleOptionViewItem opt = option;
    opt.showDecorationSelected = (selectionBehavior() & QAbstractItemView::SelectRows) || option.showDecorationSelected;
    // Hover covers the whole row only when rows are selected as a unit; otherwise just the cell
    // under the pointer gets it. Comparing the parents keeps equal row numbers under different
    // parents apart.
    const bool hoverRow = selectionBehavior() == QAbstractItemView::SelectRows && parent == hover.parent()
                          && row == hover.row();
    const bool branchHovered = isDecorationRect(viewport()->mapFromGlobal(QCursor::pos()));
    // The row number is worked out only when alternating colours are on, as finding it may mean
    // walking over many rows.
    const bool odd = alternatingRowColors() && (visibleRowNumber(first) & 1);

    int before = -1;
    int after = -1;
    const QVector<int> sections = paintedSections(spanning, before, after);
    const int treeColumn = treeLogicalColumn();
    for (int i = 0; i < sections.size(); ++i) {
        const int section = sections.at(i);
        // Neighbours scrolled out of view count as well, so a cell at the viewport's edge is not
        // taken for the beginning or end of the row.
        const bool hasPrevious = i > 0 || before >= 0;
        const bool hasNext = i + 1 < sections.size() || after >= 0;
        QStyleOptionViewItem::ViewItemPosition place;
        if (spanning || count == 1 || (!hasPrevious && !hasNext))
            place = QStyleOptionViewItem::OnlyOne;
        else if (section == treeColumn || !hasPrevious)
            place = QStyleOptionViewItem::Beginning;
        else if (!hasNext)
            place = QStyleOptionViewItem::End;
        else
            place = QStyleOptionViewItem::Middle;

        int position = 0;
        int width = 0;
        cellSpan(section, spanning, position, width);

        const QModelIndex cell = itemModel->index(row, section, parent);
        if (!cell.isValid())
            continue;
        // Starts from the row's state again, so focus, selection or a disabled flag of the
        // previous cell does not carry over.
        opt.state = rowState;
        opt.viewItemPosition = place;
        if (editorFocus)
            opt.state |= QStyle::State_Active;
        const bool selected = selectionModel() && selectionModel()->isSelected(cell);
        if (selected)
            opt.state |= QStyle::State_Selected;
        if (viewFocus && current == cell && !allColumnsShowFocus())
            opt.state |= QStyle::State_HasFocus;
        // While the pointer is over the branch part, the cells lose their hover look unless the
        // decoration counts as part of the selection.
        opt.state.setFlag(QStyle::State_MouseOver,
                          (hoverRow || cell == hover) && (option.showDecorationSelected || !branchHovered));
        // In an enabled row each cell picks its own palette group: Disabled for a disabled item,
        // Active for an active state, else Inactive. A disabled row keeps the palette it came
        // with.
        if (enabled) {
            QPalette::ColorGroup group = QPalette::Inactive;
            if (!(itemModel->flags(cell) & Qt::ItemIsEnabled)) {
                opt.state &= ~QStyle::State_Enabled;
                group = QPalette::Disabled;
            } else if (opt.state & QStyle::State_Active) {
                group = QPalette::Active;
            }
            opt.palette.setCurrentColorGroup(group);
        }
        // Child rows, the hovered row, the focused row and selected cells
        // keep their own look over the alternate one.
        const bool plain = childRow || hoverRow || rowFocus || selected;
        opt.features.setFlag(QStyleOptionViewItem::Alternate,
                             alternatingRowColors() && !plain ? odd
                                                              : bool(option.features & QStyleOptionViewItem::Alternate));

        // Has to come before the delegate: it paints the background and leaves in opt.rect the
        // area the delegate is to fill.
        paintCellPanel(painter, opt, index, section == treeColumn, QRect(position, y, width, height), childRow);
        if (QAbstractItemDelegate *delegate = itemDelegate(cell))
            delegate->paint(painter, opt, cell);
    }

    if (rowFocus)
        paintRowFocus(painter, option, index);

    drawOther(painter, option, index);
}

void CTableView::drawBranches(QPainter *painter, const QRect &rect, const QModelIndex &index) const
{
    QAbstractItemModel *itemModel = model();
    if (!painter || !itemModel || !index.isValid())
        return;
    QStyleOptionViewItem opt = viewOptions();
    QStyle::State extraFlags = QStyle::State_None;
    if (isEnabled())
        extraFlags |= QStyle::State_Enabled;
    if (window()->isActiveWindow())
        extraFlags |= QStyle::State_Active;

    // Rows that always show an arrow keep the alternate look in their branch part; the others have
    // it switched off.
    const bool alwaysArrow = isIndexAlwaysShowArrow(index);
    if (alwaysArrow) {
        if (alternatingRowColors())
            opt.features.setFlag(QStyleOptionViewItem::Alternate,
                                 visibleRowNumber(index.sibling(index.row(), 0)) & 1);
    } else {
        if (alternatingRowColors())
            opt.features.setFlag(QStyleOptionViewItem::Alternate, false);
        // Fully transparent, so a style that fills the branch part with the highlight colour
        // leaves nothing visible there.
        opt.palette.setBrush(QPalette::Highlight, QColor(255, 255, 255, 0));
    }

    const bool hoverRow = selectionBehavior() == QAbstractItemView::SelectRows && opt.showDecorationSelected
                          && index.parent() == m_hoverIndex.parent() && index.row() == m_hoverIndex.row();
    // Hover needs an enabled item and either the hovered row, with the decoration counted as
    // selected, or the pointer directly over this row's branch.
    const bool hovered = (hoverRow || hoveringBranchOf(index)) && (itemModel->flags(index) & Qt::ItemIsEnabled);
    if (selectionModel() && selectionModel()->isSelected(index))
        extraFlags |= QStyle::State_Selected;

    // The row's own cell.
    const auto ownArrow = [&](QStyleOptionViewItem &cell, const QRect &primitive) {
        cell.rect = primitive;
        // Of three siblings, rows 0 and 1 report a further sibling and row 2 does not. An
        // always-shown arrow sets the children flag even for a row without children.
        const bool moreSiblings = itemModel->rowCount(index.parent()) - 1 > index.row();
        const bool children = alwaysArrow || itemModel->hasChildren(index);
        cell.state = QStyle::State_Item | extraFlags
                     | (moreSiblings ? QStyle::State_Sibling : QStyle::State_None)
                     | (children ? QStyle::State_Children : QStyle::State_None)
                     | (isExpanded(index) ? QStyle::State_Open : QStyle::State_None);
        cell.state.setFlag(QStyle::State_MouseOver, hovered);
        if (alwaysArrow)
            cell.palette.setBrush(QPalette::Highlight, QColor(255, 255, 255, 255));
        // Rows that host a widget show no arrow.
        if (index.data(ChildWidgetRole).isValid() || indexWidget(index))
            cell.state = QStyle::State_None;
        style()->drawPrimitive(QStyle::PE_IndicatorBranch, &cell, painter, this);
    };
    // ownArrow captures local variables by reference, so it is valid only for the duration of this
    // call.
    CBranchWalk::Paint(this, painter, rect, index, verticalOffset(), opt, extraFlags, hovered, ownArrow);
}

} // namespace Tovalin
