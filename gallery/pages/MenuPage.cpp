/*
 * Builds a page with a menu bar, a button that opens a menu, and still pictures of two menus.
 * fillMenu gives the File menu, the button's menu and the first picture the same entries, while
 * the second picture borrows its actions from the View menu. At the end the page registers an
 * opener for each real menu; those for the bar work by clicking on its titles.
 */
#include "GalleryPage.h"
#include "PopupOpeners.h"
#include "PicturePreview.h"

#include "Button/PushButton.h"
#include "widgets/CheckMenu.h"
#include "widgets/Menu.h"
#include "widgets/MenuBar.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

using namespace Tovalin;

namespace {

void fillMenu(QMenu *menu)
{
    menu->addAction(QObject::tr("Open live view"));
    menu->addAction(QObject::tr("Play back the recordings of the last twenty-four hours on every channel"));
    menu->addSeparator();
    QAction *disabled = menu->addAction(QObject::tr("Export"));
    disabled->setEnabled(false);
    menu->addAction(QObject::tr("Settings"));
}

// A menu that was never shown has not been sized to its items, so it takes its size hint first.
// grab() then renders it without putting it on the screen, and the pixmap outlives the menu.
QPixmap menuPicture(CMenu *menu)
{
    menu->resize(menu->sizeHint());
    return menu->grab();
}

QWidget *createMenuPage(QWidget *parent)
{
    auto *page = new QWidget(parent);
    auto *layout = new QVBoxLayout(page);
    auto *title = new QLabel(QObject::tr("Menus"), page);
    title->setObjectName(QStringLiteral("GalleryTitle"));
    layout->addWidget(title);

    auto *bar = new CMenuBar(page);
    // The bar is the parent of both menus, because addMenu() does not take ownership of a menu
    // passed to it.
    auto *fileMenu = new CMenu(QObject::tr("File"), bar);
    fillMenu(fileMenu);
    bar->addMenu(fileMenu);
    auto *viewMenu = new CCheckMenu(QObject::tr("View"), bar);
    for (const QString &name : {QObject::tr("Toolbar"), QObject::tr("Status bar"),
                                QObject::tr("Channel list with thumbnails and their recording states")}) {
        QAction *action = viewMenu->addAction(name);
        action->setCheckable(true);
        action->setChecked(true);
    }
    bar->addMenu(viewMenu);
    layout->addWidget(bar);

    auto *button = new CPushButton(QObject::tr("Open a menu"), page);
    button->setObjectName(QStringLiteral("GalleryButton"));
    auto *popup = new CMenu(button);
    fillMenu(popup);
    // popup() returns at once, unlike exec(). The point (0, height) is the button's lower left
    // corner, turned into screen coordinates, so the menu opens right below the button.
    QObject::connect(button, &QPushButton::clicked, popup,
                     [button, popup] { popup->popup(button->mapToGlobal(QPoint(0, button->height()))); });
    layout->addWidget(button, 0, Qt::AlignLeft);

    auto *hint = new QLabel(QObject::tr("Items wider than the menu are cut with an ellipsis; "
                                        "their tooltip shows the whole text."), page);
    hint->setObjectName(QStringLiteral("GalleryText"));
    layout->addWidget(hint);

    auto *pictures = new QHBoxLayout;
    // The menu lives on the stack for one call only, so each picture starts from a freshly built
    // menu.
    auto *menuPreview = new Gallery::PicturePreview([] {
        CMenu menu;
        fillMenu(&menu);
        return menuPicture(&menu);
    }, page);
    // The actions are shared with viewMenu and not copied: adding an existing action does not
    // transfer ownership, so they survive the end of the local menu. The picture therefore shows
    // the check marks as they are at the time of the call, and viewMenu must still exist then.
    auto *checkPreview = new Gallery::PicturePreview([viewMenu] {
        CCheckMenu menu;
        for (QAction *action : viewMenu->actions())
            menu.addAction(action);
        return menuPicture(&menu);
    }, page);
    pictures->addWidget(menuPreview, 0, Qt::AlignTop);
    pictures->addWidget(checkPreview, 0, Qt::AlignTop);
    pictures->addStretch();
    layout->addLayout(pictures);
    layout->addStretch();

    Gallery::addPopup(page, QObject::tr("menu"), Gallery::clickOpener(button));
    // The position is worked out inside the lambda, when the opener runs. Asked for here,
    // actionGeometry() would answer before the bar has been laid out on the page.
    Gallery::addPopup(page, QObject::tr("menu bar menu"), Gallery::actionOpener([bar, fileMenu] {
        Gallery::clickAt(bar, bar->actionGeometry(fileMenu->menuAction()).center());
    }));
    Gallery::addPopup(page, QObject::tr("check menu"), Gallery::actionOpener([bar, viewMenu] {
        Gallery::clickAt(bar, bar->actionGeometry(viewMenu->menuAction()).center());
    }));
    return page;
}

} // namespace

TOVALIN_GALLERY_PAGE(43, "Menus", createMenuPage);
