#pragma once

#include "foundation/Global.h"
#include "itemviews/AbstractItemView.h"

#include <QtCore/QPersistentModelIndex>
#include <QtCore/QVector>

namespace Tovalin {

class CMoreRightPixmapDelegate;

// The library's table: a common item view set up to look flat (no
// indentation, no root decoration, alternating rows, no grid line, no focus
// frames) with a CMoreRightPixmapDelegate painting its cells.
//
// A top-level row of a QStandardItemModel can host a widget, usually another
// table, in a first child row across the whole table (InsertChildTabWidget).
// Such rows take the child-table colour and their height from the widget;
// a click on the parent row opens or closes them. A left press on an item
// whose stored flags hold Qt::ItemIsEditable opens its editor at once when
// the edit triggers include DoubleClicked.
class TOVALIN_EXPORT CTableView : public CAbstractItemView
{
    Q_OBJECT
public:
    explicit CTableView(QWidget *parent = nullptr);
    ~CTableView() override;

    // The delegate made by the constructor, also after another was installed.
    CMoreRightPixmapDelegate *tableDelegate() const;
    void SetPixmapMargin(int margin);

    // Hosts widget in a new first child row of index (replacing an earlier
    // one); the row starts collapsed. False when nothing was hosted.
    bool InsertChildTabWidget(QModelIndex &index, QWidget *widget);

    QRect visualRect(const QModelIndex &index) const override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    bool edit(const QModelIndex &index, EditTrigger trigger, QEvent *event) override;
    void drawRow(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void drawBranches(QPainter *painter, const QRect &rect, const QModelIndex &index) const override;
    bool viewportEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void headerFollowed(QHeaderView *header) override;

private slots:
    void onRefreshChildRows();
    void onToggleRow(const QModelIndex &index);

private:
    QVector<int> paintedSections(bool spanning, int &before, int &after) const;
    bool editorFocusInRow(const QModelIndex &index) const;
    void cellSpan(int section, bool spanning, int &position, int &width) const;
    void paintCellPanel(QPainter *painter, QStyleOptionViewItem &opt, const QModelIndex &index, bool treeCell,
                        const QRect &cell, bool childRow) const;
    void paintRowFocus(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const;
    bool isChildRowCell(const QModelIndex &index) const;
    bool isChildRow(const QModelIndex &first) const;
    int visibleRowNumber(const QModelIndex &first) const;
    int treeLogicalColumn() const;
    int rowIndentation(const QModelIndex &index) const;
    bool hoveringBranchOf(const QModelIndex &index) const;

    CMoreRightPixmapDelegate *m_tableDelegate = nullptr;
    QMetaObject::Connection m_childRowsRefresh;
    // What the tree view keeps to itself while painting, kept here from
    // what it shows: the hovered cell and the parity of the painted rows.
    QPersistentModelIndex m_hoverIndex;
    mutable QPersistentModelIndex m_lastPaintedRow;
    mutable int m_lastPaintedNumber = 0;
};

} // namespace Tovalin
