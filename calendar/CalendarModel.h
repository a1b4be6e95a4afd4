/*
 * Declares the table model behind a month page: cell and date conversions, setters for range,
 * month, week start and header, and public state that the owner may change in place. The
 * conversions derive their results from that state on each call, so writing a field directly takes
 * effect at once but announces nothing; InternalUpdate has to be called for views to follow.
 */
#pragma once

#include "calendar/CalendarData.h"
#include "foundation/Global.h"

#include <QtCore/QAbstractTableModel>
#include <QtCore/QDate>
#include <QtCore/QLocale>
#include <QtCore/QMap>
#include <QtGui/QTextCharFormat>

namespace Tovalin {

// One month page of a calendar grid: a header row of day names, a thin
// spacer row and six week rows of seven days. The owning calendar reads and
// writes the date fields directly.
class TOVALIN_EXPORT CCalendarModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum { RowCount = 6, ColumnCount = 7 };

    explicit CCalendarModel(QObject *parent = nullptr);
    ~CCalendarModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    // Only announce the change: the geometry follows the first row and column.
    bool insertRows(int row, int count, const QModelIndex &parent = QModelIndex()) override;
    bool insertColumns(int column, int count, const QModelIndex &parent = QModelIndex()) override;
    bool removeRows(int row, int count, const QModelIndex &parent = QModelIndex()) override;
    bool removeColumns(int column, int count, const QModelIndex &parent = QModelIndex()) override;

    // Row and column count from the model's top left, so header rows are included.
    QDate DateForCell(int row, int column) const;
    void CellForDate(const QDate &date, int *row, int *column) const;
    Qt::DayOfWeek DayOfWeekForColumn(int column) const;
    int ColumnForDayOfWeek(int day) const;
    int ColumnForFirstOfMonth(const QDate &date) const;
    QDate ReferenceDate() const;
    QString DayName(Qt::DayOfWeek day) const;
    QTextCharFormat FormatForCell(int row, int column) const;

    void SetDate(const QDate &date);
    void SetSelectedRange(const QDate &begin, const QDate &end);
    void SetMinimumDate(const QDate &date);
    void SetMaximumDate(const QDate &date);
    void SetRange(const QDate &min, const QDate &max);
    void ShowMonth(int year, int month);
    void SetFirstColumnDay(Qt::DayOfWeek day);
    Qt::DayOfWeek GetFirstColumnDay() const;
    void SetHorizontalHeaderFormat(struCalendarData::HorizontalHeaderFormat format);
    void SetOtherDayShown(bool shown);
    bool IsOtherDayShown() const;
    void SetView(QWidget *view);
    void InternalUpdate();

    int m_firstColumn = 0;
    // 2 while the header and spacer rows exist, 0 without them. It must agree with
    // m_horizontalHeaderFormat, whose default has a header.
    int m_firstRow = 2;
    QDate m_date;
    // The setters keep minimum <= m_date <= maximum.
    QDate m_minimumDate;
    QDate m_maximumDate;
    // The page on show, which is independent of m_date: SetDate does not turn the page.
    int m_shownYear = 0;
    int m_shownMonth = 0;
    Qt::DayOfWeek m_firstDay = Qt::Sunday;
    struCalendarData::HorizontalHeaderFormat m_horizontalHeaderFormat = struCalendarData::HeaderDayNames;
    bool m_showOtherDays = true;
    QMap<Qt::DayOfWeek, QTextCharFormat> m_dayFormats;
    // Merged after the weekday's format, so it wins where both set a property.
    QMap<QDate, QTextCharFormat> m_dateFormats;
    QTextCharFormat m_headerFormat;
    QWidget *m_view = nullptr;
    // Both ends equal m_date after SetDate; SetSelectedRange moves them on their own.
    QDate m_rangeBegin;
    QDate m_rangeEnd;

signals:
    void SignalDateChanged(QDate dtBegin, QDate dtEnd);

private:
    static bool NarrowNamesSharePrefix(const QLocale &locale);
};

} // namespace Tovalin
