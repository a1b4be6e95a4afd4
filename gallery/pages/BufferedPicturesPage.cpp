/*
 * Fills a scrolled picture list with 500 small image files to show how it loads them in portions.
 * createBufferedPicturesPage() joins the list to its scroll area and leaves the filling to a
 * timer, which calls bufferedSampleFiles() for the paths.
 */
#include "GalleryPage.h"

#include "pictures/PicLabelBufferArea.h"
#include "pictures/PicLabelBufferList.h"

#include <QtCore/QDir>
#include <QtCore/QStandardPaths>
#include <QtCore/QTimer>
#include <QtGui/QImage>
#include <QtWidgets/QVBoxLayout>

using namespace Tovalin;

namespace {

using Gallery::addText;

// Small numbered captures, written once into the temporary folder.
QList<QString> bufferedSampleFiles(int count)
{
    QList<QString> paths;
    const QDir folder(QStandardPaths::writableLocation(QStandardPaths::TempLocation));
    for (int i = 0; i < count; ++i) {
        const QString path = folder.filePath(QStringLiteral("tovalin-gallery-buffered-%1.png").arg(i));
        // A file from an earlier run is reused as it stands, so a changed size or colour shows
        // only after the old files are deleted.
        if (!QFile::exists(path)) {
            QImage image(96, 72, QImage::Format_RGB32);
            // Steps of 23 set neighbours apart and the remainder keeps the hue below 360: picture
            // 16 gets 368 % 360 = 8.
            image.fill(QColor::fromHsv((i * 23) % 360, 120, 190));
            image.save(path);
        }
        paths << path;
    }
    return paths;
}

QWidget *createBufferedPicturesPage(QWidget *parent)
{
    auto *page = new QWidget(parent);
    auto *layout = new QVBoxLayout(page);
    addText(QObject::tr("Buffered pictures"), "GalleryTitle", page, layout);
    addText(QObject::tr("A scrolled list of 500 captures: cells are made a hundred at a time as the view nears "
                        "the end, and only the rows near the view hold their pictures."),
            "GalleryText", page, layout);
    const unsigned int viewW = 540;
    const unsigned int viewH = 320;
    auto *area = new CPicLabelBufferArea(viewW, viewH, 96, 72, page);
    auto *list = new CPicLabelBufferList(viewW, viewH, 96, 72);
    area->SetPicLabelList(list);
    layout->addWidget(area);
    layout->addStretch(1);
    // Filled from the event loop: the loading pass processes events.
    QTimer::singleShot(0, list, [list] { list->AddAndShowPics(bufferedSampleFiles(500)); });
    // The timer is bound to the list, so it does not fire if the page is destroyed first.
    return page;
}

} // namespace

TOVALIN_GALLERY_PAGE(204, "Buffered pictures", createBufferedPicturesPage);
