/*
 * Maps the cells of a six-week month page to dates and back, and gives each cell its text, format
 * and flags. No date is stored per cell: DateForCell works it out from the shown year and month,
 * the first day of the week and the first row, and data, flags and FormatForCell build on it.
 * Setters that alter this geometry or the allowed range end in InternalUpdate, which makes views
 * read the cells again. Selection changes go out through SignalDateChanged instead.
 */
#include "calendar/CalendarModel.h"

#include "foundation/CalendarProperty.h"

#include <QtCore/QLocale>
#include <QtGui/QPalette>
#include <QtWidgets/QWidget>

namespace Tovalin {

// The shown month and the range are initialised from m_date, so it must stay declared ahead of
// them.
CCalendarModel::CCalendarModel(QObject *parent)
    : QAbstractTableModel(parent)
    , m_date(QDate::currentDate())
    , m_minimumDate(QDate::fromJulianDay(1))
    , m_maximumDate(7999, 12, 31)
    , m_shownYear(m_date.year())
    , m_shownMonth(m_date.month())
    , m_rangeBegin(m_date)
    , m_rangeEnd(m_date)
{
}

CCalendarModel::~CCalendarModel() = default;

// A table: the cells themselves have no rows or columns under them.
int CCalendarModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_firstRow + RowCount;
}

int CCalendarModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_firstColumn + ColumnCount;
}

QVariant CCalendarModel::data(const QModelIndex &index, int role) const
{
    const int row = index.row();
    const int column = index.column();
    switch (role) {
    case Qt::TextAlignmentRole:
        return int(Qt::AlignCenter);
    case Qt::DisplayRole: {
        if (m_horizontalHeaderFormat != struCalendarData::HeaderNone && row == 0 && column >= m_firstColumn
            && column < m_firstColumn + ColumnCount)
            return DayName(DayOfWeekForColumn(column));
        // The spacer row falls through to here and shows nothing, since DateForCell gives no date
        // above m_firstRow.
        const QDate date = DateForCell(row, column);
        return date.isValid() ? QString::number(date.day()) : QString();
    }
    case Qt::ToolTipRole:
        return FormatForCell(row, column).toolTip();
    case Qt::FontRole:
        return FormatForCell(row, column).font();
    case Qt::BackgroundRole:
        return FormatForCell(row, column).background().color();
    case Qt::ForegroundRole:
        return FormatForCell(row, column).foreground().color();
    default:
        return QVariant();
    }
}

Qt::ItemFlags CCalendarModel::flags(const QModelIndex &index) const
{
    // Header, spacer and blank cells have no valid date and keep the default flags; only real
    // dates outside the range lose theirs and so cannot be selected.
    const QDate date = DateForCell(index.row(), index.column());
    if (date.isValid() && (date < m_minimumDate || date > m_maximumDate))
        return Qt::ItemFlags();
    return QAbstractTableModel::flags(index);
}

bool CCalendarModel::insertRows(int row, int count, const QModelIndex &parent)
{
    beginInsertRows(parent, row, row + count - 1);
    endInsertRows();
    return true;
}

bool CCalendarModel::insertColumns(int column, int count, const QModelIndex &parent)
{
    beginInsertColumns(parent, column, column + count - 1);
    endInsertColumns();
    return true;
}

bool CCalendarModel::removeRows(int row, int count, const QModelIndex &parent)
{
    beginRemoveRows(parent, row, row + count - 1);
    endRemoveRows();
    return true;
}

bool CCalendarModel::removeColumns(int column, int count, const QModelIndex &parent)
{
    beginRemoveColumns(parent, column, column + count - 1);
    endRemoveColumns();
    return true;
}

// Gives day 1 whenever year and month form a real month. Year 0 or month 13 has no valid day and
// yields an invalid date, which DateForCell and CellForDate check for.
QDate CCalendarModel::ReferenceDate() const
{
    for (int day = 1; day <= 31; ++day) {
        const QDate date(m_shownYear, m_shownMonth, day);
        if (date.isValid())
            return date;
    }
    return QDate();
}

