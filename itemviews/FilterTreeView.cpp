// The filtered, paged tree: a source model under two sort/filter proxies (the
// whole filtered tree, and the current page by its page tag), with filter,
// page and resize passes run off the GUI thread behind the busy dialog.
// docs/architecture.md ("A row") follows a row through this loop.

#include "itemviews/FilterTreeView.h"

#include "dialogs/WaitWatcher.h"
#include "itemviews/FilterTreeViewPassData.h"
#include "itemviews/FilterTreeViewPassProxy.h"
#include "itemviews/HeaderView.h"
#include "itemviews/ItemDataRole.h"
#include "itemviews/SortFilterProxyModel.h"
#include "itemviews/TableDelegate.h"
#include "itemviews/TreeViewItem.h"
#include "itemviews/TreeViewModel.h"

#include <QtCore/QDebug>
#include <QtCore/QPointer>
#include <QtCore/QSignalBlocker>
#include <QtGui/QHoverEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QStandardItemModel>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QScrollBar>

#include <typeinfo>

namespace Tovalin {

namespace {

const char *const waitingGif = ":/GuiPublic/Gif/Waiting.gif";

// "Page" and the number, at least three digits; a pass makes one per page,
// thousands on a resize, so the digits are written straight in.
QString pageTag(int page)
{
    if (page < 0)
        return QStringLiteral("Page") + QStringLiteral("%1").arg(page, 3, 10, QLatin1Char('0'));
    QChar digits[12];
    int first = 12;
    for (unsigned int value = unsigned(page); value > 0 || 12 - first < 3; value /= 10)
        digits[--first] = QLatin1Char(char('0' + value % 10));
    QString tag;
    tag.reserve(4 + 12 - first);
    tag += QLatin1String("Page");
    tag.append(digits + first, 12 - first);
    return tag;
}

QRegExp emptyRegExp()
{
    return QRegExp(QString(), Qt::CaseInsensitive, QRegExp::RegExp);
}

} // namespace

CFilterTreeView::CFilterTreeView(QWidget *parent) : CTableView(parent)
{
    testTreeItemHeight();
    m_pPageProxyModel = new PassProxy(this);
    m_pPageProxyModel->setFilterRole(Qt::WhatsThisRole);
    m_pPageProxyModel->setFilterKeyColumn(0);
    m_pNoPageProxyModel = new PassProxy(this);
    m_pNoPageProxyModel->setFilterKeyColumn(0);

    connect(this, &CFilterTreeView::SignalResizeChanged, this, &CFilterTreeView::OnSignalResizeChanged,
            Qt::QueuedConnection);
    connect(this, &CFilterTreeView::SignalItemPerPageChanged, this, &CFilterTreeView::OnSignalResizeChanged);
    header()->setSortIndicatorShown(true);
    connect(header(), &QHeaderView::sortIndicatorChanged, this, &CFilterTreeView::OnSortTable);
}

CFilterTreeView::~CFilterTreeView()
{
    // The pool may still be matching; what it reads lives in the pass data,
    // but the body was entered through this object.
    if (m_pass) {
        m_pass->done.acquire();
        m_pass->finished.loadAcquire();
    }
    // A source that is a child of this view goes only after these members.
    for (const QMetaObject::Connection &connection : qAsConst(m_sourceConnections))
        disconnect(connection);
}

void CFilterTreeView::testTreeItemHeight()
{
    QStandardItemModel probe;
    probe.appendRow(new QStandardItem(QStringLiteral("test")));
    SetViewModel(&probe);
    m_iHeaderHeight = header()->sizeHint().height();
    m_iRowHeight = sizeHintForRow(0);
    SetViewModel(nullptr);
}

void CFilterTreeView::SetSourceModel(CTreeViewModel *model)
{
    if (!model) {
        qWarning() << "CFilterTreeView::SetSourceModel: model == NULL";
        return;
    }
    if (m_bPassRunning) {
        qWarning() << "CFilterTreeView::SetSourceModel: a pass is running";
        return;
    }
    for (const QMetaObject::Connection &connection : qAsConst(m_sourceConnections))
        disconnect(connection);
    m_sourceConnections.clear();
    m_pSourceModel = model;
    m_pPageProxyModel->setSourceModel(model);
    Attach();
    m_pPageProxyModel->SetColumnNum(model->columnCount());
    m_pNoPageProxyModel->setSourceModel(model);
    m_pNoPageProxyModel->SetColumnNum(model->columnCount());
    m_sourceConnections << connect(model, &QAbstractItemModel::dataChanged, this,
                                   &CFilterTreeView::OnSourceDataChanged);
    const auto structure = [this]() { OnSourceStructureChanging(); };
    m_sourceConnections << connect(model, &QAbstractItemModel::rowsAboutToBeInserted, this, structure);
    m_sourceConnections << connect(model, &QAbstractItemModel::rowsAboutToBeRemoved, this, structure);
    m_sourceConnections << connect(model, &QAbstractItemModel::rowsAboutToBeMoved, this, structure);
    m_sourceConnections << connect(model, &QAbstractItemModel::columnsAboutToBeInserted, this, structure);
    m_sourceConnections << connect(model, &QAbstractItemModel::columnsAboutToBeRemoved, this, structure);
    m_sourceConnections << connect(model, &QAbstractItemModel::layoutAboutToBeChanged, this, structure);
    m_sourceConnections << connect(model, &QAbstractItemModel::modelAboutToBeReset, this, structure);
    m_sourceConnections << connect(model, &QObject::destroyed, this, [this]() {
        m_pSourceModel = nullptr;
        m_sourceConnections.clear();
    });
}

CTreeViewModel *CFilterTreeView::GetSourceModel() const
{
    return m_pSourceModel;
}

void CFilterTreeView::AddTopLevelItems(const QList<CTreeViewItem *> &items)
{
    if (!m_pSourceModel) {
        qWarning() << "CFilterTreeView::AddTopLevelItems: no source model";
        return;
    }
    if (items.isEmpty())
        return;
    m_pSourceModel->insertRows(m_pSourceModel->rowCount(), items, QModelIndex());
}

void CFilterTreeView::Clear()
{
    if (!m_pSourceModel) {
        qWarning() << "CFilterTreeView::Clear: no source model";
        return;
    }
    m_pSourceModel->removeRows(0, m_pSourceModel->rowCount());
}

int CFilterTreeView::TopLevelItemCount() const
{
    return m_pSourceModel ? m_pSourceModel->rowCount() : 0;
}

QSortFilterProxyModel *CFilterTreeView::GetModelNoPageInfo() const
{
    return m_pNoPageProxyModel;
}

void CFilterTreeView::SetItemsPerPage(bool bAuto, int count)
{
    m_bAutoItemsPerPage = bAuto;
    m_iFixedItemsPerPage = count;
}

void CFilterTreeView::SetShowWait(bool show)
{
    m_bShowWait = show;
}

void CFilterTreeView::SetOpenMouseState(bool open)
{
    m_bOpenMouseState = open;
}

void CFilterTreeView::SetNotSort()
{
    m_pNoPageProxyModel->setSortRole(-1);
}

QString CFilterTreeView::GetCurrentFilterText() const
{
    return m_strCustomFilter;
}

int CFilterTreeView::GetTotalPage() const
{
    return m_iTotalPage;
}

int CFilterTreeView::GetItemsPerPage() const
{
    return m_iItemsPerPage;
}

int CFilterTreeView::GetCurrentPage() const
{
    return m_iCurrentPage;
}

bool CFilterTreeView::IsSearching() const
{
    return m_bSearching;
}

bool CFilterTreeView::IsPassRunning() const
{
    return m_bPassRunning;
}

bool CFilterTreeView::CheckMouseValid(const QModelIndex &index)
{
    if (index.data(Qt::UserRole - 1).toInt() & 0x2)
        return true;
    return index.data(PixmapRole).isValid();
}

// ---- passes ---------------------------------------------------------------

bool CFilterTreeView::Defer(const std::function<void()> &request)
{
    if (!m_bPassRunning)
        return false;
    m_pending.push_back(request);
    return true;
}

void CFilterTreeView::EndPass()
{
    m_bPassRunning = false;
    QPointer<CFilterTreeView> guard(this);
    while (guard && !m_bPassRunning && !m_pending.empty()) {
        const std::function<void()> request = m_pending.front();
        m_pending.pop_front();
        request();
    }
}

bool CFilterTreeView::RunPass(const std::shared_ptr<PassData> &pass, void (CFilterTreeView::*body)())
{
    m_pass = pass;
    m_bTracking = true;
    m_bStructureChanged = false;
    m_changedRows.clear();
    QPointer<CFilterTreeView> guard(this);
    if (m_bShowWait)
        CUiSingleton<CWaitWatcher>::Instance().RunWithWaitDialog(this, body, this, QString::fromLatin1(waitingGif),
                                                                 tr("Processing..."));
    else
        (this->*body)();
    // The view may have gone with the dialog's loop; its destructor waited
    // for the body.
    if (!guard)
        return false;
    m_pass.reset();
    m_bTracking = false;
    return true;
}

void CFilterTreeView::RunBody()
{
    const std::shared_ptr<PassData> pass = m_pass;
    if (!pass)
        return;
    if (pass->kind == PassData::Match) {
        pass->accepted.assign(size_t(pass->rowCount), 0);
        const QString *texts = pass->texts.data();
        const int columns = pass->columns;
        int row = 0;
        const std::function<QString(int)> cell = [&](int column) {
            return column < columns ? texts[size_t(row) * size_t(columns) + size_t(column)] : QString();
        };
        for (; row < pass->rowCount; ++row)
            pass->accepted[size_t(row)] = pass->rule.Accepts(cell) ? 1 : 0;
    } else {
        const int pages = pass->count > 0 ? (pass->count - 1) / pass->perPage + 1 : 0;
        pass->tags.resize(size_t(pages));
        for (int page = 0; page < pages; ++page)
            pass->tags[size_t(page)] = pageTag(page + 1);
    }
    // Nothing of the view after this: its destructor may be waiting.
    pass->finished.storeRelease(1);
    pass->done.release();
}

void CFilterTreeView::WaitForFilterByCustomStrFinished()
{
    RunBody();
}

void CFilterTreeView::WaitForFilterFinished()
{
    RunBody();
}

void CFilterTreeView::WaitForResize()
{
    RunBody();
}

std::shared_ptr<CFilterTreeView::PassData> CFilterTreeView::FilterPassData(const CSortFilterProxyModel &rule) const
{
    auto pass = std::make_shared<PassData>();
    pass->kind = PassData::Match;
    pass->rule = rule.GetContentRule();
    pass->rowCount = m_pSourceModel->rowCount();
    pass->columns = qMax(0, pass->rule.columns);
    pass->texts.resize(size_t(pass->rowCount) * size_t(pass->columns));
    const std::vector<bool> &skip = pass->rule.skip;
    const bool groups = pass->rule.mode == CSortFilterProxyModel::TextGroupFilter;
    size_t at = 0;
    for (int row = 0; row < pass->rowCount; ++row) {
        for (int column = 0; column < pass->columns; ++column, ++at) {
            // Skipped columns are never read.
            if (groups && (size_t(column) >= skip.size() || skip[size_t(column)]))
                continue;
            pass->texts[at] = m_pSourceModel->data(m_pSourceModel->index(row, column), Qt::DisplayRole).toString();
        }
    }
    return pass;
}

void CFilterTreeView::ApplyVerdicts(PassProxy *proxy, const PassData &pass)
{
    if (m_bStructureChanged || pass.rowCount != m_pSourceModel->rowCount())
        proxy->ClearVerdicts();
    else
        proxy->SetVerdicts(pass.accepted, m_changedRows);
}

void CFilterTreeView::OnSourceDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight)
{
    if (!m_bTracking || topLeft.parent().isValid())
        return;
    for (int row = topLeft.row(); row <= bottomRight.row(); ++row)
        m_changedRows.push_back(row);
}

