/*
 * Keeps the tabs in one ordered list, lays as many as fit along the bar and hides the rest, which
 * stay reachable through the arrow's menu. Most changes to the list end in LayoutItems, which
 * recounts the shown tabs and then passes the current index through ClickItem to select it and
 * tell listeners. While a tab is dragged along the bar only positions and m_visualOrder change;
 * the release replays that order onto m_tabs. Dragging a tab off the bar removes it and starts a
 * QDrag, and a drop builds a new tab from the drag's data.
 */
#include "navigation/TabScene.h"

#include "navigation/ArrowItem.h"
#include "navigation/TabBarBackgroundItem.h"
#include "navigation/TabItem.h"
#include "widgets/Menu.h"

#include <QtCore/QMimeData>
#include <QtGui/QDrag>
#include <QtGui/QTransform>
#include <QtWidgets/QAction>
#include <QtWidgets/QGraphicsSceneMouseEvent>
#include <QtWidgets/QGraphicsSceneWheelEvent>
#include <QtWidgets/QGraphicsView>

namespace Tovalin {

namespace {

const double kBarHeight = 39;

// One hook serves all scenes. While it is empty, StartDragOut runs QDrag::exec; once set, the hook
// runs in its place and supplies the drop action.
CTabScene::DragExec &dragExecHook()
{
    static CTabScene::DragExec hook;
    return hook;
}

} // namespace

void CTabScene::SetDragExecHook(const DragExec &exec)
{
    dragExecHook() = exec;
}

CTabScene::CTabScene(QObject *parent)
    : QGraphicsScene(parent)
{
    InitScene();
}

CTabScene::~CTabScene()
{
    // The menu has no parent, the drop tab is not added to the scene, and retired tabs have been
    // taken off it, so the base class would free none of them. A retired tab that deleteLater has
    // already freed reads as null here, and deleting null does nothing.
    delete m_pMenu;
    delete m_pDropTab;
    for (const QPointer<CTabItem> &item : qAsConst(m_retired))
        delete item.data();
}

void CTabScene::InitScene()
{
    m_pBackgroundItem = new CTabBarBackgroundItem(m_rectScene.width(), kBarHeight);
    addItem(m_pBackgroundItem);
    connect(m_pBackgroundItem, &CTabBarBackgroundItem::SignalDragEnter, this, &CTabScene::OnDragEnterHideItem);
    connect(m_pBackgroundItem, &CTabBarBackgroundItem::SignalDrop, this, &CTabScene::OnDropAtHideItem);

    m_pArrowItem = new CArrowItem;
    addItem(m_pArrowItem);
    connect(m_pArrowItem, &CArrowItem::SignalArrowClicked, this, &CTabScene::OnArrowClicked);
    m_pArrowItem->hide();

    m_pMenu = new CMenu;
    connect(m_pMenu, &QMenu::aboutToHide, m_pArrowItem, &CArrowItem::OnMenuHide);
    connect(m_pMenu, &QMenu::aboutToShow, this, &CTabScene::FillMenu);

    // Setting the rectangle before connecting keeps this first change from starting a layout. An
    // explicit rectangle also stops the scene from growing with its items, so later changes come
    // from whoever sizes the bar.
    setSceneRect(0, 0, 1, 1);
    connect(this, &QGraphicsScene::sceneRectChanged, this, &CTabScene::OnSceneRectChanged);
    m_tabItemFont = font();
}

int CTabScene::AddTab(const QString &text)
{
    return InsertTab(-1, QIcon(), text, QVariant(), false);
}

int CTabScene::AddTab(const QIcon &icon, const QString &text)
{
    return InsertTab(-1, icon, text, QVariant(), false);
}

int CTabScene::InsertTab(int index, const QString &text)
{
    return InsertTab(index, QIcon(), text, QVariant(), false);
}

int CTabScene::InsertTab(int index, const QIcon &icon, const QString &text)
{
    return InsertTab(index, icon, text, QVariant(), false);
}

// The style is applied as the tab is created: an icon-only tab stores an empty text, so TabText
// and the menu entry are empty too, and changing the style later leaves existing tabs as they are.
// An unknown style returns -1 before anything is added.
int CTabScene::InsertTab(int index, const QIcon &icon, const QString &text, const QVariant &data, bool bFixed)
{
    CTabItem *item = nullptr;
    switch (m_tabStyle) {
    case TabIconAndText:
        item = new CTabItem(icon, text);
        break;
    case TabIconOnly:
        item = new CTabItem(icon, QString());
        break;
    case TabTextOnly:
        item = new CTabItem(QIcon(), text);
        break;
    default:
        qWarning("CTabScene::InsertTab: unknown tab style %d", int(m_tabStyle));
        return -1;
    }
    addItem(item);
    connect(item, &CTabItem::SignalItemSelected, this, &CTabScene::OnItemSelected);
    connect(item, &CTabItem::SignalCloseTabItem, this, &CTabScene::OnTabItemClosed);
    connect(item, &CTabItem::SignalDragDropItem, this, &CTabScene::OnDragDropItem);
    // TabData, CreateDragData and IsExistDragTab read the tab's data back under this same key.
    item->setData(256, data);

    if (!ValidIndex(index)) {
        index = m_tabs.size();
        m_tabs.append(item);
    } else {
        m_tabs.insert(index, item);
    }
    // Fixing a tab may move it to the end of the fixed block, so the returned position is looked
    // up afterwards instead of being taken from index.
    SetTabFixed(index, bFixed);
    LayoutItems();
    return m_tabs.indexOf(item);
}

void CTabScene::RetireItem(CTabItem *item)
{
    // The tab may be inside its own press handler (a close box answered by
    // RemoveTab): take it off the scene now, free it once that has returned.
    removeItem(item);
    item->hide();
    // Once disconnected, a signal the tab still emits from its running handler cannot reach the
    // scene's slots. The next line drops entries whose tabs have been freed meanwhile.
    disconnect(item, nullptr, this, nullptr);
    m_retired.removeAll(QPointer<CTabItem>());
    m_retired.append(item);
    item->deleteLater();
}

void CTabScene::RemoveTab(int index)
{
    if (!ValidIndex(index) || !m_tabs.at(index))
        return;
    CTabItem *item = m_tabs.takeAt(index);
    // This test relies on the fixed tabs standing at the front of the list.
    if (index < m_iFixedCount)
        --m_iFixedCount;
    RetireItem(item);
    // Removing a tab at or before the current one moves the selection one to the left. With tab 3
    // current, removing tab 1 gives 2, which is still the same tab, and removing tab 3 selects its
    // left neighbour. Removing tab 0 while it is current gives -1, raised to 0, so the next tab
    // takes over.
    int current = index <= m_iCurrentIndex ? m_iCurrentIndex - 1 : m_iCurrentIndex;
    current = qMax(current, 0);
    LayoutItems();
    ClickItem(current);
}

void CTabScene::SetCurrentIndex(int index)
{
    if (!ValidIndex(index) || index == m_iCurrentIndex)
        return;
    // ClickItem limits its index to the shown tabs, so a hidden tab must be moved into view first.
    // With 4 tabs shown, clicking index 6 directly would select tab 3.
    if (m_iShowCount > 0 && m_iShowCount < m_tabs.size() && index >= m_iShowCount) {
        BringForward(index);
        return;
    }
    ClickItem(index);
}

void CTabScene::BringForward(int index)
{
    // A hidden tab comes to the front of the loose tabs; a fixed one to the
    // end of the fixed block, so it stays fixed and stays in range.
    int target = m_tabs.at(index)->m_bFixed ? m_iFixedCount - 1 : m_iFixedCount;
    target = qBound(0, target, m_tabs.size() - 1);
    // The current index is set before the layout, whose ClickItem then selects the moved tab. With
    // 2 fixed tabs, loose tab 6 moves to 2 and tabs 2 to 5 shift to 3 to 6. Listeners hear of the
    // move before they get the new current index.
    m_iCurrentIndex = target;
    m_tabs.move(index, target);
    emit SignalTabMoved(index, target);
    LayoutItems();
}

void CTabScene::SetTabFixed(int index, bool bFixed)
{
    if (!ValidIndex(index) || m_tabs.at(index)->m_bFixed == bFixed)
        return;
    // The count is raised first, so count - 1 is the last place of the enlarged fixed block. With
    // 2 fixed tabs, fixing tab 5 makes the count 3 and moves the tab from 5 to 2.
    m_iFixedCount += bFixed ? 1 : -1;
    m_tabs.at(index)->m_bFixed = bFixed;
    if (bFixed && index > m_iFixedCount - 1) {
        const int target = m_iFixedCount - 1;
        m_tabs.move(index, target);
        emit SignalTabMoved(index, target);
        LayoutItems();
    }
}

void CTabScene::SetCloseBtnVisiable(int index, bool bVisible)
{
    if (ValidIndex(index))
        m_tabs.at(index)->SetCloseBtnVisible(bVisible);
}

void CTabScene::SetTabData(int index, const QVariant &data)
{
    if (ValidIndex(index))
        m_tabs.at(index)->setData(256, data);
}

QVariant CTabScene::TabData(int index) const
{
    return ValidIndex(index) ? m_tabs.at(index)->data(256) : QVariant();
}

void CTabScene::SetTabToolTip(int index, const QString &tips)
{
    if (ValidIndex(index))
        m_tabs.at(index)->m_strTips = tips;
}

QString CTabScene::TabToolTip(int index) const
{
    return ValidIndex(index) ? m_tabs.at(index)->Tips() : QString();
}

QString CTabScene::TabText(int index) const
{
    return ValidIndex(index) ? m_tabs.at(index)->Text() : QString();
}

QIcon CTabScene::TabIcon(int index) const
{
    return ValidIndex(index) ? m_tabs.at(index)->Icon() : QIcon();
}

CTabItem *CTabScene::TabItem(int index) const
{
    return ValidIndex(index) ? m_tabs.at(index) : nullptr;
}

void CTabScene::LayoutItems()
{
    if (m_layoutDirect == LayoutHorizontal)
        LayoutItemsHorizontal();
    else if (m_layoutDirect == LayoutVertical)
        LayoutItemsVertical();
    // Clicking the current index again limits it to the new show count and refreshes the selected
    // marks. As a result, a layout emits SignalCurrentChanged even when the selection stays the
    // same, provided the index is valid.
    ClickItem(m_iCurrentIndex);
}

void CTabScene::AddMenuEntry(int index)
{
    CTabItem *item = m_tabs.at(index);
    QAction *action = m_pMenu->addAction(item->Icon(), item->Text());
    action->setData(index);
    connect(action, &QAction::triggered, this, &CTabScene::OnMenuItemClicked);
}

// Layouts only mark the menu as dirty, and the entries are rebuilt when it is about to show. Each
// entry stores its tab's index, so entries built before a reorder would point at the wrong tabs.
void CTabScene::FillMenu()
{
    if (!m_bMenuDirty)
        return;
    m_bMenuDirty = false;
    m_pMenu->clear();
    // Shown tabs first, then the hidden ones: both in tab order.
    for (int i = 0; i < m_tabs.size(); ++i)
        AddMenuEntry(i);
}

// Fills the menu at once, so a caller can read its entries without showing it.
CMenu *CTabScene::OverflowMenu()
{
    FillMenu();
    return m_pMenu;
}

void CTabScene::LayoutItemsHorizontal()
{
    int space = int(m_rectScene.width() - 17 + 6);
    // Too narrow a bar keeps the previous layout and show count. The initial width of 1 gives 1 -
    // 17 + 6 = -10 and ends here.
    if (space < 0)
        return;
    m_bMenuDirty = true;
    m_visualOrder.clear();
    int x = -2;
    Qt::LayoutDirection direction = Qt::LeftToRight;
    if (!views().isEmpty()) {
        direction = views().first()->layoutDirection();
        if (direction == Qt::RightToLeft)
            x = int(width() + 2);
    }
    int placed = 0;
    for (int i = 0; i < m_tabs.size(); ++i) {
        CTabItem *item = m_tabs.at(i);
        space = int(space - item->boundingRect().width());
        // The first tab that does not fit ends the row, even if a later one is narrower. The shown
        // tabs are therefore the first m_iShowCount of the list, which the index tests elsewhere
        // depend on. A width of 311 leaves 300: two tabs of 120 leave 60, and a third of 120 gives
        // -60 and is hidden with all that follow.
        if (space < 0) {
            for (int j = i; j < m_tabs.size(); ++j)
                m_tabs.at(j)->hide();
            break;
        }
        item->m_pmSel = m_pmSel;
        item->m_pmUnSel = m_pmUnSel;
        item->m_pmClose = m_pmClose;
        item->m_pmCloseHover = m_pmCloseHover;
        item->m_pmTabLine = m_pmTabLine;
        item->m_colorText = m_colorText;
        item->m_colorSelText = m_colorSelText;
        item->m_direction = direction;
        // Puts a dragged tab back on the level of the others after MoveCurItem raised it.
        item->setZValue(0);
        item->setVisible(true);
        const int tabWidth = int(item->boundingRect().width());
        if (direction == Qt::LeftToRight) {
            item->setPos(x, 2);
            x = int(x + item->boundingRect().width());
        } else {
            // From right to left x is the free edge on the right, so the width comes off before
            // the tab is placed, not after.
            x = int(x - item->boundingRect().width());
            item->setPos(x, 2);
        }
        // After a layout the on-screen order equals the list order: 0, 1, 2 and so on up to the
        // last shown tab.
        Q_UNUSED(tabWidth)
        m_visualOrder.append(i);
        ++placed;
    }
    m_iShowCount = placed;
    if (placed < m_tabs.size()) {
        m_pArrowItem->setPos(direction == Qt::LeftToRight ? QPointF(m_rectScene.right() - 15, 2)
                                                           : QPointF(m_rectScene.left() - 2, 2));
        m_pArrowItem->m_pmArrow = m_pmArrow;
        m_pArrowItem->m_pmSel = m_pmArrowSel;
        m_pArrowItem->m_pmHover = m_pmArrowHover;
        m_pArrowItem->m_pmUnSel = m_pmArrowUnSel;
        m_pArrowItem->show();
        m_pArrowItem->update();
    } else {
        m_pArrowItem->hide();
    }
}

void CTabScene::LayoutItemsVertical()
{
    // Works as the horizontal layout does, but along the height. With tabs 44 high, a height of
    // 200 leaves 189, so four tabs take 176 and a fifth no longer fits in the remaining 13.
    int space = int(m_rectScene.height() - 11);
    if (space < 0)
        return;
    m_bMenuDirty = true;
    m_visualOrder.clear();
    int y = -2;
    int placed = 0;
    for (int i = 0; i < m_tabs.size(); ++i) {
        CTabItem *item = m_tabs.at(i);
        space = int(space - item->boundingRect().height());
        if (space < 0) {
            for (int j = i; j < m_tabs.size(); ++j)
                m_tabs.at(j)->hide();
            break;
        }
        item->m_pmSel = m_pmSel;
        item->m_pmUnSel = m_pmUnSel;
        item->m_pmClose = m_pmClose;
        item->m_pmCloseHover = m_pmCloseHover;
        item->setZValue(0);
        item->setVisible(true);
        item->setPos(2, y);
        y = int(y + item->boundingRect().height());
        m_visualOrder.append(i);
        ++placed;
    }
    m_iShowCount = placed;
    if (placed < m_tabs.size()) {
        m_pArrowItem->setPos(2, m_rectScene.height() - 15);
        m_pArrowItem->m_pmArrow = m_pmArrow;
        m_pArrowItem->m_pmSel = m_pmArrowSel;
        m_pArrowItem->m_pmHover = m_pmArrowHover;
        m_pArrowItem->m_pmUnSel = m_pmArrowUnSel;
        m_pArrowItem->show();
        m_pArrowItem->update();
    } else {
        m_pArrowItem->hide();
    }
}

void CTabScene::ClickItem(int index)
{
    if (!ValidIndex(index))
        return;
    // An index past the shown tabs falls back to the last shown one. While nothing is shown the
    // index is kept as given.
    if (index >= m_iShowCount && m_iShowCount > 0)
        index = m_iShowCount - 1;
    m_iCurrentIndex = index;
    for (int j = 0; j < m_iShowCount && j < m_tabs.size(); ++j)
        m_tabs.at(j)->SetSelected(j == m_iCurrentIndex);
    emit SignalCurrentChanged(m_iCurrentIndex);
}

void CTabScene::OnItemSelected()
{
    auto *item = qobject_cast<CTabItem *>(sender());
    if (!item)
        return;
    // A tab does not know its index, and moves would make a stored one stale, so it is looked up
    // on each signal. A tab no longer in the list gives -1.
    const int index = m_tabs.indexOf(item);
    if (index >= 0 && index != m_iCurrentIndex)
        ClickItem(index);
}

void CTabScene::OnTabItemClosed()
{
    auto *item = qobject_cast<CTabItem *>(sender());
    if (!item)
        return;
    const int index = m_tabs.indexOf(item);
    // The tab stays in the list: a listener decides whether to close it and calls RemoveTab.
    if (index >= 0)
        emit SignalTabAboutToClose(index);
}

void CTabScene::OnArrowClicked()
{
    if (views().isEmpty())
        return;
    QPointF point = m_pArrowItem->scenePos() + QPointF(2, 41);
    // In a column the menu opens beside the bar, level with the arrow, instead of below it.
    if (m_layoutDirect == LayoutVertical)
        point = QPointF(m_pArrowItem->x() + int(sceneRect().width()), m_pArrowItem->y());
    QGraphicsView *view = views().first();
    m_pMenu->popup(view->mapToGlobal(view->mapFromScene(point)));
}

void CTabScene::OnMenuItemClicked()
{
    auto *action = qobject_cast<QAction *>(sender());
    if (!action)
        return;
    m_pArrowItem->ResetMenuShown();
    const int index = action->data().toInt();
    if (!ValidIndex(index))
        return;
    if (index < m_iShowCount)
        ClickItem(index);
    else
        BringForward(index);
}

void CTabScene::OnSceneRectChanged(QRectF rectScene)
{
    // The rectangle is stored first because the layouts measure the free space from it.
    m_rectScene = rectScene;
    m_pBackgroundItem->SetWidth(rectScene.width());
    LayoutItems();
}

void CTabScene::wheelEvent(QGraphicsSceneWheelEvent *event)
{
    // Turning past the first tab gives -1, which ClickItem ignores; turning past the last shown
    // tab stays on it. Hidden tabs are not reached by the wheel.
    int next = event->delta() > 0 ? m_iCurrentIndex - 1 : m_iCurrentIndex + 1;
    if (next >= m_iShowCount)
        next = m_iShowCount - 1;
    ClickItem(next);
    QGraphicsScene::wheelEvent(event);
}

void CTabScene::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    // The drag flags are reset before the base class hands the press to the tab. If the tab then
    // reports itself selected, it becomes current, and the current tab is the one that later moves
    // drag.
    if (m_bDragEnable) {
        QGraphicsItem *item = itemAt(event->scenePos(), QTransform());
        if (item != m_pBackgroundItem && item != m_pArrowItem) {
            m_bDroppedIn = false;
            m_bPressed = event->buttons() & Qt::LeftButton;
            m_bDragOutStarted = false;
        }
    }
    QGraphicsScene::mousePressEvent(event);
}