int CCalendarModel::ColumnForFirstOfMonth(const QDate &date) const
{
    // Steps back from the date's own column to that of day 1; the 8 is one for day 1 itself plus
    // seven to keep the sum positive. With Sunday first, Wednesday the 10th gives (3 - 3 + 8) % 7
    // = 1, a Monday.
    return (ColumnForDayOfWeek(date.dayOfWeek()) - date.day() % 7 + 8) % 7;
}

QDate CCalendarModel::DateForCell(int row, int column) const
{
    if (row < m_firstRow || row > m_firstRow + RowCount - 1 || column < m_firstColumn
        || column > m_firstColumn + ColumnCount - 1)
        return QDate();
    const QDate ref = ReferenceDate();
    if (!ref.isValid())
        return QDate();
    const int firstOfMonthColumn = ColumnForFirstOfMonth(ref);
    // A month starting in the first column is preceded by a whole week.
    if (firstOfMonthColumn - m_firstColumn < 1)
        --row;
    // The offset counts days from the reference date. June 2024 begins on a Saturday, so with
    // Sunday first, day 1 is in column 6 and the top left day cell gets 0 + 0 - 6 - 1 + 1 = -6
    // days, which is 26 May.
    const QDate date = ref.addDays(7 * (row - m_firstRow) + column - firstOfMonthColumn - ref.day() + 1);
    if (!m_showOtherDays && date.month() != m_shownMonth)
        return QDate();
    return date;
}

// Inverse of DateForCell. Either pointer may be null, and -1 marks a date that is not on the page.
// Days of neighbouring months get their cell even while they are hidden.
void CCalendarModel::CellForDate(const QDate &date, int *row, int *column) const
{
    if (!row && !column)
        return;
    if (row)
        *row = -1;
    if (column)
        *column = -1;
    const QDate ref = ReferenceDate();
    if (!ref.isValid() || !date.isValid())
        return;
    const int firstOfMonthColumn = ColumnForFirstOfMonth(ref);
    const qint64 position = ref.daysTo(date) - m_firstColumn + firstOfMonthColumn + ref.day() - 1;
    qint64 c = position % 7;
    qint64 r = position / 7;
    // Division truncates towards zero, so a negative position has to be rounded down to its week.
    // For September 2024 with Sunday first, 31 August is at position -1: column -1 and row 0
    // become 6 and -1, and the shift for a month starting in the first column brings the row back
    // to 0.
    if (c < 0) {
        c += 7;
        r -= 1;
    }
    if (firstOfMonthColumn - m_firstColumn < 1)
        r += 1;
    if (r < 0 || r > RowCount - 1 || c < 0 || c > ColumnCount - 1)
        return;
    if (row)
        *row = m_firstRow + int(r);
    if (column)
        *column = m_firstColumn + int(c);
}

// Columns outside the week yield Sunday, so callers check the column first.
Qt::DayOfWeek CCalendarModel::DayOfWeekForColumn(int column) const
{
    const int offset = column - m_firstColumn;
    if (offset < 0 || offset > 6)
        return Qt::Sunday;
    // Qt numbers Monday 1 to Sunday 7, so the sum wraps past 7: a week starting on Saturday (6)
    // has 6 + 3 = 9 in column 3, hence 2, Tuesday.
    int day = m_firstDay + offset;
    if (day > 7)
        day -= 7;
    return Qt::DayOfWeek(day);
}

int CCalendarModel::ColumnForDayOfWeek(int day) const
{
    if (day < 1 || day > 7)
        return -1;
    int column = day - m_firstDay;
    if (column < 0)
        column += 7;
    return column + m_firstColumn;
}

