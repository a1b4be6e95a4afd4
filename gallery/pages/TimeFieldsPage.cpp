#include "GalleryPage.h"
#include "PopupOpeners.h"

#include "calendar/RangeDateTimeEdit.h"
#include "calendar/SingleDateTimeEdit.h"
#include "calendar/SingleTimeEdit.h"
#include "calendar/TimeLineEdit.h"

#include <QtWidgets/QFormLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

using namespace Tovalin;

namespace {

using Gallery::addText;

QLabel *addCaption(QWidget *page, QVBoxLayout *layout)
{
    auto *caption = new QLabel(page);
    caption->setObjectName(QStringLiteral("GalleryText"));
    layout->addWidget(caption);
    return caption;
}

QWidget *createTimeFieldsPage(QWidget *parent)
{
    auto *page = new QWidget(parent);
    auto *layout = new QVBoxLayout(page);
    addText(QObject::tr("Time fields"), "GalleryTitle", page, layout);
    addText(QObject::tr("Click a time field with lists to pick hours, minutes and seconds; every pick applies at "
                        "once and a press elsewhere closes the lists. Hover a filled field to clear it."),
            "GalleryText", page, layout);

    auto *times = new QFormLayout;
    auto *picker = new CSingleTimeEdit(QTime(9, 30, 15), page);
    picker->setFixedWidth(200);
    times->addRow(QObject::tr("Time with lists"), picker);
    auto *emptyPicker = new CSingleTimeEdit(page);
    emptyPicker->setFixedWidth(200);
    emptyPicker->SetTime(QTime());
    times->addRow(QObject::tr("Empty time"), emptyPicker);
    auto *typed = new CTimeLineEdit(page);
    typed->setFixedWidth(200);
    typed->SetTime(QTime(18, 0, 0));
    times->addRow(QObject::tr("Typed time"), typed);
    layout->addLayout(times);
    QLabel *timeCaption = addCaption(page, layout);
    QObject::connect(picker, &CTimeLineEdit::SingleTimeChange, timeCaption, [timeCaption](QTime time) {
        timeCaption->setText(QObject::tr("Time %1").arg(time.toString(Qt::ISODate)));
    });

    addText(QObject::tr("Date-time fields"), "GalleryTitle", page, layout);
    addText(QObject::tr("Type a date and time in the GUI locale's format. A range reports a reversed pair "
                        "by bringing back the last accepted one."),
            "GalleryText", page, layout);
    const QDateTime now = QDateTime::currentDateTime();
    auto *dates = new QFormLayout;
    auto *single = new SingleDateTimeEdit(page);
    single->setFixedWidth(240);
    single->SetDateTime(now);
    dates->addRow(QObject::tr("Date and time"), single);
    auto *emptySingle = new SingleDateTimeEdit(page);
    emptySingle->setFixedWidth(240);
    emptySingle->SetDate(QDate());
    dates->addRow(QObject::tr("Empty date and time"), emptySingle);
    auto *range = new RangeDateTimeEdit(page);
    range->setFixedWidth(420);
    range->SetBeginDateTime(now.addDays(-1));
    range->SetEndDateTime(now);
    dates->addRow(QObject::tr("Range"), range);
    layout->addLayout(dates);
    QLabel *rangeCaption = addCaption(page, layout);
    QObject::connect(range, &RangeDateTimeEdit::DateTimeChanged, rangeCaption,
                     [rangeCaption](const QDateTime &begin, const QDateTime &end) {
                         rangeCaption->setText(QObject::tr("Range %1 to %2")
                                                   .arg(begin.toString(Qt::ISODate), end.toString(Qt::ISODate)));
                     });
    layout->addStretch();

    Gallery::addPopup(page, QObject::tr("time lists"), Gallery::clickOpener(picker));
    Gallery::addPopup(page, QObject::tr("empty time lists"), Gallery::clickOpener(emptyPicker));
    return page;
}

} // namespace

TOVALIN_GALLERY_PAGE(152, "Time and date-time fields", createTimeFieldsPage);
