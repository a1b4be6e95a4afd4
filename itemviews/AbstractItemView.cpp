/*
 * Extends QTreeView with a replaceable header, delayed column fitting, check boxes led by the
 * header, arrows for rows without children and one-finger scrolling. Events take the base class's
 * path first in viewportEvent and then go to the delegate, whose methods are invoked by name. The
 * header, the scroll bars and the model feed slots here, and the connections are kept in lists so
 * that they can be cut when the header or the model changes. Signals are emitted in the middle of
 * several handlers, which therefore hold persistent indexes and check them again before going on.
 */
#include "itemviews/AbstractItemView.h"

#include "foundation/TableProperty.h"
#include "itemviews/AbstractItemViewDelegate.h"
#include "itemviews/BranchWalk.h"
#include "itemviews/HeaderView.h"
#include "itemviews/StyleOptionViewItemV5.h"
#include "widgets/ScrollBar.h"
#include "widgets/ScrollBarDelegate.h"

#include <QtCore/QEvent>
#include <QtCore/QPointer>
#include <QtCore/QSortFilterProxyModel>
#include <QtCore/QTimer>
#include <QtCore/QTimerEvent>
#include <QtGui/QCursor>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QTouchEvent>
#include <QtWidgets/QScrollBar>

#include <climits>
#include <cmath>

