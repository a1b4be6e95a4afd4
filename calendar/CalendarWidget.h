/*
 * Declares a framed month calendar that joins navigation buttons and labels to a table view and
 * its model. A host drives it through setters for the selection, date limits, formats and per-day
 * colours, and hears back through signals. The colours sit in date-keyed lists inside each widget,
 * whereas the year format is static and so common to all calendars. Many Qt properties bear their
 * getter's name, so GetSelectedDate is also the string that property() and setProperty() expect.
 */
#pragma once

#include "calendar/CalendarData.h"
#include "widgets/Frame.h"

#include <QtCore/QDate>
#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QPair>
#include <QtGui/QColor>
#include <QtGui/QPixmap>
#include <QtGui/QTextCharFormat>
#include <QtWidgets/QStyleOptionViewItem>

class QPainter;

namespace Tovalin {

// These types appear here just as pointers, so forward declarations are enough. Code that calls
// through GetModel() or GetView() has to include the full class headers itself.
class CCalendarModel;
class CCalendarView;
class CIconStatusButton;
class CLabel;

// The month calendar: year and month navigation above a grid of days, a
// selected date or a marked range within a minimum and a maximum, and
// host-coloured, marked and week-coloured days.
class TOVALIN_EXPORT CCalendarWidget : public CFrame
{
    Q_OBJECT
    Q_PROPERTY(QDate GetSelectedDate READ GetSelectedDate WRITE SetSelectedDate)
    Q_PROPERTY(QDate GetMinimumDate READ GetMinimumDate WRITE SetMinimumDate)
    Q_PROPERTY(QDate GetMaximumDate READ GetMaximumDate WRITE SetMaximumDate)
    Q_PROPERTY(Qt::DayOfWeek GetFirstDayOfWeek READ GetFirstDayOfWeek WRITE SetFirstDayOfWeek)
    Q_PROPERTY(SelectionMode GetSelectionMode READ GetSelectionMode WRITE SetSelectionMode)
    Q_PROPERTY(QPixmap m_pixLeftWeek READ GetLeftWeekPixmap WRITE SetLeftWeekPixmap)
    Q_PROPERTY(QPixmap m_pixMidWeek READ GetMidWeekPixmap WRITE SetMidWeekPixmap)
    Q_PROPERTY(QPixmap m_pixRightWeek READ GetRightWeekPixmap WRITE SetRightWeekPixmap)

public:
    // The numbers equal those of the QAbstractItemView::SelectionMode values with the same names,
    // where 3 and 4 are already ExtendedSelection and ContiguousSelection.
    enum SelectionMode { NoSelection = 0, SingleSelection = 1, MultiSelection = 2 };
    Q_ENUM(SelectionMode)
    enum SelectBehavior { ItemSelection = 0, RowSelection = 1, ColoumnSelection = 2 };
    // Q_ENUM publishes the enumerator names as text, so the spelling ColoumnSelection is what a
    // QMetaEnum lookup needs; renaming it affects string lookups as well as C++ callers.
    Q_ENUM(SelectBehavior)

    explicit CCalendarWidget(QWidget *parent = nullptr);
    ~CCalendarWidget() override;