void CFilterTreeView::OnSourceStructureChanging()
{
    if (m_bTracking)
        m_bStructureChanged = true;
}

void CFilterTreeView::StartFilterByCustomStr(QString text)
{
    if (Defer([this, text]() { StartFilterByCustomStr(text); }))
        return;
    if (!m_pSourceModel) {
        qWarning() << "CFilterTreeView::StartFilterByCustomStr: no source model";
        return;
    }
    m_bPassRunning = true;
    if (!ResetFilters())
        return;
    Detach();
    m_strCustomFilter = text;
    StartFilterPass(CSortFilterProxyModel::RegExpFilter, CSortFilterProxyModel::TypedTextPattern(text),
                    &CFilterTreeView::WaitForFilterByCustomStrFinished);
}

void CFilterTreeView::StartFilterByTextgroup(const std::vector<QStringList> &groups, const std::vector<bool> &skip)
{
    if (Defer([this, groups, skip]() { StartFilterByTextgroup(groups, skip); }))
        return;
    if (!m_pSourceModel) {
        qWarning() << "CFilterTreeView::StartFilterByTextgroup: no source model";
        return;
    }
    m_bPassRunning = true;
    if (!ResetFilters())
        return;
    Detach();
    m_pPageProxyModel->m_vecTextGroup = groups;
    m_pPageProxyModel->m_vecSkipColumn = skip;
    m_pNoPageProxyModel->m_vecTextGroup = groups;
    m_pNoPageProxyModel->m_vecSkipColumn = skip;
    StartFilterPass(CSortFilterProxyModel::TextGroupFilter, emptyRegExp(), &CFilterTreeView::WaitForFilterFinished);
}