namespace Tovalin {

namespace {

// Every change that may alter the column's width restarts this delay, so a burst of changes ends
// in one fit 50 ms after the last.
const int kResizeDelayMs = 50;
// Also serves as the value of m_glideIndex that means no glide is running.
const int kGlideSteps = 20;

// A scroll bar moved by a distance that may exceed int, kept in its range.
void moveBy(QScrollBar *bar, double distance)
{
    // Adding in double avoids int overflow, and the clamp comes before the cast. From a value of
    // 10, a distance of 1e10 on a bar that ends at 200 gives 200.
    const double target = double(bar->value()) + distance;
    bar->setValue(int(qBound(double(bar->minimum()), target, double(bar->maximum()))));
}

int truncated(double value)
{
    // Casting a double outside int's range is undefined, so it is bounded first. Fractions are cut
    // towards zero: 3.9 gives 3 and -3.9 gives -3.
    return int(qBound(double(-INT_MAX), std::trunc(value), double(INT_MAX)));
}

} // namespace

// While this constructor runs, virtual calls reach the versions of this class. headerFollowed does
// not arrive in a subclass for the header installed here, so a subclass has to set that header up
// in its own constructor.
CAbstractItemView::CAbstractItemView(QWidget *parent)
    : QTreeView(parent)
{
    connect(this, &QTreeView::expanded, this, &CAbstractItemView::onResizeColumnToContents);
    connect(this, &QTreeView::collapsed, this, &CAbstractItemView::onResizeColumnToContents);

    ensurePolished();
    // Copied once: a style sheet may set the view's own value later.
    const QColor themed = CTableProperty::Instance().m_GridlineColor;
    // An invalid theme colour leaves the member's default in place.
    if (themed.isValid())
        m_colorGridLine = themed;

    auto *headerView = new CHeaderView(Qt::Horizontal, this);
    setHeader(headerView);
    headerView->setSectionsClickable(true);
    headerView->setSectionsMovable(false);
    headerView->setAutoScroll(true);
    headerView->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    headerView->setTextElideMode(Qt::ElideRight);
    // The new header became a child before setHeader installed it, when header() still returned
    // the old one. This call wires it.
    followHeader();

    setAllColumnsShowFocus(true);

    connect(this, &QAbstractItemView::clicked, this, &CAbstractItemView::onViewClicked);

    setItemDelegate(new CAbstractItemViewDelegate(this));

    // Has no parent, so the destructor deletes it.
    m_sortProxyModel = new QSortFilterProxyModel;
    m_sortProxyModel->setSortRole(-1);

    m_scrollBarDelegate = new CScrollBarDelegate(this);
    // A tree view measures a column by the rows in view, so scrolling can change the width that
    // fits.
    if (CScrollBar *bar = m_scrollBarDelegate->verScrollBar())
        connect(bar, &QScrollBar::valueChanged, this, &CAbstractItemView::onResizeColumnToContents);

    setEditTriggers(QAbstractItemView::NoEditTriggers);

    // Without these two attributes the viewport gets no hover and no touch events, and handleHover
    // and handleTouch would not run.
    viewport()->setAttribute(Qt::WA_Hover);
    viewport()->setAttribute(Qt::WA_AcceptTouchEvents);
    // One finger scrolls the view here; the scroll area's two-finger pan
    // would scroll it by pixels as if they were rows.
    viewport()->ungrabGesture(Qt::PanGesture);
}

CAbstractItemView::~CAbstractItemView()
{
    // Hiding the children in QWidget's destructor still emits their
    // signals; nothing of this class may answer them any more.
    if (QHeaderView *current = header())
        disconnect(current, nullptr, this, nullptr);
    if (m_scrollBarDelegate && m_scrollBarDelegate->verScrollBar())
        disconnect(m_scrollBarDelegate->verScrollBar(), nullptr, this, nullptr);
    // The model may outlive the view, and its signals must not reach slots of an object whose own
    // part is already destroyed.
    for (const QMetaObject::Connection &connection : qAsConst(m_modelConnections))
        disconnect(connection);
    delete m_sortProxyModel;
}

CHeaderView *CAbstractItemView::getHeaderView() const
{
    // Returns null when the host has installed another kind of header; the callers in this code
    // test for that.
    return qobject_cast<CHeaderView *>(header());
}

// Makes the view's connections to the header it holds now. A header installed
// with setHeader becomes a child of the view, so its arrival is noticed here
// and, for one that was a child already, at the next use of the header.
void CAbstractItemView::followHeader()
{
    QHeaderView *current = header();
    // Makes repeated calls cheap and keeps one header from being connected twice.
    if (current == m_wiredHeader)
        return;
    // The old header may live on elsewhere, so its connections are cut before the list is reused.
    for (const QMetaObject::Connection &connection : qAsConst(m_headerConnections))
        disconnect(connection);
    m_headerConnections.clear();
    m_wiredHeader = current;
    if (!current)
        return;
    // The margin is set while it is still 0. Once it holds a height, later geometry changes leave
    // it alone.
    m_headerConnections << connect(current, &QHeaderView::geometriesChanged, this, [this] {
        // The overlay bar starts below the header unless the host set a gap.
        if (m_scrollBarDelegate && m_scrollBarDelegate->headMargin(Qt::Vertical) == 0 && header())
            m_scrollBarDelegate->setHeadMargin(Qt::Vertical, header()->height());
    });
    m_headerConnections << connect(current, &QHeaderView::sectionDoubleClicked, this,
                                   &CAbstractItemView::onSectionDoubleClicked);
    // Header clicks were asked for earlier through setSortEnabled, so a replacement header gets
    // them too.
    if (m_sortClicksWired)
        m_headerConnections << connect(current, &QHeaderView::sectionClicked, this, &CAbstractItemView::onSortTable);
    if (auto *checkHeader = qobject_cast<CHeaderView *>(current)) {
        m_headerConnections << connect(checkHeader, &CHeaderView::SignalCheckStateChanged, this,
                                       &CAbstractItemView::signalHeaderCheckStateChanged);
        // Here the view is the sender. The connection is listed all the same, so that the view
        // stops driving a header it no longer holds.
        m_headerConnections << connect(this, &CAbstractItemView::signalDoubleClickToResize, checkHeader,
                                       &CHeaderView::OnDoubleClickToResize);
    }
    // Called last, so a subclass finds the header fully connected. With no header the method has
    // returned before this point.
    headerFollowed(current);
}

// A hook for subclasses, called once for each newly wired header; it does nothing here.
void CAbstractItemView::headerFollowed(QHeaderView *)
{
}

void CAbstractItemView::childEvent(QChildEvent *event)
{
    QTreeView::childEvent(event);
    // ChildAdded is sent while the child is being attached, often before setHeader has run.
    // ChildPolished comes later from the event loop and catches a header installed in between.
    if (event->type() == QEvent::ChildAdded || event->type() == QEvent::ChildPolished)
        followHeader();
}

CScrollBarDelegate *CAbstractItemView::scrollBarDeleate() const
{
    return m_scrollBarDelegate;
}

void CAbstractItemView::showGridLine(bool show)
{
    // Read at painting time and passed to the delegate by drawOther. No repaint is requested here,
    // so the change shows with the next one.
    m_showGridLine = show;
}

bool CAbstractItemView::isGridLineShow() const
{
    return m_showGridLine;
}

void CAbstractItemView::setGridLineColor(const QColor &color)
{
    m_colorGridLine = color;
}

QColor CAbstractItemView::getGridLineColor() const
{
    return m_colorGridLine;
}

void CAbstractItemView::setColumnWidth(int column, int width)
{
    QTreeView::setColumnWidth(column, width);
}

void CAbstractItemView::setIconSize(const QSize &size)
{
    QTreeView::setIconSize(size);
}

// ---- column fitting ----------------------------------------------------------

void CAbstractItemView::setColumnResizeToContents(int column)
{
    // A column of -1 switches fitting off. The pending timer is stopped for that case, and
    // restartResizeTimer then does nothing.
    m_resizeColumn = column;
    if (column == -1)
        m_resizeTimer.stop();
    restartResizeTimer();
}

void CAbstractItemView::restartResizeTimer()
{
    // Starting a running QBasicTimer again begins its delay anew, which is what merges a burst of
    // changes into one fit.
    if (m_resizeColumn != -1)
        m_resizeTimer.start(kResizeDelayMs, this);
}

void CAbstractItemView::onResizeColumnToContents()
{
    restartResizeTimer();
}

void CAbstractItemView::dataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight)
{
    // An empty list of roles tells the base class that any role may have changed.
    QTreeView::dataChanged(topLeft, bottomRight, QVector<int>());
    restartResizeTimer();
}

void CAbstractItemView::dataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                                    const QVector<int> &roles)
{
    // Unlike the overload without roles, this one does not ask for a new fit.
    QTreeView::dataChanged(topLeft, bottomRight, roles);
}

void CAbstractItemView::rowsInserted(const QModelIndex &parent, int start, int end)
{
    QTreeView::rowsInserted(parent, start, end);
    restartResizeTimer();
}

void CAbstractItemView::rowsAboutToBeRemoved(const QModelIndex &parent, int start, int end)
{
    QTreeView::rowsAboutToBeRemoved(parent, start, end);
    // The rows are still in the model at this moment. The delay puts the measuring after their
    // removal, so they no longer count towards the width.
    restartResizeTimer();
}

