#pragma once

#include "itemviews/NewTableWidget.h"

#include <QtCore/QDate>

namespace Tovalin {

// A year's twelve months in two rows of six; a click picks the first day of
// a month of the shown year.
class TOVALIN_EXPORT CCalendarMonthWidget : public CNewTableWidget
{
    Q_OBJECT
public:
    explicit CCalendarMonthWidget(QWidget *parent = nullptr);
    ~CCalendarMonthWidget() override;

    // Shows the date's year and selects its month; an invalid or unchanged
    // date does nothing.
    void SetSelectedDate(const QDate &date);
    QDate GetSelectedDate() const;

signals:
    void SignalSelectionChanged();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    QDate DateForCell(int row, int column) const;
    void CellForDate(const QDate &date, int *row, int *column) const;
    void Update();

    QDate m_selectedDate;
    int m_year = 0;
};

} // namespace Tovalin
