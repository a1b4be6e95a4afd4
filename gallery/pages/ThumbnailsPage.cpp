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

constexpr int kStripBand = 21;
constexpr int kThumbHeight = 90;
constexpr int kThumbWidth = 120;
constexpr int kStripWidth = 3 * kThumbWidth + 4 * 8 + 24;

const QColor kTypeColours[] = {QColor(0x3c, 0xb3, 0x71), QColor(0xe6, 0x5c, 0x3c), QColor(0xf5, 0xa6, 0x23),
                               QColor(0x3c, 0x8c, 0xe6)};

// The record types with the colour squares the slider's rows use.
QIcon typeIcon(int type)
{
    QPixmap pixmap(12, 12);
    pixmap.fill(kTypeColours[type]);
    return QIcon(pixmap);
}

QPixmap frameAt(int hour, const QSize &size = QSize(196, 186))
{
    QPixmap pixmap(size);
    pixmap.fill(QColor(30 + hour * 6, 50, 70));
    QPainter painter(&pixmap);
    painter.setPen(Qt::white);
    painter.drawText(pixmap.rect(), Qt::AlignCenter, QStringLiteral("%1:00").arg(hour, 2, 10, QLatin1Char('0')));
    return pixmap;
}

// Under the button, flush with its leading edge in either reading direction.
void placeBelow(QWidget *popup, const QWidget *button)
{
    const QPoint corner = button->isRightToLeft() ? QPoint(button->width() - popup->width(), button->height())
                                                  : QPoint(0, button->height());
    popup->move(button->mapToGlobal(corner));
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
    // The strip as the slider fills it: pictures below the 21-pixel top band,
    // each with the 5-pixel indicator margin below it.
    auto *stripButton = new CPushButton(QObject::tr("Show strip"), page);
    auto *strip = new CThumbnailWraper(page);
    strip->resize(kStripWidth, kThumbHeight + kStripBand);
    for (int i = 0; i < 3; ++i) {
        auto *thumbnail = new CTimeSilderPictureLabel(0, 0, 0, 5, strip);
        thumbnail->stackUnder(strip->PinButton());
        thumbnail->setFixedSize(kThumbWidth, kThumbHeight);
        thumbnail->PutPicture(frameAt(9 + 3 * i, QSize(kThumbWidth, kThumbHeight - 5)));
        thumbnail->move(8 + i * (kThumbWidth + 8), kStripBand);
    }
    QObject::connect(stripButton, &QPushButton::clicked, strip, [strip, stripButton]() {
        placeBelow(strip, stripButton);
        strip->setVisible(!strip->isVisible());
    });
    buttons->addWidget(stripButton);

    // A camera without thumbnails: the strip carries the slider's notice.
    auto *emptyButton = new CPushButton(QObject::tr("Strip without thumbnails"), page);
    auto *emptyStrip = new CThumbnailWraper(page);
    emptyStrip->SetText(QObject::tr("This camera has no thumbnails"));
    emptyStrip->resize(kStripWidth, kThumbHeight + kStripBand);
    QObject::connect(emptyButton, &QPushButton::clicked, emptyStrip, [emptyStrip, emptyButton]() {
        placeBelow(emptyStrip, emptyButton);
        emptyStrip->setVisible(!emptyStrip->isVisible());
    });
    buttons->addWidget(emptyButton);

    auto *filterButton = new CPushButton(QObject::tr("Filter"), page);
    auto *popup = new CTimeSliderFilterPopup(page);
    popup->AddRecordType(typeIcon(0), QObject::tr("Timed"), 0);
    popup->AddRecordType(typeIcon(1), QObject::tr("Motion"), 1);
    popup->AddRecordType(typeIcon(2), QObject::tr("Alarm"), 2);
    popup->AddRecordType(typeIcon(3), QObject::tr("Motion & Alarm"), 3);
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
        popup->adjustSize();
        placeBelow(popup, filterButton);
        popup->show();
    });
    buttons->addWidget(filterButton);
    buttons->addWidget(filtered);
    buttons->addStretch();
    layout->addLayout(buttons);
    layout->addStretch();

    Gallery::addPopup(page, QObject::tr("thumbnail strip"), Gallery::clickOpener(stripButton));
    Gallery::addPopup(page, QObject::tr("strip without thumbnails"), Gallery::clickOpener(emptyButton));
    Gallery::addPopup(page, QObject::tr("filter"), Gallery::clickOpener(filterButton));
    return page;
}

} // namespace

TOVALIN_GALLERY_PAGE(201, "Thumbnails", createThumbnailsPage);
