#pragma once

#include "widgets/Widget.h"

#include <QtCore/QDate>
#include <QtCore/QDateTime>
#include <QtGui/QColor>

class QFrame;
class QGridLayout;
class QHBoxLayout;

namespace Tovalin {

class CCalendarWidget;
class CFrame;
class CMonthTimeEditPopup;
class CPrimaryButton;
class CPushButton;
class CWeekCalendarWidget;
class CYearTimeEditPopup;

// Picks a whole week, Sunday to Saturday: a month grid in week mode above a
// row with a this-week and a confirm button. The month and year labels of
// the grid open the month and year pickers over it.
class TOVALIN_EXPORT CCalendarDateWidget : public CWidget
{
    Q_OBJECT
public:
    explicit CCalendarDateWidget(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~CCalendarDateWidget() override;

    CCalendarWidget *GetCalendarWidget() const;
    CPrimaryButton *GetConfirmBtn() const;
    CPushButton *GetCurrentBtn() const;

    // Only the date of out changes.
    void GetDateTime(QDateTime &out) const;
    // Selects and colours the week holding the date.
    void SetDateTime(const QDateTime &dt);
    void SetDateRange(const QDate &min, const QDate &max);
    void SetFirstDayOfWeek(Qt::DayOfWeek day);
    void SetDayMarkColor(const QDate &date);
    void RemoveDayMark(const QDate &date);
    void ClearAllDayMark();
    void ClearSelectedDate();
    void SetChooseAllRows();

signals:
    void SignalDateTimeChanged(QDateTime dtTime);
    void SignalClickedConfirmBtn();
    void SignalSetCurrentWeekBtn();
    void SignalPopup(bool isPopup);
    void SignalYearChange(bool year);

public slots:
    void SetConfirmBtnEnable();

protected:
    void changeEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private slots:
    void OnClickedTimeEdit();
    void OnClickedConfirmBtn();
    void OnHidePopupTimeWnd();
    void OnClickedCurTimeBtn();
    void OnMonthPopup();
    void OnYearPopup();
    void OnChangeDate(QDate date, bool bMultiSelectedDate);
    void onSetCurrentWeekBtn();
    void ChangLabelButton(bool isPopup);
    void OnPopup(bool isPopup);

private:
    void retranslate();
    void setupUi();
    void clearWeekColours();
    void hidePickers();
    int navBarBottom() const;

    QGridLayout *m_gridLayout = nullptr;
    CWeekCalendarWidget *m_pCalendarWidget = nullptr;
    CFrame *m_pFrame = nullptr;
    QHBoxLayout *m_horizontalLayout = nullptr;
    CPushButton *m_currentweek = nullptr;
    CPrimaryButton *m_pConfirmBtn = nullptr;

    CMonthTimeEditPopup *m_monthPopup = nullptr;
    CYearTimeEditPopup *m_yearPopup = nullptr;
    QColor m_middleDayColor;
    QColor m_endDayColor;
    QColor m_markColor;
    QColor m_endWeekDayColor;
    QFrame *m_overlay = nullptr;
};

} // namespace Tovalin