void CAbstractItemView::resizeEvent(QResizeEvent *event)
{
    QTreeView::resizeEvent(event);
    restartResizeTimer();
}

void CAbstractItemView::timerEvent(QTimerEvent *event)
{
    if (event->timerId() == m_resizeTimer.timerId()) {
        // The model or the column may have changed since the timer was started, so both are
        // checked at the time of the fit.
        if (model() && model()->rowCount(rootIndex()) > 0 && m_resizeColumn != -1)
            resizeColumnToContents(m_resizeColumn);
        // A QBasicTimer repeats until it is stopped, so a single fit has to stop it by hand.
        m_resizeTimer.stop();
    } else if (event->timerId() == m_glideTimer.timerId()) {
        // Stopped ahead of glideStep, because that call may start the timer for the next step;
        // stopping it afterwards would end the glide.
        m_glideTimer.stop();
        glideStep();
    }
    // The base class runs timers of its own, such as the one for auto-scrolling, and needs the
    // event too.
    QTreeView::timerEvent(event);
}

void CAbstractItemView::onSectionDoubleClicked(int clicked_column)
{
    // Runs at the next pass of the event loop, after the header has finished with the
    // double-click, and measures the column then. With the view as context, the call is dropped if
    // the view goes first.
    QTimer::singleShot(0, this, [this, clicked_column] {
        emit signalDoubleClickToResize(clicked_column, sizeHintForColumn(clicked_column));
    });
}

void CAbstractItemView::setSortEnabled(bool enable, int role)
{
    setSortingEnabled(enable);
    if (!enable)
        return;
    m_sortProxyModel->setSortRole(role);
    // Has to come before the flag is set. A header not yet wired would otherwise get the sort
    // connection inside followHeader and a second one below.
    followHeader();
    m_sortClicksWired = true;
    if (header())
        m_headerConnections << connect(header(), &QHeaderView::sectionClicked, this, &CAbstractItemView::onSortTable);
}

void CAbstractItemView::onSortTable(int)
{
    // Sorting is the tree view's own: a header click sorts through the model.
}

// ---- check boxes -------------------------------------------------------------

bool CAbstractItemView::hasHeaderCheckBox() const
{
    // The model decides whether there is a header check box: it has to return a valid check state
    // for section 0. The check-box methods below do nothing without it.
    return model() && model()->headerData(0, Qt::Horizontal, Qt::CheckStateRole).isValid();
}

QVariant CAbstractItemView::rowStateForHeader() const
{
    // Rows take two states only, so a partially checked header counts as unchecked. The model must
    // not be null; callers make sure of it through hasHeaderCheckBox.
    const int header = model()->headerData(0, Qt::Horizontal, Qt::CheckStateRole).toInt();
    return int(header == Qt::Checked ? Qt::Checked : Qt::Unchecked);
}

// Writes state into column 0 of the top-level rows first..last, skipping rows
// that hold it already; the header does not follow the single writes.
void CAbstractItemView::writeRowCheckStates(int first, int last, const QVariant &state)
{
    // Tracking is suspended around the loop so that the header does not recount after each row. An
    // empty model gives last = -1 and the loop does not run. Callers that change existing rows
    // call updateHeaderCheckState afterwards.
    QAbstractItemModel *itemModel = model();
    CHeaderView *checkHeader = getHeaderView();
    if (checkHeader)
        checkHeader->SuspendCheckTracking(true);
    for (int row = first; row <= last; ++row) {
        const QModelIndex index = itemModel->index(row, 0);
        // Skipping equal values saves needless change signals. An invalid state is a value here as
        // well: writing it takes the row's check box away.
        if (index.data(Qt::CheckStateRole) != state)
            itemModel->setData(index, state, Qt::CheckStateRole);
    }
    if (checkHeader)
        checkHeader->SuspendCheckTracking(false);
}

void CAbstractItemView::updateHeaderCheckState()
{
    // Under a header of another class there is nothing to recount.
    if (CHeaderView *checkHeader = getHeaderView())
        checkHeader->OnUpdateCheckState();
}

void CAbstractItemView::setModel(QAbstractItemModel *newModel)
{
    if (newModel == model())
        return;
    // Cut before the new model is set, so the old one can no longer write check states through
    // this view.
    for (const QMetaObject::Connection &connection : qAsConst(m_modelConnections))
        disconnect(connection);
    m_modelConnections.clear();
    // Connected ahead of the header, so new rows carry their state before
    // the header counts them.
    if (newModel)
        m_modelConnections << connect(newModel, &QAbstractItemModel::rowsInserted, this,
                                      &CAbstractItemView::onCheckBoxRowsInserted);
    // Makes sure that the header in use is wired before QTreeView::setModel hands it the new
    // model.
    followHeader();
    QTreeView::setModel(newModel);
    if (!model())
        return;
    // Connected after the base call, so header changes made while the model is being installed do
    // not write to the rows.
    m_modelConnections << connect(newModel, &QAbstractItemModel::headerDataChanged, this,
                                  &CAbstractItemView::onCheckBoxHeaderDataChaged);
    if (!hasHeaderCheckBox())
        return;
    // Rows that come with a state keep it; the others take the header's.
    QAbstractItemModel *itemModel = model();
    const QVariant state = rowStateForHeader();
    CHeaderView *checkHeader = getHeaderView();
    // Same bracket as in writeRowCheckStates, which is not used here because it would overwrite
    // rows that already have a state.
    if (checkHeader)
        checkHeader->SuspendCheckTracking(true);
    for (int row = 0; row < itemModel->rowCount(); ++row) {
        const QModelIndex index = itemModel->index(row, 0);
        if (!index.data(Qt::CheckStateRole).isValid())
            itemModel->setData(index, state, Qt::CheckStateRole);
    }
    if (checkHeader)
        checkHeader->SuspendCheckTracking(false);
    // One recount after all rows are filled; it may change the header, for example when the rows
    // brought mixed states.
    updateHeaderCheckState();
    m_allRowShowCheckBox = true;
}

