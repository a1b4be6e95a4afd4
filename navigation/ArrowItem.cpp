/*
 * Paints an arrow from a pixmap chosen by its state and turns a press and release into
 * SignalArrowClicked. The release that emits it sets m_bMenuShown, OnMenuHide sets
 * m_bMenuJustHidden, and the next release reads both to decide whether to ask for the menu again.
 */
#include "navigation/ArrowItem.h"

#include "navigation/TabScene.h"

#include <QtGui/QPainter>

namespace Tovalin {

CArrowItem::CArrowItem(QGraphicsItem *parent)
    : QGraphicsObject(parent)
{
    setAcceptHoverEvents(true);
}

QRectF CArrowItem::boundingRect() const
{
    auto *tabScene = qobject_cast<CTabScene *>(scene());
    if (tabScene && tabScene->GetLayoutDirect() == CTabScene::LayoutVertical)
        return QRectF(0, 0, 41, 17);
    return QRectF(0, 0, 17, 41);
}

void CArrowItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    const QPixmap &pixmap = m_bSelected ? m_pmSel : (m_bHovered ? m_pmHover : m_pmUnSel);
    if (pixmap.isNull())
        return;
    const QRectF rect = boundingRect();
    painter->setPen(Qt::NoPen);
    // The brush starts at the item's origin, so a pixmap scaled to the rectangle fills it exactly
    // once.
    painter->setBrush(QBrush(pixmap.scaled(rect.size().toSize(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
    painter->drawRect(rect);
}

void CArrowItem::OnMenuHide()
{
    m_bMenuJustHidden = true;
    m_bSelected = false;
    update();
}

void CArrowItem::hoverEnterEvent(QGraphicsSceneHoverEvent *)
{
    m_bHovered = true;
    update();
}

void CArrowItem::hoverLeaveEvent(QGraphicsSceneHoverEvent *)
{
    m_bHovered = false;
    update();
}

void CArrowItem::mousePressEvent(QGraphicsSceneMouseEvent *)
{
    m_bPressed = true;
    update();
}

void CArrowItem::mouseReleaseEvent(QGraphicsSceneMouseEvent *)
{
    // After a first release has emitted the signal and OnMenuHide has run, the next release lands
    // here and only clears the flags. The one after that emits again.
    if (m_bMenuJustHidden && m_bMenuShown) {
        m_bPressed = m_bSelected = m_bMenuShown = m_bMenuJustHidden = false;
        return;
    }
    if (m_bMenuShown && !m_bMenuJustHidden) {
        m_bPressed = m_bSelected = false;
        return;
    }
    if (m_bPressed) {
        emit SignalArrowClicked();
        m_bSelected = false;
        m_bMenuShown = true;
        m_bPressed = false;
        return;
    }
    m_bPressed = m_bSelected = false;
}

} // namespace Tovalin
