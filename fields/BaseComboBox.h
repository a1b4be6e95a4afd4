#pragma once

#include "foundation/Global.h"
#include "fields/ComboBox.h"

#include <QtCore/QDateTime>
#include <QtCore/QModelIndex>
#include <QtGui/QColor>

namespace Tovalin {

class CDropListView;
class CIconPushButton;
class CPushButton;
class CTextDelegate;

// The library's standard combo box. It replaces Qt's pop-up by its own
// pop-up list, which it opens under itself (above when the screen ends),
// and lays an arrow button and an optional clear button over its right end.
// Users work through the QComboBox interface: a row chosen in the list
// becomes the current index and emits currentIndexChanged.
//
// The buttons' looks come from style sheets through their object names:
//     Tovalin--CBaseComboBox QPushButton#arrowButton { ... }
//     Tovalin--CBaseComboBox QPushButton#clearButton { ... }
class TOVALIN_EXPORT CBaseComboBox : public CComboBox
{
    Q_OBJECT
public:
    explicit CBaseComboBox(QWidget *parent = nullptr);
    ~CBaseComboBox() override;

    // Ignores a null model; the list shows the same one.
    virtual void setModel(QAbstractItemModel *model);
    // Open and close the box's own list, as a press does.
    void showPopup() override;
    void hidePopup() override;

    // Rows carry check boxes; a click toggles one and never chooses a row.
    void setCheckable(bool checkable);
    // The clear button may take the arrow's place under the pointer.
    void setClearEnable(bool enable);
    // A press on the box itself closes the open list (on by default).
    void setClickComboBoxHide(bool hide);
    bool isClickComboBoxHide() const;
    void setItemEnable(int row, bool enable);
    // Drawn in the list's category colour and never chosen.
    void setItemAsCategory(int row);
    // The list's width follows its texts up to width (and at least width).
    void setListViewExpand(bool expand, int width);
    void setMaxItemCount(int count);

    CIconPushButton *arrowButton() const;
    CDropListView *dropListView() const;
    CPushButton *clearButton() const;
    // When a press outside the list last closed it.
    QDateTime elapsedTime() const;
    bool itemEmptyDrop() const;
    bool clearEnable() const;

protected slots:
    virtual void onIndexChanged(int index);
    virtual void onItemSelect(const QModelIndex &index);
    virtual void onClearClicked();

protected:
    virtual void showListView();
    virtual void hideListView();

    // Open the list even when its model has no rows.
    void setItemEmptyDrop(bool drop);
    void setElapsedTime(const QDateTime &time);
    // The list deletes the delegate it held before.
    void setItemDelegate(CTextDelegate *delegate);
    void setArrowBackground(const QColor &color);
    void changeListViewPos();

    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void initSubControl();
    bool filterArrowEvent(QEvent *event);
    void filterListEvent(QEvent *event);
    void followPointer(const QPoint &pos);
    void clearArrowBackground();

    CIconPushButton *m_arrowButton;
    CDropListView *m_dropListView;
    CPushButton *m_clearButton;
    CTextDelegate *m_itemDelegate;
    QDateTime m_hideTime;
    bool m_arrowPressed;
    bool m_itemEmptyDrop;
    bool m_clickComboBoxHide;
    bool m_clearEnable;
};

} // namespace Tovalin
