#include "GalleryPage.h"

#include "calendar/CalendarDateWidget.h"
#include "calendar/CalendarMonthWidget.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

using namespace Tovalin;

namespace {

using Gallery::addText;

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
    months->SetSelectedDate(today);
    layout->addWidget(months);
    QLabel *monthCaption = addCaption(page, layout);
    QObject::connect(months, &QAbstractItemView::clicked, monthCaption, [months, monthCaption] {
        monthCaption->setText(QObject::tr("Picked %1").arg(months->GetSelectedDate().toString(Qt::ISODate)));
    });

    addText(QObject::tr("Week panel"), "GalleryTitle", page, layout);
    addText(QObject::tr("A click selects the whole week, Sunday to Saturday; confirm reports the day."),
            "GalleryText", page, layout);
    auto *row = new QHBoxLayout;
    auto *week = new CCalendarDateWidget(page);
    week->SetDateTime(QDateTime(today, QTime(0, 0)));
    week->SetDayMarkColor(today.addDays(3));
    row->addWidget(week);
    row->addStretch();
    layout->addLayout(row);
    QLabel *weekCaption = addCaption(page, layout);
    QObject::connect(week, &CCalendarDateWidget::SignalDateTimeChanged, weekCaption, [weekCaption](QDateTime dt) {
        weekCaption->setText(QObject::tr("Week of %1").arg(dt.date().toString(Qt::ISODate)));
    });

    layout->addStretch();
    return page;
}

} // namespace

TOVALIN_GALLERY_PAGE(155, "Calendar panels", createCalendarPanelsPage);
