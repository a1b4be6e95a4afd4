#pragma once

#include "widgets/Widget.h"

#include <QtCore/QDate>
#include <QtCore/QDateTime>
#include <QtCore/QTime>
#include <QtGui/QColor>

class QFrame;
class QGridLayout;
class QHBoxLayout;
class QSpacerItem;

namespace Tovalin {

class CCalendarWidget;
class CFrame;
class CLabel;
class CMonthTimeEditPopup;
class CPrimaryButton;
class CPushButton;
class CTimeEdit;
class CTimeListViewPopup;
class CYearTimeEditPopup;

// A month grid above a bottom row with a today button, a time edit and a
// confirm button. Clicking an hour, minute or second of the time opens the
// time list above the row; clicking the grid's month or year label opens
// the month or year picker under the navigation bar, over a tinted overlay.
// Confirming reports the picked date-time through SignalDateChanged.
class TOVALIN_EXPORT CCalendarTimeWidget : public CWidget
{
    Q_OBJECT
public:
    explicit CCalendarTimeWidget(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~CCalendarTimeWidget() override;

    CCalendarWidget *GetCalendarWidget() const;
    CPrimaryButton *GetConfirmBtn() const;
    CPushButton *GetCurrentBtn() const;
    CTimeEdit *GetTimeEdit() const;
    CLabel *GetTimeLabel() const;
    // Null until the time list was first opened.
    CFrame *GetTimeListView() const;
    // The grid's date and the edit's time; out keeps its kind of time (local, UTC).
    void GetDateTime(QDateTime &out) const;
    void SetDateTime(const QDateTime &dt);
    void SetDateRange(const QDate &min, const QDate &max);
    void SetFirstDayOfWeek(Qt::DayOfWeek day);
    void SetDayMarkColor(const QDate &date, QColor color, bool useInfoColor);
    void RemoveDayMark(const QDate &date);
    void ClearAllDayMark();
    void ClearSelectedDate();
    void SetBottomLinerShow(bool show);
    void SetBottomSpliterShow(bool show);
    void SetTipsLabelName(QString text);
    // Always shows the tips label.
    void SetTipsLabelVisible(bool visible);
    void SetContentsMargins(int left, int top, int right, int bottom);
    void SetTimeListViewBtnState(bool state);
    void setSingleTimePopUp(bool single);
    void hideAllBtn();
    void InitShowAllBtn();
    // A date-only bottom row.
    void InitDayCalendard();
    // The grid alone.
    void InitTableCalendard();

    // Captions of the confirm, today and week buttons, read by panels built
    // afterwards.
    static void setButtonText(const QString &confirm, const QString &today, const QString &week);
    static QString confirmText();
    static QString todayText();
    static QString weekText();

signals:
    void SignalDateChanged(QDateTime dtTime);
    void SignalClickedConfirmBtn();
    void SignalPopup(bool isPopup);
    void SignalDatetimeChange();
    void TimeListViewHide(bool);
    void SignalTimeChanged();
    void SignalSelDateChanged(QDate dtBegin, QDate dtEnd);
    void SignalSelectionDateChanged();
    void SignalYearChange(bool year);
    void ClocePopWindow();
    void SignalYearMonthChanged(int iYear, int iMonth);

protected:
    void changeEvent(QEvent *event) override;
    void InitColor();
    void mousePressEvent(QMouseEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private slots:
    void OnClickedTimeEdit();
    void OnClickedConfirmBtn();
    void OnHidePopupTimeWnd();
    void OnClickedCurTimeBtn();
    void OnMonthPopup();
    void OnYearPopup();
    void OnDateClicked(QDate date);
    void OnPopup(bool isPopup);
    void SetConfirmBtnEnable();

private:
    void retranslate();
    void setupUi();
    // What the month and year pickers do first: the time list goes.
    void hideTimeList();
    void resetYearMonthLabels();
    void markLabels(bool month);
    int navBarBottom() const;

    // Form.
    QGridLayout *m_gridLayout = nullptr;
    CCalendarWidget *m_pCalendarWidget = nullptr;
    CFrame *m_pFrame = nullptr;
    QHBoxLayout *m_horizontalLayout = nullptr;
    CPushButton *m_pCurTimeBtn = nullptr;
    CLabel *m_timeLabel = nullptr;
    CTimeEdit *m_pTimeEdit = nullptr;
    QSpacerItem *m_timeSpacer = nullptr;
    CPrimaryButton *m_pConfirmBtn = nullptr;

    QDateTime m_lastDateTime;
    CMonthTimeEditPopup *m_pMonthPopup = nullptr;
    CYearTimeEditPopup *m_pYearPopup = nullptr;
    CTimeListViewPopup *m_pTimeListView = nullptr;
    QFrame *m_pOverlay = nullptr;
    QColor m_infoColor;
    bool m_btnState = true;
    bool m_singleTimePopup = false;

    static QString m_confirm;
    static QString m_today;
    static QString m_week;
};

} // namespace Tovalin
