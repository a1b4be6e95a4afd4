/*
 * Shows the common item view over a standard model with twelve cameras and three remote sites that
 * load their cameras when first expanded. The model steers much of the view through roles: makeRow
 * prepares the first cell of a row, header data sets up the check box and starting widths, and
 * kSiteRole marks the rows that show an arrow before they have children. Changes of the header's
 * check state are reported in the caption below the view, and a button mirrors the view.
 */
#include "GalleryPage.h"

#include "Button/IconPushButton.h"
#include "Button/PushButton.h"
#include "itemviews/AbstractItemView.h"
#include "itemviews/HeaderView.h"
#include "itemviews/ItemDataRole.h"

#include <QtGui/QStandardItemModel>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

using namespace Tovalin;

namespace {

// Set on the first cell of a site and read in two places: by the view for the arrow and by the
// expanded handler to tell sites from cameras.
const int kSiteRole = Qt::UserRole + 20;

// Returns the four cells in column order. They have no owner until appendRow passes them to a
// model or a parent item.
QList<QStandardItem *> makeRow(const QString &name, const QString &site, const QString &state, const QString &recorded)
{
    auto *first = new QStandardItem(name);
    // Row boxes react to clicks.
    first->setData(3, ItemCheckStateRole);
    return {first, new QStandardItem(site), new QStandardItem(state), new QStandardItem(recorded)};
}

QWidget *createItemViewPage(QWidget *parent)
{
    auto *page = new QWidget(parent);
    auto *layout = new QVBoxLayout(page);
    Gallery::addText(QObject::tr("Item view"), "GalleryTitle", page, layout);
    Gallery::addText(QObject::tr("The common view: the header's box checks every row and follows the rows' boxes; the "
                                 "button beside it flips its arrow. Sites open their cameras when first expanded. "
                                 "Drag with one finger on a touch screen and the list glides on."),
                     "GalleryText", page, layout);

    // Four columns, matching the cells makeRow returns.
    auto *model = new QStandardItemModel(0, 4, page);
    model->setHorizontalHeaderLabels(
        {QObject::tr("Camera"), QObject::tr("Site"), QObject::tr("State"), QObject::tr("Recorded")});
    model->setHeaderData(0, Qt::Horizontal, int(Qt::Unchecked), Qt::CheckStateRole);
    model->setHeaderData(0, Qt::Horizontal, true, HeaderCheckEnabledRole);
    // Starting widths are given for the first two columns; the last one is sized to its contents
    // further down.
    model->setHeaderData(0, Qt::Horizontal, 260.0, InitialColumnWidthRole);
    model->setHeaderData(1, Qt::Horizontal, 160.0, InitialColumnWidthRole);
    const QStringList states{QObject::tr("Online"), QObject::tr("Offline"), QObject::tr("Recording")};
    // States repeat every three rows, so cameras 1, 4, 7 and 10 are online. The hours fall from 24
    // to 13.
    for (int i = 0; i < 12; ++i)
        model->appendRow(makeRow(QObject::tr("Entrance camera %1").arg(i + 1), QObject::tr("Main building"),
                                 states.at(i % 3), QObject::tr("%1 h").arg(24 - i)));
    for (int i = 0; i < 3; ++i) {
        QList<QStandardItem *> site = makeRow(QObject::tr("Remote site %1").arg(i + 1), QObject::tr("Remote"),
                                              QObject::tr("Not loaded"), QString());
        site.first()->setData(true, kSiteRole);
        model->appendRow(site);
    }

    auto *view = new CAbstractItemView(page);
    view->setModel(model);
    // A tree normally draws an arrow only for rows with children. A site has none until it is
    // opened, so without this there would be nothing to click.
    view->setAlwaysShowArrow(true, qMakePair(kSiteRole, QVariant(true)));
    view->setSortEnabled(true, Qt::DisplayRole);
    CHeaderView *header = view->getHeaderView();
    // Column 0, which carries the check boxes, is not among the sortable ones.
    header->setSortEnable({1, 2, 3});
    header->showCheckAllIndicator(true);
    header->SetFliterButton(2);
    header->ChangeFliterButtonColor(2);
    header->SetTipsLabel(3, QObject::tr("Hours recorded in the last day"));
    view->setColumnResizeToContents(3);
    view->setMinimumHeight(320);
    layout->addWidget(view, 1);

    // A site's cameras arrive when it is first opened.
    QObject::connect(view, &QTreeView::expanded, model, [model](const QModelIndex &index) {
        QStandardItem *site = model->itemFromIndex(index);
        // Leaves when there is no item, when the row is not a site, or when its cameras are
        // already there. Without the last test, each new expansion would add three more.
        if (!site || !site->data(kSiteRole).toBool() || site->rowCount() > 0)
            return;
        // The new rows carry no kSiteRole, so they count as plain cameras. Their hours are 8, 9
        // and 10.
        for (int i = 0; i < 3; ++i)
            site->appendRow(makeRow(QObject::tr("Gate camera %1").arg(i + 1), site->text(), QObject::tr("Online"),
                                    QObject::tr("%1 h").arg(8 + i)));
        // The State cell is a sibling of the expanded one, hence the lookup by row, column 2 and
        // parent.
        model->setData(model->index(index.row(), 2, index.parent()), QObject::tr("Loaded"));
    });

    auto *row = new QHBoxLayout;
    auto *caption = new QLabel(QObject::tr("Nothing checked"), page);
    caption->setObjectName(QStringLiteral("GalleryCaption"));
    QObject::connect(view, &CAbstractItemView::signalHeaderCheckStateChanged, caption, [caption](Qt::CheckState state) {
        // Ordered by the values of Qt::CheckState: 0 unchecked, 1 partially checked, 2 checked.
        // For any other number value() returns an empty string.
        const QStringList words{QObject::tr("Nothing checked"), QObject::tr("Some rows checked"),
                                QObject::tr("All rows checked")};
        caption->setText(words.value(int(state)));
    });
    // This message stays until the header's check state next changes, since both handlers write to
    // the same caption.
    QObject::connect(header->createCheckAllIndicator(), &QAbstractButton::clicked, caption,
                     [caption] { caption->setText(QObject::tr("Check-all menu asked for")); });
    auto *mirror = new CPushButton(QObject::tr("Mirror the view"), page);
    // Affects the view alone; the caption and the button keep their direction. Any direction other
    // than right-to-left turns into right-to-left.
    QObject::connect(mirror, &QAbstractButton::clicked, view, [view] {
        view->setLayoutDirection(view->layoutDirection() == Qt::RightToLeft ? Qt::LeftToRight : Qt::RightToLeft);
    });
    row->addWidget(caption, 1);
    row->addWidget(mirror);
    layout->addLayout(row);
    return page;
}

} // namespace

TOVALIN_GALLERY_PAGE(100, "Item view", createItemViewPage);
