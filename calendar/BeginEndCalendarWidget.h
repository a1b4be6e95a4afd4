/*
 * Takes a begin and an end value, as plain dates or as date-times, and hands the pair on through
 * signals. Two independent flag sets steer it, one for the calendars and one for the quick ranges.
 * Values come in through the setters or from a quick range; these ranges sit in a map keyed by
 * name, beside the item model of the list. Titles and error texts are static, so they belong to
 * the process and not to one widget.
 */
#pragma once

#include "foundation/Global.h"

#include <QtCore/QDate>
#include <QtCore/QDateTime>
#include <QtCore/QMap>
#include <QtCore/QModelIndex>
#include <QtWidgets/QWidget>

class QGridLayout;
class QHBoxLayout;
class QStandardItemModel;
class QVBoxLayout;

namespace Tovalin {

class CCalendarTimeWidget;
class CCustomStateListView;
class CLabel;
class CPrimaryButton;
class CPushButton;

// A begin and an end calendar side by side with an optional list of named
// quick ranges; the bottom row shows the range, or why it cannot be
// confirmed, beside a today and a confirm button.
class TOVALIN_EXPORT CBeginEndCalendarWidget : public QWidget
{
    Q_OBJECT
public:
    // The values are single bits, so both can be set at once: CalendarTime | CalendarDate is 3. A
    // further flag would have to be 4.
    enum CalendarFlag { CalendarTime = 1, CalendarDate = 2 };
    Q_DECLARE_FLAGS(CalendarFlags, CalendarFlag)
    Q_FLAG(CalendarFlags)
    enum SkipInterfaceFlag { SkipListVisible = 1, SkipTipsDisabled = 2 };
    Q_DECLARE_FLAGS(SkipInterfaceFlags, SkipInterfaceFlag)
    Q_FLAG(SkipInterfaceFlags)

