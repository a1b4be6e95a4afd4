/*
 * Builds a gallery page that stacks three item views, each over its own model filled with sample
 * rows. The page widget owns the models and the labels, so they go when the page is deleted. The
 * three parts are independent: a hint label comes first, then a model is filled, then the view is
 * set up and added to the layout. In the frozen table and the paged tree the model is attached
 * before column widths are set. The cascading view also reports each clicked text to a label below
 * it.
 */
#include "GalleryPage.h"

#include "itemviews/ColumnView.h"
#include "itemviews/FreezeParentTableView.h"
#include "itemviews/FreezeTableView.h"
#include "itemviews/MultiPageTreeView.h"

#include <QtGui/QStandardItemModel>
#include <QtWidgets/QLabel>
#include <QtWidgets/QTreeView>
#include <QtWidgets/QVBoxLayout>

using namespace Tovalin;

namespace {

QWidget *createNestedViewsPage(QWidget *parent)
{
    auto *page = new QWidget(parent);
    auto *layout = new QVBoxLayout(page);
    auto *title = new QLabel(QObject::tr("Frozen, cascading and paged views"), page);
    title->setObjectName(QStringLiteral("GalleryTitle"));
    layout->addWidget(title);

    auto *frozenHint = new QLabel(QObject::tr("A frozen table: the camera name stays on the left and the state on "
                                              "the right while the columns between scroll sideways."),
                                  page);
    frozenHint->setObjectName(QStringLiteral("GalleryText"));
    frozenHint->setWordWrap(true);
    layout->addWidget(frozenHint);
    // The model starts with no rows and eight columns, which must match the eight header labels
    // and the eight items in each appended row.
    auto *recordings = new QStandardItemModel(0, 8, page);
    recordings->setHorizontalHeaderLabels({QObject::tr("Camera"), QObject::tr("Address"), QObject::tr("Channel"),
                                           QObject::tr("Stream"), QObject::tr("Resolution"), QObject::tr("Bit rate"),
                                           QObject::tr("Storage"), QObject::tr("State")});
    // The row number drives the varying cells. For i = 5: odd gives "Main", 2048 + 320 gives "2368
    // kbit/s", 5 % 4 + 1 gives "Disk 2", and 5 % 5 = 0 gives "Offline". Six of the thirty rows are
    // therefore offline.
    for (int i = 1; i <= 30; ++i) {
        recordings->appendRow({new QStandardItem(QObject::tr("Camera %1").arg(i)),
                               new QStandardItem(QStringLiteral("10.1.0.%1").arg(i)),
                               new QStandardItem(QString::number(i)),
                               new QStandardItem(i % 2 ? QObject::tr("Main") : QObject::tr("Sub")),
                               new QStandardItem(QStringLiteral("1920 x 1080")),
                               new QStandardItem(QObject::tr("%1 kbit/s").arg(2048 + 64 * i)),
                               new QStandardItem(QObject::tr("Disk %1").arg(i % 4 + 1)),
                               new QStandardItem(i % 5 ? QObject::tr("Recording") : QObject::tr("Offline"))});
    }
    auto *frozen = new CFreezeTableView(page);
    frozen->setMinimumHeight(200);
    auto *table = new CFreezeParentTableView;
    table->setModel(recordings);
    // Widths are set after the model because a Qt table view has no columns to resize before that.
    // Eight columns of 120 make 960 pixels.
    for (int column = 0; column < recordings->columnCount(); ++column)
        table->setColumnWidth(column, 120);
    // Camera is the model's first column and State its last, and these are the two the hint
    // promises will stay. Reordering the columns means rewording the hint.
    frozen->setTableView(table, CFreezeTableView::FreezeLeft | CFreezeTableView::FreezeRight, 1, 1);
    layout->addWidget(frozen, 1);

    auto *columnHint = new QLabel(QObject::tr("Cascading columns: choose a region, then a site, then a camera; "
                                              "the path chosen comes back when the columns open again."),
                                  page);
    columnHint->setObjectName(QStringLiteral("GalleryText"));
    columnHint->setWordWrap(true);
    layout->addWidget(columnHint);
    // Three levels deep: 2 regions with 3 sites of 4 cameras, so 24 cameras in all.
    auto *places = new QStandardItemModel(page);
    const QStringList regions{QObject::tr("North"), QObject::tr("South")};
    for (const QString &region : regions) {
        auto *regionItem = new QStandardItem(region);
        for (int site = 1; site <= 3; ++site) {
            auto *siteItem = new QStandardItem(QObject::tr("%1 site %2").arg(region).arg(site));
            for (int camera = 1; camera <= 4; ++camera)
                siteItem->appendRow(new QStandardItem(QObject::tr("Camera %1").arg(camera)));
            // Each branch is completed before it joins its parent, and the region joins the model
            // last, so the model announces one inserted row per region instead of one for each
            // site and camera.
            regionItem->appendRow(siteItem);
        }
        places->appendRow(regionItem);
    }
    auto *chosen = new QLabel(QObject::tr("Nothing chosen yet"), page);
    auto *columns = new CColumnView(page);
    columns->setItemHeight(32);
    columns->setItemCount(5);
    columns->setItemWidth(160);
    columns->setModel(places);
    // The label is also the connection's context object, so the connection ends with the label and
    // the captured pointer is not used after that.
    QObject::connect(columns, &CColumnView::itemClicked, chosen,
                     [chosen](const QModelIndex &, const QString &text) { chosen->setText(text); });
    layout->addWidget(columns);
    layout->addWidget(chosen);

    auto *treeHint = new QLabel(QObject::tr("A paged tree: as many cameras per page as the tree has room for; "
                                            "make the window taller to fit more."),
                                page);
    treeHint->setObjectName(QStringLiteral("GalleryText"));
    treeHint->setWordWrap(true);
    layout->addWidget(treeHint);

    auto *cameras = new QStandardItemModel(page);
    cameras->setHorizontalHeaderLabels({QObject::tr("Camera"), QObject::tr("Address")});
    // Numbers are padded to three digits ("Camera 007") so that sorting by displayed text gives
    // the same order as sorting by number. With 240 rows i / 250 stays 0, and the last part of the
    // address equals i.
    for (int i = 1; i <= 240; ++i)
        cameras->appendRow({new QStandardItem(QObject::tr("Camera %1").arg(i, 3, 10, QLatin1Char('0'))),
                            new QStandardItem(QStringLiteral("10.0.%1.%2").arg(i / 250).arg(i % 250))});
    auto *pagedTree = new CMultiPageTreeView(page);
    pagedTree->setMinimumHeight(260);
    pagedTree->SetSortingEnabled(true, Qt::DisplayRole);
    pagedTree->SetModel(cameras);
    // The tree inside the paged view is looked up by type, and a null result just leaves the width
    // alone. The lookup follows SetModel so that column 0 exists when it is resized.
    if (auto *camerasTree = pagedTree->findChild<QTreeView *>())
        camerasTree->setColumnWidth(0, 200);
    // The same stretch factor as the frozen table, so these two take up extra page height while
    // the cascading view has none.
    layout->addWidget(pagedTree, 1);
    return page;
}

} // namespace

// The page function has internal linkage, so this line must stay in the same source as the
// function it names.
TOVALIN_GALLERY_PAGE(120, "Frozen and paged views", createNestedViewsPage);
