#pragma once

#include "foundation/Global.h"
#include "itemviews/ItemDataRole.h"

#include <QtCore/QBasicTimer>
#include <QtCore/QElapsedTimer>
#include <QtCore/QPair>
#include <QtCore/QPersistentModelIndex>
#include <QtCore/QPointer>
#include <QtCore/QVariant>
#include <QtGui/QColor>
#include <QtWidgets/QTreeView>

class QSortFilterProxyModel;

namespace Tovalin {

class CHeaderView;
class CScrollBarDelegate;

// The tree-based view the library's tables and trees derive from. Over
// QTreeView it brings:
//  - a CHeaderView whose tri-state check box and the check boxes in column 0
//    of the top-level rows follow each other (the model keeps the header's
//    state as header data of section 0, Qt::CheckStateRole);
//  - delegate hooks called by name on every mouse and hover event of the
//    viewport (see CAbstractItemViewDelegate), with click signals that tell
//    which element of a cell was hit;
//  - a grid line under every row, drawn by the delegate's second pass;
//  - a column kept fitted to its contents, refitted 50 ms after a change;
//  - overlay scroll bars, rows whose expand arrow always shows, and touch
//    scrolling that glides on after the finger lifts.
class TOVALIN_EXPORT CAbstractItemView : public QTreeView
{
    Q_OBJECT
    Q_PROPERTY(QColor m_colorGridLine READ getGridLineColor WRITE setGridLineColor)
public:
    explicit CAbstractItemView(QWidget *parent = nullptr);
    ~CAbstractItemView() override;

    // The view's header when it is a CHeaderView (a host may replace it with
    // setHeader); null otherwise.
    CHeaderView *getHeaderView() const;
    CScrollBarDelegate *scrollBarDeleate() const;

    void showGridLine(bool show);
    bool isGridLineShow() const;
    void setGridLineColor(const QColor &color);
    QColor getGridLineColor() const;

    // The column kept fitted to its contents; -1 for none.
    void setColumnResizeToContents(int column);
    void setColumnWidth(int column, int width);
    void setIconSize(const QSize &size);

    void setSortEnabled(bool enable, int role);
    // Gives every top-level row a check box in the header's state, or takes
    // the boxes away; nothing when the model has no header check box.
    void setAllRowShowCheckBox(bool show);
    void setModel(QAbstractItemModel *model) override;

    // Rows whose data for roleValue.first equals roleValue.second show their
    // expand arrow also without children.
    void setAlwaysShowArrow(bool on, QPair<int, QVariant> roleValue);
    bool isIndexAlwaysShowArrow(const QModelIndex &index) const;
    void setEmitClickedOnArrowPressed(bool emitClicked);
    bool getEmitClickedOnArrowPressed() const;
    // The expand arrow's rectangle of a row in viewport coordinates; empty
    // when the row shows none.
    QRect itemDecorationRect(const QModelIndex &index) const;

    // Forwards to the tree view; declared so the two-argument slot below
    // does not hide it.
    void dataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight, const QVector<int> &roles) override;

signals:
    void signalHeaderCheckStateChanged(Qt::CheckState enumCheckState);
    void signalEditingFinished(QModelIndex miIndex);
    void signalComboBoxTextChanged(QModelIndex miIndex);
    void signalClickedPixmap(QModelIndex miIndex, Tovalin::CItemDataRole enumTypeRole);
    void signalClickedPixmapRect(QModelIndex miIndex, Tovalin::CItemDataRole enumTypeRole, QRect rect);
    void signalClicked(QModelIndex miIndex);
    void signalDoubleClickToResize(int clicked_column, int content_width);
    void SignalMouseMove(QModelIndex miIndex);

protected slots:
    // Qt's model connection reaches the three-argument dataChanged; this one
    // is for derived views and calls by name, and restarts the refit delay.
    virtual void dataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight);
    void rowsInserted(const QModelIndex &parent, int start, int end) override;
    void rowsAboutToBeRemoved(const QModelIndex &parent, int start, int end) override;

protected:
    void timerEvent(QTimerEvent *event) override;
    void childEvent(QChildEvent *event) override;
    // Called once the view holds a new header (also the first one), for
    // derived views that listen to it themselves.
    virtual void headerFollowed(QHeaderView *header);
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool viewportEvent(QEvent *event) override;
    void drawRow(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void drawBranches(QPainter *painter, const QRect &rect, const QModelIndex &index) const override;

    QRect checkBoxRect(const QModelIndex &index) const;
    void drawOther(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const;
    bool isDecorationRect(const QPoint &pos) const;

private slots:
    void onResizeColumnToContents();
    void onSectionDoubleClicked(int clicked_column);
    void onSortTable(int iColumn);
    void onViewClicked(QModelIndex index);
    void onCheckBoxHeaderDataChaged(Qt::Orientation orientation, int first, int last);
    void onCheckBoxRowsInserted(const QModelIndex &parent, int first, int last);

private:
    void restartResizeTimer();
    void followHeader();
    bool hasHeaderCheckBox() const;
    void writeRowCheckStates(int first, int last, const QVariant &state);
    void updateHeaderCheckState();
    QVariant rowStateForHeader() const;
    void handleMouse(QMouseEvent *event);
    void handleHover(QHoverEvent *event);
    QStyleOptionViewItem optionFor(const QModelIndex &index) const;
    int treeColumn() const;
    QRect treeArrowRect(const QModelIndex &index) const;
    QModelIndex itemDecorationAt(const QPoint &pos) const;
    bool expandOrCollapseItemAtPos(const QPoint &pos);
    bool handleTouch(QEvent *event);
    void inertiaSliding(int dx, int dy, int elapsedMs);
    void glideStep();
    void stopGlide();

    bool m_showGridLine = true;
    QColor m_colorGridLine = QColor(214, 214, 214);
    int m_resizeColumn = -1;
    QBasicTimer m_resizeTimer;
    int m_touchStartVertical = 0;
    int m_touchStartHorizontal = 0;
    bool m_touching = false;
    bool m_alwaysShowArrow = false;
    bool m_emitClickedOnArrowPressed = false;
    int m_rowHeight = 0;
    QElapsedTimer m_touchTime;
    double m_deceleration = -0.004;
    int m_alwaysShowArrowRole = 0;
    QVariant m_alwaysShowArrowValue;
    QSortFilterProxyModel *m_sortProxyModel = nullptr;
    CScrollBarDelegate *m_scrollBarDelegate = nullptr;
    // The header the view's own connections were made to. QTreeView::setHeader
    // deletes the header it replaces, so the view follows header() instead of
    // keeping a pointer of its own.
    QPointer<QHeaderView> m_wiredHeader;
    QList<QMetaObject::Connection> m_headerConnections;
    bool m_sortClicksWired = false;
    bool m_allRowShowCheckBox = true;

    // The glide after a gesture: steps left, their spacing, the speed at
    // the gesture's end and its direction.
    QBasicTimer m_glideTimer;
    int m_glideStep = 0;
    int m_glideIndex = 0;
    double m_glideSpeed = 0;
    bool m_glideDown = false;
    QPersistentModelIndex m_pressedIndex;
    QPersistentModelIndex m_hoverIndex;
    QList<QMetaObject::Connection> m_modelConnections;
    // Whether the row being drawn carries the alternate-row look.
    mutable bool m_drawingAlternate = false;
};

} // namespace Tovalin
