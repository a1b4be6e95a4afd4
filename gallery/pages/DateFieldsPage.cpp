/*
 * Shows date and time fields that can be typed into, then time lists and a panel for date and time
 * together. A pick in the time lists goes straight to the time field above them, and nothing runs
 * the other way. The range field and the panel each report to a label of their own. All start
 * values are set in code before the signals are connected, so the labels begin empty.
 */
#include "GalleryPage.h"

#include "calendar/CalendarTimeWidget.h"
#include "calendar/RangeDateEdit.h"
#include "calendar/SeDateEdit.h"
#include "calendar/SingleDateEdit.h"
#include "calendar/TimeEdit.h"
#include "calendar/TimeListViewPopup.h"

#include <QtWidgets/QFormLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

using namespace Tovalin;

namespace {

using Gallery::addText;

QWidget *createDateFieldsPage(QWidget *parent)
{
    auto *page = new QWidget(parent);
    auto *layout = new QVBoxLayout(page);
    addText(QObject::tr("Typed dates and times"), "GalleryTitle", page, layout);
    addText(QObject::tr("Type a date in the GUI locale's format: it applies once it fits the format and "
                        "lies within the limits. Hover a filled field to clear it."),
            "GalleryText", page, layout);

    const QDate today = QDate::currentDate();
    auto *form = new QFormLayout;
    auto *single = new SingleDateEdit(page);
    single->setFixedWidth(200);
    single->SetDate(today);
    form->addRow(QObject::tr("Date"), single);
    auto *empty = new SingleDateEdit(page);
    empty->setFixedWidth(200);
    // Cleared through the editor inside the field, so that this row shows the field without a
    // date.
    empty->DateEdit()->clearValue();
    form->addRow(QObject::tr("Empty date"), empty);
    auto *range = new RangeDateEdit(page);
    range->setFixedWidth(260);
    // Both ends count, so this range covers eight days: on 15 June it runs from the 8th to the
    // 15th.
    range->SetBeginDate(today.addDays(-7));
    range->SetEndDate(today);
    form->addRow(QObject::tr("Range"), range);
    // Starts at the same time as the lists below. The two values are set separately, since the
    // lists get theirs before the connection exists; change both together.
    auto *time = new CTimeEdit(QTime(9, 30, 15), page);
    time->setButtonSymbols(QAbstractSpinBox::NoButtons);
    time->setFixedWidth(120);
    form->addRow(QObject::tr("Time"), time);
    layout->addLayout(form);

    auto *caption = new QLabel(page);
    caption->setObjectName(QStringLiteral("GalleryText"));
    QObject::connect(range, &RangeDateEdit::DateChanged, caption, [caption](QDate begin, QDate end) {
        caption->setText(QObject::tr("Range %1 to %2").arg(begin.toString(Qt::ISODate), end.toString(Qt::ISODate)));
    });
    layout->addWidget(caption);

    addText(QObject::tr("Time lists and the date-and-time panel"), "GalleryTitle", page, layout);
    auto *row = new QHBoxLayout;
    auto *lists = new CTimeListViewPopup(page);
    lists->SetCurrentText(QTime(9, 30, 15));
    // Signal and slot are joined directly, so the slot must accept what the signal carries. Typing
    // in the time field does not move the lists.
    QObject::connect(lists, &CTimeListViewPopup::SignalTimeChanged, time, &CTimeEdit::OnChange_Time);
    row->addWidget(lists, 0, Qt::AlignTop);
    auto *panel = new CCalendarTimeWidget(page);
    panel->SetDateTime(QDateTime(today, QTime(9, 30, 15)));
    // Keep the buttons when the time list closes, as a panel of its own.
    panel->SetTimeListViewBtnState(false);
    row->addWidget(panel, 0, Qt::AlignTop);
    row->addStretch();
    layout->addLayout(row);

    auto *picked = new QLabel(page);
    picked->setObjectName(QStringLiteral("GalleryText"));
    // Prints date and time without milliseconds, for example 2024-06-15T09:30:15.
    QObject::connect(panel, &CCalendarTimeWidget::SignalDateChanged, picked, [picked](const QDateTime &dt) {
        picked->setText(QObject::tr("Confirmed %1").arg(dt.toString(Qt::ISODate)));
    });
    layout->addWidget(picked);
    layout->addStretch();
    return page;
}

} // namespace

TOVALIN_GALLERY_PAGE(151, "Date fields", createDateFieldsPage);
