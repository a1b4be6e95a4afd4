/*
 * Builds a page showing a CScrollArea around a grid of 336 labels, with a caption below that
 * reports glides. The builder creates the widgets once and returns the page; after that only the
 * SignalDistance connection changes anything, by rewriting the caption.
 */
#include "GalleryPage.h"

#include "widgets/ScrollArea.h"

#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

using namespace Tovalin;

namespace {

QWidget *createScrollAreaPage(QWidget *parent)
{
    auto *page = new QWidget(parent);
    auto *layout = new QVBoxLayout(page);
    auto *title = new QLabel(QObject::tr("Scroll area"), page);
    title->setObjectName(QStringLiteral("GalleryTitle"));
    layout->addWidget(title);
    auto *text = new QLabel(QObject::tr("Overlay scroll bars show while the pointer is over the area; on a touch "
                                        "screen one finger drags the content and a flick glides on."),
                            page);
    text->setObjectName(QStringLiteral("GalleryText"));
    text->setWordWrap(true);
    layout->addWidget(text);

    auto *area = new CScrollArea(page);
    area->setScrollBarAlwaysShow(true);
    // Created without a parent because setWidget() below hands it to the area.
    auto *content = new QWidget;
    auto *grid = new QGridLayout(content);
    for (int row = 0; row < 24; ++row) {
        for (int column = 0; column < 14; ++column) {
            // Numbers run on from row to row: row 1, column 0 gives 1 * 14 + 0 + 1 = 15, and the
            // last cell gives 336. The factor 14 must equal the column count, or numbers repeat or
            // skip.
            auto *cell = new QLabel(QObject::tr("Channel %1").arg(row * 14 + column + 1), content);
            cell->setObjectName(QStringLiteral("GalleryCaption"));
            cell->setMinimumWidth(110);
            grid->addWidget(cell, row, column);
        }
    }
    area->setWidgetResizable(true);
    area->setWidget(content);
    area->setMinimumHeight(260);
    layout->addWidget(area, 1);

    auto *glide = new QLabel(QObject::tr("No glide yet"), page);
    glide->setObjectName(QStringLiteral("GalleryCaption"));
    // The speed is divided by 10.0, so 25 reads as 2.5 px/ms. With glide as the context object,
    // the connection ends when the label is destroyed.
    QObject::connect(area, &CScrollArea::SignalDistance, glide, [glide](int distance, int speed, int time) {
        glide->setText(QObject::tr("Glide: %1 px at %2 px/ms over %3 ms").arg(distance).arg(speed / 10.0).arg(time));
    });
    layout->addWidget(glide);
    return page;
}

} // namespace

TOVALIN_GALLERY_PAGE(62, "Scroll area", createScrollAreaPage);
