#pragma once

#include "foundation/Global.h"

#include <QtCore/QList>
#include <QtCore/QPointer>
#include <QtCore/QVariant>
#include <QtGui/QColor>
#include <QtGui/QFont>
#include <QtGui/QIcon>
#include <QtGui/QPixmap>
#include <QtWidgets/QGraphicsScene>

#include <functional>

class QDrag;
class QMimeData;

namespace Tovalin {

class CArrowItem;
class CMenu;
class CTabBarBackgroundItem;
class CTabItem;

// A tab bar drawn on a graphics scene: tabs in a row or a column, one current
// tab, fixed tabs at the front, close boxes, reordering by dragging, a menu of
// every tab when they overflow, and tabs dragged out to and in from other bars.
// Shown through CTabView, which sizes the scene.
class TOVALIN_EXPORT CTabScene : public QGraphicsScene
{
    Q_OBJECT
public:
    enum LayoutDirect { LayoutHorizontal = 0, LayoutVertical = 1 };
    enum TabStyle { TabIconAndText = 0, TabIconOnly = 1, TabTextOnly = 2 };

    explicit CTabScene(QObject *parent = nullptr);
    ~CTabScene() override;

    int AddTab(const QString &text);
    int AddTab(const QIcon &icon, const QString &text);
    int InsertTab(int index, const QString &text);
    int InsertTab(int index, const QIcon &icon, const QString &text);
    int InsertTab(int index, const QIcon &icon, const QString &text, const QVariant &data, bool bFixed);
    void RemoveTab(int index);

    int Count() const { return m_tabs.size(); }
    int CurrentIndex() const { return m_iCurrentIndex; }
    int CurrentShowTabNum() const { return m_iShowCount; }
    void SetCurrentIndex(int index);

    void SetTabFixed(int index, bool bFixed);
    int FixedCount() const { return m_iFixedCount; }
    void SetCloseBtnVisiable(int index, bool bVisible);
    void SetTabData(int index, const QVariant &data);
    QVariant TabData(int index) const;
    void SetTabToolTip(int index, const QString &tips);
    QString TabToolTip(int index) const;
    QString TabText(int index) const;
    QIcon TabIcon(int index) const;
    // The tab item at index, for hosts that place or inspect it; null when out of range.
    CTabItem *TabItem(int index) const;
    CArrowItem *ArrowItem() const { return m_pArrowItem; }
    CTabBarBackgroundItem *BackgroundItem() const { return m_pBackgroundItem; }
    // Filled from the tabs when it is about to show, or here.
    CMenu *OverflowMenu();
    QList<int> VisualOrder() const { return m_visualOrder; }

    void SetTabItemFont(const QFont &font) { m_tabItemFont = font; }
    QFont TabItemFont() const { return m_tabItemFont; }

    void SetLayoutDirect(LayoutDirect direct) { m_layoutDirect = direct; }
    LayoutDirect GetLayoutDirect() const { return m_layoutDirect; }
    void SetTabStyle(TabStyle style) { m_tabStyle = style; }
    TabStyle GetTabStyle() const { return m_tabStyle; }

    void SetArrowPixmap(const QPixmap &pixmap) { m_pmArrow = pixmap; }
    void SetArrowItemSelPixmap(const QPixmap &pixmap) { m_pmArrowSel = pixmap; }
    void SetArrowItemHoverPixmap(const QPixmap &pixmap) { m_pmArrowHover = pixmap; }
    void SetArrowItemUnselPixmap(const QPixmap &pixmap) { m_pmArrowUnSel = pixmap; }
    void SetSelPixmap(const QPixmap &pixmap) { m_pmSel = pixmap; }
    void SetUnSelPixmap(const QPixmap &pixmap) { m_pmUnSel = pixmap; }
    void SetClosePixmap(const QPixmap &pixmap) { m_pmClose = pixmap; }
    void SetCloseHoverPixmap(const QPixmap &pixmap) { m_pmCloseHover = pixmap; }
    void SetTabLinePixmap(const QPixmap &pixmap) { m_pmTabLine = pixmap; }
    void SetTabTextColor(const QColor &color) { m_colorText = color; }
    void SetTabSelTextColor(const QColor &color) { m_colorSelText = color; }

