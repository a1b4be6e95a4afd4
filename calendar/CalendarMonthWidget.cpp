/*
 * Shows the month numbers as a fixed table and keeps one selected date together with the year on
 * show. SetSelectedDate changes both, selects the matching cell through Update and signals. A
 * mouse click takes a shorter path: the release handler turns the cell into the first of that
 * month in the kept year and only stores it, for the host to fetch with GetSelectedDate.
 */
#include "calendar/CalendarMonthWidget.h"

#include <QtGui/QMouseEvent>
#include <QtWidgets/QHeaderView>

namespace Tovalin {

namespace {
constexpr int kRows = 2;
constexpr int kColumns = 6;
constexpr int kColumnWidth = 31;
} // namespace

// m_year is read from m_selectedDate, which therefore has to be declared first.
CCalendarMonthWidget::CCalendarMonthWidget(QWidget *parent)
    : CNewTableWidget(parent)
    , m_selectedDate(QDate::currentDate())
    , m_year(m_selectedDate.year())
{
    setObjectName(QStringLiteral("CCalendarMonthWidget"));
    setFrameShape(QFrame::NoFrame);
    setBackgroundRole(QPalette::Window);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setTabKeyNavigation(false);
    setShowGrid(false);
    verticalHeader()->setVisible(false);
    verticalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    verticalHeader()->setSectionsClickable(false);
    horizontalHeader()->setVisible(false);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setSectionsClickable(false);
    // The style's minimum section would widen the 31-pixel columns.
    horizontalHeader()->setMinimumSectionSize(0);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setRowCount(kRows);
    setColumnCount(kColumns);
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            auto *item = new QTableWidgetItem;
            // Month numbers run along the rows: row 1, column 2 gives 1 * 6 + 2 + 1 = 9.
            item->setData(Qt::EditRole, QString::number(row * kColumns + column + 1));
            setItem(row, column, item);
        }
    }
    for (int column = 0; column < kColumns; ++column)
        setColumnWidth(column, kColumnWidth);
}

CCalendarMonthWidget::~CCalendarMonthWidget() = default;

void CCalendarMonthWidget::SetSelectedDate(const QDate &date)
{
    if (!date.isValid() || date == m_selectedDate)
        return;
    m_selectedDate = date;
    m_year = date.year();
    Update();
    emit SignalSelectionChanged();
}

QDate CCalendarMonthWidget::GetSelectedDate() const
{
    return m_selectedDate;
}

QDate CCalendarMonthWidget::DateForCell(int row, int column) const
{
    if (row < 0 || row >= kRows || column < 0 || column >= kColumns)
        return QDate();
    return QDate(m_year, kColumns * row + column + 1, 1);
}

// Inverse of DateForCell: September gives 9 - 1 = 8, so row 8 / 6 = 1 and column 8 % 6 = 2. The
// date must be valid, as Update makes sure.
void CCalendarMonthWidget::CellForDate(const QDate &date, int *row, int *column) const
{
    if (!row || !column)
        return;
    *row = (date.month() - 1) / kColumns;
    *column = (date.month() - 1) % kColumns;
}

void CCalendarMonthWidget::Update()
{
    // Only modes with at most one selected cell are handled; any other leaves the selection as it
    // is.
    const QAbstractItemView::SelectionMode mode = selectionMode();
    if (mode != QAbstractItemView::NoSelection && mode != QAbstractItemView::SingleSelection)
        return;
    selectionModel()->clear();
    if (!m_selectedDate.isValid())
        return;
    int row = -1;
    int column = -1;
    CellForDate(m_selectedDate, &row, &column);
    const QModelIndex cell = model()->index(row, column);
    if (cell.isValid())
        selectionModel()->setCurrentIndex(cell, QItemSelectionModel::SelectCurrent);
}

void CCalendarMonthWidget::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || selectionMode() == QAbstractItemView::NoSelection)
        return;
    const QModelIndex cell = indexAt(event->pos());
    // A release off the cells also drops the stored date, so GetSelectedDate is then invalid.
    if (!cell.isValid())
        event->ignore();
    // The host reads the pick; the shown year stays and nothing is signalled.
    m_selectedDate = cell.isValid() ? DateForCell(cell.row(), cell.column()) : QDate();
}

// Left empty so that a double click does not reach the item view's own handling, which can open an
// editor.
void CCalendarMonthWidget::mouseDoubleClickEvent(QMouseEvent *)
{
}

} // namespace Tovalin