QString CCalendarModel::DayName(Qt::DayOfWeek day) const
{
    if (m_horizontalHeaderFormat != struCalendarData::HeaderDayNames)
        return QString();
    const QLocale locale = m_view ? m_view->locale() : QLocale();
    const QString standalone = locale.standaloneDayName(day, QLocale::NarrowFormat);
    if (standalone == locale.dayName(day, QLocale::NarrowFormat) && NarrowNamesSharePrefix(locale))
        return standalone.right(1);
    return standalone;
}

// Names such as "周一" .. "周日" differ only in their last character, which
// is all the narrow header has room for; names such as "Mon" .. "Sun" have
// no common part to drop and are shown as the locale gives them.
bool CCalendarModel::NarrowNamesSharePrefix(const QLocale &locale)
{
    QString prefix;
    for (int day = Qt::Monday; day <= Qt::Sunday; ++day) {
        const QString name = locale.standaloneDayName(day, QLocale::NarrowFormat);
        if (name.size() < 2)
            return false;
        const QString leading = name.left(name.size() - 1);
        if (day == Qt::Monday)
            prefix = leading;
        else if (leading != prefix)
            return false;
    }
    return true;
}

// Builds the format in layers, a later one overriding an earlier: palette and font of the view,
// header format, weekday format, date format, and last the colours for cells outside the range or
// month.
QTextCharFormat CCalendarModel::FormatForCell(int row, int column) const
{
    QPalette palette;
    QPalette::ColorGroup group = QPalette::Active;
    if (m_view) {
        palette = m_view->palette();
        if (!m_view->isEnabled())
            group = QPalette::Disabled;
        else if (!m_view->isActiveWindow())
            group = QPalette::Inactive;
    }
    palette.setCurrentColorGroup(group);

    QTextCharFormat format;
    if (m_view)
        format.setFont(m_view->font());
    const bool header = m_horizontalHeaderFormat != struCalendarData::HeaderNone && row == 0;
    format.setBackground(header ? palette.brush(QPalette::AlternateBase) : palette.brush(QPalette::Base));
    const CCalendarProperty &property = CCalendarProperty::Instance();
    if (row == 0 || row == 1)
        format.setForeground(QBrush(property.m_weekTextColor));
    else
        format.setForeground(palette.brush(QPalette::Text));
    if (header) {
        format.merge(m_headerFormat);
        // Set again after the merge so that the header format cannot change the text colour; a
        // weekday format merged below still can.
        format.setForeground(QBrush(property.m_weekTextColor));
    }
    if (column >= m_firstColumn && column < m_firstColumn + ColumnCount) {
        const auto it = m_dayFormats.constFind(DayOfWeekForColumn(column));
        if (it != m_dayFormats.constEnd())
            format.merge(it.value());
    }
    if (!header) {
        const QDate date = DateForCell(row, column);
        format.merge(m_dateFormats.value(date));
        if (!date.isValid() || date < m_minimumDate || date > m_maximumDate)
            format.setBackground(palette.brush(QPalette::Window));
        // Applied after the date's own format, so a day of another month looks disabled even if a
        // format was stored for it.
        if (!date.isValid() || date.month() != m_shownMonth)
            format.setForeground(QBrush(property.m_disableTextColor));
    }
    return format;
}

// Clamps to the allowed range and collapses the selection to the one day. An invalid date compares
// below every valid one and thus becomes the minimum.
void CCalendarModel::SetDate(const QDate &date)
{
    if (date == m_date)
        return;
    m_date = date;
    if (m_date < m_minimumDate)
        m_date = m_minimumDate;
    else if (m_date > m_maximumDate)
        m_date = m_maximumDate;
    m_rangeBegin = m_date;
    m_rangeEnd = m_date;
    emit SignalDateChanged(m_rangeBegin, m_rangeEnd);
}

// Leaves m_date alone and takes the ends as given, with neither clamping nor sorting.
void CCalendarModel::SetSelectedRange(const QDate &begin, const QDate &end)
{
    if (begin == m_rangeBegin && end == m_rangeEnd)
        return;
    m_rangeBegin = begin;
    m_rangeEnd = end;
    emit SignalDateChanged(m_rangeBegin, m_rangeEnd);
}

