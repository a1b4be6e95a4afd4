#include "GalleryPage.h"
#include "PopupOpeners.h"

#include "Button/PushButton.h"
#include "timeslider/ThumbnailWraper.h"
#include "timeslider/TimeSilderPictureLabel.h"
#include "timeslider/TimeSliderFilterPopup.h"

#include <QtGui/QPainter>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

using namespace Tovalin;

namespace {

using Gallery::addText;

QPixmap frameAt(int hour)
{
    QPixmap pixmap(196, 186);
    pixmap.fill(QColor(30 + hour * 6, 50, 70));
    QPainter painter(&pixmap);
    painter.setPen(Qt::white);
    painter.drawText(pixmap.rect(), Qt::AlignCenter, QStringLiteral("%1:00").arg(hour, 2, 10, QLatin1Char('0')));
    return pixmap;
}

QWidget *createThumbnailsPage(QWidget *parent)
{
    auto *page = new QWidget(parent);
    auto *layout = new QVBoxLayout(page);
    addText(QObject::tr("Slider thumbnails"), "GalleryTitle", page, layout);
    addText(QObject::tr("Hover thumbnails turn red under the pointer. The strip holds them above the slider with a "
                        "pin; the filter pop-up picks record types and the storage."),
            "GalleryText", page, layout);

    auto *row = new QHBoxLayout;
    for (int hour : {8, 12, 18}) {
        auto *thumbnail = new CTimeSilderPictureLabel(2, 2, 2, 10, page);
        thumbnail->PutPicture(QPixmap());
        thumbnail->SetBackgroundPixmap(frameAt(hour));
        row->addWidget(thumbnail);
    }
    row->addStretch();
    layout->addLayout(row);

    auto *buttons = new QHBoxLayout;
    auto *stripButton = new CPushButton(QObject::tr("Show strip"), page);
    auto *strip = new CThumbnailWraper(page);
    strip->SetText(QObject::tr("This camera has no thumbnails"));
    strip->resize(420, 120);
    QObject::connect(stripButton, &QPushButton::clicked, strip, [strip, stripButton]() {
        strip->move(stripButton->mapToGlobal(QPoint(0, stripButton->height())));
        strip->setVisible(!strip->isVisible());
    });
    buttons->addWidget(stripButton);

    auto *filterButton = new CPushButton(QObject::tr("Filter"), page);
    auto *popup = new CTimeSliderFilterPopup(page);
    popup->AddRecordType(QIcon(), QObject::tr("Timed"), 0);
    popup->AddRecordType(QIcon(), QObject::tr("Motion"), 1);
    popup->AddRecordType(QIcon(), QObject::tr("Alarm"), 2);
    popup->AddRecordType(QIcon(), QObject::tr("Motion & Alarm"), 3);
    StorageSetting storage;
    storage.bMainShow = true;
    storage.strMainName = QObject::tr("Recorder");
    storage.bAuxShow = true;
    storage.nAuxType = 1;
    storage.strAuxName = QObject::tr("Cloud");
    popup->SetStorageSetting(storage, 0, 0);
    auto *filtered = new QLabel(page);
    QObject::connect(popup, &CTimeSliderFilterPopup::SignalFilter, filtered, [filtered](const QList<int> &types) {
        filtered->setText(QObject::tr("%n type(s) hidden", nullptr, types.size()));
    });
    QObject::connect(filterButton, &QPushButton::clicked, popup, [popup, filterButton]() {
        popup->move(filterButton->mapToGlobal(QPoint(0, filterButton->height())));
        popup->show();
    });
    buttons->addWidget(filterButton);
    buttons->addWidget(filtered);
    buttons->addStretch();
    layout->addLayout(buttons);
    layout->addStretch();

    Gallery::addPopup(page, QObject::tr("thumbnail strip"), Gallery::clickOpener(stripButton));
    Gallery::addPopup(page, QObject::tr("filter"), Gallery::clickOpener(filterButton));
    return page;
}

} // namespace

TOVALIN_GALLERY_PAGE(201, "Thumbnails", createThumbnailsPage);