// The rule goes to the pool as a copy; the proxies take it, with the
// verdicts, only when the pass has ended.
void CFilterTreeView::StartFilterPass(int mode, const QRegExp &pattern, void (CFilterTreeView::*body)())
{
    const auto filterMode = CSortFilterProxyModel::FilterMode(mode);
    CSortFilterProxyModel rule;
    rule.SetColumnNum(m_pPageProxyModel->GetColumnNum());
    rule.SetCoustomFilter(filterMode, pattern);
    rule.m_vecTextGroup = m_pPageProxyModel->m_vecTextGroup;
    rule.m_vecSkipColumn = m_pPageProxyModel->m_vecSkipColumn;
    const std::shared_ptr<PassData> pass = FilterPassData(rule);
    if (!RunPass(pass, body))
        return;
    const QRegExp standard = mode == CSortFilterProxyModel::RegExpFilter ? pattern : emptyRegExp();
    for (PassProxy *proxy : {m_pPageProxyModel, m_pNoPageProxyModel}) {
        proxy->SetPageRole(false, QString());
        proxy->SetCoustomFilter(filterMode, pattern);
        ApplyVerdicts(proxy, *pass);
        proxy->Refilter();
        proxy->setFilterRegExp(standard);
        m_bSearching = true;
    }
    if (FinishFilter())
        EndPass();
}

