/*
 * Demonstrates single picture cells in different states and, below them, a paged list of 40
 * captures with a separate pager. The cells use pixmaps drawn in memory, while the list is given
 * paths of files created on first use. List and pager are wired both ways: the list reports its
 * page total and current page, and the pager asks the list to turn. These connections are made
 * before the pictures are added, so the first report already reaches the pager.
 */
#include "GalleryPage.h"

#include "navigation/PageInfo.h"
#include "pictures/EditablePicLabel.h"
#include "pictures/PicLabel.h"
#include "pictures/PicLabelList.h"

#include <QtCore/QDir>
#include <QtCore/QStandardPaths>

#include <QtCore/QTimer>
#include <QtGui/QLinearGradient>
#include <QtGui/QPainter>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

using namespace Tovalin;

namespace {

using Gallery::addText;

// A capture drawn in memory: sky, road and a parked car in the given colour.
QPixmap sampleCapture(const QColor &car, const QSize &size = QSize(160, 120))
{
    QPixmap pixmap(size);
    QPainter painter(&pixmap);
    QLinearGradient sky(0, 0, 0, size.height());
    sky.setColorAt(0, QColor(90, 130, 170));
    sky.setColorAt(1, QColor(40, 50, 60));
    // A new QPixmap has undefined content, so the sky covers the whole area first. The road and
    // then the car are painted over it, and that order decides what hides what.
    painter.fillRect(pixmap.rect(), sky);
    painter.fillRect(QRect(0, size.height() * 2 / 3, size.width(), size.height() / 3), QColor(60, 60, 55));
    // At the default 160 x 120 the road starts at y = 80, and the car is 53 x 30 at (53, 60). It
    // reaches down to 90 and so stands across the edge of the road.
    painter.fillRect(QRect(size.width() / 3, size.height() / 2, size.width() / 3, size.height() / 4), car);
    return pixmap;
}

// Captures for the grid, written once into the temporary folder.
QList<QString> sampleFiles(int count)
{
    QList<QString> paths;
    const QDir folder(QStandardPaths::writableLocation(QStandardPaths::TempLocation));
    for (int i = 0; i < count; ++i) {
        const QString path = folder.filePath(QStringLiteral("tovalin-gallery-picture-%1.png").arg(i));
        // Only absent files are drawn. The hue steps by 37 degrees and wraps at 360, so i = 10
        // gives 370 - 360 = 10.
        if (!QFile::exists(path))
            sampleCapture(QColor::fromHsv((i * 37) % 360, 160, 200)).save(path);
        paths << path;
    }
    return paths;
}

// Puts a picture in row 0 and its title in row 1 of the given column. The label is returned so
// that the caller can add a caption, a selection or an animation.
CPicLabel *addCell(QGridLayout *grid, int column, const QString &title, QWidget *page)
{
    auto *label = new CPicLabel(page);
    // Numbers the pictures from 1 and shifts the green part by 40 per column: column 3 gets number
    // 4 and green 180.
    label->PutPicture(unsigned(column + 1), sampleCapture(QColor(170, 60 + column * 40, 50)));
    label->setFixedSize(120, 110);
    grid->addWidget(label, 0, column);
    grid->addWidget(new QLabel(title, page), 1, column);
    return label;
}

QWidget *createPicturesPage(QWidget *parent)
{
    auto *page = new QWidget(parent);
    auto *layout = new QVBoxLayout(page);
    addText(QObject::tr("Pictures"), "GalleryTitle", page, layout);
    addText(QObject::tr("Picture cells: plain, with a caption, selected, loading with the turning badge, and "
                        "one to draw on in red. Below, the pager that pages picture groups ten numbers at a time."),
            "GalleryText", page, layout);

    auto *grid = new QGridLayout;
    addCell(grid, 0, QObject::tr("Plain"), page);
    addCell(grid, 1, QObject::tr("Caption"), page)->SetText(QObject::tr("North gate 09:00"));
    addCell(grid, 2, QObject::tr("Selected"), page)->SetSelected(true);
    CPicLabel *loading = addCell(grid, 3, QObject::tr("Loading"), page);
    // The timer belongs to the label it animates, so it cannot tick after the label is gone.
    auto *ticker = new QTimer(loading);
    int state = 1;
    // The lambda keeps its own copy of state, which mutable lets it change between ticks; the
    // outer variable stays at 1. The values run from 1 to 8 and start again, since 8 % 8 + 1 = 1.
    // At 120 ms a tick, one round takes just under a second.
    QObject::connect(ticker, &QTimer::timeout, loading, [loading, state]() mutable {
        loading->SetAnimationState(state);
        state = state % 8 + 1;
    });
    ticker->start(120);

    auto *editable = new CEditablePicLabel(page);
    editable->PutPicture(6, sampleCapture(QColor(50, 90, 170)));
    editable->setFixedSize(160, 120);
    grid->addWidget(editable, 0, 4);
    grid->addWidget(new QLabel(QObject::tr("Draw with the left button"), page), 1, 4);
    // Column 5 is empty and takes the spare width, which keeps the five cells together on the
    // left.
    grid->setColumnStretch(5, 1);
    layout->addLayout(grid);

    addText(QObject::tr("A paged grid of 40 captures: click, control-click or drag a box to select; the pager "
                        "below turns its pages."),
            "GalleryText", page, layout);
    auto *pictureGrid = new CPicLabelList(96, 72, page);
    // Two rows of captures a page, so that the 40 of them take pages for the
    // pager to turn; the pager sits right under the grid.
    pictureGrid->setFixedHeight(170);
    auto *pager = new CPageInfo(page);
    // The total is set before the current page, so the pager knows its range when it is told which
    // page to mark.
    QObject::connect(pictureGrid, &CPicLabelList::SignalSetPageInfo, pager, [pager](uint total, uint current) {
        pager->SetPageInfo(total);
        pager->ShowSelectedPage(current);
    });
    QObject::connect(pager, &CPageInfo::SignalShowPage, pictureGrid, &CPicLabelList::OnShowPage);
    pictureGrid->AddPics(sampleFiles(40));
    layout->addWidget(pictureGrid);
    layout->addWidget(pager);
    layout->addStretch(1);
    return page;
}

} // namespace

TOVALIN_GALLERY_PAGE(200, "Pictures", createPicturesPage);
