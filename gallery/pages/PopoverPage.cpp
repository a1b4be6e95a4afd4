#include "GalleryPage.h"

#include "dialogs/PartModalDialog.h"
#include "dialogs/PopoverDialog.h"
#include "foundation/StyleSheetManager.h"

#include <QtCore/QMetaEnum>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

using namespace Tovalin;

namespace {

using Gallery::addText;

void fillPopover(CPopoverDialog *popover, const QString &text)
{
    auto *label = new QLabel(text);
    label->setWordWrap(true);
    label->setObjectName(QStringLiteral("GalleryText"));
    popover->SetContentWnd(label);
}

// Every direction at once, inside the page, around one target.
QWidget *createDirections(QWidget *page)
{
    auto *area = new QWidget(page);
    area->setFixedSize(760, 310);
    const QRect target(200, 100, 400, 130); // wide enough for three bubbles a side
    auto *marker = new QLabel(QObject::tr("target"), area);
    marker->setObjectName(QStringLiteral("GalleryPopoverTarget"));
    marker->setAlignment(Qt::AlignCenter);
    marker->setFrameShape(QFrame::Box);
    marker->setGeometry(target);
    for (int direction = 0; direction < 12; ++direction) {
        auto *popover = new CPopoverDialog(area, CPopoverDialog::PopoverDirection(direction));
        popover->removeShadow();
        popover->setWindowFlags(Qt::Widget);
        popover->setContentMargin(4);
        // Tinted, so the bubbles show on the page without their shadows;
        // after the theme's own colour has been applied.
        popover->ensurePolished();
        popover->setBackGroundColor(QColor(TransStyleSheetMark(QStringLiteral("neutral-f+brand5"), false)));
        fillPopover(popover, QString::fromLatin1(
                                 QMetaEnum::fromType<CPopoverDialog::PopoverDirection>().valueToKey(direction)));
        // Child coordinates stand in for global ones here.
        popover->setTargetRect(QRectF(target));
        popover->show();
    }
    return area;
}

QWidget *createPopoverPage(QWidget *parent)
{
    auto *page = new QWidget(parent);
    auto *layout = new QVBoxLayout(page);
    addText(QObject::tr("Popovers and part-modal overlays"), "GalleryTitle", page, layout);
    addText(QObject::tr("A popover points at its target from one of twelve places. An overlay blocks one region "
                        "of a window while the rest stays usable."),
            "GalleryText", page, layout);
    layout->addWidget(createDirections(page));

    auto *row = new QHBoxLayout;
    auto *directions = new QComboBox(page);
    const QMetaEnum meta = QMetaEnum::fromType<CPopoverDialog::PopoverDirection>();
    for (int i = 0; i < meta.keyCount(); ++i)
        directions->addItem(QString::fromLatin1(meta.key(i)), meta.value(i));
    directions->setCurrentIndex(1);
    auto *open = new QPushButton(QObject::tr("Open a popover"), page);
    QObject::connect(open, &QPushButton::clicked, page, [open, directions]() {
        auto *popover = new CPopoverDialog(open, CPopoverDialog::PopoverDirection(directions->currentData().toInt()));
        popover->setAttribute(Qt::WA_DeleteOnClose);
        popover->setShadowIsShow(1);
        fillPopover(popover, QObject::tr("Click outside the bubble to close it."));
        popover->show();
    });
    row->addWidget(directions);
    row->addWidget(open);
    row->addStretch();
    layout->addLayout(row);

    // A region to block, with controls inside and a button outside it.
    auto *region = new QWidget(page);
    region->setObjectName(QStringLiteral("GalleryRegion"));
    region->setProperty("galleryCover", true);
    region->setFixedSize(420, 120);
    auto *regionLayout = new QGridLayout(region);
    regionLayout->addWidget(new QLabel(QObject::tr("Channel name"), region), 0, 0);
    regionLayout->addWidget(new QLineEdit(QObject::tr("Gate north"), region), 0, 1);
    auto *inside = new QPushButton(QObject::tr("Block this region"), region);
    regionLayout->addWidget(inside, 1, 1);
    QObject::connect(inside, &QPushButton::clicked, inside, [inside]() {
        CPartModalDialog overlay(QStringLiteral("galleryCover"), inside);
        overlay.GetLabel()->setText(QObject::tr("Blocked: click here to go on"));
        QObject::connect(&overlay, &CPartModalDialog::SignalMousePressed, &overlay, &CPartModalDialog::Quit);
        overlay.Exec();
    });
    layout->addWidget(region);
    layout->addStretch();
    return page;
}

} // namespace

TOVALIN_GALLERY_PAGE(81, "Popovers", createPopoverPage);