void CAbstractItemView::setAllRowShowCheckBox(bool show)
{
    if (!hasHeaderCheckBox())
        return;
    // Hiding writes an invalid state and so discards what the rows held. Showing again does not
    // bring it back: every row takes the header's state, checked if the header is checked and
    // unchecked otherwise.
    writeRowCheckStates(0, model()->rowCount() - 1, show ? rowStateForHeader() : QVariant());
    updateHeaderCheckState();
    m_allRowShowCheckBox = show;
}

void CAbstractItemView::onCheckBoxRowsInserted(const QModelIndex &parent, int first, int last)
{
    // Child rows do not take part; the header stands for the top-level rows alone.
    if (parent.isValid() || !hasHeaderCheckBox())
        return;
    // While the boxes are hidden, new rows lose any state they came with.
    writeRowCheckStates(first, last, m_allRowShowCheckBox ? rowStateForHeader() : QVariant());
}

void CAbstractItemView::onCheckBoxHeaderDataChaged(Qt::Orientation orientation, int first, int last)
{
    // The changed range has to include section 0, the one with the check box. Sections 0 to 2
    // pass, 1 to 2 do not.
    if (orientation != Qt::Horizontal || first > 0 || last < 0 || !hasHeaderCheckBox())
        return;
    // Only a CHeaderView counts the rows; under another header every change
    // of the header's state is written through.
    const int headerState = model()->headerData(0, Qt::Horizontal, Qt::CheckStateRole).toInt();
    CHeaderView *checkHeader = getHeaderView();
    // Equal states mean that the header has just taken its state from the rows, and writing it
    // back would destroy them. With one of three rows checked, the header becomes partially
    // checked, which rowStateForHeader turns into unchecked, and the one checked row would be
    // cleared.
    if (checkHeader && headerState == checkHeader->rowsCheckState())
        return;
    writeRowCheckStates(0, model()->rowCount() - 1, m_allRowShowCheckBox ? rowStateForHeader() : QVariant());
    updateHeaderCheckState();
}

QRect CAbstractItemView::checkBoxRect(const QModelIndex &index) const
{
    // The box is computed as the style would lay it out and then moved to where the row is on
    // screen.
    QStyleOptionViewItem option = viewOptions();
    if (auto *delegate = qobject_cast<CAbstractItemViewDelegate *>(itemDelegate(index))) {
        QStyleOptionViewItem filled;
        // The call goes through the meta-object by name. A direct connection is needed to get the
        // returned option back; if the call fails, the plain view options stay in use.
        if (QMetaObject::invokeMethod(delegate, "initItemViewOption", Qt::DirectConnection,
                                      Q_RETURN_ARG(QStyleOptionViewItem, filled),
                                      Q_ARG(QStyleOptionViewItem, option), Q_ARG(QModelIndex, index)))
            option = filled;
    }
    // Laid out left to right, then mirrored for a right-to-left view.
    option.direction = Qt::LeftToRight;
    QRect box = style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, this);
    box.translate(-horizontalScrollBar()->value(), 0);
    // In a viewport 200 wide, a box at 10 with a width of 16 moves to 200 - 10 - 16 = 174.
    if (isRightToLeft())
        box.moveLeft(viewport()->width() - box.left() - box.width());
    const QRect visual = visualRect(index);
    // Centres the box in the row: a row at 40 with a height of 30 puts a box of height 16 at 47.
    box.moveTop(visual.top() + (visual.height() - box.height()) / 2);
    return box;
}

void CAbstractItemView::onViewClicked(QModelIndex index)
{
    QAbstractItemModel *itemModel = model();
    if (!itemModel || !index.data(Qt::CheckStateRole).isValid())
        return;
    // The clicked signal carries no position, so the pointer's place is read when the slot runs.
    const QPoint pos = viewport()->mapFromGlobal(QCursor::pos());
    const QVariant enabled = index.data(ItemCheckStateRole);
    // A click beside the box leaves the state alone, and so does a row whose ItemCheckStateRole is
    // missing or differs from 3.
    if (!checkBoxRect(index).contains(pos) || !enabled.isValid() || enabled.toInt() != 3)
        return;
    const int state = index.data(Qt::CheckStateRole).toInt();
    // A click switches between checked and unchecked; a partially checked row matches neither
    // branch and keeps its state.
    if (state == Qt::Unchecked)
        itemModel->setData(index, int(Qt::Checked), Qt::CheckStateRole);
    else if (state == Qt::Checked)
        itemModel->setData(index, int(Qt::Unchecked), Qt::CheckStateRole);
}

// ---- delegate hooks ----------------------------------------------------------

QStyleOptionViewItem CAbstractItemView::optionFor(const QModelIndex &index) const
{
    // For an invalid index the rectangle is empty, so delegate hooks may get an option without an
    // area.
    QStyleOptionViewItem option = viewOptions();
    option.rect = visualRect(index);
    option.widget = this;
    return option;
}