void CTabScene::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    if (!(event->buttons() & Qt::LeftButton)) {
        QGraphicsScene::mouseMoveEvent(event);
        return;
    }
    // Only a loose current tab can be dragged. Once it has left the bar or a drop has come in,
    // moves are ignored until the next press.
    if (!m_bPressed || m_bDragOutStarted || m_bDroppedIn || m_tabs.isEmpty() || !ValidIndex(m_iCurrentIndex)
        || m_iCurrentIndex < m_iFixedCount)
        return;
    const bool vertical = m_layoutDirect == LayoutVertical;
    const int delta = vertical ? int(event->scenePos().y() - event->lastScenePos().y())
                               : int(event->scenePos().x() - event->lastScenePos().x());
    MoveCurItem(delta);
    const int next = GetNextMoveItemIndex(delta < 0);
    if (!ValidIndex(next))
        return;
    CTabItem *current = m_tabs.at(m_iCurrentIndex);
    CTabItem *nextItem = m_tabs.at(next);
    const QPointF nextPos = nextItem->scenePos();
    const double distance = vertical ? qAbs(current->scenePos().y() - nextPos.y())
                                     : qAbs(current->scenePos().x() - nextPos.x());
    const double half = (vertical ? nextItem->boundingRect().height() : nextItem->boundingRect().width()) / 2;
    // The neighbour gives way once the dragged tab is within half the neighbour's size of its
    // position, and it jumps by the dragged tab's size. A tab 100 wide starts at 98 beside one 120
    // wide at 198: at x 139 the distance is 59, below 60, so the neighbour moves to 98. m_tabs
    // keeps its order until the release.
    if (distance < half) {
        const int extent = int(vertical ? current->boundingRect().height() : current->boundingRect().width());
        const int step = delta >= 0 ? -extent : extent;
        nextItem->setPos(vertical ? QPointF(nextPos.x(), nextPos.y() + step) : QPointF(nextPos.x() + step, nextPos.y()));
        m_visualOrder.move(m_visualOrder.indexOf(m_iCurrentIndex), m_visualOrder.indexOf(next));
    }
    QGraphicsScene::mouseMoveEvent(event);
}

