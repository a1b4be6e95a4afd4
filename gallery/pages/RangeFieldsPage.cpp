/*
 * Shows fields that pick a date range, a whole week, a date with a time, or a range of those, each
 * opening its own calendar. The page has two blocks, and each block ends in a caption that its
 * fields write to when their value changes. The start values are set before the signals are
 * connected, so the captions stay blank until a field reports a change. Each field is also
 * registered as a pop-up that a click opens.
 */
#include "GalleryPage.h"
#include "PopupOpeners.h"

#include "calendar/DateTimeEdit.h"
#include "calendar/RangeDateCalendarEdit.h"
#include "calendar/RangeDateLineEdit.h"
#include "calendar/RangeDateTimeCalendarEdit.h"
#include "calendar/WeekLineEdit.h"

#include <QtWidgets/QFormLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

using namespace Tovalin;

namespace {

using Gallery::addText;

// Appends an empty label at the current end of the layout, so the moment of the call decides where
// the caption appears on the page.
QLabel *addCaption(QWidget *page, QVBoxLayout *layout)
{
    auto *caption = new QLabel(page);
    caption->setObjectName(QStringLiteral("GalleryText"));
    layout->addWidget(caption);
    return caption;
}

// Both dates go into one arg() call, which fills the two places in a single pass. An invalid date
// comes out as empty text.
QString rangeText(const QDate &begin, const QDate &end)
{
    return QObject::tr("%1 to %2").arg(begin.toString(Qt::ISODate), end.toString(Qt::ISODate));
}

QWidget *createRangeFieldsPage(QWidget *parent)
{
    auto *page = new QWidget(parent);
    auto *layout = new QVBoxLayout(page);
    addText(QObject::tr("Range and week fields"), "GalleryTitle", page, layout);
    addText(QObject::tr("Click a field to open its calendar. The range field takes two days, or a quick "
                        "range from its list, on confirm; the week fields always hold a whole week."),
            "GalleryText", page, layout);

    // Read once, so the start range, the quick ranges and the day mark agree even if midnight
    // passes while the page is being built.
    const QDate today = QDate::currentDate();
    auto *form = new QFormLayout;
    auto *range = new CRangeDateEdit(page);
    range->setFixedWidth(280);
    // Both ends count, so seven days means going back six: from the 10th that is the 4th to the
    // 10th. In the same way the 30-day entry below goes back 29.
    range->SetDateRange(today.addDays(-6), today);
    range->SetSkipFlag(CBeginEndCalendarWidget::SkipListVisible);
    range->SetSkipTip(QObject::tr("Last 7 days"), today.addDays(-6), today);
    range->SetSkipTip(QObject::tr("Last 30 days"), today.addDays(-29), today);
    form->addRow(QObject::tr("Date range"), range);
    auto *lineWeek = new CRangeDateLineEdit(page);
    lineWeek->setFixedWidth(280);
    form->addRow(QObject::tr("Week"), lineWeek);
    auto *week = new CWeekLineEdit(page);
    week->setFixedWidth(280);
    week->SetFirstDayOfWeek(Qt::Monday);
    week->SetDayMark(today);
    form->addRow(QObject::tr("Week, Monday first"), week);
    layout->addLayout(form);

    QLabel *caption = addCaption(page, layout);
    QObject::connect(range, &CRangeDateEdit::SignalDateChanged, caption, [caption](QDate begin, QDate end) {
        caption->setText(QObject::tr("Range %1").arg(rangeText(begin, end)));
    });
    // The cast gives both list entries the same pointer type, which the braces need, and
    // CWeekLineEdit inherits the signal from its base. These fields share the caption with the
    // range field, so the latest change replaces the text, and the first word tells a range from a
    // week.
    for (CRangeDateLineEdit *field : {lineWeek, static_cast<CRangeDateLineEdit *>(week)}) {
        QObject::connect(field, &CRangeDateLineEdit::SignalDateChanged, caption, [caption](QDate begin, QDate end) {
            caption->setText(QObject::tr("Week %1").arg(rangeText(begin, end)));
        });
    }

    addText(QObject::tr("Date-time fields"), "GalleryTitle", page, layout);
    addText(QObject::tr("Pick a day and a time and confirm; a press outside leaves the value as it was."),
            "GalleryText", page, layout);
    auto *times = new QFormLayout;
    const QDateTime now = QDateTime::currentDateTime();
    auto *single = new CDateTimeEdit(now, page);
    single->setFixedWidth(240);
    times->addRow(QObject::tr("Date and time"), single);
    auto *rangeTime = new CRangeDateTimeEdit(page);
    rangeTime->setFixedWidth(440);
    // Runs from 8:00 yesterday to 18:00 today, so the sample spans 34 hours and crosses midnight.
    rangeTime->SetDateTimeRange(QDateTime(today.addDays(-1), QTime(8, 0)), QDateTime(today, QTime(18, 0)));
    times->addRow(QObject::tr("Date-time range"), rangeTime);
    layout->addLayout(times);

    QLabel *timeCaption = addCaption(page, layout);
    // The signal is declared in SingleDateTimeEdit, a base class of CDateTimeEdit, and the
    // connection names that class.
    QObject::connect(single, &SingleDateTimeEdit::SingleDateTimeChange, timeCaption,
                     [timeCaption](const QDateTime &dt) {
                         timeCaption->setText(QObject::tr("Picked %1").arg(dt.toString(Qt::ISODate)));
                     });
    QObject::connect(rangeTime, &CRangeDateTimeEdit::SignalDateTimeChanged, timeCaption,
                     [timeCaption](const QDateTime &begin, const QDateTime &end) {
                         timeCaption->setText(QObject::tr("Range %1 to %2")
                                                  .arg(begin.toString(Qt::ISODate), end.toString(Qt::ISODate)));
                     });
    layout->addStretch();

    Gallery::addPopup(page, QObject::tr("range calendar"), Gallery::clickOpener(range));
    Gallery::addPopup(page, QObject::tr("week calendar"), Gallery::clickOpener(lineWeek));
    Gallery::addPopup(page, QObject::tr("Monday week calendar"), Gallery::clickOpener(week));
    Gallery::addPopup(page, QObject::tr("date-time calendar"), Gallery::clickOpener(single));
    Gallery::addPopup(page, QObject::tr("date-time range calendar"), Gallery::clickOpener(rangeTime));
    return page;
}

} // namespace

TOVALIN_GALLERY_PAGE(156, "Range and date-time fields", createRangeFieldsPage);