bool CAbstractItemView::viewportEvent(QEvent *event)
{
    // The base class acts first, so selection, editing and the clicked signal are done before the
    // delegate sees the event. Its result is kept, except that a touch handled here counts as
    // handled.
    bool result = QTreeView::viewportEvent(event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        handleMouse(static_cast<QMouseEvent *>(event));
        break;
    case QEvent::HoverEnter:
    case QEvent::HoverLeave:
    case QEvent::HoverMove:
        handleHover(static_cast<QHoverEvent *>(event));
        break;
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        if (handleTouch(event))
            result = true;
        break;
    default:
        break;
    }
    return result;
}

void CAbstractItemView::handleMouse(QMouseEvent *event)
{
    // Held persistent: a slot connected to the signals below may remove it.
    const QPersistentModelIndex index = indexAt(event->pos());
    const QModelIndex current = index;
    QStyleOptionViewItem option = optionFor(current);
    CItemDataRole role = NoDataRole;
    // A slot may also replace the delegate, so it is guarded and tested again before its later
    // use.
    QPointer<QAbstractItemDelegate> delegate = itemDelegate(current);
    if (qobject_cast<CAbstractItemViewDelegate *>(delegate)) {
        // Types are matched by name in such a call, so the return type is spelled with its
        // namespace. Within one thread the automatic connection is direct, and role is filled when
        // the call returns.
        QMetaObject::invokeMethod(delegate, "OnMouseEvent", Qt::AutoConnection,
                                  QReturnArgument<CItemDataRole>("Tovalin::CItemDataRole", role),
                                  Q_ARG(QMouseEvent *, event), Q_ARG(QAbstractItemView *, this),
                                  Q_ARG(QStyleOptionViewItem, option), Q_ARG(QModelIndex, current));
    }
    // The delegate gets presses, double-clicks and releases of any button; the signals below
    // follow just the release of the left one.
    if (event->type() != QEvent::MouseButtonRelease || event->button() != Qt::LeftButton)
        return;
    // Sent for a click on the empty area as well, then with an invalid index.
    emit signalClicked(current);
    // The second test catches a row removed by a slot of the signal above.
    if (role == NoDataRole || !index.isValid())
        return;

    Qt::Alignment alignment = Qt::AlignLeft;
    const QVariant pixmapAlignment = index.data(PixmapAlignmentRole);
    if (pixmapAlignment.isValid())
        alignment = Qt::Alignment(pixmapAlignment.toInt());
    // Only the table delegate answers where its pixmaps lie.
    const bool tableDelegate = delegate && delegate->inherits("Tovalin::CTableDelegate");
    // When a text shares the cell with the pixmap, the area left for the pixmap begins where the
    // text ends: on its right side, or on its left in a right-to-left view.
    if (tableDelegate && index.data(PixmapTextAlignmentRole).isValid()) {
        QRect textRect;
        QMetaObject::invokeMethod(delegate, "GetItemPixmapTextRect", Qt::AutoConnection,
                                  Q_RETURN_ARG(QRect, textRect), Q_ARG(QStyleOptionViewItem, option),
                                  Q_ARG(QModelIndex, QModelIndex(index)),
                                  Q_ARG(Qt::LayoutDirection, layoutDirection()));
        if (isRightToLeft())
            option.rect.setRight(textRect.left());
        else
            option.rect.setLeft(textRect.right());
    }
    // Stays empty for other delegates; the signal with the rectangle is still sent, with a size of
    // 0 by 0.
    QRect rect;
    if (tableDelegate && delegate) {
        QMetaObject::invokeMethod(delegate, "GetItemPixmapRect", Qt::AutoConnection, Q_RETURN_ARG(QRect, rect),
                                  QArgument<CItemDataRole>("Tovalin::CItemDataRole", role),
                                  Q_ARG(QStyleOptionViewItem, option), Q_ARG(QModelIndex, QModelIndex(index)),
                                  Q_ARG(Qt::Alignment, alignment));
    }
    // Viewport coordinates lie below the header; the screen rectangle keeps
    // the size.
    const QRect global(viewport()->mapToGlobal(rect.topLeft()), rect.size());
    emit signalClickedPixmap(index, role);
    // Another slot has run since the last test, so the row is checked once more.
    if (!index.isValid())
        return;
    emit signalClickedPixmapRect(index, role, global);
}

void CAbstractItemView::handleHover(QHoverEvent *event)
{
    const QModelIndex index = indexAt(event->pos());
    // Kept for drawBranches, which uses it to draw the branch area of the hovered row. It becomes
    // invalid when the pointer is over no row.
    m_hoverIndex = index;
    const QStyleOptionViewItem option = optionFor(index);
    QAbstractItemDelegate *delegate = itemDelegate(index);
    if (qobject_cast<CAbstractItemViewDelegate *>(delegate)) {
        QMetaObject::invokeMethod(delegate, "OnHoverEvent", Qt::AutoConnection, Q_ARG(QHoverEvent *, event),
                                  Q_ARG(QAbstractItemView *, this), Q_ARG(QStyleOptionViewItem, option),
                                  Q_ARG(QModelIndex, index));
    }
    emit SignalMouseMove(index);
}

// ---- painting ----------------------------------------------------------------

void CAbstractItemView::drawRow(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // drawBranches runs inside the base call below but is not given the row's option, so the
    // alternate flag is stored for it here.
    m_drawingAlternate = option.features & QStyleOptionViewItem::Alternate;
    QTreeView::drawRow(painter, option, index);
    // Comes after the base call, so what the delegate adds lies on top of the finished row.
    drawOther(painter, option, index);
}