void CTabScene::MoveCurItem(int delta)
{
    if (!ValidIndex(m_iCurrentIndex))
        return;
    // Set even if the tab ends up where it was, so that the release runs a layout and snaps it
    // into place.
    m_bReordered = true;
    CTabItem *item = m_tabs.at(m_iCurrentIndex);
    item->setZValue(65535);
    const QRectF bounds = item->boundingRect();
    QPointF candidate;
    QRectF region;
    if (m_layoutDirect == LayoutVertical) {
        candidate = item->scenePos() + QPointF(0, delta);
        region = m_rectScene.adjusted(0, -2, 0, -bounds.height() + 2);
        if (m_pArrowItem->isVisible())
            region.adjust(0, 0, 0, -15);
    } else {
        candidate = item->scenePos() + QPointF(delta, 0);
        // The region limits the tab's top left corner, hence the subtracted width. In a scene 400
        // wide, a tab 100 wide may stand from -2 to 302, or to 287 while the arrow shows. A step
        // beyond that is dropped whole, not shortened.
        region = m_rectScene.adjusted(-2, 0, -bounds.width() + 2, 0);
        if (m_pArrowItem->isVisible())
            region.adjust(0, 0, -15, 0);
    }
    if (region.contains(candidate))
        item->setPos(candidate);
}