void CFilterTreeView::ResetFilterModel()
{
    if (Defer([this]() { ResetFilterModel(); }))
        return;
    if (!m_pSourceModel) {
        qWarning() << "CFilterTreeView::ResetFilterModel: no source model";
        return;
    }
    m_bPassRunning = true;
    if (ResetFilters())
        EndPass();
}

// Returns false when the view went away in a receiver of its signals.
bool CFilterTreeView::ResetFilters()
{
    Detach();
    m_pPageProxyModel->SetCoustomFilter(CSortFilterProxyModel::NoFilter, QRegExp());
    m_pPageProxyModel->SetPageRole(false, QString());
    m_pPageProxyModel->ClearVerdicts();
    m_pPageProxyModel->Refilter();
    m_bSearching = false;
    if (!FinishFilter())
        return false;
    // Re-filtered too, so the unpaged proxy shows every row again.
    m_pNoPageProxyModel->SetCoustomFilter(CSortFilterProxyModel::NoFilter, QRegExp());
    m_pNoPageProxyModel->SetPageRole(false, QString());
    m_pNoPageProxyModel->ClearVerdicts();
    m_pNoPageProxyModel->Refilter();
    return true;
}

bool CFilterTreeView::FinishFilter()
{
    QPointer<CFilterTreeView> guard(this);
    FinalDoPage();
    emit SignalModelChanged(m_iTotalPage, ReportedRowCount(), true);
    if (!guard)
        return false;
    Attach();
    emit SignalReSetColumnWidth();
    return !guard.isNull();
}

int CFilterTreeView::RowsPerPage() const
{
    int rows = m_iFixedItemsPerPage;
    if (m_bAutoItemsPerPage)
        rows = m_iRowHeight > 0 ? (height() - m_iHeaderHeight) / m_iRowHeight : 1;
    return qMax(1, rows);
}

