/*
 * Records free-hand strokes over a picture and paints them. A left press starts a polyline, moves
 * extend it, and a release files it in the list of finished lines. Painting draws the picture
 * first, then the finished lines, then the one in progress.
 */
#include "pictures/EditablePicLabel.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>

namespace Tovalin {

CEditablePicLabel::CEditablePicLabel(QWidget *parent)
    : CPicLabel(parent)
{
}

CEditablePicLabel::~CEditablePicLabel() = default;

// Shifts the mouse position by a share of the cursor image's size. A 32 by 32 cursor moves (100,
// 50) to (92, 62): 8 to the left and 12 down. Without a pixmap cursor the position is used as it
// is.
QPoint CEditablePicLabel::strokePoint(const QPoint &pos) const
{
    const QPixmap cursorPixmap = cursor().pixmap();
    if (cursorPixmap.isNull())
        return pos;
    return QPoint(pos.x() - cursorPixmap.width() / 4, pos.y() + cursorPixmap.height() * 3 / 8);
}

void CEditablePicLabel::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        const QPoint point = strokePoint(event->pos());
        m_ptLast = point;
        m_ptCurrent = point;
        m_bDrawing = true;
        m_polyCurrent.append(point);
    }
    CPicLabel::mousePressEvent(event);
}

void CEditablePicLabel::mouseMoveEvent(QMouseEvent *event)
{
    // Moves add points only after a left press, and each new point asks for a repaint so the
    // stroke follows the mouse.
    if (m_bDrawing) {
        m_ptLast = m_ptCurrent;
        m_ptCurrent = strokePoint(event->pos());
        m_polyCurrent.append(m_ptCurrent);
        update();
    }
    CPicLabel::mouseMoveEvent(event);
}

void CEditablePicLabel::mouseReleaseEvent(QMouseEvent *event)
{
    m_bDrawing = false;
    m_lstLines.append(m_polyCurrent);
    m_polyCurrent.clear();
    CPicLabel::mouseReleaseEvent(event);
}

void CEditablePicLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::NoBrush);
    // The picture is stretched to fill the cell, while strokes stay in widget coordinates.
    if (!m_pixPicture.isNull())
        painter.drawPixmap(rect(), m_pixPicture);
    painter.setPen(QPen(QColor(255, 0, 0), 1));
    for (const QPolygon &line : m_lstLines)
        painter.drawPolyline(line);
    painter.drawPolyline(m_polyCurrent);
}

} // namespace Tovalin
