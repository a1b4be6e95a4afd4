/*
 * Paints nothing and serves as a drop target: a tab dragged over it is announced with
 * SignalDragEnter, and a drop passes on the index carried by the drag data. It only reports;
 * placing the tab is left to whoever receives the signals.
 */
#include "navigation/TabBarBackgroundItem.h"

#include "navigation/TabItem.h"
#include "navigation/TabScene.h"

#include <QtCore/QMimeData>
#include <QtWidgets/QGraphicsSceneDragDropEvent>

namespace Tovalin {

CTabBarBackgroundItem::CTabBarBackgroundItem(double width, double height, QGraphicsItem *parent)
    : QGraphicsObject(parent)
    , m_width(width)
    , m_height(height)
{
    setAcceptDrops(true);
}

void CTabBarBackgroundItem::SetWidth(double width)
{
    if (qFuzzyCompare(m_width, width))
        return;
    // Has to come before the width changes, because the scene still needs the old rectangle to
    // update its index.
    prepareGeometryChange();
    m_width = width;
}

QRectF CTabBarBackgroundItem::boundingRect() const
{
    return QRectF(0, 0, m_width, m_height);
}

void CTabBarBackgroundItem::paint(QPainter *, const QStyleOptionGraphicsItem *, QWidget *)
{
}

bool CTabBarBackgroundItem::InDeadZone(const QPointF &pos) const
{
    // The first 20 units along the bar are dead, measured by y in a column and by x otherwise;
    // outside a CTabScene there is no dead zone.
    auto *tabScene = qobject_cast<CTabScene *>(scene());
    if (!tabScene)
        return false;
    return tabScene->GetLayoutDirect() == CTabScene::LayoutVertical ? pos.y() < 20 : pos.x() < 20;
}

void CTabBarBackgroundItem::dragMoveEvent(QGraphicsSceneDragDropEvent *event)
{
    if (!IsTabDragData(event->mimeData()) || InDeadZone(event->pos())) {
        event->ignore();
        return;
    }
    emit SignalDragEnter();
    event->setDropAction(Qt::MoveAction);
    event->accept();
}

void CTabBarBackgroundItem::dropEvent(QGraphicsSceneDragDropEvent *event)
{
    // The move refused the dead zone; a drop delivered there anyway is refused too.
    if (!IsTabDragData(event->mimeData()) || InDeadZone(event->pos())) {
        event->ignore();
        return;
    }
    event->setDropAction(Qt::MoveAction);
    event->accept();
    emit SignalDrop(event->mimeData()->property("TabItemIndex").toInt());
}

} // namespace Tovalin