    explicit CBeginEndCalendarWidget(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    // Pass window flags to the other constructor as a Qt::WindowFlags object. A bare enumerator
    // such as Qt::Popup converts to bool by a standard conversion, which ranks above the
    // conversion to QFlags, and so selects this overload with withTime true.
    CBeginEndCalendarWidget(QWidget *parent, bool withTime, Qt::WindowFlags flags = Qt::WindowFlags());
    ~CBeginEndCalendarWidget() override;

    // Confirming and the bottom row follow at once; heights and panels at
    // the next layout pass (a change of the skip flags).
    void SetCalendarFlag(CalendarFlags flags);
    CalendarFlags GetCalendarFlag() const { return m_calendarFlags; }
    void SetSkipFlag(SkipInterfaceFlags flags);
    SkipInterfaceFlags GetSkipFlag() const { return m_skipFlags; }

    void SetDate(const QDate &begin, const QDate &end);
    void SetDateTime(const QDateTime &begin, const QDateTime &end);
    void SetDateRange(const QDate &min, const QDate &max);
    void SetDateTimeRange(const QDateTime &min, const QDateTime &max);
    void SetFirstDayOfWeek(Qt::DayOfWeek day);
    void SetBeginDayMarkColor(const QDate &date, QColor color, bool useInfoColor);
    void SetEndDayMarkColor(const QDate &date, QColor color, bool useInfoColor);
    void RemoveBeaginDayMark(const QDate &date);
    void RemoveEndDayMark(const QDate &date);
    void ClearAllBeginDayMark();
    void ClearAllEndDayMark();
    void ClearSelectedDate();
    void ResetTodayDate();

    // Quick ranges, listed in the order of their first setting; a known name
    // only gets the new range.
    void SetSkipTip(const QString &name, const QDate &begin, const QDate &end);
    void SetSkipTip(const QString &name, const QDateTime &begin, const QDateTime &end);
    void DelSkipTip(const QString &name);
    void DelAllSkipTip();
    void updateListView();

    // The getters hand out the live member pointers, so a change made through one of them bypasses
    // the setters of this class.
    CCalendarTimeWidget *GetBeginCalendarWidget() const { return m_pBeginCalendarWidget; }
    CCalendarTimeWidget *GetEndCalendarWidget() const { return m_pEndCalendarWidget; }
    CCustomStateListView *GetSkipList() const { return m_SkipList; }
    CLabel *GetBottomLabel() const { return m_pLabelToday; }
    CPrimaryButton *GetConfirmBtn() const { return m_pConfirmBtn; }
    CPushButton *GetTodayBtn() const { return m_ptodayBtn; }

    // Callable without an instance; the texts it takes are shared by all widgets of this class.
    static void setTitleText(const QString &beginTitle, const QString &endTitle);
    static void setErrorText(const QString &currentError, const QString &beginEndError);

signals:
    void SignalDateTimeChanged(QDateTime dtBegin, QDateTime dtEnd);
    void SignalDateChanged(QDate dtBegin, QDate dtEnd);
    void SignalClickedConfirmBtn();
    void SignalBeginYearMonthChanged(int iYear, int iMonth);
    void SignalEndYearMonthChanged(int iYear, int iMonth);

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private slots:
    void OnClickedTimeEdit();
    void OnHidePopupTimeWnd();
    void OnClickedConfirmBtn();
    void OnPrevMonthClicked();
    void OnNextMonthClicked();
    void ShowBottomDateTime();
    void SetTodayDate();
    // A QModelIndex holds only until its model changes, so it is to be used at once and not
    // stored.
    void SkipDate(QModelIndex index);

private:
    void retranslate();
    // Has room for a range in both forms. A default-constructed one carries four invalid values
    // until it is filled.
    struct SkipRange
    {
        QDateTime beginDateTime;
        QDateTime endDateTime;
        QDate beginDate;
        QDate endDate;
    };

    void construct(CalendarFlags flags);
    void setupUi();
    void InitWidget();
    void Init();
    void UpdateVisible();
    void setLabelcolor(const QString &kind);
    bool TestCalendarFlag(CalendarFlag flag) const;
    bool TestSkipFlag(SkipInterfaceFlag flag) const;
    SkipRange *addSkipRow(const QString &name);
    void refreshList();
    void FitSkipList();
    void panelRange(QDateTime &begin, QDateTime &end) const;
    // Static, so the answer cannot depend on the flags or panels of an instance, only on dt and
    // shared state.
    static bool isConfirmable(const QDateTime &dt);
    static QString rangeText(const QString &begin, const QString &end);

    QGridLayout *m_gridLayout = nullptr;
    QVBoxLayout *m_verticalLayout = nullptr;
    QHBoxLayout *m_horizontalLayout = nullptr;
    CCustomStateListView *m_SkipList = nullptr;
    CCalendarTimeWidget *m_pBeginCalendarWidget = nullptr;
    CCalendarTimeWidget *m_pEndCalendarWidget = nullptr;
    QWidget *m_pTodayWidget = nullptr;
    QHBoxLayout *m_horizontalLayout5 = nullptr;
    CLabel *m_pLabelToday = nullptr;
    CPushButton *m_ptodayBtn = nullptr;
    CPrimaryButton *m_pConfirmBtn = nullptr;

    // QFlags starts at zero, so both sets are empty until they are assigned.
    CalendarFlags m_calendarFlags;
    SkipInterfaceFlags m_skipFlags;
    QStandardItemModel *m_skipModel = nullptr;
    // QMap iterates in key order: ranges set as "b" then "a" come out as "a", "b". The order of
    // first setting therefore has to come from the model.
    QMap<QString, SkipRange> m_skipRanges;

    static QString m_beginTitle;
    static QString m_endTitle;
    static QString m_currentError;
    static QString m_beginEndError;
};

// Makes CalendarTime | CalendarDate yield CalendarFlags instead of a plain int, which would not
// convert to the setter's parameter type.
Q_DECLARE_OPERATORS_FOR_FLAGS(CBeginEndCalendarWidget::CalendarFlags)
Q_DECLARE_OPERATORS_FOR_FLAGS(CBeginEndCalendarWidget::SkipInterfaceFlags)

} // namespace Tovalin