int CFilterTreeView::ReportedRowCount() const
{
    if (m_bSearching)
        return m_pPageProxyModel->rowCount();
    return m_pSourceModel ? m_pSourceModel->rowCount() : 0;
}

// The rows a page pass numbers, collected before any tag is written. While
// a page is chosen the paged proxy holds only that page: its whole order is
// the one last read, or else read with the page filter off.
std::vector<int> CFilterTreeView::RowsToNumber()
{
    std::vector<int> rows;
    if (!m_pSourceModel)
        return rows;
    if (!m_bSearching) {
        const int count = m_pSourceModel->rowCount();
        rows.resize(size_t(count));
        for (int row = 0; row < count; ++row)
            rows[size_t(row)] = row;
        return rows;
    }
    PassProxy *proxy = m_pPageProxyModel;
    const bool paged = proxy->IsPageRoleOn() && !proxy->GetPage().isEmpty();
    if (paged) {
        if (const std::vector<int> *order = proxy->FullOrder())
            return *order;
        DropHover();
        proxy->SetPageRole(false, QString());
        proxy->Refilter();
    }
    rows = ProxyOrder();
    if (paged)
        proxy->SetPageRole(true, QString());
    return rows;
}

// The paged proxy's rows as source rows, remembered as its whole order; the
// page filter must be off.
std::vector<int> CFilterTreeView::ProxyOrder()
{
    PassProxy *proxy = m_pPageProxyModel;
    const int count = proxy->rowCount();
    std::vector<int> rows(size_t(qMax(0, count)));
    for (int row = 0; row < count; ++row)
        rows[size_t(row)] = proxy->mapToSource(proxy->index(row, 0)).row();
    proxy->SetFullOrder(rows);
    return rows;
}

// One batch: the source announces nothing per row, and only a proxy whose
// page filter is on is re-filtered, once. Rows come page by page; the tag
// of each page is given or made here. A plain tree model keeps the tags in
// its page table, written in one pass over the rows; any other model takes
// them through setData.
void CFilterTreeView::WriteTags(const std::vector<int> &rows, int perPage, const std::vector<QString> *pageTags)
{
    if (!m_pSourceModel)
        return;
    const size_t step = size_t(qMax(1, perPage));
    const size_t pages = rows.empty() ? 0 : (rows.size() - 1) / step + 1;
    std::vector<QString> tags(pages);
    for (size_t page = 0; page < pages; ++page)
        tags[page] = pageTags && page < pageTags->size() ? pageTags->at(page) : pageTag(int(page) + 1);
    {
        const QSignalBlocker blocker(m_pSourceModel);
        if (typeid(*m_pSourceModel) == typeid(CTreeViewModel)) {
            m_pSourceModel->SetPageTags(rows, int(step), tags);
        } else {
            for (size_t i = 0; i < rows.size(); ++i)
                m_pSourceModel->setData(m_pSourceModel->index(rows[i], 0), tags[i / step], Qt::WhatsThisRole);
        }
    }
    m_pPageProxyModel->SetTagNumbers(rows, int(step), tags);
    if (m_pPageProxyModel->IsPageRoleOn() && !m_pPageProxyModel->GetPage().isEmpty()) {
        DropHover();
        m_pPageProxyModel->Refilter();
    }
}

int CFilterTreeView::FinalDoPage(const PassData *pass)
{
    m_iItemsPerPage = RowsPerPage();
    m_iTotalPage = 0;
    // The rows collected before the pass still hold unless the source
    // changed its rows meanwhile, or a row's cells: the proxy has tested
    // those again, and its order is read afresh.
    const bool collected = pass && !m_bStructureChanged && m_changedRows.empty()
                           && pass->perPage == m_iItemsPerPage;
    const std::vector<int> rows = collected ? pass->rows : RowsToNumber();
    WriteTags(rows, m_iItemsPerPage, collected ? &pass->tags : nullptr);
    if (!rows.empty())
        m_iTotalPage = (int(rows.size()) - 1) / m_iItemsPerPage + 1;
    return int(rows.size());
}

