/*
 * Keeps the first and last columns of a table in place by laying narrower views of the same model
 * over its edges, with the other columns hidden. setTableView() does the set-up once per main
 * view: it clamps the counts, creates the frozen views and links them. From then on signals keep
 * vertical scrolling and row states in step, and header resizes adjust the right view's width.
 * m_nestedViews holds the left view before the right one, an order that leftView() and rightView()
 * depend on.
 */
#include "itemviews/FreezeTableView.h"

#include "itemviews/FreezeParentTableView.h"
#include "itemviews/FreezeTableDelegate.h"
#include "widgets/ScrollBar.h"
#include "widgets/ScrollBarDelegate.h"
#include "widgets/ShadowWidget.h"

#include <QtCore/QDebug>
#include <QtCore/QEvent>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QScrollBar>

#include <algorithm>

namespace Tovalin {

CFreezeTableView::CFreezeTableView(QWidget *parent)
    : CAbstractNestView(parent)
{
}

CFreezeTableView::~CFreezeTableView()
{
    // The main view dies after this widget's members, with QWidget's part
    // of it: neither it nor its header may call back.
    if (m_mainView) {
        // This also cuts the link from destroyed to forgetViews(), which would otherwise write to
        // members that are already gone.
        disconnect(m_mainView, nullptr, this, nullptr);
        disconnect(m_mainView->header(), nullptr, this, nullptr);
    }
}

// The frozen views are created as children of the main view, so their pointers are dropped along
// with it. Afterwards setTableView() accepts a new view.
void CFreezeTableView::forgetViews()
{
    m_mainView = nullptr;
    m_nestedViews.clear();
}

CFreezeParentTableView *CFreezeTableView::leftView() const
{
    if (!(m_freezeFlags & FreezeLeft))
        return nullptr;
    // value() gives null while the list is still empty, as it is during set-up.
    return static_cast<CFreezeParentTableView *>(m_nestedViews.value(0));
}

CFreezeParentTableView *CFreezeTableView::rightView() const
{
    if (!(m_freezeFlags & FreezeRight))
        return nullptr;
    // The right view is second when a left one exists and first when it stands alone.
    return static_cast<CFreezeParentTableView *>(m_nestedViews.value(m_freezeFlags & FreezeLeft ? 1 : 0));
}

void CFreezeTableView::setTableView(CFreezeParentTableView *view, int flags, int leftCount, int rightCount)
{
    if (!view) {
        qWarning() << "CFreezeTableView::setTableView: view == NULL";
        return;
    }
    if (!view->model()) {
        qWarning() << "CFreezeTableView::setTableView: view has no model";
        return;
    }
    // One main view is served at a time; further calls are ignored until it is destroyed.
    if (m_mainView)
        return;

    // Frozen sections past the model's columns do not exist.
    const int columns = view->model()->columnCount();
    leftCount = std::max(0, std::min(leftCount, columns));
    // One column fewer than the model has, because createFreezeView() also fixes the column next
    // to the frozen ones: with 5 columns a count of 9 becomes 4, and that loop ends at column 0.
    rightCount = std::max(0, std::min(rightCount, columns - 1));

    view->setParent(this);
    m_mainView = view;
    connect(view, &QObject::destroyed, this, &CFreezeTableView::forgetViews);
    // The flags and counts have to be stored before createFreezeView() runs, since it reads
    // m_leftCount and m_rightCount.
    m_freezeFlags = flags;
    m_leftCount = leftCount;
    m_rightCount = rightCount;

    CFreezeParentTableView *left = nullptr;
    CFreezeParentTableView *right = nullptr;
    if (flags & FreezeLeft) {
        left = createFreezeView(view, FreezeLeft, leftCount);
        updateViewState(left, view);
    }
    if (flags & FreezeRight) {
        right = createFreezeView(view, FreezeRight, rightCount);
        updateViewState(right, view);
        // A state taken over is not passed on, so the main view cannot relay between the two sides
        // and they need a link of their own.
        if (left)
            updateViewState(left, right);
    }

    auto *layout = new QHBoxLayout(view);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    if (left)
        layout->addWidget(left);
    // The stretch pushes the frozen views to opposite edges and leaves the scrolled columns
    // visible between them.
    layout->addStretch();
    if (right)
        layout->addWidget(right);
    // setParent() hides a widget that gets a new parent, so the view is shown again here, once the
    // frozen views are listed and eventFilter() can recognise them.
    view->show();
}

CFreezeParentTableView *CFreezeTableView::createFreezeView(CFreezeParentTableView *view, FreezeFlag side, int count)
{
    const int columns = view->model()->columnCount();
    auto *frozen = new CFreezeParentTableView(view);
    frozen->installEventFilter(this);
    frozen->stackUnder(view->viewport());
    frozen->setModel(view->model());
    // Clicking a frozen column leaves the keyboard focus where it was.
    frozen->setFocusPolicy(Qt::NoFocus);
    // Without a frame of its own its columns lie exactly over the main
    // view's, inside the main view's frame.
    frozen->setFrameShape(QFrame::NoFrame);
    frozen->scrollBarDeleate()->hideScrollBar(Qt::Vertical);
    frozen->scrollBarDeleate()->hideScrollBar(Qt::Horizontal);

    int total = 0;
    if (side == FreezeLeft) {
        // With 2 of 6 columns frozen, columns 2 to 5 are hidden, and widths of 100 and 80 give the
        // view a fixed width of 180.
        for (int column = count; column < columns; ++column)
            frozen->setColumnHidden(column, true);
        for (int column = 0; column < m_leftCount; ++column) {
            frozen->setColumnWidth(column, view->columnWidth(column));
            total += view->columnWidth(column);
            frozen->header()->setSectionResizeMode(column, QHeaderView::Fixed);
            // The user cannot drag a fixed section, which matters here because the left view's
            // width is not recalculated later.
            view->header()->setSectionResizeMode(column, QHeaderView::Fixed);
        }
        frozen->setFixedWidth(total);
    } else {
        // With 2 of 6 columns frozen, columns 0 to 3 are hidden, and the loop below measures
        // column 5 and then column 4.
        for (int column = 0; column < columns - count; ++column)
            frozen->setColumnHidden(column, true);
        for (int i = 0; i < m_rightCount; ++i) {
            const int column = columns - 1 - i;
            frozen->setColumnWidth(column, view->columnWidth(column));
            total += view->columnWidth(column);
        }
        frozen->setFixedWidth(total);
        // One more than are frozen: the border the scrolled part meets.
        for (int column = columns - 1; column >= columns - 1 - m_rightCount; --column) {
            frozen->header()->setSectionResizeMode(column, QHeaderView::Fixed);
            view->header()->setSectionResizeMode(column, QHeaderView::Fixed);
        }
        connect(view->header(), &QHeaderView::sectionResized, this, &CFreezeTableView::updateFreezeViewColumn,
                Qt::UniqueConnection);
    }

    // The two links do not run in circles, because a scroll bar emits valueChanged only when its
    // value really changes.
    connect(frozen->verticalScrollBar(), &QScrollBar::valueChanged, view->verticalScrollBar(), &QScrollBar::setValue);
    connect(view->verticalScrollBar(), &QScrollBar::valueChanged, frozen->verticalScrollBar(), &QScrollBar::setValue);

    // These signals are emitted again by the main view, so code connected to it alone also hears
    // of the frozen columns.
    connect(frozen, &CAbstractItemView::signalHeaderCheckStateChanged, view,
            &CAbstractItemView::signalHeaderCheckStateChanged);
    connect(frozen, &CAbstractItemView::signalEditingFinished, view, &CAbstractItemView::signalEditingFinished);
    connect(frozen, &CAbstractItemView::signalComboBoxTextChanged, view,
            &CAbstractItemView::signalComboBoxTextChanged);
    connect(frozen, &CAbstractItemView::signalClickedPixmap, view, &CAbstractItemView::signalClickedPixmap);
    connect(frozen, &CAbstractItemView::signalClickedPixmapRect, view, &CAbstractItemView::signalClickedPixmapRect);
    connect(frozen, &CAbstractItemView::signalClicked, view, &CAbstractItemView::signalClicked);
    connect(frozen, &CAbstractItemView::signalDoubleClickToResize, view,
            &CAbstractItemView::signalDoubleClickToResize);
    connect(frozen, &CAbstractItemView::SignalMouseMove, view, &CAbstractItemView::SignalMouseMove);

    auto *shadow = new CShadowWidget(view, frozen->windowFlags());
    // Mouse events pass through the shadow to what lies beneath it.
    shadow->setAttribute(Qt::WA_TransparentForMouseEvents);
    shadow->setWidget(frozen, 0);
    shadow->setShadowMode(CShadowWidget::ShadowSet2);

    frozen->show();
    m_nestedViews.append(frozen);
    return frozen;
}

// Links one pair in both directions for the hovered, pressed and selected row. The delegate's
// setters only store the number, so each handler also asks for a repaint.
void CFreezeTableView::updateViewState(CFreezeParentTableView *a, CFreezeParentTableView *b)
{
    // A row state taken from the other view is not announced again, so the
    // views do not echo each other.
    const auto follow = [](CFreezeParentTableView *from, CFreezeParentTableView *to) {
        // With `to` as context the link ends when `to` goes.
        connect(from, &CFreezeParentTableView::hoverItemChanged, to, [to](int row) {
            to->tableDelegate()->setHoverRow(row);
            to->viewport()->update();
        });
        connect(from, &CFreezeParentTableView::pressedItemChanged, to, [to](int row) {
            to->tableDelegate()->setPressedRow(row);
            to->viewport()->update();
        });
        connect(from, &CFreezeParentTableView::selectedItemChanged, to, [to](int row) {
            to->tableDelegate()->setSelectedRow(row);
            to->viewport()->update();
        });
    };
    follow(a, b);
    follow(b, a);
}

void CFreezeTableView::updateFreezeViewColumn(int index, int oldSize, int newSize)
{
    Q_UNUSED(oldSize);
    CFreezeParentTableView *right = rightView();
    if (!right || !m_mainView || !m_mainView->model())
        return;
    const int columns = m_mainView->model()->columnCount();
    // Columns left of the frozen ones do not affect the width: with 6 columns and 2 frozen,
    // indexes 0 to 3 end here.
    if (index < columns - m_rightCount)
        return;
    int total = 0;
    // The resized column counts with the size the signal brought: if columns 4 and 5 are 90 and 70
    // wide and column 5 grows to 100, the view becomes 190 wide.
    for (int column = columns - m_rightCount; column < columns; ++column)
        total += column == index ? newSize : m_mainView->columnWidth(column);
    right->setFixedWidth(total);
}

bool CFreezeTableView::eventFilter(QObject *watched, QEvent *event)
{
    // The cast pointer is only compared with the list, never followed. The event itself goes on to
    // the base class.
    if (event->type() == QEvent::Show && m_mainView && m_nestedViews.contains(static_cast<QWidget *>(watched))) {
        // Over the frozen views and their shadows.
        if (CScrollBarDelegate *bars = m_mainView->scrollBarDeleate()) {
            if (bars->horScrollBar())
                bars->horScrollBar()->raise();
            if (bars->verScrollBar())
                bars->verScrollBar()->raise();
        }
    }
    return CAbstractNestView::eventFilter(watched, event);
}

void CFreezeTableView::resizeEvent(QResizeEvent *event)
{
    // The main view is sized by hand to fill this widget. When no side is frozen its geometry is
    // left alone.
    if (m_mainView && !m_nestedViews.isEmpty())
        m_mainView->setGeometry(0, 0, width(), height());
    CAbstractNestView::resizeEvent(event);
}

} // namespace Tovalin
