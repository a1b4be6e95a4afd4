/*
 * Gathers the points of a left-button drag in m_stroke, files them in m_strokes on release, and
 * paints both over what QLabel draws. Points are kept in widget coordinates.
 */
#include "Label/PaintableLabel.h"

#include <QtGui/QIcon>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>

namespace Tovalin {

CPaintableLabel::CPaintableLabel(QWidget *parent)
    : QLabel(parent)
    , m_drawing(false)
{
}

CPaintableLabel::~CPaintableLabel() = default;

void CPaintableLabel::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        m_lastPoint = event->pos();
        m_currentPoint = event->pos();
        m_drawing = true;
        m_stroke.append(event->pos());
    }
    QLabel::mousePressEvent(event);
}

void CPaintableLabel::mouseMoveEvent(QMouseEvent *event)
{
    // With mouse tracking on, moves also arrive while no button is held; the flag keeps them out
    // of the stroke.
    if (m_drawing) {
        m_lastPoint = m_currentPoint;
        m_currentPoint = event->pos();
        m_stroke.append(event->pos());
        update();
    }
    QLabel::mouseMoveEvent(event);
}

void CPaintableLabel::mouseReleaseEvent(QMouseEvent *event)
{
    m_drawing = false;
    // A release with no stroke under way, such as a right click's, adds nothing. A left click
    // without a move is stored as a single point, for which drawPolyline draws nothing.
    if (!m_stroke.isEmpty()) {
        m_strokes.append(m_stroke);
        m_stroke.clear();
    }
    QLabel::mouseReleaseEvent(event);
}

void CPaintableLabel::enterEvent(QEvent *event)
{
    const QPixmap pen = QIcon(QStringLiteral(":/GuiPublic/Label/pen_cursor.svg"))
                            .pixmap(QSize(24, 24), QIcon::Normal, QIcon::Off);
    // The cross stands in when the resource yields no pixmap. The pen's hot spot is its top left
    // corner.
    if (pen.isNull())
        setCursor(Qt::CrossCursor);
    else
        setCursor(QCursor(pen, 0, 0));
    QLabel::enterEvent(event);
}

void CPaintableLabel::leaveEvent(QEvent *event)
{
    setCursor(Qt::ArrowCursor);
    QLabel::leaveEvent(event);
}

void CPaintableLabel::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
    QPainter painter(this);
    painter.setPen(QPen(QColor(255, 0, 0)));
    for (const QPolygon &stroke : qAsConst(m_strokes))
        painter.drawPolyline(stroke);
    // The stroke under way is not in m_strokes yet, so it is drawn separately to be seen during
    // the drag.
    painter.drawPolyline(m_stroke);
}

void CPaintableLabel::OnPreviewChanged()
{
    m_strokes.clear();
    update();
}

} // namespace Tovalin