// Steps through on-screen positions but returns an index into m_tabs; the two differ once tabs
// have changed places. The lower limit keeps a loose tab from changing places with the fixed
// block, and -1 means there is no neighbour to swap with.
int CTabScene::GetNextMoveItemIndex(bool bBackward)
{
    int p = m_visualOrder.indexOf(m_iCurrentIndex);
    p += bBackward ? -1 : 1;
    if (p < m_iFixedCount || p >= m_iShowCount || p < 0 || p >= m_tabs.size() || p >= m_visualOrder.size())
        return -1;
    return m_visualOrder.at(p);
}

void CTabScene::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    if (m_bReordered) {
        // Replay the on-screen order onto the tab list, one move per tab
        // that changed place.
        QList<int> order = m_visualOrder;
        // With tabs A, B, C shown as B, C, A the order is 1, 2, 0. Moving 1 to 0 turns the last
        // entry into 1; moving 2 to 1 turns it into 2, which is already in place. Listeners that
        // repeat the two signalled moves reach the same order.
        for (int i = 0; i < order.size(); ++i) {
            const int e = order.at(i);
            if (e > i) {
                m_tabs.move(e, i);
                emit SignalTabMoved(e, i);
                // Later entries name tabs by their old indices; shift those
                // that the move pushed back.
                for (int k = i + 1; k < order.size(); ++k) {
                    if (order.at(k) >= i && order.at(k) < e)
                        order[k] = order.at(k) + 1;
                }
            }
        }
        // The loop changed only its copy, so m_visualOrder still maps the old index of the current
        // tab to its new place.
        m_iCurrentIndex = m_visualOrder.indexOf(m_iCurrentIndex);
        m_bReordered = false;
        LayoutItems();
    }
    m_bPressed = false;
    QGraphicsScene::mouseReleaseEvent(event);
}