void CCalendarModel::SetMinimumDate(const QDate &date)
{
    if (!date.isValid() || date == m_minimumDate)
        return;
    m_minimumDate = date;
    // The new limit wins: a maximum below it moves along, which keeps minimum <= m_date <=
    // maximum. A date moved here is not signalled.
    if (m_maximumDate < m_minimumDate)
        m_maximumDate = m_minimumDate;
    if (m_date < m_minimumDate)
        m_date = m_minimumDate;
    InternalUpdate();
}

void CCalendarModel::SetMaximumDate(const QDate &date)
{
    if (!date.isValid() || date == m_maximumDate)
        return;
    m_maximumDate = date;
    if (m_minimumDate > m_maximumDate)
        m_minimumDate = m_maximumDate;
    if (m_date > m_maximumDate)
        m_date = m_maximumDate;
    InternalUpdate();
}

void CCalendarModel::SetRange(const QDate &min, const QDate &max)
{
    m_minimumDate = min;
    m_maximumDate = max;
    if (m_minimumDate > m_maximumDate)
        qSwap(m_minimumDate, m_maximumDate);
    if (m_date < m_minimumDate)
        m_date = m_minimumDate;
    if (m_date > m_maximumDate)
        m_date = m_maximumDate;
    InternalUpdate();
}

void CCalendarModel::ShowMonth(int year, int month)
{
    if (year == m_shownYear && month == m_shownMonth)
        return;
    m_shownYear = year;
    m_shownMonth = month;
    InternalUpdate();
}

void CCalendarModel::SetFirstColumnDay(Qt::DayOfWeek day)
{
    if (day == m_firstDay)
        return;
    m_firstDay = day;
    InternalUpdate();
}

Qt::DayOfWeek CCalendarModel::GetFirstColumnDay() const
{
    return m_firstDay;
}

void CCalendarModel::SetHorizontalHeaderFormat(struCalendarData::HorizontalHeaderFormat format)
{
    if (format == m_horizontalHeaderFormat)
        return;
    const struCalendarData::HorizontalHeaderFormat old = m_horizontalHeaderFormat;
    // The header and spacer rows come and go between the announcements, the
    // format with them, so views and proxies see the rows change where they
    // expect it.
    if (old == struCalendarData::HeaderNone) {
        // Rows 0 and 1 are the header and the spacer, so the weeks move from row 0 to row 2 and
        // rowCount goes from 6 to 8.
        beginInsertRows(QModelIndex(), 0, 1);
        m_horizontalHeaderFormat = format;
        m_firstRow = 2;
        endInsertRows();
    } else if (format == struCalendarData::HeaderNone) {
        beginRemoveRows(QModelIndex(), 0, 1);
        m_horizontalHeaderFormat = format;
        m_firstRow = 0;
        endRemoveRows();
    } else {
        m_horizontalHeaderFormat = format;
    }
    InternalUpdate();
}

void CCalendarModel::SetOtherDayShown(bool shown)
{
    m_showOtherDays = shown;
}

bool CCalendarModel::IsOtherDayShown() const
{
    return m_showOtherDays;
}

void CCalendarModel::SetView(QWidget *view)
{
    // Not owned: the view must outlive the model or be reset to null. It supplies the palette,
    // font and locale.
    m_view = view;
}

void CCalendarModel::InternalUpdate()
{
    const int lastRow = m_firstRow + RowCount - 1;
    const int lastColumn = m_firstColumn + ColumnCount - 1;
    // Covers the entire grid, header rows included, because a new month or week start can alter
    // any cell.
    emit dataChanged(index(0, 0), index(lastRow, lastColumn));
    emit headerDataChanged(Qt::Vertical, 0, lastRow);
    emit headerDataChanged(Qt::Horizontal, 0, lastColumn);
}

} // namespace Tovalin
