#include "GalleryPage.h"
#include "PopupOpeners.h"
#include "PicturePreview.h"

#include "Button/PushButton.h"
#include "widgets/ToolLabel.h"
#include "widgets/ToolTip.h"

#include <QtGui/QPainter>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

using namespace Tovalin;

namespace {

// A still picture of a bubble at one direction, for the overview grid.
QPixmap bubblePicture(const QString &text, int direction)
{
    CToolLabel tip(text, nullptr);
    tip.placeAtPoint(QPoint(1, 1)); // an anchor point gives the bubble its arrow
    tip.setDirection(direction);
    tip.applyDirectionMargins(direction);
    tip.adjustSize();
    // On a grey backdrop, so a light bubble stands out from the page.
    const int margin = 8;
    QPixmap picture(tip.size() + QSize(2 * margin, 2 * margin));
    picture.fill(QColor(0xee, 0xee, 0xee));
    QPainter painter(&picture);
    painter.drawPixmap(margin, margin, tip.grab());
    return picture;
}

QWidget *createToolTipPage(QWidget *parent)
{
    auto *page = new QWidget(parent);
    auto *layout = new QVBoxLayout(page);
    auto *title = new QLabel(QObject::tr("Tooltips"), page);
    title->setObjectName(QStringLiteral("GalleryTitle"));
    layout->addWidget(title);

    auto *hint = new QLabel(QObject::tr("Hover or click the buttons: a classic tip, a bubble that finds "
                                        "its own side, and a timed bubble on the right."), page);
    hint->setWordWrap(true);
    hint->setObjectName(QStringLiteral("GalleryText"));
    layout->addWidget(hint);

    auto *buttons = new QHBoxLayout;
    auto *classic = new CPushButton(QObject::tr("Classic tip"), page);
    classic->setObjectName(QStringLiteral("GalleryButton"));
    classic->setToolTip(QObject::tr("Shown next to the pointer, as a bubble around the button"));
    QObject::connect(classic, &QPushButton::clicked, classic, [classic] {
        CToolTip::showText(classic->mapToGlobal(classic->rect().center()), classic->toolTip(), classic);
    });
    auto *timed = new CPushButton(QObject::tr("Timed bubble"), page);
    timed->setObjectName(QStringLiteral("GalleryButton"));
    QObject::connect(timed, &QPushButton::clicked, timed, [timed] {
        CToolTip::showText(QObject::tr("Stays for three seconds, whatever you click"), timed,
                           CToolTip::RightCenter, 3000);
    });
    buttons->addWidget(classic);
    buttons->addWidget(timed);
    buttons->addStretch();
    layout->addLayout(buttons);

    auto *grid = new QGridLayout;
    for (int d = 0; d < 12; ++d) {
        const QString text = QObject::tr("Direction %1").arg(d);
        auto *picture = new Gallery::PicturePreview([text, d] { return bubblePicture(text, d); }, page);
        picture->setAlignment(Qt::AlignCenter);
        grid->addWidget(picture, d / 4, d % 4);
    }
    layout->addLayout(grid);

    const QString longText = QObject::tr("Long texts wrap at the theme's maximum width, and the "
                                         "bubble grows with the wrapped text plus its margins.");
    auto *wrapped = new Gallery::PicturePreview(
        [longText] { return bubblePicture(longText, CToolTip::AboveCenter); }, page);
    layout->addWidget(wrapped);
    layout->addStretch();

    Gallery::addPopup(page, QObject::tr("classic tip"), Gallery::hoverOpener(classic));
    Gallery::addPopup(page, QObject::tr("clicked tip"), Gallery::clickOpener(classic));
    Gallery::addPopup(page, QObject::tr("timed bubble"), Gallery::clickOpener(timed));
    return page;
}

} // namespace

TOVALIN_GALLERY_PAGE(40, "Tooltips", createToolTipPage);