// The values are properties of the object itself, so only a drop within this process can read
// them. dragEnterEvent uses the same names and expects a QIcon, not an image, as the image data.
QMimeData *CTabScene::CreateDragData(int index) const
{
    CTabItem *item = m_tabs.at(index);
    auto *data = new QMimeData;
    data->setProperty("TabItemText", item->Text());
    data->setProperty("TabItemData", item->data(256));
    data->setProperty("TabItemIndex", index);
    data->setProperty("TabItemTips", item->Tips());
    data->setImageData(QVariant::fromValue(item->Icon()));
    return data;
}

bool CTabScene::StartDragOut(QGraphicsSceneMouseEvent *event)
{
    if (m_iShowCount > 0 && ValidIndex(m_iShowCount - 1))
        m_tabs.at(m_iShowCount - 1)->SetDropIndicator(false);
    m_bDragOutStarted = true;
    const int index = m_iCurrentIndex;
    // Everything needed from the tab is read before RemoveTab, which takes it out of the list and
    // changes the current index. m_bDragOutStarted is already set, so moves arriving while the
    // drag runs cannot start a second one.
    m_dragOutData = TabData(index);
    QMimeData *data = CreateDragData(index);
    RemoveTab(index);
    emit SignalDragLeaveTabBar();

    auto *drag = new QDrag(event->widget());
    drag->setMimeData(data);
    if (!m_pmDragOut.isNull())
        drag->setPixmap(m_pmDragOut);
    Qt::DropAction result;
    QObject *target = nullptr;
    if (dragExecHook()) {
        result = dragExecHook()(drag, target);
    } else {
        result = drag->exec(Qt::MoveAction);
        target = drag->target();
    }
    drag->deleteLater();
    // An ignored drop, or a move that ended on no widget of this application, counts as dragged
    // out of the bar. Returning true tells event() that the mouse move has been used up.
    if (result == Qt::IgnoreAction || (result == Qt::MoveAction && !qobject_cast<QWidget *>(target))) {
        m_bPressed = false;
        emit SignalDragOutTabBar();
        return true;
    }
    return false;
}

