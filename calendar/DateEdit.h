#pragma once

#include "calendar/SingleDateEdit.h"

#include <QtGui/QColor>

namespace Tovalin {

class CComplexCalendarTimePopup;

// A date field whose calendar pop-up hands its date over on confirm only.
class TOVALIN_EXPORT CDateEdit : public SingleDateEdit
{
    Q_OBJECT
public:
    explicit CDateEdit(QWidget *parent = nullptr);
    ~CDateEdit() override;

    // Stored for a pop-up made later; an existing one follows at once.
    void SetFirstDayOfWeek(Qt::DayOfWeek day);
    Qt::DayOfWeek GetFirstDayOfWeek() const { return m_firstDayOfWeek; }
    void SetDayMark(const QDate &date, QColor color, bool useInfoColor);
    void RemoveDayMark(const QDate &date);
    void ClearAllDayMark();
    // Read when the pop-up is made; later calls change nothing.
    void setTimeEditShow(bool show);
    CComplexCalendarTimePopup *GetPopup() const { return m_popup; }

signals:
    void SignalUpdateFirstDayOfWeek();

public slots:
    void SetSignalDate(QDateTime date);
    void signalDatechanged(QDate date);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void InitPopWidget();
    void showDateCalendar();

    CComplexCalendarTimePopup *m_popup = nullptr;
    Qt::DayOfWeek m_firstDayOfWeek = Qt::Sunday;
    bool m_timeEditShown = false;
};

} // namespace Tovalin
