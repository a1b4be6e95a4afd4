/*
 * Shows one table of contents twice: as a bar fixed in the page and, on request, as a floating
 * one. Both come from createContents(), so they hold the same entries. The fixed bar reports
 * selections to a caption label, while the "Float" button builds the second bar when it is clicked
 * and then disables itself.
 */
#include "GalleryPage.h"
#include "PopupOpeners.h"

#include "Button/PushButton.h"
#include "navigation/AnchorBar.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

using namespace Tovalin;

namespace {

using Gallery::addText;

CAnchorBar *createContents(QWidget *parent)
{
    auto *bar = new CAnchorBar(parent);
    bar->addFirstAnchor(QObject::tr("General"));
    bar->addFirstAnchor(QObject::tr("Recording"));
    bar->addFirstAnchor(QObject::tr("Network"));
    bar->addFirstAnchor(QObject::tr("Maintenance"));
    // The number is the index of the section the entry goes under, counted from 0, so 1 is
    // "Recording" and 2 is "Network". The sections therefore have to be added first and keep their
    // order.
    bar->addSecondAnchor(1, QObject::tr("Schedule"));
    bar->addSecondAnchor(1, QObject::tr("Storage and overwrite of old recordings"));
    bar->addSecondAnchor(2, QObject::tr("Ports"));
    bar->addSecondAnchor(2, QObject::tr("Addresses"));
    return bar;
}

QWidget *createAnchorBarPage(QWidget *parent)
{
    auto *page = new QWidget(parent);
    auto *layout = new QVBoxLayout(page);
    addText(QObject::tr("Anchor bar"), "GalleryTitle", page, layout);
    addText(QObject::tr("A two-level table of contents: selecting a section opens its entries. "
                        "\"Float\" shows the same contents as a tool window with a shadow."),
            "GalleryText", page, layout);

    auto *row = new QHBoxLayout;
    CAnchorBar *bar = createContents(page);
    bar->setDisable(3, true);
    // The selection is made before the signal is connected, so the caption has to start with the
    // matching text, "Recording".
    bar->selectAnchor(AnchorFirstLevel, 1, -1);
    auto *caption = new QLabel(QObject::tr("Recording"), page);
    QObject::connect(bar, &CAnchorBar::anchorSelected, caption, [caption](AnchorLevel level, int first, int second) {
        // Indexes count from 0 and the caption from 1: the entry "Storage" arrives as first 1,
        // second 1 and reads "Section 2, entry 2".
        caption->setText(level == AnchorFirstLevel ? QObject::tr("Section %1").arg(first + 1)
                                                   : QObject::tr("Section %1, entry %2").arg(first + 1).arg(second + 1));
    });
    row->addWidget(bar, 0, Qt::AlignTop);
    auto *side = new QVBoxLayout;
    side->addWidget(caption);
    auto *floatButton = new CPushButton(QObject::tr("Float"), page);
    QObject::connect(floatButton, &QPushButton::clicked, page, [page, floatButton] {
        CAnchorBar *floating = createContents(page);
        floating->setPackUpEnable(true);
        // mapToGlobal() turns the button's lower left corner into a screen position, with a gap of
        // 8 pixels.
        floating->move(floatButton->mapToGlobal(QPoint(0, floatButton->height() + 8)));
        floating->show();
        // Further clicks do nothing after this, so the page makes one floating bar at most.
        floatButton->setEnabled(false);
    });
    side->addWidget(floatButton);
    side->addStretch();
    row->addLayout(side);
    row->addStretch();
    layout->addLayout(row);
    layout->addStretch();

    // The floating bar stays for good once opened, as it does for a user.
    Gallery::addPopup(page, QObject::tr("floating bar"), Gallery::clickOpener(floatButton));
    return page;
}

} // namespace

TOVALIN_GALLERY_PAGE(177, "Anchor bar", createAnchorBarPage);
