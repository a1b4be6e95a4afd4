#pragma once

#include "foundation/Global.h"

#include <QtCore/QPointer>
#include <QtWidgets/QFrame>

class QAbstractItemModel;
class QSortFilterProxyModel;

namespace Tovalin {

class Ui_CMultiPageTreeView;

// Shows the top-level rows of a host's model one page at a time: a page is
// as many rows as fit in the tree's height. Every top-level row gets its
// page key ("Page001", "Page012", "Page1234") in column 0 under role 257,
// and a sort/filter proxy over the host's model keeps the current page's
// rows. Below the tree: the row count, "page/pages" and a pager.
class TOVALIN_EXPORT CMultiPageTreeView : public QFrame
{
    Q_OBJECT

public:
    static constexpr int PageKeyRole = Qt::UserRole + 1;

    explicit CMultiPageTreeView(QWidget *parent = nullptr);
    ~CMultiPageTreeView() override;

    // The model is not owned; a null model is refused.
    void SetModel(QAbstractItemModel *model);
    void SetSortingEnabled(bool enable, int role);

    static QString PageKey(unsigned int page);

    unsigned int GetCurrentPage() const { return m_currentPage; }
    unsigned int GetPageCount() const { return m_pageCount; }
    QSortFilterProxyModel *proxyModel() const { return m_pProxyModel; }

signals:
    void SignalTableHeaderClicked(int iColumn);

protected:
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private slots:
    void OnGotoPage(uint uiPage);
    void OnModelChanged();
    void OnSortTable(int iColumn);

private:
    void DoPaging();
    void filterOnPage(unsigned int page);
    void showPageLabel();

    Ui_CMultiPageTreeView *ui;
    QPointer<QAbstractItemModel> m_pSourceModel;
    QSortFilterProxyModel *m_pProxyModel;
    unsigned int m_currentPage = 1;
    unsigned int m_pageCount = 0;
    int m_rowHeight = 0;
};

} // namespace Tovalin
