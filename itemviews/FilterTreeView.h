#pragma once

#include "foundation/Global.h"
#include "itemviews/TableView.h"

#include <QtCore/QRect>
#include <QtCore/QRegExp>
#include <QtCore/QStringList>

#include <deque>
#include <functional>
#include <memory>
#include <vector>

class QSortFilterProxyModel;

namespace Tovalin {

class CSortFilterProxyModel;
class CTreeViewItem;
class CTreeViewModel;

// A table over the top-level rows of a large tree item model, shown one page
// at a time through two sort/filter proxies over the same source: the paged
// one is the view's model, the unpaged one (GetModelNoPageInfo) carries the
// same content filter without pages. Rows are paged by a tag ("Page001",
// "Page002", ...) in column 0 under Qt::WhatsThisRole; the host's pager
// chooses a page through OnCurrentPageChanged.
//
// Filters run their matching on Qt's global thread pool behind the busy
// dialog (SetShowWait(false): in place, without the dialog). Only the GUI
// thread touches the source model, its items and the proxies: a pass
// matches copied cell texts and hands back the accepted rows, which the GUI
// thread then applies once per proxy. A request made while a pass runs
// (from the dialog's loop) runs after it, in order.
class TOVALIN_EXPORT CFilterTreeView : public CTableView
{
    Q_OBJECT

public:
    explicit CFilterTreeView(QWidget *parent = nullptr);
    // Waits for a running pass to end.
    ~CFilterTreeView() override;

    // Not owned. Nothing is paged or filtered yet.
    void SetSourceModel(CTreeViewModel *model);
    CTreeViewModel *GetSourceModel() const;
    // Appends the items as top-level rows; the model owns them.
    void AddTopLevelItems(const QList<CTreeViewItem *> &items);
    void Clear();
    int TopLevelItemCount() const;
    QSortFilterProxyModel *GetModelNoPageInfo() const;

    // Rows per page: fitted to the height (bAuto) or count; applied at the
    // next page pass. Below 1 counts as 1.
    void SetItemsPerPage(bool bAuto, int count);
    void SetShowWait(bool show);
    void SetOpenMouseState(bool open);
    // The unpaged proxy no longer sorts.
    void SetNotSort();

    // Rows in one of whose cells the text, spaces read as "*", matches a
    // case-insensitive wildcard pattern.
    void StartFilterByCustomStr(QString text);
    // Rows whose cells hold values of the per-column groups (the cell in
    // column 0 must occur inside the first string of group 0).
    void StartFilterByTextgroup(const std::vector<QStringList> &groups, const std::vector<bool> &skip);
    // Removes every filter and pages all source rows.
    void ResetFilterModel();
    // Sort the paged proxy, page it in that order and show page 1.
    void SetAscendingOrder(int column);
    void SetDescendingOrder(int column);

    QString GetCurrentFilterText() const;
    int GetTotalPage() const;
    int GetItemsPerPage() const;
    int GetCurrentPage() const;
    bool IsSearching() const;
    // Whether a pass is under way (its dialog's loop may be running).
    bool IsPassRunning() const;

    // The pass bodies run on the pool; without a pass prepared by the view
    // they do nothing.
    void WaitForFilterByCustomStrFinished();
    void WaitForFilterFinished();
    void WaitForResize();

signals:
    void SignalClickRelease(QModelIndex miIndex);
    void SignalModelChanged(int iTotalPage, int iTotalNum, bool bResized);
    void SignalResizeChanged();
    void SignalItemPerPageChanged();
    void SignalSetPageFirstNum(int iTotalPage, int iTotalNum);
    void SignalReSetColumnWidth();

public slots:
    // Detaches the view and empties the source for the host to fill.
    void StartSearch();
    // Pages the filled source and shows it.
    void EndSearch();

private slots:
    void OnCurrentPageChanged(int iCurrentPage);
    void OnSignalResizeChanged();
    void DoPaging(bool bResized = false);
    void OnSignalOkBtnClick();
    void OnSignalStartFiltering(bool bStart);
    void OnSortTable(int iColumn, Qt::SortOrder enumType);

protected:
    // A hook for subclasses: editable by its stored flags, or carrying a pixmap.
    virtual bool CheckMouseValid(const QModelIndex &index);
    void mouseReleaseEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    struct PassData;
    class PassProxy;

    void testTreeItemHeight();
    bool Defer(const std::function<void()> &request);
    void EndPass();
    bool RunPass(const std::shared_ptr<PassData> &pass, void (CFilterTreeView::*body)());
    void RunBody();
    std::shared_ptr<PassData> FilterPassData(const CSortFilterProxyModel &rule) const;
    void ApplyVerdicts(PassProxy *proxy, const PassData &pass);
    void StartFilterPass(int mode, const QRegExp &pattern, void (CFilterTreeView::*body)());
    bool ResetFilters();
    bool FinishFilter();
    int FinalDoPage(const PassData *pass = nullptr);
    std::vector<int> RowsToNumber();
    std::vector<int> ProxyOrder();
    void WriteTags(const std::vector<int> &rows, int perPage, const std::vector<QString> *tags);
    void RunPagePass(void (CFilterTreeView::*body)(), bool okButton);
    int RowsPerPage() const;
    int ReportedRowCount() const;
    void ChangePage();
    void LayOutRows();
    void ShowFirstRow();
    void Sort(int column, Qt::SortOrder order);
    void SetViewModel(QAbstractItemModel *model);
    void Detach();
    void Attach();
    void DropHover();
    void OnSourceDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight);
    void OnSourceStructureChanging();

    QString m_strCustomFilter;
    bool m_bSearching = false;
    CTreeViewModel *m_pSourceModel = nullptr;
    PassProxy *m_pPageProxyModel = nullptr;
    PassProxy *m_pNoPageProxyModel = nullptr;
    QRect m_rectLastGeometry;
    int m_iTotalPage = 0;
    int m_iItemsPerPage = 0;
    int m_iCurrentPage = 1;
    int m_iRowHeight = 0;
    int m_iHeaderHeight = 0;
    int m_iFixedItemsPerPage = 20;
    bool m_bAutoItemsPerPage = false;
    bool m_bOpenMouseState = false;
    bool m_bShowWait = true;

    // The pass under way; the pool reads it, the GUI thread leaves it alone
    // until the pass ended.
    std::shared_ptr<PassData> m_pass;
    bool m_bPassRunning = false;
    std::deque<std::function<void()>> m_pending;
    bool m_bResizePending = false;
    // Source rows the host changed while a pass matched its copies.
    bool m_bTracking = false;
    bool m_bStructureChanged = false;
    std::vector<int> m_changedRows;
    QList<QMetaObject::Connection> m_sourceConnections;
};

} // namespace Tovalin
