#pragma once

#include "foundation/Global.h"

#include <QtCore/QPersistentModelIndex>
#include <QtCore/QPointer>
#include <QtCore/QSet>
#include <QtWidgets/QColumnView>

namespace Tovalin {

class CColumnListView;

// A tree model as side-by-side columns of equal width, built for a pop-up:
// no scroll bars, exactly as wide as the columns it shows, anchored to the
// right edge of a host widget in right-to-left layouts, with one remembered
// selected item whose path reopens when the view is shown again.
//
// Each column records itself in the model: the items a column shows carry
// it under ColumnListRole (556), the item whose children it shows under
// ColumnListChildRole (557). Those records may be stale or another view's;
// the view uses one only when it is a live column of its own.
class TOVALIN_EXPORT CColumnView : public QColumnView
{
    Q_OBJECT

public:
    enum EditMode { NoEdit = 0, BeEdit = 1 };
    Q_ENUM(EditMode)

    explicit CColumnView(QWidget *parent = nullptr);
    ~CColumnView() override;

    void setDoubleClickEditMode(EditMode mode);
    void setItemHeight(int height);
    int itemHeight() const { return m_itemHeight; }
    void setItemWidth(int width);
    int itemWidth() const { return m_itemWidth; }
    void setItemCount(int count);
    int itemCount() const { return m_itemCount; }
    // Not owned.
    void setParentWidget(QWidget *widget);
    void setSelectIndex(const QModelIndex &index);
    QModelIndex selectIndex() const { return m_selectIndex; }
    void setClickSelect(bool on);
    void clearSelect();
    // The path from the selected item's top-level ancestor down to it.
    void getIndexList(QList<QModelIndex> &list);

    void setRootIndex(const QModelIndex &index) override;

    // The live column of this view that shows index (ColumnListRole) or
    // index's children (ColumnListChildRole); null for any other record.
    CColumnListView *columnListOf(const QModelIndex &index, int role) const;

signals:
    void itemClicked(QModelIndex index, QString text);

public slots:
    void sizeChange(const QModelIndex &index);
    void onViewClicked(const QModelIndex &index);

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void scrollTo(const QModelIndex &index, ScrollHint hint = EnsureVisible) override;
    QAbstractItemView *createColumn(const QModelIndex &index) override;
    // Gives column this view's model; the view itself does not call it.
    void initializeColumn(QAbstractItemView *column) const;

private:
    QList<CColumnListView *> shownLists() const;
    void placeFromTheRight();
    bool shouldStartOver() const;
    void startOverIfPending();

    int m_editMode = NoEdit;
    int m_itemHeight;
    int m_itemWidth = 0;
    int m_itemCount = 0;
    QPersistentModelIndex m_selectIndex;
    bool m_firstColumn = true;
    bool m_clickSelect = false;
    // A hide without a selection starts the columns over at the next turn of
    // the event loop or at the next show, whichever comes first.
    bool m_startOverPending = false;
    QPointer<QWidget> m_parentWidget;
    // The columns alive now; model records are checked against it before
    // they are followed.
    QSet<const CColumnListView *> m_lists;
};

} // namespace Tovalin
