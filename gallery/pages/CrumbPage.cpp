/*
 * Shows a breadcrumb that can be pressed to go back and a second one with presses turned off. Both
 * are filled from one fixed path, whose positions double as the node numbers of the crumb. A press
 * reports such a number, and the handler rebuilds the crumb and its caption from the path up to
 * there.
 */
#include "GalleryPage.h"
#include "PopupOpeners.h"

#include "navigation/Crumb.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

using namespace Tovalin;

namespace {

using Gallery::addText;

// Ordered from the outermost place to the innermost. The third title is long, so that the path has
// something to fold when space is short.
const char *const kPath[] = {"All sites", "North campus", "Building A with the long name of the main entrance hall",
                             "Floor 2", "Corridor west", "Camera 12"};

// The last index is included: pathUpTo(2) gives three titles, and a negative value gives an empty
// list. It must stay below the number of entries in kPath, as the loop does not check it.
QStringList pathUpTo(int last)
{
    QStringList texts;
    for (int i = 0; i <= last; ++i)
        texts << QObject::tr(kPath[i]);
    return texts;
}

QWidget *createCrumbPage(QWidget *parent)
{
    auto *page = new QWidget(parent);
    auto *layout = new QVBoxLayout(page);
    addText(QObject::tr("Breadcrumb"), "GalleryTitle", page, layout);
    addText(QObject::tr("Press an earlier title to go back to it; titles that do not fit fold into \"...\"."),
            "GalleryText", page, layout);

    // Six entries give 5; the value follows when titles are added or removed.
    const int last = int(sizeof(kPath) / sizeof(kPath[0])) - 1;
    auto *crumb = new CCrumb(page);
    crumb->creatCrumb(pathUpTo(last));
    auto *caption = new QLabel(QObject::tr("At \"%1\"").arg(QObject::tr(kPath[last])), page);
    // Going back rebuilds the path from the pressed title.
    QObject::connect(crumb, &CCrumb::sig_nodeSelected, crumb, [crumb, caption](int index) {
        // The old titles are cleared before the shorter path is built. Pressing index 1 leaves
        // "All sites" and "North campus", and the caption names the latter.
        crumb->clearCrumb();
        crumb->creatCrumb(pathUpTo(index));
        caption->setText(QObject::tr("At \"%1\"").arg(QObject::tr(kPath[index])));
    });
    layout->addWidget(crumb);
    layout->addWidget(caption);

    addText(QObject::tr("Without presses: the folded titles show as the tooltip of \"...\"."), "GalleryText", page,
            layout);
    auto *still = new CCrumb(page);
    still->setCrumbPressEnable(false);
    still->creatCrumb(pathUpTo(last));
    layout->addWidget(still);
    layout->addStretch();

    // The child is named by its class as a string, namespace included, so the compiler will not
    // notice if that class is renamed.
    Gallery::addPopup(page, QObject::tr("folded titles"), Gallery::childOpener(crumb, "Tovalin::CCrumbEllipse"));
    Gallery::addPopup(page, QObject::tr("folded titles tip"),
                      Gallery::childOpener(still, "Tovalin::CCrumbEllipse", true));
    return page;
}

} // namespace

TOVALIN_GALLERY_PAGE(176, "Breadcrumb", createCrumbPage);
