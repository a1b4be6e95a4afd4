/*
 * Turns mouse, wheel and cursor actions on a table of days into date signals and leaves keeping
 * the selected date to whoever receives them. A press stores its cell, moves mark the days between
 * that cell and the pointer, and the release reads both ends back as dates and emits either a
 * range or a single date. m_clickValid ties these steps together: a release emits only after a
 * press on a day inside the model's range. The CCalendarModel converts between cells and dates;
 * without one the mouse handlers fall back to QTableView.
 */
#include "calendar/CalendarView.h"

#include "calendar/CalendarModel.h"
#include "foundation/FrameFoucsProxyStyle.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QWheelEvent>
#include <QtWidgets/QHeaderView>

namespace Tovalin {

CCalendarView::CCalendarView(QWidget *parent)
    : QTableView(parent)
{
    // Days cannot be picked in this mode, so the owner has to set another one first.
    setSelectionMode(QAbstractItemView::NoSelection);
    setTabKeyNavigation(false);
    setShowGrid(false);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    installEventFilter(this);
    auto *style = new FrameFoucsProxyStyle;
    // setStyle does not take ownership; the parent is what deletes the style along with the view.
    style->setParent(this);
    setStyle(style);
}

CCalendarView::~CCalendarView() = default;

QSize CCalendarView::sizeHint() const
{
    return minimumSizeHint();
}

QSize CCalendarView::minimumSizeHint() const
{
    // With the scroll bars off, section sizes plus both frame edges make up the whole grid: seven
    // columns of 32 pixels without a frame need 224.
    const int frame = 2 * frameWidth();
    return QSize(horizontalHeader()->length() + frame, verticalHeader()->length() + frame);
}

CCalendarModel *CCalendarView::calendarModel() const
{
    return qobject_cast<CCalendarModel *>(model());
}

QDate CCalendarView::DateOfIndex(const QModelIndex &index) const
{
    CCalendarModel *calendar = calendarModel();
    if (!calendar || !index.isValid())
        return QDate();
    return calendar->DateForCell(index.row(), index.column());
}

QDate CCalendarView::DateAtEvent(QMouseEvent *event) const
{
    CCalendarModel *calendar = calendarModel();
    const QDate date = DateOfIndex(indexAt(event->pos()));
    // Without a model DateOfIndex gives a null date, so the first test ends the condition before
    // calendar is used.
    if (!date.isValid() || date < calendar->m_minimumDate || date > calendar->m_maximumDate)
        return QDate();
    return date;
}

void CCalendarView::mousePressEvent(QMouseEvent *event)
{
    CCalendarModel *calendar = calendarModel();
    if (!calendar) {
        QTableView::mousePressEvent(event);
        return;
    }
    if (selectionMode() == QAbstractItemView::NoSelection || event->button() != Qt::LeftButton)
        return;
    m_pressInMonth = false;
    const QDate date = DateAtEvent(event);
    if (!date.isValid()) {
        m_pressIndex = QModelIndex();
        m_clickValid = false;
        event->ignore();
        m_lastIndex = m_pressIndex;
        return;
    }
    m_clickValid = true;
    int row = -1;
    int column = -1;
    calendar->CellForDate(date, &row, &column);
    if (row == -1 || column == -1) {
        m_lastIndex = m_pressIndex;
        return;
    }
    m_pressIndex = calendar->index(row, column);
    m_pressInMonth = date.month() == calendar->m_shownMonth;
    // NoUpdate moves the current cell but leaves the selection alone; what the click means is
    // decided on release.
    selectionModel()->setCurrentIndex(m_pressIndex, QItemSelectionModel::NoUpdate);
    m_lastIndex = m_pressIndex;
}

void CCalendarView::mouseMoveEvent(QMouseEvent *event)
{
    CCalendarModel *calendar = calendarModel();
    if (!calendar || selectionMode() == QAbstractItemView::NoSelection) {
        QTableView::mouseMoveEvent(event);
        return;
    }
    const QDate date = DateAtEvent(event);
    if (!date.isValid() || date.month() != calendar->m_shownMonth)
        return;
    int row = -1;
    int column = -1;
    calendar->CellForDate(date, &row, &column);
    if (row == -1 || column == -1) {
        QTableView::mouseMoveEvent(event);
        return;
    }
    // With no drag under way the current cell simply follows the pointer. A press on a day of a
    // neighbouring month ends up here too, as it can be clicked but starts no run.
    if (!m_pressInMonth || !m_pressIndex.isValid()) {
        selectionModel()->setCurrentIndex(calendar->index(row, column), QItemSelectionModel::NoUpdate);
        QTableView::mouseMoveEvent(event);
        return;
    }
    // Mark the days between the press and the pointer in reading order.
    const int lastColumn = calendar->columnCount() - 1;
    // clear() drops the earlier marking, so dragging back shrinks the run.
    selectionModel()->clear();
    const QModelIndex here = calendar->index(row, column);
    const bool pointerAbove = row < m_pressIndex.row();
    const QModelIndex top = pointerAbove ? here : m_pressIndex;
    const QModelIndex bottom = pointerAbove ? m_pressIndex : here;
    // With seven columns, a press at row 3, column 5 and the pointer at row 5, column 1 mark
    // columns 5 to 6 of row 3, all of row 4 and columns 0 to 1 of row 5.
    for (int i = top.row(); i <= bottom.row(); ++i) {
        QModelIndex first;
        QModelIndex second;
        if (i == top.row()) {
            first = top;
            second = calendar->index(i, top.row() == bottom.row() ? bottom.column() : lastColumn);
        } else if (i == bottom.row()) {
            first = calendar->index(i, 0);
            second = bottom;
        } else {
            first = calendar->index(i, 0);
            second = calendar->index(i, lastColumn);
        }
        selectionModel()->select(QItemSelection(first, second), QItemSelectionModel::Select);
        // After the loop this is the lower end of the run, which the release uses when the pointer
        // ends up in another month.
        m_lastIndex = second;
    }
    QTableView::mouseMoveEvent(event);
}

void CCalendarView::mouseReleaseEvent(QMouseEvent *event)
{
    CCalendarModel *calendar = calendarModel();
    if (!calendar) {
        QTableView::mouseReleaseEvent(event);
        return;
    }
    if (event->button() != Qt::LeftButton || selectionMode() == QAbstractItemView::NoSelection)
        return;
    if (!m_clickValid) {
        event->ignore();
        m_pressIndex = QModelIndex();
        return;
    }
    QDate end = DateAtEvent(event);
    if (!end.isValid()) {
        m_clickValid = false;
        m_pressIndex = QModelIndex();
        return;
    }
    const QDate start = DateOfIndex(m_pressIndex);
    if (end.month() != start.month())
        end = DateOfIndex(m_lastIndex);
    if (start != end && m_pressIndex.isValid()) {
        // The range goes out before the click, so a directly connected listener to the click finds
        // it already stored. qMin and qMax put an upward drag in date order.
        emit SignalSelectDate(qMin(start, end), qMax(start, end));
        emit SignalClicked(end);
    } else {
        // The flag tells the receiver that several days are marked and must be redrawn even if the
        // date stays the same.
        emit SignalChangeDate(end, selectionModel()->selectedIndexes().size() > 1);
        emit SignalClicked(end);
    }
    m_clickValid = false;
    m_pressIndex = QModelIndex();
}

void CCalendarView::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (!calendarModel()) {
        QTableView::mouseDoubleClickEvent(event);
        return;
    }
    // The second release of a double click then emits nothing, so the pair counts as one click.
    if (selectionMode() != QAbstractItemView::NoSelection)
        m_clickValid = false;
}