// The page numbers are made on the pool, the tags written here. A resize
// reports the rows it numbered: the page filter it leaves on would hide
// all but a page from the paged proxy's count.
void CFilterTreeView::RunPagePass(void (CFilterTreeView::*body)(), bool okButton)
{
    auto pass = std::make_shared<PassData>();
    pass->kind = PassData::Tags;
    pass->perPage = RowsPerPage();
    pass->rows = RowsToNumber();
    pass->count = int(pass->rows.size());
    if (!RunPass(pass, body))
        return;
    QPointer<CFilterTreeView> guard(this);
    const int numbered = FinalDoPage(pass.get());
    m_bStructureChanged = false;
    emit SignalModelChanged(m_iTotalPage, okButton ? ReportedRowCount() : numbered, true);
    if (!guard)
        return;
    if (!okButton) {
        emit SignalReSetColumnWidth();
        if (!guard)
            return;
    }
    LayOutRows();
    EndPass();
}

void CFilterTreeView::DoPaging(bool bResized)
{
    Q_UNUSED(bResized)
    if (Defer([this]() { DoPaging(); }))
        return;
    FinalDoPage();
    emit SignalModelChanged(m_iTotalPage, ReportedRowCount(), true);
}

void CFilterTreeView::OnSignalOkBtnClick()
{
    if (Defer([this]() { OnSignalOkBtnClick(); }))
        return;
    if (!m_pSourceModel)
        return;
    m_bPassRunning = true;
    RunPagePass(&CFilterTreeView::WaitForResize, true);
}

void CFilterTreeView::OnSignalResizeChanged()
{
    if (m_bPassRunning) {
        if (!m_bResizePending) {
            m_bResizePending = true;
            m_pending.push_back([this]() {
                m_bResizePending = false;
                OnSignalResizeChanged();
            });
        }
        return;
    }
    if (!m_pSourceModel || m_pSourceModel->rowCount() == 0)
        return;
    m_bPassRunning = true;
    // Numbered over the rows as they are filtered and sorted, which stay
    // as they are: a chosen page stays chosen, the paged proxy is filtered
    // once for its new rows.
    RunPagePass(&CFilterTreeView::WaitForResize, false);
}

void CFilterTreeView::StartSearch()
{
    if (Defer([this]() { StartSearch(); }))
        return;
    Detach();
    if (m_pSourceModel)
        m_pSourceModel->removeRows(0, m_pSourceModel->rowCount());
    m_bSearching = false;
}

void CFilterTreeView::EndSearch()
{
    if (Defer([this]() { EndSearch(); }))
        return;
    if (!m_pSourceModel)
        return;
    m_bPassRunning = true;
    if (FinishFilter())
        EndPass();
}

void CFilterTreeView::ChangePage()
{
    const QString tag = pageTag(m_iCurrentPage);
    // A re-page leaves the page it numbered filtered: nothing to do then.
    if (m_pPageProxyModel->ShowsPage(tag))
        return;
    DropHover();
    // At most a page stays: few runs to remove, Qt's own re-filter is quick.
    m_pPageProxyModel->FilterForPage(tag);
}

// After the paged proxy was rebuilt: its layout change asks for a paint at
// once, and a paint that meets the rows not laid out lays them out inside
// itself, where the updates that asks for come back as one more paint
// after it, and again after each paint that follows a page change.
void CFilterTreeView::LayOutRows()
{
    if (model() == m_pPageProxyModel)
        executeDelayedItemsLayout();
}

// Scrolling lays the rows out at once, which a repaint of the new page
// would do again: when the first row already shows whole at the top, the
// scroll would change nothing and the layout is left to Qt's own timer.
void CFilterTreeView::ShowFirstRow()
{
    const QModelIndex first = m_pPageProxyModel->index(0, 0);
    if (!first.isValid())
        return;
    if (verticalScrollBar()->value() == 0 && !isColumnHidden(0) && model() == m_pPageProxyModel) {
        const int x = columnViewportPosition(0);
        const QRect cell(x, 0, columnWidth(0), indexRowSizeHint(first));
        if (viewport()->rect().contains(cell))
            return;
    }
    scrollTo(first, QAbstractItemView::EnsureVisible);
}