void CAbstractItemView::drawOther(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    auto *delegate = qobject_cast<CAbstractItemViewDelegate *>(itemDelegate(index));
    if (!delegate)
        return;
    // The extended option carries the grid settings to the delegate, which draws the lines; the
    // view itself draws none.
    CStyleOptionViewItemV5 extended(option);
    extended.version = 5;
    extended.showGridLine = m_showGridLine;
    extended.gridLineColor = m_colorGridLine;
    delegate->PaintOther(painter, extended, index);
}

void CAbstractItemView::drawBranches(QPainter *painter, const QRect &rect, const QModelIndex &index) const
{
    // Ordinary rows go to the base class. It draws an arrow only for rows with children, which is
    // why the marked rows need the code below.
    if (!isIndexAlwaysShowArrow(index)) {
        QTreeView::drawBranches(painter, rect, index);
        return;
    }
    // As the tree view draws them, with the row's own arrow always shown.
    QStyleOptionViewItem option = viewOptions();
    QStyle::State extraFlags = QStyle::State_None;
    if (isEnabled())
        extraFlags |= QStyle::State_Enabled;
    if (hasFocus())
        extraFlags |= QStyle::State_HasFocus;
    if (window()->isActiveWindow())
        extraFlags |= QStyle::State_Active;
    // viewOptions() knows nothing of the row being painted, so the flag comes from drawRow.
    if (alternatingRowColors())
        option.features.setFlag(QStyleOptionViewItem::Alternate, m_drawingAlternate);
    // Compares parent and row but not the column, so hovering over any cell lights up the whole
    // row's branch.
    const bool hoverRow = selectionBehavior() == QAbstractItemView::SelectRows && option.showDecorationSelected
                          && m_hoverIndex.parent() == index.parent() && m_hoverIndex.row() == index.row();
    if (selectionModel() && selectionModel()->isSelected(index))
        extraFlags |= QStyle::State_Selected;

    // The row's own cell, its arrow shown even without children.
    const auto ownArrow = [&](QStyleOptionViewItem &cell, const QRect &primitive) {
        cell.rect = primitive;
        // True while a row with the same parent follows: for row 2 of 5, 4 > 2. The style then
        // continues the line downwards.
        const bool moreSiblings = model()->rowCount(index.parent()) - 1 > index.row();
        // State_Children is set whether or not the row has children, which makes the style draw
        // the arrow.
        cell.state = QStyle::State_Item | extraFlags | QStyle::State_Children
                     | (moreSiblings ? QStyle::State_Sibling : QStyle::State_None)
                     | (isExpanded(index) ? QStyle::State_Open : QStyle::State_None);
        cell.state.setFlag(QStyle::State_MouseOver, hoverRow);
        style()->drawPrimitive(QStyle::PE_IndicatorBranch, &cell, painter, this);
    };
    CBranchWalk::Paint(this, painter, rect, index, verticalOffset(), option, extraFlags, hoverRow, ownArrow);
}

// ---- always-shown arrows -----------------------------------------------------

void CAbstractItemView::setAlwaysShowArrow(bool on, QPair<int, QVariant> roleValue)
{
    // The arrow goes to rows whose data under the given role equals the given value. The setting
    // alone changes no row, hence the repaint.
    m_alwaysShowArrow = on;
    m_alwaysShowArrowRole = roleValue.first;
    m_alwaysShowArrowValue = roleValue.second;
    viewport()->update();
}

bool CAbstractItemView::isIndexAlwaysShowArrow(const QModelIndex &index) const
{
    if (!index.isValid() || !m_alwaysShowArrow)
        return false;
    const QVariant value = index.data(m_alwaysShowArrowRole);
    // A row without data under the role never matches, even if the wanted value is invalid too.
    return value.isValid() && value == m_alwaysShowArrowValue;
}

void CAbstractItemView::setEmitClickedOnArrowPressed(bool emitClicked)
{
    m_emitClickedOnArrowPressed = emitClicked;
}

bool CAbstractItemView::getEmitClickedOnArrowPressed() const
{
    return m_emitClickedOnArrowPressed;
}

int CAbstractItemView::treeColumn() const
{
    const int position = treePosition();
    // treePosition() is negative when no tree column was chosen; the tree then sits in the column
    // shown first, which differs from column 0 once sections have been moved.
    return position < 0 ? header()->logicalIndex(0) : position;
}

// The arrow place of a laid-out row in the tree column; empty when the row
// is not laid out (a collapsed ancestor, a hidden row).
QRect CAbstractItemView::treeArrowRect(const QModelIndex &index) const
{
    const int column = treeColumn();
    const QRect row = visualRect(index.sibling(index.row(), column));
    if (row.isEmpty())
        return QRect();
    // Counts the ancestors below the view's root; a row directly under the root has a depth of 0.
    int depth = 0;
    for (QModelIndex parent = index.parent(); parent.isValid() && parent != rootIndex(); parent = parent.parent())
        ++depth;
    const int indent = indentation();
    // With a depth of 2, a decorated root and an indentation of 20, rowIndent is 60. In a column
    // starting at 0 the arrow cell begins at 60 - 20 = 40; mirrored in a column 200 wide it begins
    // at 200 - 60 = 140.
    const int rowIndent = (depth + (rootIsDecorated() ? 1 : 0)) * indent;
    const int start = header()->sectionViewportPosition(column);
    const int x = isRightToLeft() ? start + header()->sectionSize(column) - rowIndent : start + rowIndent - indent;
    QStyleOption option;
    option.initFrom(this);
    option.rect = QRect(x, row.top(), indent, row.height());
    // The style has the last word on where the arrow lies inside that cell.
    return style()->subElementRect(QStyle::SE_TreeViewDisclosureItem, &option, this);
}

