/*
 * Shows a filter edit, a paged tree view and a pager working together over 100,000 generated rows.
 * Pressing Enter starts or resets the filter in the view; the view's SignalModelChanged then
 * brings the new page and row counts to the label and the pager, and page changes in the pager go
 * back to the view. The final ResetFilterModel call comes after the connections, so that whatever
 * it signals reaches the label and the pager.
 */
#include "GalleryPage.h"

#include "Button/CheckBox.h"
#include "itemviews/FilterTreeView.h"
#include "itemviews/HeaderView.h"
#include "itemviews/TreeViewItem.h"
#include "itemviews/TreeViewModel.h"
#include "navigation/SimplePagingCtrl.h"
#include "widgets/FilterLineEdit.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

using namespace Tovalin;

namespace {

// The hint on the page states this number in words of its own, so change both together.
constexpr int kRows = 100000;

// Generated camera rows: name, site, kind and address.
CTreeViewModel *cameraModel(QObject *owner)
{
    static const char *const sites[] = {"North Gate", "South Door", "East Yard", "West Hall", "Lobby"};
    static const char *const kinds[] = {"Dome", "Box", "Bullet", "PTZ"};
    auto *model = new CTreeViewModel(owner);
    const QStringList headers{QObject::tr("Camera"), QObject::tr("Site"), QObject::tr("Kind"),
                              QObject::tr("Address")};
    for (int column = 0; column < headers.size(); ++column)
        model->setHeaderData(column, Qt::Horizontal, headers.at(column));
    // Gathered first and inserted in one call; adding them singly would mean 100,000 separate
    // insertions into the model.
    QList<CTreeViewItem *> items;
    items.reserve(kRows);
    for (int row = 0; row < kRows; ++row) {
        auto *item = new CTreeViewItem;
        item->SetText(0, QObject::tr("Camera %1").arg(row + 1));
        item->SetText(1, QLatin1String(sites[row % 5]));
        // The site changes with every row and the kind every five rows, so all 20 pairs occur
        // before they repeat. Row 7 is East Yard (7 % 5 = 2) and Box (7 / 5 = 1).
        item->SetText(2, QLatin1String(kinds[(row / 5) % 4]));
        item->SetText(3, QStringLiteral("10.%1.%2.%3").arg(row / 65536).arg((row / 256) % 256).arg(row % 256));
        items << item;
    }
    model->insertRows(0, items);
    return model;
}

QWidget *createFilteredTreePage(QWidget *parent)
{
    auto *page = new QWidget(parent);
    auto *layout = new QVBoxLayout(page);
    auto *title = new QLabel(QObject::tr("Filtered tree"), page);
    title->setObjectName(QStringLiteral("GalleryTitle"));
    auto *hint = new QLabel(QObject::tr("100,000 generated cameras, twenty to a page. Type words and press Enter: "
                                        "a row shows when they occur in this order in one of its cells. "
                                        "Click a header to sort."),
                            page);
    hint->setObjectName(QStringLiteral("GalleryText"));
    hint->setWordWrap(true);
    layout->addWidget(title);
    layout->addWidget(hint);

    auto *bar = new QHBoxLayout;
    auto *filter = new CFilterLineEdit(page);
    auto *busy = new CCheckBox(QObject::tr("Filter behind the busy dialog"), page);
    bar->addWidget(filter, 1);
    bar->addWidget(busy);
    layout->addLayout(bar);

    auto *view = new CFilterTreeView(page);
    // Matches the unchecked box above, which switches this setting from here on.
    view->SetShowWait(false);
    // Twenty rows to a page, as the hint says; unfiltered that makes 5,000 pages.
    view->SetItemsPerPage(false, 20);
    view->SetSourceModel(cameraModel(view));
    view->getHeaderView()->setSortEnable({0, 1, 2, 3});
    view->setColumnWidth(0, 160);
    view->setColumnWidth(1, 140);
    view->setColumnWidth(2, 100);
    layout->addWidget(view, 1);

    auto *footer = new QHBoxLayout;
    auto *count = new QLabel(page);
    auto *pager = new CSimplePagingCtrl(page);
    pager->showPageLabel(true);
    pager->showHeadTailButton(true);
    footer->addWidget(count, 1);
    footer->addWidget(pager);
    layout->addLayout(footer);

    // The pager counts pages from 0, the view from 1.
    QObject::connect(view, &CFilterTreeView::SignalModelChanged, pager, [=](int pages, int rows, bool) {
        count->setText(QObject::tr("%n row(s)", nullptr, rows));
        // A filter without matches may report 0 pages; the pager still gets one.
        pager->setPageCount(qMax(1, pages));
        pager->setCurrrentPage(0);
        // Tells the view directly to show its first page, without relying on the pager to report a
        // change. The slot is looked up by name at run time, so renaming it would still compile
        // but break paging.
        QMetaObject::invokeMethod(view, "OnCurrentPageChanged", Q_ARG(int, 1));
    });
    // Pager page 4 is therefore page 5 of the view.
    QObject::connect(pager, &CSimplePagingCtrl::currentChange, view, [=](int current, int) {
        QMetaObject::invokeMethod(view, "OnCurrentPageChanged", Q_ARG(int, current + 1));
    });
    QObject::connect(busy, &QCheckBox::toggled, view, [=](bool on) { view->SetShowWait(on); });
    QObject::connect(filter, &QLineEdit::returnPressed, view, [=]() {
        if (filter->text().isEmpty())
            view->ResetFilterModel();
        else
            view->StartFilterByCustomStr(filter->text());
    });
    // Emptying the edit brings all rows back without Enter, but only while a search is on. Other
    // typing waits for Enter, so the large model is not filtered on each key.
    QObject::connect(filter, &QLineEdit::textChanged, view, [=](const QString &text) {
        if (text.isEmpty() && view->IsSearching())
            view->ResetFilterModel();
    });
    view->ResetFilterModel();
    return page;
}

} // namespace

TOVALIN_GALLERY_PAGE(118, "Filtered tree", createFilteredTreePage);
