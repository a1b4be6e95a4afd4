/*
 * Builds a page with two tab bars drawn by graphics scenes, a row of ten tabs and a column of
 * four. Each CTabScene holds its tabs and a CTabView made by createBar() displays it. Tabs are
 * closed through a signal that createBar() answers, while a caption follows the current tab of the
 * row.
 */
#include "GalleryPage.h"

#include "navigation/TabScene.h"
#include "navigation/TabView.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

using namespace Tovalin;

namespace {

const char *const kCameras[] = {"Main gate", "Lobby", "Parking level 1", "Parking level 2", "Loading bay",
                                "Server room", "North fence", "South fence", "Canteen", "Roof"};

// Both bars must be made here, since this is where a close request is turned into RemoveTab() on
// the scene that sent it.
CTabView *createBar(CTabScene *scene, QWidget *page)
{
    auto *view = new CTabView(scene, page);
    // A click on a close box closes that tab.
    QObject::connect(scene, &CTabScene::SignalTabAboutToClose, scene, [scene](int index) { scene->RemoveTab(index); });
    return view;
}

QWidget *createTabScenePage(QWidget *parent)
{
    auto *page = new QWidget(parent);
    auto *layout = new QVBoxLayout(page);
    Gallery::addText(QObject::tr("Scene tab bars"), "GalleryTitle", page, layout);
    Gallery::addText(QObject::tr("Tabs drawn on a graphics scene. Click to select, drag along the bar to reorder, "
                                 "drag a tab from one bar onto the other to move it; the first tab of the row is "
                                 "fixed. The arrow lists every tab when they do not all fit."),
                     "GalleryText", page, layout);

    auto *row = new CTabScene(page);
    int index = 0;
    for (const char *name : kCameras) {
        row->AddTab(QString::fromUtf8(name));
        // The index is counted by hand alongside AddTab(), so "Main gate" gets "row-0" and "Roof"
        // gets "row-9".
        row->SetTabData(index, QStringLiteral("row-%1").arg(index));
        ++index;
    }
    // Tab 0 is both fixed and stripped of its close box, so the user cannot close it that way.
    row->SetTabFixed(0, true);
    row->SetCloseBtnVisiable(0, false);
    row->SetCurrentIndex(1);
    auto *rowView = createBar(row, page);
    rowView->setFixedHeight(41);
    layout->addWidget(new QLabel(QObject::tr("Row, one fixed tab"), page));
    layout->addWidget(rowView);

    auto *column = new CTabScene(page);
    column->SetLayoutDirect(CTabScene::LayoutVertical);
    const char *const views[] = {"Live view", "Playback", "Events", "Maps"};
    // The counter is shared with the row and stands at 10 here; without the reset the column's
    // data would begin at "column-10".
    index = 0;
    for (const char *name : views) {
        column->AddTab(QString::fromUtf8(name));
        column->SetTabData(index, QStringLiteral("column-%1").arg(index));
        ++index;
    }
    column->SetCurrentIndex(0);
    auto *columnView = createBar(column, page);
    columnView->setFixedSize(180, 240);
    auto *columnRow = new QHBoxLayout;
    columnRow->addWidget(columnView);
    columnRow->addStretch();
    layout->addWidget(new QLabel(QObject::tr("Column"), page));
    layout->addLayout(columnRow);

    auto *caption = new QLabel(page);
    auto show = [caption, row](int current) {
        // The tab text goes in last. Chained arg() calls replace the lowest marker left, so a "%1"
        // within a name inserted earlier would be taken for a marker.
        caption->setText(QObject::tr("Row: %1 tabs, %2 shown, current \"%3\"")
                             .arg(row->Count())
                             .arg(row->CurrentShowTabNum())
                             .arg(row->TabText(current)));
    };
    QObject::connect(row, &CTabScene::SignalCurrentChanged, caption, show);
    // Called once by hand, because SetCurrentIndex(1) ran before the connection and the caption
    // would otherwise start blank.
    show(row->CurrentIndex());
    layout->addWidget(caption);
    layout->addStretch();
    return page;
}

} // namespace

TOVALIN_GALLERY_PAGE(190, "Scene tab bars", createTabScenePage);
