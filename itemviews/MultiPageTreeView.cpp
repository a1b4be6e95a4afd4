/*
 * Pages a model by writing a page key into column 0 of each top-level row and letting a proxy keep
 * the rows whose key matches the current page. DoPaging is the hub: it derives rows per page from
 * the tree's height, rewrites the keys and updates the label and pager; header clicks, resizes and
 * style changes all lead to it. OnGotoPage is the light path, which only moves the filter to keys
 * already written. Both work on m_currentPage and m_pageCount, so these must agree with the keys
 * in the source model.
 */
#include "itemviews/MultiPageTreeView.h"

#include "foundation/DefaultText_p.h"
#include "itemviews/TreeView.h"
#include "navigation/PagerCtrl.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDebug>
#include <QtCore/QEvent>
#include <QtCore/QRegExp>
#include <QtCore/QSortFilterProxyModel>
#include <QtGui/QResizeEvent>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QSpacerItem>

namespace Tovalin {

// The widget's form, built in code the way a designer form builds itself.
class Ui_CMultiPageTreeView
{
public:
    // The widgets and layouts belong to their Qt parents; this class only keeps pointers to them,
    // and setupUi must run before any of them is used.
    QGridLayout *gridLayout_2;
    CTreeView *m_pTreeView;
    QFrame *m_pFramePage;
    QGridLayout *gridLayout;
    QHBoxLayout *horizontalLayout;
    QLabel *label;
    QLabel *m_pLabelTotalItem;
    QSpacerItem *horizontalSpacer;
    QLabel *label_10;
    QLabel *m_pLabelCurPage;
    QSpacerItem *horizontalSpacer_2;
    CPagerCtrl *m_pPageCtrl;

    void setupUi(QFrame *view)
    {
        if (view->objectName().isEmpty())
            view->setObjectName(QStringLiteral("CMultiPageTreeView"));
        view->resize(751, 431);

        gridLayout_2 = new QGridLayout(view);
        gridLayout_2->setSpacing(6);
        gridLayout_2->setContentsMargins(11, 11, 11, 11);
        gridLayout_2->setObjectName(QStringLiteral("gridLayout_2"));
        // Replaces the margins of 11 set above, so the tree and the paging strip reach the frame's
        // edges.
        gridLayout_2->setContentsMargins(0, 0, 0, 0);

        m_pTreeView = new CTreeView(view);
        m_pTreeView->setObjectName(QStringLiteral("m_pTreeView"));
        m_pTreeView->setRootIsDecorated(false);
        gridLayout_2->addWidget(m_pTreeView, 0, 0);

        m_pFramePage = new QFrame(view);
        m_pFramePage->setObjectName(QStringLiteral("m_pFramePage"));
        m_pFramePage->setFrameShape(QFrame::NoFrame);
        m_pFramePage->setFrameShadow(QFrame::Plain);
        gridLayout = new QGridLayout(m_pFramePage);
        gridLayout->setSpacing(6);
        gridLayout->setContentsMargins(11, 11, 11, 11);
        gridLayout->setObjectName(QStringLiteral("gridLayout"));
        gridLayout->setContentsMargins(0, 0, 0, 0);

        horizontalLayout = new QHBoxLayout();
        horizontalLayout->setSpacing(6);
        horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
        horizontalLayout->setContentsMargins(9, 2, 9, 5);
        label = new QLabel(m_pFramePage);
        label->setObjectName(QStringLiteral("label"));
        horizontalLayout->addWidget(label);
        m_pLabelTotalItem = new QLabel(m_pFramePage);
        m_pLabelTotalItem->setObjectName(QStringLiteral("m_pLabelTotalItem"));
        horizontalLayout->addWidget(m_pLabelTotalItem);
        horizontalSpacer = new QSpacerItem(20, 20, QSizePolicy::Fixed, QSizePolicy::Minimum);
        horizontalLayout->addItem(horizontalSpacer);
        label_10 = new QLabel(m_pFramePage);
        label_10->setObjectName(QStringLiteral("label_10"));
        horizontalLayout->addWidget(label_10);
        m_pLabelCurPage = new QLabel(m_pFramePage);
        m_pLabelCurPage->setObjectName(QStringLiteral("m_pLabelCurPage"));
        horizontalLayout->addWidget(m_pLabelCurPage);
        horizontalSpacer_2 = new QSpacerItem(40, 20, QSizePolicy::Preferred, QSizePolicy::Minimum);
        horizontalLayout->addItem(horizontalSpacer_2);
        m_pPageCtrl = new CPagerCtrl(m_pFramePage);
        m_pPageCtrl->setObjectName(QStringLiteral("m_pPageCtrl"));
        m_pPageCtrl->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        m_pPageCtrl->setMinimumSize(400, 0);
        m_pPageCtrl->setFrameShape(QFrame::NoFrame);
        m_pPageCtrl->setFrameShadow(QFrame::Plain);
        horizontalLayout->addWidget(m_pPageCtrl);
        gridLayout->addLayout(horizontalLayout, 0, 0);
        gridLayout_2->addWidget(m_pFramePage, 1, 0);

        // Starting texts only: SetModel replaces the total, showPageLabel the page text.
        m_pLabelTotalItem->setText(QStringLiteral("1"));
        m_pLabelCurPage->setText(QStringLiteral("1/1"));
        retranslateUi(view);
    }