bool CTabScene::event(QEvent *event)
{
    if (event->type() == QEvent::GraphicsSceneMouseMove) {
        auto *mouse = dynamic_cast<QGraphicsSceneMouseEvent *>(event);
        // Checked before the move reaches mouseMoveEvent: leaving the scene rectangle turns a
        // reorder into a drag out. Fixed tabs cannot leave this way.
        if (mouse && m_bPressed && ValidIndex(m_iCurrentIndex) && m_iCurrentIndex >= m_iFixedCount
            && !m_bDragOutStarted && !m_rectScene.contains(mouse->scenePos())) {
            if (StartDragOut(mouse))
                return true;
        }
    } else if (event->type() == QEvent::GraphicsSceneDragLeave) {
        if (m_iShowCount > 0 && ValidIndex(m_iShowCount - 1))
            m_tabs.at(m_iShowCount - 1)->SetDropIndicator(false);
    }
    return QGraphicsScene::event(event);
}

void CTabScene::dragEnterEvent(QGraphicsSceneDragDropEvent *event)
{
    // The base class runs first so that the ignore or accept below has the last word.
    QGraphicsScene::dragEnterEvent(event);
    const QMimeData *data = event->mimeData();
    if (!IsTabDragData(data)) {
        event->ignore();
        return;
    }
    for (int j = 0; j < m_iShowCount && j < m_tabs.size(); ++j)
        m_tabs.at(j)->update();
    m_pBackgroundItem->update();
    // A drag that left without a drop leaves its tab behind, so the old one is freed here. The new
    // one only holds the dragged values until DragDropItem copies them.
    delete m_pDropTab;
    m_pDropTab = new CTabItem(qvariant_cast<QIcon>(data->imageData()), data->property("TabItemText").toString());
    m_pDropTab->m_strTips = data->property("TabItemTips").toString();
    m_pDropTab->setData(256, data->property("TabItemData"));
    event->setDropAction(Qt::MoveAction);
    event->accept();
}

