/*
 * Builds a gallery page with two month calendars, four time and date pickers, and a week calendar
 * beside a week grid. The first calendar is the centre of the wiring: the month and year pickers
 * change the month it shows, and its date signal fills the caption below it. The other widgets
 * stand alone. Widgets are created with the page as parent, so Qt deletes them along with it, and
 * the lambdas can hold plain pointers to their neighbours.
 */
#include "GalleryPage.h"

#include "calendar/CalendarModel.h"
#include "calendar/CalendarWidget.h"
#include "calendar/ClaendarWeekView.h"
#include "calendar/HourTimeEditPopup.h"
#include "calendar/MinuteTimeEditPopup.h"
#include "calendar/MonthTimeEditPopup.h"
#include "calendar/WeekCalendarWidget.h"
#include "calendar/YearTimeEditPopup.h"

#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

using namespace Tovalin;

namespace {

using Gallery::addText;

QWidget *createCalendarPage(QWidget *parent)
{
    auto *page = new QWidget(parent);
    auto *layout = new QVBoxLayout(page);
    addText(QObject::tr("Month calendar"), "GalleryTitle", page, layout);
    addText(QObject::tr("Click a day or drag across days to mark a range. Marked, coloured and "
                        "week-coloured days come from the host; the dot sits under today."),
            "GalleryText", page, layout);

    // Read once, so that the limits, the marks and the picker texts agree even if midnight passes
    // during the build.
    const QDate today = QDate::currentDate();
    auto *row = new QHBoxLayout;
    auto *days = new CCalendarWidget(page);
    days->SetFirstDayOfWeek(Qt::Monday);
    // QDate::addMonths clamps to the end of shorter months: from 31 August, six months back is the
    // last day of February.
    days->SetDateRange(today.addMonths(-6), today.addMonths(6));
    days->SetTipsLabelName(QObject::tr("Recordings this month"));
    days->SetTipsLabelVisible(true);
    days->SetBottomLinerShow(true);
    const QDate first(today.year(), today.month(), 1);
    // Offsets count from the first of the month, so addDays(2) is the 3rd and addDays(20) the
    // 21st. All of them stay below 28 and so fall inside the current month, February included.
    days->SetDayMarkColor(first.addDays(2), QColor(231, 37, 40));
    days->SetDayMarkColor(first.addDays(9), QColor(0, 145, 255));
    days->SetDayColor(first.addDays(12), QColor(255, 236, 200));
    days->SetWeekDayColor(first.addDays(20), QColor(0, 145, 255));
    // The slot below is called by name, so a renamed slot or changed argument types show up only
    // at run time. The call selects the 5th to the 8th. It runs before the caption is connected,
    // which is why the caption starts empty.
    days->SetSelectionMode(CCalendarWidget::MultiSelection);
    // A marked range, as a drag over the grid leaves it.
    QMetaObject::invokeMethod(days, "OnSelectDate", Q_ARG(QDate, first.addDays(4)), Q_ARG(QDate, first.addDays(7)));
    row->addWidget(days);

    // Not connected to the pickers or the caption: a pick in them leaves this calendar as it is.
    auto *weeks = new CCalendarWidget(page);
    weeks->SetFirstDayOfWeek(Qt::Monday);
    weeks->SetWeekMode(true);
    weeks->setSelectionBehavoir(CCalendarWidget::RowSelection);
    weeks->setMonthLabelRed(true);
    weeks->SetBottomSpliterShow(true);
    row->addWidget(weeks);
    row->addStretch();
    layout->addLayout(row);

    auto *caption = new QLabel(page);
    caption->setObjectName(QStringLiteral("GalleryText"));
    // The caption is the context object, so the connection ends with the label and the lambda
    // cannot write to a deleted one.
    QObject::connect(days, &CCalendarWidget::SignalDateChanged, caption, [caption](QDate begin, QDate end) {
        caption->setText(QObject::tr("Picked %1 to %2")
                             .arg(begin.toString(Qt::ISODate), end.toString(Qt::ISODate)));
    });
    layout->addWidget(caption);

    addText(QObject::tr("Pickers: hours, minutes, months and years"), "GalleryTitle", page, layout);
    auto *pickers = new QGridLayout;
    auto *hour = new CHourTimeEditPopup(page);
    hour->SetCurrentText(QStringLiteral("9"));
    auto *minute = new CMinuteTimeEditPopup(page);
    minute->SetCurrentText(QStringLiteral("30"));
    auto *month = new CMonthTimeEditPopup(page);
    month->SetCurrentText(CMonthTimeEditPopup::monthName(today.month()));
    auto *year = new CYearTimeEditPopup(page);
    year->SetCurrentText(QString::number(today.year()));
    // Only the month changes; the year is the one the calendar shows at that moment, not today's.
    // Picking 2023 and then month 3 therefore shows March 2023. The year picker below does the
    // same the other way round.
    QObject::connect(month, &CMonthTimeEditPopup::SignalSelectedMonth, days, [days, month](int picked) {
        days->SetCurrentYearMonth(days->GetYearShown(), picked);
        month->show();
    });
    QObject::connect(year, &CYearTimeEditPopup::SignalSelectedYear, days,
                     [days](int picked) { days->SetCurrentYearMonth(picked, days->GetMonthShown()); });
    pickers->addWidget(hour, 0, 0);
    pickers->addWidget(minute, 0, 1, Qt::AlignTop);
    pickers->addWidget(month, 1, 0);
    pickers->addWidget(year, 1, 1);
    // The empty third column takes the spare width and keeps the pickers together.
    pickers->setColumnStretch(2, 1);
    layout->addLayout(pickers);

    addText(QObject::tr("Whole weeks: the calendar of the week fields and its week grid"), "GalleryTitle", page,
            layout);
    auto *wholeWeeks = new QHBoxLayout;
    auto *weekCalendar = new CWeekCalendarWidget(page);
    wholeWeeks->addWidget(weekCalendar, 0, Qt::AlignTop);
    auto *weekGrid = new CClaendarWeekView(page);
    // The view is the model's parent because setModel does not take ownership. The model is set
    // before the sizing loops, which take their column and row counts from it.
    auto *weekModel = new CCalendarModel(weekGrid);
    weekGrid->setModel(weekModel);
    // Laid out as the month calendar lays out its grid: square day cells, a
    // thin gap under the weekday names, the whole grid shown.
    weekGrid->setShowGrid(false);
    for (int column = 0; column < weekModel->columnCount(); ++column)
        weekGrid->setColumnWidth(column, 48);
    for (int row = 0; row < weekModel->rowCount(); ++row)
        weekGrid->setRowHeight(row, 32);
    // Must follow the loop, which would otherwise set this row back to 32.
    weekGrid->setRowHeight(1, 8);
    // Comes last, so the size hint is asked for when the column widths and row heights are final.
    weekGrid->setFixedSize(weekGrid->sizeHint());
    wholeWeeks->addWidget(weekGrid, 0, Qt::AlignTop);
    wholeWeeks->addStretch();
    layout->addLayout(wholeWeeks);
    layout->addStretch();
    return page;
}

} // namespace

TOVALIN_GALLERY_PAGE(150, "Calendar", createCalendarPage);