    virtual void paintCell(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const;
    virtual void setMouseOver(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index);

    CCalendarModel *GetModel() const;
    CCalendarView *GetView() const;

    QDate GetSelectedDate() const;
    void GetSelectedDate(QDate &begin, QDate &end) const;
    void SetSelectedDate(const QDate &date);
    void SetSelectedDate(const QDate &begin, const QDate &end, const QDate &date);
    QDate GetMinimumDate() const;
    void SetMinimumDate(const QDate &date);
    QDate GetMaximumDate() const;
    void SetMaximumDate(const QDate &date);
    void SetDateRange(const QDate &min, const QDate &max);

    int GetYearShown() const;
    int GetMonthShown() const;
    int GetCurrentSelMonthNumber() const;
    QString GetCurrentSelMonthName() const;
    // Refuses a month outside 1 to 12.
    void SetCurrentYearMonth(int year, int month);
    void ShowNextMonth();
    void ShowPreviousMonth();
    void ShowNextYear();
    void ShowPreviousYear();

    void SetHorizontalHeaderFormat(struCalendarData::HorizontalHeaderFormat format);
    struCalendarData::HorizontalHeaderFormat GetHorizontalHeaderFormat() const;
    void SetOtherDayShown(bool shown);
    void setSelectionBehavoir(SelectBehavior behavior);
    SelectBehavior GetSelectionBehavior() const;
    SelectionMode GetSelectionMode() const;
    void SetSelectionMode(SelectionMode mode);
    Qt::DayOfWeek GetFirstDayOfWeek() const;
    // Qt::DayOfWeek runs from Monday as 1 to Sunday as 7, the numbers QDate::dayOfWeek() returns,
    // so the weekday of a valid date can be cast straight to this type.
    void SetFirstDayOfWeek(Qt::DayOfWeek day);
    void SetHeaderTextFormat(const QTextCharFormat &format);
    QTextCharFormat GetHeaderTextFormat() const;
    void SetWeekdayTextFormat(Qt::DayOfWeek day, const QTextCharFormat &format);
    QTextCharFormat GetWeekdayTextFormat(Qt::DayOfWeek day) const;
    void SetDateTextFormat(const QDate &date, const QTextCharFormat &format);
    QTextCharFormat GetDateTextFormat(const QDate &date) const;
    // Returns the map by value, so editing the result leaves the calendar as it was; a change has
    // to go through SetDateTextFormat().
    QMap<QDate, QTextCharFormat> GetDateTextFormat() const;

    void SetDayMarkColor(const QDate &date, const QColor &color);
    void RemoveDayMark(const QDate &date);
    void ClearAllDayMark();
    void RemoveAllDayMarkByColor(const QColor &color);
    void SetDayColor(const QDate &date, const QColor &color);
    void ClearAllDayColor();
    void SetDayBackgroundColor(const QDate &date, const QColor &color);
    void ClearAllDayBackgroundColor();
    // Takes one calendar date, unlike SetWeekdayTextFormat(), which takes a day of the week.
    void SetWeekDayColor(const QDate &date, const QColor &color);
    void ClearAllWeekDayColor();
    QColor GetColorByTickType(const QDate &date) const;
    QColor GetDayColorByTickType(const QDate &date) const;
    QColor GetBackgroundColorByTickType(const QDate &date) const;
    QColor GetWeekDayColorByTickType(const QDate &date) const;

    void UpdateCell(const QDate &date);
    void UpdateCells();
    void UpdateYearMonthLabel();
    void UpdateButtonIcons();
    QRect GetNavBarFrameRect() const;
    QRect GetYearLabelRect() const;
    QRect GetMonthLabelRect() const;
    int GetFrameHeight() const;
    int GetTittleFrameHeight() const;
    void SetTipsLabelName(QString text);
    void SetTipsLabelVisible(bool visible);
    void SetBottomLinerShow(bool show);
    void SetBottomSpliterShow(bool show);
    void setMonthLabelRed(bool red);
    void setYearLabelRed(bool red);
    void showYearMonthBtn(bool year, bool month);
    void SetWeekMode(bool weekMode);
    bool IsweekMode() const;
    void seLineditEmptyMode(bool empty);
    bool IsLineEditEmptyMode() const;
    void ClearTimeSelection();

    // The three week pixmaps are exposed as properties named like the private fields, so a
    // stylesheet sets this one as qproperty-m_pixLeftWeek. Renaming the property breaks such rules
    // without a compile error.
    QPixmap GetLeftWeekPixmap() const;
    void SetLeftWeekPixmap(const QPixmap &pixmap);
    QPixmap GetMidWeekPixmap() const;
    void SetMidWeekPixmap(const QPixmap &pixmap);
    QPixmap GetRightWeekPixmap() const;
    void SetRightWeekPixmap(const QPixmap &pixmap);

    // Static, so one format serves the whole process, and the call has no widget of its own to
    // refresh.
    static void setYearFormat(const QString &format);
    static QString yearFormat();

signals:
    void SignalSelectionChanged();
    void SignalClicked(QDate date);
    void SignalDateChanged(QDate dtBegin, QDate dtEnd);
    void SignalYearMonthChanged(int iYear, int iMonth);
    void SignalEnterCalendar();
    void SignalMonthLabelClicked();
    void SignalChangeDate(QDate date, bool bMultiSelectedDate);
    void SignalNextYearClickChange(bool);
    void SignalPrevYearClickChange(bool);

public slots:
    void OnPopup(bool isPopup);
    // Takes the same single bool as SignalNextYearClickChange and SignalPrevYearClickChange, so
    // either signal of one calendar can be connected to this slot of another.
    void OnYearClickChange(bool yearflag);

protected slots:
    void OnShowDate(QDate date);
    void OnChangeDate(QDate date, bool bMultiSelectedDate);
    void OnSelectDate(QDate dtBegin, QDate dtEnd);
    void OnPrevMonthClicked();
    void OnSelectedMonth(int iMonth);
    void OnSelectedYear(int iYear);
    void OnNextMonthClicked();
    void OnPrevYearClicked();
    void OnNextYearClicked();
    void OnYearChanged(QString text);
    void ClearBackGroundColor();

protected:
    // Qt calls this for objects the calendar has been installed on as a filter; returning true
    // keeps the event from reaching the watched object.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using ColorList = QList<QPair<QDate, QColor>>;

    void setupUi();
    void ShowYearMonth(int year, int month);
    void UpdateCurrentPage(const QDate &date);
    void Update();
    void UpdateBtnState();
    QDate GetCurrentDate() const;
    void makeCurrent(const QDate &date);
    void repolish(QWidget *widget, const QString &name);
    void FitNavLabels();
    // Const covers the pointer members but not what they point to, so a const method can still
    // change the model or the view.
    void setTodayFormatOnly() const;
    bool rowHoldsSelectedDate(int row) const;
    QStringList headerDayNames() const;
    // Static and given the list as an argument, so the same lookup can serve each of the four
    // colour lists.
    static QColor firstColor(const ColorList &list, const QDate &date);
    static bool hasDate(const ColorList &list, const QDate &date);

    CFrame *m_pFrame = nullptr;
    CLabel *m_TipsLabel = nullptr;
    CFrame *m_pNavBarFrame = nullptr;
    CIconStatusButton *m_pPrevYear = nullptr;
    CIconStatusButton *m_pPrevMonth = nullptr;
    CLabel *m_pYearLabel = nullptr;
    CLabel *m_pMonthLabel = nullptr;
    CIconStatusButton *m_pNextMonth = nullptr;
    CIconStatusButton *m_pNextYear = nullptr;
    CLabel *m_leftuplabel = nullptr;
    CLabel *m_leftlabel = nullptr;
    CCalendarView *m_pView = nullptr;
    CLabel *m_Bottomlabel = nullptr;
    CLabel *m_rightuplabel = nullptr;
    CLabel *m_rightlabel = nullptr;

    QPixmap m_pixLeftWeek;
    QPixmap m_pixMidWeek;
    QPixmap m_pixRightWeek;
    // A QList of pairs keeps insertion order and, unlike a QMap, doesn't itself stop a date from
    // occurring twice: appending red and then blue for one day leaves both entries, red first.
    ColorList m_dayMarks;
    ColorList m_dayColors;
    ColorList m_dayBackgrounds;
    ColorList m_weekDayColors;
    bool m_weekMode = false;
    bool m_emptyMode = false;
    CCalendarModel *m_model = nullptr;

    static QString m_yearFormat;
};

} // namespace Tovalin