    void SetDragEnable(bool bEnable) { m_bDragEnable = bEnable; }
    void SetDragOutImage(const QPixmap &pixmap) { m_pmDragOut = pixmap; }
    const CTabItem *GetDragOutTab() const { return m_pDropTab; }
    QVariant GetDragOutTabData() const { return m_dragOutData; }

    // Runs a tab's drag and reports its result and target. Replaceable so a
    // host without a windowing system (or a test) can stand in for QDrag::exec;
    // an empty function restores the real one.
    using DragExec = std::function<Qt::DropAction(QDrag *drag, QObject *&target)>;
    static void SetDragExecHook(const DragExec &exec);

signals:
    void SignalCurrentChanged(int iIndex);
    void SignalTabAboutToClose(int iIndex);
    void SignalTabMoved(int iFrom, int iTo);
    void SignalBeginDrag(int iIndex);
    void SignalDragLeaveTabBar();
    void SignalDragOutTabBar();
    void SignalTabDragAdded(int iIndex);

protected:
    bool event(QEvent *event) override;
    void dragEnterEvent(QGraphicsSceneDragDropEvent *event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    void wheelEvent(QGraphicsSceneWheelEvent *event) override;

private slots:
    void OnItemSelected();
    void OnTabItemClosed();
    void OnArrowClicked();
    void OnMenuItemClicked();
    void OnSceneRectChanged(QRectF rectScene);
    void OnDragDropItem(int iDragItemIndex, bool bPutFront);
    void OnDragEnterHideItem();
    void OnDropAtHideItem();

private:
    bool ValidIndex(int index) const { return index >= 0 && index < m_tabs.size(); }
    void InitScene();
    void LayoutItems();
    void LayoutItemsHorizontal();
    void LayoutItemsVertical();
    void AddMenuEntry(int index);
    void FillMenu();
    void ClickItem(int index);
    void BringForward(int index);
    void MoveCurItem(int delta);
    int GetNextMoveItemIndex(bool bBackward);
    void DragDropItem();
    bool IsExistDragTab();
    bool StartDragOut(QGraphicsSceneMouseEvent *event);
    QMimeData *CreateDragData(int index) const;
    void RetireItem(CTabItem *item);

    QRectF m_rectScene;
    QList<CTabItem *> m_tabs;
    QList<int> m_visualOrder;
    CTabItem *m_pDropTab = nullptr;
    int m_iCurrentIndex = -1;
    int m_iShowCount = -1;
    int m_iFixedCount = 0;
    bool m_bDragOutStarted = false;
    bool m_bPressed = false;
    bool m_bReordered = false;
    bool m_bDroppedIn = false;
    CTabBarBackgroundItem *m_pBackgroundItem = nullptr;
    CArrowItem *m_pArrowItem = nullptr;
    CMenu *m_pMenu = nullptr;
    QPixmap m_pmDragOut;
    QVariant m_dragOutData;
    bool m_bDragEnable = true;
    LayoutDirect m_layoutDirect = LayoutHorizontal;
    TabStyle m_tabStyle = TabIconAndText;
    QPixmap m_pmArrow;
    QPixmap m_pmArrowSel;
    QPixmap m_pmArrowHover;
    QPixmap m_pmArrowUnSel;
    QPixmap m_pmSel;
    QPixmap m_pmUnSel;
    QPixmap m_pmClose;
    QPixmap m_pmCloseHover;
    QPixmap m_pmTabLine;
    QColor m_colorText;
    QColor m_colorSelText;
    QFont m_tabItemFont;
    // Removed tabs whose own event may still be running; deleted later.
    QList<QPointer<CTabItem>> m_retired;
    // The menu lists every tab; refilled only when it is needed after a layout.
    bool m_bMenuDirty = false;
};

} // namespace Tovalin
