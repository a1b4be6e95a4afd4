/*
 * Draws six small captures into the temporary folder and shows them in a list of titled frames
 * under a group title bar. The list hands back an identifier for each added picture, and titles
 * and rows are then attached through those identifiers. With no pager on the page, the list's own
 * page announcements are fed back into it. Ticking a frame updates the status line.
 */
#include "GalleryPage.h"

#include "pictures/PicFrameList.h"
#include "pictures/TitleBar.h"

#include <QtCore/QDir>
#include <QtCore/QStandardPaths>
#include <QtGui/QPainter>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

using namespace Tovalin;

namespace {

using Gallery::addText;

QString frameCapture(int i)
{
    const QString path = QDir(QStandardPaths::writableLocation(QStandardPaths::TempLocation))
                             .filePath(QStringLiteral("tovalin-gallery-frame-%1.png").arg(i));
    // The index is part of the file name, so each capture is drawn once and then reused by later
    // runs.
    if (!QFile::exists(path)) {
        QImage image(110, 95, QImage::Format_RGB32);
        // The red part grows with the index, from 60 to 185 for i = 5. It stays within 255 up to i
        // = 7; i = 8 would give 260, which is no valid colour.
        image.fill(QColor(60 + 25 * i, 90, 120));
        QPainter painter(&image);
        painter.fillRect(QRect(30, 50, 50, 25), QColor(200, 200, 190));
        painter.end();
        image.save(path);
    }
    return path;
}

QWidget *createPictureFramesPage(QWidget *parent)
{
    auto *page = new QWidget(parent);
    auto *layout = new QVBoxLayout(page);
    addText(QObject::tr("Picture frames"), "GalleryTitle", page, layout);
    addText(QObject::tr("A group title bar with two host buttons and the fold button, over frames that carry a "
                        "check box, a title and key/value rows. Tick a box to select a frame."),
            "GalleryText", page, layout);

    auto *bar = new CTitleBar(QObject::tr("North gate, today"), 1, page);
    bar->AddButton(1, QObject::tr("All"), QObject::tr("Select all"), QIcon());
    bar->AddButton(2, QObject::tr("Del"), QObject::tr("Remove the group"), QIcon());
    layout->addWidget(bar);

    auto *frames = new CPicFrameList(242, 104, page);
    frames->setMinimumHeight(230);
    auto *status = new QLabel(page);
    QList<QString> paths;
    for (int i = 0; i < 6; ++i)
        paths << frameCapture(i);
    // The frames are addressed by these returned identifiers, not by their position. The loop runs
    // over this list instead of the paths, so it touches only frames that were really reported.
    const QList<unsigned int> lshs = frames->AddPics(paths);
    for (int i = 0; i < lshs.size(); ++i) {
        frames->SetPicTitle(lshs.at(i), QObject::tr("Capture %1").arg(i + 1));
        // Keys and values are paired by position, so both lists need the same length. The minutes
        // are padded to two digits: i = 1 gives "09:07" and i = 5 gives "09:35".
        frames->AddRowTexts(lshs.at(i), {QObject::tr("Time"), QObject::tr("Place")},
                            {QStringLiteral("09:%1").arg(i * 7, 2, 10, QLatin1Char('0')), QObject::tr("Gate")});
    }
    // The list acts as its own pager, turning to the page it has just announced. A total of 0 is
    // skipped, as there is then no page to show.
    QObject::connect(frames, &CPicLabelList::SignalSetPageInfo, frames, [frames](uint total, uint current) {
        if (total > 0)
            frames->ShowPage(current);
    });
    // The number shown is the list's identifier, which need not equal the number in the frame's
    // title.
    QObject::connect(frames, &CPicFrameList::SignalPicFrameSelected, status, [status](uint uLsh, bool selected) {
        status->setText(selected ? QObject::tr("Picture %1 ticked").arg(uLsh)
                                 : QObject::tr("Picture %1 unticked").arg(uLsh));
    });
    layout->addWidget(frames, 1);
    layout->addWidget(status);
    return page;
}

} // namespace

TOVALIN_GALLERY_PAGE(202, "Picture frames", createPictureFramesPage);