void CFilterTreeView::OnCurrentPageChanged(int iCurrentPage)
{
    if (Defer([this, iCurrentPage]() { OnCurrentPageChanged(iCurrentPage); }))
        return;
    if (!m_pSourceModel || m_pSourceModel->rowCount() == 0)
        return;
    m_iCurrentPage = iCurrentPage;
    ChangePage();
    ShowFirstRow();
}

void CFilterTreeView::SetAscendingOrder(int column)
{
    Sort(column, Qt::AscendingOrder);
}

void CFilterTreeView::SetDescendingOrder(int column)
{
    Sort(column, Qt::DescendingOrder);
}

void CFilterTreeView::Sort(int column, Qt::SortOrder order)
{
    if (Defer([this, column, order]() { Sort(column, order); }))
        return;
    if (!m_pSourceModel)
        return;
    PassProxy *proxy = m_pPageProxyModel;
    DropHover();
    proxy->setSortRole(Qt::DisplayRole);
    proxy->SetPageRole(false, QString());
    // Sorted while still small (a page), then rebuilt and sorted once.
    proxy->sort(column, order);
    proxy->Refilter();
    proxy->setFilterRegExp(emptyRegExp());
    const int perPage = RowsPerPage();
    const std::vector<int> rows = ProxyOrder();
    const int count = int(rows.size());
    WriteTags(rows, perPage, nullptr);
    QPointer<CFilterTreeView> guard(this);
    emit SignalModelChanged(count > 0 ? (count - 1) / perPage + 1 : 0, count, true);
    if (!guard || !m_pSourceModel || m_pSourceModel->rowCount() == 0)
        return;
    m_iCurrentPage = 1;
    ChangePage();
    LayOutRows();
    ShowFirstRow();
}

void CFilterTreeView::OnSignalStartFiltering(bool bStart)
{
    if (bStart) {
        Detach();
        return;
    }
    Attach();
    emit SignalReSetColumnWidth();
}

void CFilterTreeView::OnSortTable(int iColumn, Qt::SortOrder enumType)
{
    CHeaderView *headerView = getHeaderView();
    if (!headerView || !headerView->isSortEnable(iColumn))
        return;
    if (enumType == Qt::AscendingOrder)
        SetAscendingOrder(iColumn);
    else
        SetDescendingOrder(iColumn);
}

// ---- attaching ------------------------------------------------------------

// Qt keeps the old selection model alive and connected, and the header's
// own one it made for the new model: both go here.
void CFilterTreeView::SetViewModel(QAbstractItemModel *newModel)
{
    if (model() == newModel)
        return;
    DropHover();
    setModel(newModel);
    QList<QItemSelectionModel *> leftOver = findChildren<QItemSelectionModel *>(QString(), Qt::FindDirectChildrenOnly);
    leftOver += header()->findChildren<QItemSelectionModel *>(QString(), Qt::FindDirectChildrenOnly);
    for (QItemSelectionModel *selection : qAsConst(leftOver)) {
        if (selection != selectionModel() && selection != header()->selectionModel())
            delete selection;
    }
}

void CFilterTreeView::Detach()
{
    SetViewModel(nullptr);
}

void CFilterTreeView::Attach()
{
    SetViewModel(m_pPageProxyModel);
}

// The delegate's hover fill belongs to a row of the model about to change.
void CFilterTreeView::DropHover()
{
    auto *delegate = qobject_cast<CTableDelegate *>(itemDelegate());
    if (!delegate || !model())
        return;
    QHoverEvent leave(QEvent::HoverLeave, QPointF(-1, -1), QPointF(-1, -1));
    delegate->OnHoverEvent(&leave, this, viewOptions(), QModelIndex());
}

// ---- events ---------------------------------------------------------------

void CFilterTreeView::mouseReleaseEvent(QMouseEvent *event)
{
    const QModelIndex index = indexAt(event->pos());
    CTableView::mouseReleaseEvent(event);
    emit SignalClickRelease(index);
}

void CFilterTreeView::resizeEvent(QResizeEvent *event)
{
    CTableView::resizeEvent(event);
    if (!m_pSourceModel)
        return;
    if (m_rectLastGeometry.isEmpty()) {
        m_rectLastGeometry = geometry();
    } else if (geometry() != m_rectLastGeometry) {
        emit SignalResizeChanged();
        m_rectLastGeometry = geometry();
    }
}

} // namespace Tovalin