QRect CAbstractItemView::itemDecorationRect(const QModelIndex &index) const
{
    // The tests run from the strongest rule to the weakest: an unusable index, a top-level row
    // without root decoration, a row whose arrow is always shown, visible children, and last a row
    // that loads its children later. What passes none of them has no arrow.
    if (!index.isValid() || index.model() != model())
        return QRect();
    if (!rootIsDecorated() && index.parent() == rootIndex())
        return QRect();
    const QRect tree = treeArrowRect(index);
    if (isIndexAlwaysShowArrow(index))
        return tree;
    if (!tree.isEmpty() && model()->hasChildren(index)) {
        // Children that are all hidden do not count, as opening the row would show nothing.
        for (int row = 0; row < model()->rowCount(index); ++row) {
            if (!isRowHidden(row, index))
                return tree;
        }
    }
    // A lazy row has no children to test, so it names its own arrow area under TreeArrowRectRole.
    if (index.data(LazyChildrenRole).toBool())
        return index.data(TreeArrowRectRole).toRect();
    return QRect();
}

QModelIndex CAbstractItemView::itemDecorationAt(const QPoint &pos) const
{
    // Arrows lie in the tree column alone, so a position over another column needs no further
    // work.
    if (header()->logicalIndexAt(pos.x()) != treeColumn())
        return QModelIndex();
    const QModelIndex index = indexAt(pos);
    if (!index.isValid())
        return QModelIndex();
    // Returns the index of column 0, because expanding and collapsing work on that one whichever
    // column holds the arrow.
    const QModelIndex first = index.sibling(index.row(), 0);
    return itemDecorationRect(first).contains(pos) ? first : QModelIndex();
}

bool CAbstractItemView::isDecorationRect(const QPoint &pos) const
{
    return itemDecorationAt(pos).isValid();
}

bool CAbstractItemView::expandOrCollapseItemAtPos(const QPoint &pos)
{
    // True tells the caller not to pass the press on. That covers a press during a drag, an
    // animation or a selection, and one outside the viewport, although nothing is toggled then.
    if ((state() != NoState && state() != EditingState) || !viewport()->rect().contains(pos))
        return true;
    const QModelIndex index = indexAt(pos);
    const QPersistentModelIndex arrow = itemDecorationAt(pos);
    if (!index.isValid() || !arrow.isValid() || !itemsExpandable())
        return false;
    // Emitted before the row opens or closes. A slot may remove the row, which is why the arrow's
    // index is persistent and tested again below.
    if (m_emitClickedOnArrowPressed)
        emit clicked(index);
    if (arrow.isValid()) {
        if (isExpanded(arrow))
            collapse(arrow);
        else
            expand(arrow);
    }
    update();
    return true;
}

void CAbstractItemView::mousePressEvent(QMouseEvent *event)
{
    const QModelIndex index = indexAt(event->pos());
    // mouseDoubleClickEvent compares its target with this index.
    m_pressedIndex = index;
    // Rows whose arrow is always shown may have no children, and the base class would not react to
    // their arrow. They are handled here if the style expands on press; a press used up this way
    // does not change the selection.
    if (isIndexAlwaysShowArrow(index)
        && style()->styleHint(QStyle::SH_ListViewExpand_SelectMouseType, nullptr, this) == QEvent::MouseButtonPress
        && expandOrCollapseItemAtPos(event->pos()))
        return;
    QTreeView::mousePressEvent(event);
}

void CAbstractItemView::mouseDoubleClickEvent(QMouseEvent *event)
{
    const QPoint pos = event->pos();
    // A second quick click on an arrow is dropped, so a double-click there does not also activate
    // or toggle the row.
    if (state() != NoState || !viewport()->rect().contains(pos) || itemDecorationAt(pos).isValid())
        return;
    const QModelIndex under = indexAt(pos);
    if (!under.isValid())
        return;
    const QPersistentModelIndex first = under.sibling(under.row(), 0);
    const QPersistentModelIndex target = under;
    // The two clicks hit different items, for instance because the rows moved in between. The
    // second one then counts as a new press and not as a double-click.
    if (target != m_pressedIndex) {
        mousePressEvent(event);
        return;
    }
    emit doubleClicked(target);
    // The slots of doubleClicked may have removed the row.
    if (!target.isValid())
        return;
    // Opening an editor takes precedence over activating and expanding.
    if (edit(target, QAbstractItemView::DoubleClicked, event) || state() != NoState)
        return;
    // Styles that activate on a single click have done so already.
    if (!style()->styleHint(QStyle::SH_ItemView_ActivateItemOnSingleClick, nullptr, this))
        emit activated(target);
    if (expandsOnDoubleClick() && itemsExpandable() && first.isValid()) {
        setExpanded(first, !isExpanded(first));
        // Opening or closing the row changed the number of rows, so the scroll bars need new
        // ranges.
        updateGeometries();
        viewport()->update();
    }
}

