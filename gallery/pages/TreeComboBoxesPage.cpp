/*
 * Builds a gallery page of combo boxes, most of them over a three-level tree, and below them a
 * tree with its own search field. A helper makes a new model for each widget that needs one and
 * gives it that widget as parent, so no two widgets share rows or check states. The page function
 * fills the widgets, places them in a form and then hands those with a drop-down list to the
 * gallery as named popups. The last line registers the function with the page's title.
 */
#include "GalleryPage.h"
#include "PopupOpeners.h"

#include "fields/CascComboBox.h"
#include "fields/FilterComboBox.h"
#include "fields/LocationComboBox.h"
#include "fields/LocationViewWidget.h"
#include "fields/MultilevelComboBox.h"
#include "itemviews/StandardItemModel.h"
#include "itemviews/TreeView.h"

#include <QtGui/QStandardItem>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QVBoxLayout>

using namespace Tovalin;

namespace {

const char *const kSites[] = {"North", "South", "East"};
const char *const kPlaces[] = {"Gate", "Car park", "Lobby"};

// Sites with a few places each, every place with two cameras.
CStandardItemModel *makeSiteModel(QObject *parent)
{
    // The parent owns the model and the model owns the items once they are appended, so nothing
    // here is freed by hand.
    auto *model = new CStandardItemModel(parent);
    for (const char *site : kSites) {
        auto *siteItem = new QStandardItem(QObject::tr(site));
        for (const char *place : kPlaces) {
            auto *placeItem = new QStandardItem(QObject::tr(place));
            // Three sites with three places of two cameras give 3 x 3 x 2 = 18 leaves. The camera
            // names repeat under each place, so the path and not the text tells two leaves apart.
            for (int camera = 1; camera <= 2; ++camera)
                placeItem->appendRow(new QStandardItem(QObject::tr("Camera %1").arg(camera)));
            siteItem->appendRow(placeItem);
        }
        model->appendRow(siteItem);
    }
    return model;
}

QWidget *createTreeComboBoxesPage(QWidget *parent)
{
    auto *page = new QWidget(parent);
    auto *layout = new QVBoxLayout(page);
    Gallery::addText(QObject::tr("Cascade, location and filter combo boxes"), "GalleryTitle", page, layout);

    auto *form = new QFormLayout;
    auto *cascade = new CCascComboBox(page);
    cascade->setModel(makeSiteModel(cascade));
    cascade->setPlaceholder(QObject::tr("Pick a camera"));
    cascade->setMinimumWidth(220);
    form->addRow(QObject::tr("Cascade combo box"), cascade);
    auto *searchCascade = new CCascComboBox(page);
    searchCascade->setSearchabel(true);
    searchCascade->setModel(makeSiteModel(searchCascade));
    searchCascade->setPlaceholder(QObject::tr("Type or pick a camera"));
    searchCascade->setMinimumWidth(220);
    form->addRow(QObject::tr("Searchable cascade"), searchCascade);

    auto *filter = new CFilterComboBox(page);
    // Two entries spell "camera" with a different first letter, so typing the word shows how the
    // box treats case.
    for (const char *name : {"Camera 1", "Door", "camera 2", "North gate", "South entrance"})
        filter->addItem(QObject::tr(name));
    filter->setMinimumWidth(220);
    form->addRow(QObject::tr("Filter combo box"), filter);

    auto *location = new CLocationComboBox(page, true);
    location->SetLocationModel(makeSiteModel(location));
    location->setMinimumWidth(220);
    form->addRow(QObject::tr("Location combo box"), location);

    auto *multilevel = new CMultilevelComboBox(page);
    multilevel->SetModel(makeSiteModel(multilevel));
    multilevel->setMinimumWidth(220);
    form->addRow(QObject::tr("Multi-level combo box"), multilevel);
    layout->addLayout(form);

    Gallery::addText(QObject::tr("Location search on a tree"), "GalleryText", page, layout);
    auto *search = new CLocationViewWidget(page);
    search->setPlaceholder(QObject::tr("Keywords"));
    search->setFixedWidth(320);
    layout->addWidget(search);
    auto *tree = new CTreeView(page);
    tree->header()->hide();
    // The model goes in before expandAll, because setting a model clears whatever the tree had
    // expanded.
    tree->setModel(makeSiteModel(tree));
    tree->expandAll();
    tree->setFixedSize(320, 240);
    search->SetView(tree);
    layout->addWidget(tree);
    layout->addStretch();

    Gallery::addPopup(page, QObject::tr("cascade"), Gallery::arrowOpener(cascade));
    Gallery::addPopup(page, QObject::tr("searchable cascade"), Gallery::arrowOpener(searchCascade));
    Gallery::addPopup(page, QObject::tr("filter list"), Gallery::arrowOpener(filter));
    Gallery::addPopup(page, QObject::tr("location tree"), Gallery::arrowOpener(location));
    Gallery::addPopup(page, QObject::tr("multi-level list"), Gallery::arrowOpener(multilevel));
    return page;
}

} // namespace

TOVALIN_GALLERY_PAGE(147, "Cascade and filter boxes", createTreeComboBoxesPage);
