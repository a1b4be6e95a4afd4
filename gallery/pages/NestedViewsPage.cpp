#include "GalleryPage.h"

#include "itemviews/MultiPageTreeView.h"

#include <QtGui/QStandardItemModel>
#include <QtWidgets/QLabel>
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

    auto *treeHint = new QLabel(QObject::tr("A paged tree: as many cameras per page as the tree has room for; "
                                            "make the window taller to fit more."),
                                page);
    treeHint->setObjectName(QStringLiteral("GalleryText"));
    treeHint->setWordWrap(true);
    layout->addWidget(treeHint);

    auto *cameras = new QStandardItemModel(page);
    cameras->setHorizontalHeaderLabels({QObject::tr("Camera"), QObject::tr("Address")});
    for (int i = 1; i <= 240; ++i)
        cameras->appendRow({new QStandardItem(QObject::tr("Camera %1").arg(i, 3, 10, QLatin1Char('0'))),
                            new QStandardItem(QStringLiteral("10.0.%1.%2").arg(i / 250).arg(i % 250))});
    auto *pagedTree = new CMultiPageTreeView(page);
    pagedTree->setMinimumHeight(260);
    pagedTree->SetSortingEnabled(true, Qt::DisplayRole);
    pagedTree->SetModel(cameras);
    layout->addWidget(pagedTree, 1);
    return page;
}

} // namespace

TOVALIN_GALLERY_PAGE(120, "Frozen, cascading and paged views", createNestedViewsPage);
