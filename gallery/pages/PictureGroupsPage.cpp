/*
 * Fills a paged picture view with three titled groups whose captures are drawn into the temporary
 * folder on first use. The title button is defined before the groups are added, and its click
 * removes the group whose identifier the signal carries. The view's fixed height is kept low on
 * purpose, so that the groups spill over onto a second page.
 */
#include "GalleryPage.h"

#include "pictures/PictureGroup.h"

#include <QtCore/QDir>
#include <QtCore/QStandardPaths>
#include <QtGui/QPainter>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

using namespace Tovalin;

namespace {

using Gallery::addText;

// Covers the indexes from first up to but not including first + count. The three calls take 0 to
// 8, 9 to 32 and 33 to 38, so no two groups share a file. A count of 0 gives an empty list.
QList<QString> groupCaptures(int first, int count)
{
    QList<QString> paths;
    const QDir folder(QStandardPaths::writableLocation(QStandardPaths::TempLocation));
    for (int i = first; i < first + count; ++i) {
        const QString path = folder.filePath(QStringLiteral("tovalin-gallery-group-%1.png").arg(i));
        // A capture already on disk is not redrawn, so changes to the drawing show only once the
        // old files are gone.
        if (!QFile::exists(path)) {
            QImage image(80, 60, QImage::Format_RGB32);
            // Steps the hue by 23 degrees and wraps at 360, so neighbours differ clearly: i = 15
            // gives 345 and i = 16 gives 368 - 360 = 8.
            image.fill(QColor::fromHsv((i * 23) % 360, 120, 190));
            QPainter painter(&image);
            painter.fillRect(QRect(25, 30, 30, 15), QColor(40, 40, 40));
            painter.end();
            image.save(path);
        }
        paths << path;
    }
    return paths;
}

QWidget *createPictureGroupsPage(QWidget *parent)
{
    auto *page = new QWidget(parent);
    auto *layout = new QVBoxLayout(page);
    addText(QObject::tr("Picture groups"), "GalleryTitle", page, layout);
    addText(QObject::tr("Titled groups cut into pages; a group that does not fit goes on on the next page "
                        "without its title. Fold a group with its button; Del removes it."),
            "GalleryText", page, layout);
    auto *groups = new CPictureGroup(page);
    // The 80 and 60 are also the pixel size of the captures drawn above.
    groups->Init(30, 80, 60, 8);
    QList<tagTitleBtnInfo> buttons;
    tagTitleBtnInfo remove;
    remove.iRole = 1;
    remove.strText = QObject::tr("Del");
    remove.strTips = QObject::tr("Remove the group");
    buttons << remove;
    groups->AddButtoninTitle(&buttons);
    groups->AddPicGroup(QObject::tr("North gate"), groupCaptures(0, 9));
    groups->AddPicGroup(QObject::tr("Car park"), groupCaptures(9, 24));
    groups->AddPicGroup(QObject::tr("Lobby"), groupCaptures(33, 6));
    // The first argument is ignored because there is only one title button. A second button would
    // need this handler to tell them apart before deleting anything.
    QObject::connect(groups, &CPictureGroup::SignalTitleBtnClicked, groups,
                     [groups](int, uint groupLsh) { groups->DelPicGroup(groupLsh); });
    // Too low for the three groups: the last goes on on a second page, and
    // the pager under the groups turns to it.
    groups->setFixedHeight(360);
    layout->addWidget(groups);
    layout->addStretch(1);
    return page;
}

} // namespace

TOVALIN_GALLERY_PAGE(203, "Picture groups", createPictureGroupsPage);
