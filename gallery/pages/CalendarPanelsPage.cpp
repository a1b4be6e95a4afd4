/*
 * Builds a page of larger calendar panels: a month picker, a week panel, two begin and end
 * calendars and three date fields. The month picker, the week panel and the first range calendar
 * each have a caption that a signal handler fills in when the user picks something. The captions
 * start empty because nothing writes to them during the build. The three date fields are also
 * passed to the gallery's popup helpers, which is done last, when the fields exist.
 */
#include "GalleryPage.h"
#include "PopupOpeners.h"

#include "calendar/BeginEndCalendarWidget.h"
#include "calendar/CalendarDateWidget.h"
#include "calendar/CalendarDayTipsEdit.h"
#include "calendar/CalendarMonthWidget.h"
#include "calendar/DateEdit.h"
#include "calendar/YearMonthDayEdit.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

using namespace Tovalin;

namespace {

using Gallery::addText;

// The page owns the label and the layout only places it, so the returned pointer stays good for as
// long as the page lives. The label has no text until a handler sets one.
QLabel *addCaption(QWidget *page, QLayout *layout)
{
    auto *caption = new QLabel(page);
    caption->setObjectName(QStringLiteral("GalleryCaption"));
    layout->addWidget(caption);
    return caption;
}

QWidget *createCalendarPanelsPage(QWidget *parent)
{
    auto *page = new QWidget(parent);
    auto *layout = new QVBoxLayout(page);
    const QDate today = QDate::currentDate();

    addText(QObject::tr("Month picker"), "GalleryTitle", page, layout);
    addText(QObject::tr("Twelve months of one year; a click picks the first day of a month."), "GalleryText",
            page, layout);
    auto *months = new CCalendarMonthWidget(page);
    months->setFixedSize(186, 72);
    // The grid starts on today without a highlight; another day of this
    // month selects the month.
    months->SetSelectedDate(today.addDays(today.day() == 1 ? 1 : -1));
    // The day selected above never leaves the current month: on the 1st it is the 2nd, on the 15th
    // the 14th, on the 31st the 30th.
    layout->addWidget(months);
    QLabel *monthCaption = addCaption(page, layout);
    // The handler ignores the clicked index and asks the widget for its date, so the caption shows
    // the date the widget holds and needs no mapping from cell to month.
    QObject::connect(months, &QAbstractItemView::clicked, monthCaption, [months, monthCaption] {
        monthCaption->setText(QObject::tr("Picked %1").arg(months->GetSelectedDate().toString(Qt::ISODate)));
    });

    addText(QObject::tr("Week panel"), "GalleryTitle", page, layout);
    addText(QObject::tr("A click selects the whole week, Sunday to Saturday; confirm reports the day."),
            "GalleryText", page, layout);
    auto *row = new QHBoxLayout;
    auto *week = new CCalendarDateWidget(page);
    week->SetDateTime(QDateTime(today, QTime(0, 0)));
    // The mark can fall in the next month: on 29 June it lands on 2 July.
    week->SetDayMarkColor(today.addDays(3));
    row->addWidget(week);
    row->addStretch();
    layout->addLayout(row);
    QLabel *weekCaption = addCaption(page, layout);
    // Prints the reported day itself and drops the time; it does not work out the first day of the
    // week.
    QObject::connect(week, &CCalendarDateWidget::SignalDateTimeChanged, weekCaption, [weekCaption](QDateTime dt) {
        weekCaption->setText(QObject::tr("Week of %1").arg(dt.date().toString(Qt::ISODate)));
    });

    addText(QObject::tr("Begin and end calendar"), "GalleryTitle", page, layout);
    addText(QObject::tr("Quick ranges on the left jump both calendars; the bottom row shows the range, "
                        "or in the warning colour why it cannot be confirmed."),
            "GalleryText", page, layout);
    // One above the other: side by side they are wider than a laptop's page.
    auto *rangeRow = new QVBoxLayout;
    auto *range = new CBeginEndCalendarWidget(page);
    range->SetSkipFlag(CBeginEndCalendarWidget::SkipListVisible);
    range->SetSkipTip(QObject::tr("Today"), today, today);
    // Both ends count, so seven days reach back six: on 15 June the range is 9 to 15 June. The
    // 30-day range reaches back 29 for the same reason.
    range->SetSkipTip(QObject::tr("Last 7 days"), today.addDays(-6), today);
    range->SetSkipTip(QObject::tr("Last 30 days"), today.addDays(-29), today);
    range->SetDate(today.addDays(-6), today);
    rangeRow->addWidget(range, 0, Qt::AlignLeft);
    auto *reversed = new CBeginEndCalendarWidget(page);
    // Begin lies three days after end, for example 15 June to 12 June. This is a range that cannot
    // be confirmed, so the bottom row has a reason to show. No caption is connected to this
    // calendar.
    reversed->SetDate(today, today.addDays(-3));
    rangeRow->addWidget(reversed, 0, Qt::AlignLeft);
    layout->addLayout(rangeRow);
    QLabel *rangeCaption = addCaption(page, layout);
    // Connected after SetDate, so the starting range is not written to the caption; only later
    // changes are.
    QObject::connect(range, &CBeginEndCalendarWidget::SignalDateChanged, rangeCaption,
                     [rangeCaption](QDate begin, QDate end) {
                         rangeCaption->setText(QObject::tr("Range %1 to %2")
                                                   .arg(begin.toString(Qt::ISODate), end.toString(Qt::ISODate)));
                     });

    addText(QObject::tr("Date fields"), "GalleryTitle", page, layout);
    addText(QObject::tr("Each opens its calendar below itself, or above when there is no room: the first takes "
                        "the date on confirm, the second at every pick, the third offers named dates."),
            "GalleryText", page, layout);
    auto *fields = new QHBoxLayout;
    auto *dateEdit = new CDateEdit(page);
    dateEdit->setFixedWidth(200);
    dateEdit->SetDate(today);
    fields->addWidget(dateEdit);
    auto *dayEdit = new CYearMonthDayEdit(today, page);
    dayEdit->setFixedWidth(200);
    fields->addWidget(dayEdit);
    auto *tipsEdit = new CCalendarDayTipsEdit(today, page);
    tipsEdit->setFixedWidth(200);
    // Named dates are worked out from today: on 15 June 2024 they are 1 January 2025 and 1 June
    // 2024. The first therefore always lies ahead, while the second is today or earlier.
    tipsEdit->SetSkipTip(QObject::tr("New year"), QDate(today.year() + 1, 1, 1));
    tipsEdit->SetSkipTip(QObject::tr("Month start"), QDate(today.year(), today.month(), 1));
    fields->addWidget(tipsEdit);
    fields->addStretch();
    layout->addLayout(fields);

    layout->addStretch();

    // The openers take pointers to the fields themselves, so a field that is replaced or removed
    // above has to be changed here too.
    Gallery::addPopup(page, QObject::tr("date calendar"), Gallery::clickOpener(dateEdit));
    Gallery::addPopup(page, QObject::tr("day calendar"), Gallery::clickOpener(dayEdit));
    Gallery::addPopup(page, QObject::tr("named dates calendar"), Gallery::clickOpener(tipsEdit));
    return page;
}

} // namespace

TOVALIN_GALLERY_PAGE(155, "Calendar panels", createCalendarPanelsPage);
