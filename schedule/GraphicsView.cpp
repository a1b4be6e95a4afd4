/*
 * Shows a scene without frame or scroll bars and picks the cursor by what lies under the mouse.
 * The lock is checked in two places: event() handles entering and leaving, mouseMoveEvent() the
 * moves.
 */
#include "schedule/GraphicsView.h"

#include <QtGui/QMouseEvent>

namespace Tovalin {

CGraphicsView::CGraphicsView(QGraphicsScene *scene, QWidget *parent)
    : QGraphicsView(scene, parent)
    , m_emptyCursor(Qt::ArrowCursor)
{
    setBackgroundBrush(QBrush(m_pmBackground));
    // Moves must arrive without a pressed button too, or the cursor could not change while the
    // mouse only passes over.
    setMouseTracking(true);
    // The day fills the view exactly; a frame would hide its last pixels.
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

CGraphicsView::~CGraphicsView() = default;

void CGraphicsView::setBackground(const QPixmap &pixmap)
{
    m_pmBackground = pixmap;
    // The brush holds its own pixmap, so changing m_pmBackground alone would not show.
    setBackgroundBrush(QBrush(m_pmBackground));
}

bool CGraphicsView::event(QEvent *event)
{
    const QEvent::Type type = event->type();
    if (m_locked) {
        if (type == QEvent::Enter || type == QEvent::Leave || type == QEvent::GraphicsSceneMouseMove) {
            if (underMouse())
                unsetCursor();
            // Returning true ends the handling here; the base class does not see the event.
            return true;
        }
    } else if (type == QEvent::Enter) {
        if (!itemAt(mapFromGlobal(QCursor::pos())))
            setCursor(m_emptyCursor);
    } else if (type == QEvent::Leave) {
        unsetCursor();
    }
    return QGraphicsView::event(event);
}

void CGraphicsView::mouseMoveEvent(QMouseEvent *event)
{
    if (m_locked)
        return;
    if (!itemAt(event->pos()))
        setCursor(m_emptyCursor);
    QGraphicsView::mouseMoveEvent(event);
}

} // namespace Tovalin