void CCalendarView::wheelEvent(QWheelEvent *event)
{
    if (!calendarModel()) {
        QTableView::wheelEvent(event);
        return;
    }
    // One notch is 120 units and turning up goes back in time: 240 gives 2 notches and a date two
    // months earlier.
    const int notches = event->angleDelta().y() / 120;
    emit SignalShowDate(DateOfIndex(currentIndex()).addMonths(-notches));
}

void CCalendarView::keyPressEvent(QKeyEvent *event)
{
    event->ignore();
}

void CCalendarView::enterEvent(QEvent *event)
{
    emit SignalEnterCalendar();
    QTableView::enterEvent(event);
}

bool CCalendarView::viewportEvent(QEvent *event)
{
    if (event->type() == QEvent::Leave || event->type() == QEvent::HoverLeave)
        emit SignalLeaveCalendar();
    return QTableView::viewportEvent(event);
}

// Left empty to switch off the type-ahead search of QAbstractItemView, which would jump to cells
// by their text.
void CCalendarView::keyboardSearch(const QString &)
{
}

QModelIndex CCalendarView::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers)
{
    if (!calendarModel())
        return QTableView::moveCursor(cursorAction, modifiers);
    if (selectionMode() == QAbstractItemView::NoSelection)
        return currentIndex();
    QDate date = DateOfIndex(currentIndex());
    const int step = layoutDirection() == Qt::RightToLeft ? -1 : 1;
    switch (cursorAction) {
    case MoveUp:
        date = date.addDays(-7);
        break;
    case MoveDown:
        date = date.addDays(7);
        break;
    case MoveLeft:
        date = date.addDays(-step);
        break;
    case MoveRight:
        date = date.addDays(step);
        break;
    case MoveHome:
        date = QDate(date.year(), date.month(), 1);
        break;
    case MoveEnd:
        date = QDate(date.year(), date.month(), date.daysInMonth());
        break;
    case MovePageUp:
        date = date.addMonths(-1);
        break;
    case MovePageDown:
        date = date.addMonths(1);
        break;
    case MoveNext:
    case MovePrevious:
        return currentIndex();
    }
    // The move is only requested here. The receiver may turn the page and set the current cell, so
    // the index is read again after the signal.
    emit SignalChangeDate(date, true);
    return currentIndex();
}

bool CCalendarView::eventFilter(QObject *watched, QEvent *event)
{
    return QTableView::eventFilter(watched, event);
}

} // namespace Tovalin
