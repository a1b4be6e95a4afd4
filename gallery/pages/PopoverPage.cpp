#include "GalleryPage.h"
#include "PopupOpeners.h"

#include "dialogs/PartModalDialog.h"
#include "dialogs/PopoverDialog.h"
#include "foundation/StyleSheetManager.h"

#include "Button/PushButton.h"
#include "fields/BaseComboBox.h"
#include "widgets/LineEdit.h"

#include <QtCore/QEvent>
#include <QtCore/QMetaEnum>
#include <QtCore/QTimer>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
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

// Keeps a bubble tinted: the theme's own bubble colour is the page's white,
// and every polish (showing, a new brand) writes it again.
class BubbleTint : public QObject
{
public:
    explicit BubbleTint(CPopoverDialog *popover)
        : QObject(popover)
    {
        popover->installEventFilter(this);
        apply(popover);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Polish || event->type() == QEvent::StyleChange)
            apply(static_cast<CPopoverDialog *>(watched));
        return false;
    }

private:
    static void apply(CPopoverDialog *popover)
    {
        popover->setBackGroundColor(QColor(TransStyleSheetMark(QStringLiteral("neutral-f+brand5"), false)));
    }
};

// Every direction at once, inside the page, around one target.
QWidget *createDirections(QWidget *page)
{
    auto *area = new QWidget(page);
    area->setFixedSize(720, 310);
    const QRect target(140, 100, 420, 130);
    auto *marker = new QLabel(QObject::tr("target"), area);
    marker->setObjectName(QStringLiteral("GalleryPopoverTarget"));
    marker->setAlignment(Qt::AlignCenter);
    marker->setFrameShape(QFrame::Box);
    marker->setGeometry(target);
    for (int direction = 0; direction < 12; ++direction) {
        auto *popover = new CPopoverDialog(area, CPopoverDialog::PopoverDirection(direction));
        popover->removeShadow();
        popover->setWindowFlags(Qt::Widget);
        // Each bubble takes its label's size.
        popover->setContentMargin(4);
        // Tinted, so the bubbles show on the page without their shadows.
        new BubbleTint(popover);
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
    auto *directions = new CBaseComboBox(page);
    const QMetaEnum meta = QMetaEnum::fromType<CPopoverDialog::PopoverDirection>();
    for (int i = 0; i < meta.keyCount(); ++i)
        directions->addItem(QString::fromLatin1(meta.key(i)), meta.value(i));
    directions->setCurrentIndex(1);
    auto *open = new CPushButton(QObject::tr("Open a popover"), page);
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
    auto *name = new CLineEdit(region);
    name->setText(QObject::tr("Gate north"));
    regionLayout->addWidget(name, 0, 1);
    auto *inside = new CPushButton(QObject::tr("Block this region"), region);
    regionLayout->addWidget(inside, 1, 1);
    QObject::connect(inside, &QPushButton::clicked, inside, [inside]() {
        CPartModalDialog overlay(QStringLiteral("galleryCover"), inside);
        overlay.GetLabel()->setText(QObject::tr("Blocked: click here to go on"));
        QObject::connect(&overlay, &CPartModalDialog::SignalMousePressed, &overlay, &CPartModalDialog::Quit);
        overlay.Exec();
    });
    layout->addWidget(region);
    layout->addStretch();

    Gallery::addPopup(page, QObject::tr("directions list"), Gallery::arrowOpener(directions));
    Gallery::addPopup(page, QObject::tr("popover"), Gallery::clickOpener(open));
    // The overlay is no window but a cover over the region: the region is its
    // picture. Its button runs a local event loop, so the click comes from the
    // event loop after the region is handed back.
    Gallery::addPopup(
        page, QObject::tr("part-modal overlay"),
        [region, inside]() -> QWidget * {
            QTimer::singleShot(0, inside, [inside] { Gallery::clickAt(inside, inside->rect().center()); });
            return region;
        },
        [](QWidget *region) {
            // The overlay lies over the region as its sibling.
            if (auto *overlay = region->parentWidget()->findChild<CPartModalDialog *>())
                overlay->Quit();
        });
    return page;
}

} // namespace

TOVALIN_GALLERY_PAGE(81, "Popovers", createPopoverPage);