void CTabScene::OnDragDropItem(int, bool bPutFront)
{
    auto *item = qobject_cast<CTabItem *>(sender());
    if (!item || IsExistDragTab())
        return;
    const int index = m_tabs.indexOf(item);
    if (index < 0)
        return;
    int target = bPutFront ? index : index + 1;
    // A drop inside the fixed block goes right after it: with 2 fixed tabs, dropping in front of
    // tab 0 gives 2.
    target = qMax(target, m_iFixedCount);
    m_iCurrentIndex = target;
    DragDropItem();
}

void CTabScene::OnDragEnterHideItem()
{
    if (!m_tabs.isEmpty() && m_iShowCount > 0 && ValidIndex(m_iShowCount - 1))
        m_tabs.at(m_iShowCount - 1)->SetDropIndicator(true);
}

void CTabScene::OnDropAtHideItem()
{
    if (IsExistDragTab())
        return;
    if (m_iShowCount > 0 && ValidIndex(m_iShowCount - 1))
        m_tabs.at(m_iShowCount - 1)->SetDropIndicator(false);
    // With hidden tabs the new one takes the last shown place instead of landing out of sight: 5
    // of 8 shown gives 4. With all tabs shown the target equals the list size, and InsertTab
    // appends.
    int target = m_iShowCount < m_tabs.size() ? m_iShowCount - 1 : m_iShowCount;
    target = qMax(target, m_iFixedCount);
    m_iCurrentIndex = target;
    DragDropItem();
}

bool CTabScene::IsExistDragTab()
{
    if (!m_pDropTab)
        return false;
    const QVariant data = m_pDropTab->data(256);
    for (CTabItem *item : qAsConst(m_tabs)) {
        // Both data and text must match, so two tabs without data are the same if their texts are
        // equal. A tab dragged out of this bar has already been removed and may be dropped back.
        if (item->data(256) == data && item->Text() == m_pDropTab->Text())
            return true;
    }
    return false;
}

void CTabScene::DragDropItem()
{
    m_bDroppedIn = true;
    m_bPressed = false;
    if (m_pDropTab) {
        // The callers have set m_iCurrentIndex to the target, so the layout inside InsertTab
        // selects the new tab. The tooltip is set before SignalTabDragAdded, so listeners can
        // already read it.
        const int index = InsertTab(m_iCurrentIndex, m_pDropTab->Icon(), m_pDropTab->Text(), m_pDropTab->data(256), false);
        if (index >= 0) {
            SetTabToolTip(index, m_pDropTab->Tips());
            emit SignalTabDragAdded(index);
            LayoutItems();
        }
        delete m_pDropTab;
        m_pDropTab = nullptr;
    }
}

} // namespace Tovalin