    // Again on a language change: the counts stay.
    void retranslateUi(QFrame *view)
    {
        RenewDefaultText(view, "windowTitle", "CMultiPageTreeView",
                         QT_TRANSLATE_NOOP("CMultiPageTreeView", "CMultiPageTreeView"));
        label->setText(QCoreApplication::translate("CMultiPageTreeView", "Total"));
        label_10->setText(QCoreApplication::translate("CMultiPageTreeView", "Page"));
    }
};

CMultiPageTreeView::CMultiPageTreeView(QWidget *parent)
    : QFrame(parent)
    , ui(new Ui_CMultiPageTreeView)
    , m_pProxyModel(new QSortFilterProxyModel)
{
    ui->setupUi(this);
    // A new style can change the row height and with it the rows per page; eventFilter catches
    // that.
    ui->m_pTreeView->installEventFilter(this);
    // No item role is -1; SetSortingEnabled puts the caller's role here when sorting is turned on.
    m_pProxyModel->setSortRole(-1);
    connect(ui->m_pPageCtrl, &CPagerCtrl::SignalShowPage, this, &CMultiPageTreeView::OnGotoPage);
    // A page typed into the pager's field comes only as a forced change.
    connect(ui->m_pPageCtrl, &CPagerCtrl::SignalForceChangePage, this,
            [this](int page) { OnGotoPage(uint(page)); });
}

CMultiPageTreeView::~CMultiPageTreeView()
{
    // The tree goes first: it must not outlive the proxy it shows.
    delete ui->m_pTreeView;
    // The proxy was created without a parent, so nothing else frees it.
    delete m_pProxyModel;
    // Frees the struct of pointers alone; the remaining widgets are children of this frame and go
    // with it.
    delete ui;
}

QString CMultiPageTreeView::PageKey(unsigned int page)
{
    // Three digits is a minimum width: 7 gives "Page007", while 1234 is written in full.
    return QStringLiteral("Page%1").arg(page, 3, 10, QLatin1Char('0'));
}

void CMultiPageTreeView::SetModel(QAbstractItemModel *model)
{
    if (!model) {
        qWarning() << "CMultiPageTreeView::SetModel: model == NULL";
        return;
    }
    // Without this a replaced model that lives on would still call the slots here. The QPointer is
    // already null if that model was destroyed.
    if (m_pSourceModel && m_pSourceModel != model)
        disconnect(m_pSourceModel, nullptr, this, nullptr);
    m_pSourceModel = model;
    // Unique connections let the same model be set again without doubling the slot calls.
    connect(model, &QAbstractItemModel::rowsInserted, this, &CMultiPageTreeView::OnModelChanged,
            Qt::UniqueConnection);
    connect(model, &QAbstractItemModel::rowsRemoved, this, &CMultiPageTreeView::OnModelChanged,
            Qt::UniqueConnection);

    m_pProxyModel->setSourceModel(model);
    // Column and role must be the ones DoPaging writes the keys to, or the filter finds no page.
    m_pProxyModel->setFilterKeyColumn(0);
    m_pProxyModel->setFilterRole(PageKeyRole);
    ui->m_pTreeView->setModel(m_pProxyModel);

    // Keys follow source row numbers, so the source has to be in order before the pages are cut.
    // Without sorting, paging comes with a later resize, style change or header click.
    if (ui->m_pTreeView->isSortingEnabled()) {
        model->sort(0, ui->m_pTreeView->header()->sortIndicatorOrder());
        DoPaging();
    }
    // Counted on the source, not the proxy, so it is the total over all pages.
    ui->m_pLabelTotalItem->setText(QString::number(model->rowCount()));
}

// The role is taken only when enabling; disabling leaves the stored one. Repeated enabling still
// gives one OnSortTable call per click.
void CMultiPageTreeView::SetSortingEnabled(bool enable, int role)
{
    ui->m_pTreeView->setSortingEnabled(enable);
    if (!enable)
        return;
    m_pProxyModel->setSortRole(role);
    connect(ui->m_pTreeView->header(), &QHeaderView::sectionClicked, this, &CMultiPageTreeView::OnSortTable,
            Qt::UniqueConnection);
}

void CMultiPageTreeView::OnSortTable(int iColumn)
{
    // The order is read from the signalling header, so a direct call, which has no sender, does
    // nothing.
    auto *header = qobject_cast<QHeaderView *>(sender());
    if (!header)
        return;
    emit SignalTableHeaderClicked(iColumn);
    // Sorting the source rather than the proxy orders rows across pages, not just within the shown
    // one. The keys then no longer fit the rows until DoPaging rewrites them.
    if (m_pSourceModel)
        m_pSourceModel->sort(iColumn, header->sortIndicatorOrder());
    DoPaging();
}

void CMultiPageTreeView::OnModelChanged()
{
    // New or removed rows wait for the next paging.
}

void CMultiPageTreeView::filterOnPage(unsigned int page)
{
    // The whole key: "Page100" must not keep "Page1000".
    m_pProxyModel->setFilterRegExp(
        QRegExp(QLatin1Char('^') + QRegExp::escape(PageKey(page)) + QLatin1Char('$'), Qt::CaseInsensitive));
}

void CMultiPageTreeView::showPageLabel()
{
    ui->m_pLabelCurPage->setText(QStringLiteral("%1/%2").arg(m_currentPage).arg(m_pageCount));
}

// Assumes that rows are as high as the first shown one. Example: a tree 430 high with a header of
// 30 leaves 400; rows of 20 give 20 per page, and 45 rows give (45 - 1) / 20 + 1 = 3 pages.
void CMultiPageTreeView::DoPaging()
{
    QAbstractItemModel *model = m_pSourceModel;
    if (!model)
        return;
    // A tree that shows no row (its page is gone) pages by the last height.
    const int shownHeight = ui->m_pTreeView->sizeHintForRow(0);
    if (shownHeight > 0)
        m_rowHeight = shownHeight;
    const int rowHeight = m_rowHeight;
    if (rowHeight <= 0)
        return;
    const int room = ui->m_pTreeView->height() - ui->m_pTreeView->header()->height();
    // Less room than one row would make perPage 0 and the divisions below invalid.
    if (room < rowHeight)
        return;
    const unsigned int perPage = unsigned(room / rowHeight);
    const int rows = model->rowCount();
    // Rounds up: 20 rows at 20 per page are one page, 21 are two. Zero rows are handled apart
    // because the unsigned subtraction would wrap.
    const unsigned int pages = rows > 0 ? (unsigned(rows) - 1) / perPage + 1 : 0;
    // After the page count shrinks, the last page is shown; an empty model falls back to page 1,
    // since pages count from 1.
    if (m_currentPage > pages)
        m_currentPage = pages > 0 ? pages : 1;

    // Filter first: the proxy then keeps only the rows of the shown page,
    // so the tree follows a handful of key writes instead of all of them.
    filterOnPage(m_currentPage);
    unsigned int page = 0;
    QString key;
    for (int row = 0; row < rows; ++row) {
        // At 20 per page, rows 0 to 19 get page 1 and row 20 starts page 2.
        const unsigned int rowPage = unsigned(row) / perPage + 1;
        // Rows of a page are consecutive, so the key is built once per page instead of once per
        // row.
        if (rowPage != page) {
            page = rowPage;
            key = PageKey(page);
        }
        model->setData(model->index(row, 0), key, PageKeyRole);
    }
    m_pageCount = pages;
    showPageLabel();
    // The count goes to the pager before the selection that has to lie within it. Should the pager
    // report this page back, OnGotoPage drops it as already current.
    ui->m_pPageCtrl->SetPageCount(m_pageCount);
    ui->m_pPageCtrl->ShowSelectedPage(m_currentPage, true);
}

// Accepts 1 to m_pageCount. A negative number from the forced-change signal turns into a huge
// unsigned one and is refused by the same test. The keys stay as they are; only the filter and
// label change.
void CMultiPageTreeView::OnGotoPage(uint uiPage)
{
    if (uiPage == m_currentPage || uiPage == 0 || uiPage > m_pageCount)
        return;
    m_currentPage = uiPage;
    filterOnPage(m_currentPage);
    showPageLabel();
}

bool CMultiPageTreeView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui->m_pTreeView && event->type() == QEvent::StyleChange)
        DoPaging();
    // The base class result is passed on, so the tree still receives the style change itself.
    return QFrame::eventFilter(watched, event);
}

void CMultiPageTreeView::resizeEvent(QResizeEvent *event)
{
    // Resizes before a model is set have nothing to page.
    if (m_pSourceModel)
        DoPaging();
    QFrame::resizeEvent(event);
}

void CMultiPageTreeView::changeEvent(QEvent *event)
{
    QFrame::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
}

} // namespace Tovalin