// ---- touch scrolling -----------------------------------------------------------

bool CAbstractItemView::handleTouch(QEvent *event)
{
    const auto *touch = static_cast<const QTouchEvent *>(event);
    const int points = touch->touchPoints().size();
    if (event->type() == QEvent::TouchBegin) {
        // A new touch stops a glide and starts a gesture afresh.
        stopGlide();
        m_touching = false;
        if (points != 1)
            return false;
        // Qt sends the updates and the end of a touch only to a widget that accepted its
        // beginning.
        event->accept();
        return true;
    }
    if (event->type() == QEvent::TouchCancel) {
        m_touching = false;
        return false;
    }
    if (points != 1)
        return false;
    const QTouchEvent::TouchPoint &point = touch->touchPoints().first();
    // Measured from the start of the touch and not from the last event, so cutting to whole rows
    // does not add up errors.
    const QPointF offset = point.pos() - point.startPos();
    if (event->type() == QEvent::TouchUpdate && !m_touching) {
        // Taken at the first update, together with the positions of the bars. The scroll bars are
        // then set from these starting values throughout the gesture.
        const int rowHeight = sizeHintForRow(0);
        // No rows to measure, or rows of no height: nothing to scroll by.
        if (rowHeight <= 0)
            return false;
        m_rowHeight = rowHeight;
        m_touchStartVertical = verticalScrollBar()->value();
        m_touchStartHorizontal = horizontalScrollBar()->value();
        m_touching = true;
        m_touchTime.start();
    }
    // An end that no update of its own gesture started does nothing.
    if (!m_touching)
        return false;
    // The vertical bar counts rows and the horizontal one pixels. With rows 20 high, moving the
    // finger down by 65 gives 3 rows, and a bar that started at 10 goes to 7.
    const int rows = truncated(offset.y() / m_rowHeight);
    verticalScrollBar()->setValue(m_touchStartVertical - rows);
    horizontalScrollBar()->setValue(m_touchStartHorizontal - truncated(offset.x()));
    if (event->type() == QEvent::TouchEnd) {
        m_touching = false;
        // The glide starts from whole rows, in the example 3 x 20 = 60 pixels. The product is
        // formed in double because it may exceed int.
        inertiaSliding(truncated(offset.x()), truncated(double(m_rowHeight) * rows), int(m_touchTime.elapsed()));
    }
    event->accept();
    return true;
}

void CAbstractItemView::inertiaSliding(int dx, int dy, int elapsedMs)
{
    // Within the same millisecond there is no speed to glide with.
    if (elapsedMs <= 0 || m_rowHeight <= 0)
        return;
    // The formulas need a value below zero, as the speed shrinks by it with each millisecond.
    // Speeds are in pixels per millisecond.
    const double a = m_deceleration;
    const double vy = std::abs(double(dy) / elapsedMs);
    const double vx = std::abs(double(dx) / elapsedMs);
    if (vy > 1.0) {
        // n is the time in milliseconds until the movement stops. A speed of 2 with a deceleration
        // of -0.01 gives n = 200 and a distance of 200 * 2 - 0.01 * 200 * 200 / 2 = 200 pixels, or
        // 10 rows of height 20. Speeds up to 1 do not glide.
        const double n = std::trunc(vy / std::abs(a));
        const double rows = std::trunc((n * a * n * 0.5 + n * vy) / m_rowHeight);
        moveBy(verticalScrollBar(), dy > 0 ? -rows : rows);
    }
    if (vx > 1.0) {
        const double n = std::trunc(vx / std::abs(a));
        const double pixels = std::trunc(n * a * n * 0.5 + n * vx);
        moveBy(horizontalScrollBar(), dx > 0 ? -pixels : pixels);
    }
    if (vy > 1.0) {
        // The same n spread over the steps: 200 / 20 gives 10 ms for each. An n below 20 gives 0.
        m_glideStep = truncated(std::trunc(vy / std::abs(a))) / kGlideSteps;
        m_glideSpeed = vy;
        m_glideDown = dy > 0;
        m_glideIndex = 0;
        // The first step is made at once; the later ones come from timerEvent.
        glideStep();
    }
}

// One of the glide's steps: the gesture's speed slowed down to the step's
// time, applied over one step; the next follows a step's time later.
void CAbstractItemView::glideStep()
{
    if (m_rowHeight <= 0 || m_glideIndex >= kGlideSteps)
        return;
    const double a = m_deceleration;
    const double step = m_glideStep;
    // With the numbers above, step 10 runs at 2 - 10 * 0.01 * 10 = 1, half the starting speed.
    const double speed = m_glideSpeed + m_glideIndex * a * step;
    // Cut to whole rows, so a step that covers less than one row's height leaves the bar where it
    // is.
    const double rows = std::trunc((step * a * step * 0.5 + step * speed) / m_rowHeight);
    moveBy(verticalScrollBar(), m_glideDown ? -rows : rows);
    ++m_glideIndex;
    // A step time of 0 ends the glide after its first step, as a timer without delay would only
    // keep the event loop busy.
    if (m_glideIndex < kGlideSteps && m_glideStep > 0)
        m_glideTimer.start(m_glideStep, Qt::PreciseTimer, this);
}

void CAbstractItemView::stopGlide()
{
    m_glideTimer.stop();
    // Puts the index at its end, so a call to glideStep returns at once until a new gesture resets
    // it.
    m_glideIndex = kGlideSteps;
}

} // namespace Tovalin
