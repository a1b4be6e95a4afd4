/*
 * Shows one device model in three tree views that differ in their delegate. Because the model is
 * shared, a check, a moved row or a loaded channel appears in all of them, while each view keeps
 * its own expanded rows. The first tree also plays out a delayed load: its request signal starts a
 * timer, the timer appends the channels to the model, and a signal back to the tree ends the wait.
 */
#include "GalleryPage.h"

#include "itemviews/ColorLineTreeDelegate.h"
#include "itemviews/ItemDataRole.h"
#include "itemviews/TreeView.h"
#include "itemviews/TreeViewWithRightPixmapDelegate.h"

#include <QtCore/QPersistentModelIndex>
#include <QtCore/QTimer>
#include <QtGui/QStandardItemModel>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

using namespace Tovalin;

namespace {

// The flags are stored as given under TreeCheckFlagsRole. The archive row is the one that passes a
// value other than the default; its child takes the default again.
QStandardItem *deviceItem(const QString &text, int flags = 0x09)
{
    auto *item = new QStandardItem(text);
    item->setCheckable(true);
    item->setCheckState(Qt::Unchecked);
    item->setData(flags, TreeCheckFlagsRole);
    return item;
}

QWidget *createTreeViewPage(QWidget *parent)
{
    auto *page = new QWidget(parent);
    auto *layout = new QVBoxLayout(page);
    Gallery::addText(QObject::tr("Device tree"), "GalleryTitle", page, layout);
    Gallery::addText(QObject::tr("Devices: check a site to check its cameras; "
                                 "open a recorder to load its channels; drag rows to move them."),
                     "GalleryText", page, layout);

    auto *model = new QStandardItemModel(page);
    model->setHorizontalHeaderLabels({QObject::tr("Device")});
    const QStringList sites{QObject::tr("Head office"), QObject::tr("Warehouse"), QObject::tr("Car park")};
    for (const QString &site : sites) {
        auto *siteItem = deviceItem(site);
        for (int camera = 1; camera <= 3; ++camera)
            siteItem->appendRow(deviceItem(QObject::tr("%1 camera %2").arg(site).arg(camera)));
        auto *recorder = deviceItem(QObject::tr("%1 recorder").arg(site));
        // The recorder has no children yet, so this mark is what tells a view that the row can be
        // opened.
        recorder->setData(true, LazyChildrenRole);
        siteItem->appendRow(recorder);
        model->appendRow(siteItem);
    }
    auto *archive = deviceItem(QObject::tr("Archive (stays closed)"), 0x08);
    archive->setData(true, KeepCollapsedRole);
    archive->appendRow(deviceItem(QObject::tr("Old camera")));
    model->appendRow(archive);

    auto *tree = new CTreeView(page);
    tree->setModel(model);
    tree->setDragDropMode(QAbstractItemView::InternalMove);
    tree->setSelectionMode(QAbstractItemView::ExtendedSelection);
    tree->setMinimumHeight(300);
    // Expansion belongs to the view and is cleared by setModel, so the row is expanded after the
    // model is set.
    tree->expand(model->index(0, 0));
    layout->addWidget(tree, 1);

    Gallery::addText(QObject::tr("The same devices with the coloured-line delegate, and with pixmaps at the row's "
                                 "right end while the pointer is over it."),
                     "GalleryText", page, layout);
    auto *delegates = new QHBoxLayout;
    auto *coloured = new CTreeView(page);
    coloured->setItemDelegate(new CColorLineTreeDelegate(coloured));
    auto *pixmaps = new CTreeView(page);
    pixmaps->setItemDelegate(new CTreeViewWithRightPixmapDelegate(pixmaps));
    for (CTreeView *view : {coloured, pixmaps}) {
        view->setModel(model);
        view->header()->hide();
        view->expand(model->index(0, 0));
        view->setFixedHeight(160);
        delegates->addWidget(view);
    }
    layout->addLayout(delegates);

    // The channels of a recorder arrive a moment after it is opened.
    QObject::connect(tree, &CTreeView::AsynchronousExpand, tree, [tree, model](const QModelIndex &index) {
        // The index is kept persistent because rows may be dragged or removed during the wait,
        // which would leave a plain QModelIndex pointing at the wrong row.
        const QPersistentModelIndex row(index);
        // The tree is the timer's context object, so the call is dropped if the tree is destroyed
        // first.
        QTimer::singleShot(1200, tree, [tree, model, row] {
            if (!row.isValid())
                return;
            QStandardItem *recorder = model->itemFromIndex(row);
            for (int channel = 1; channel <= 4; ++channel)
                recorder->appendRow(deviceItem(QObject::tr("Channel %1").arg(channel)));
            // Sent after the channels are appended, so the tree finds the children in place when
            // it finishes the expansion.
            emit tree->FinshAsynchronous(row);
        });
    });
    return page;
}

} // namespace

TOVALIN_GALLERY_PAGE(105, "Device tree", createTreeViewPage);
