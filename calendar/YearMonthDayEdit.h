#pragma once

#include "calendar/SingleDateEdit.h"

#include <QtGui/QColor>

namespace Tovalin {

class CCalendarTimePopup;

// A date field whose month grid pop-up sets the date live: every selection
// move and every click (which also closes it); closing without a pick hands
// the field's latest date back. Also the table-cell date editor.
class TOVALIN_EXPORT CYearMonthDayEdit : public SingleDateEdit
{
    Q_OBJECT
public:
    explicit CYearMonthDayEdit(QWidget *parent = nullptr);
    CYearMonthDayEdit(const QDate &date, QWidget *parent = nullptr);
    ~CYearMonthDayEdit() override;

    // Stored for a pop-up made later; an existing one follows at once.
    void SetFirstDayOfWeek(Qt::DayOfWeek day);
    Qt::DayOfWeek GetFirstDayOfWeek() const { return m_firstDayOfWeek; }
    void SetDayMark(const QDate &date, QColor color, bool useInfoColor);
    void RemoveDayMark(const QDate &date);
    void ClearAllDayMark();
    CCalendarTimePopup *GetPopup() const { return m_popup; }

signals:
    void SignalUpdateFirstDayOfWeek();

public slots:
    void SetSignalDate(QDate date);
    void signalDatechanged(QDate date);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void InitPopWidget();
    void showDateCalendar();

    CCalendarTimePopup *m_popup = nullptr;
    Qt::DayOfWeek m_firstDayOfWeek = Qt::Sunday;
};

} // namespace Tovalin
