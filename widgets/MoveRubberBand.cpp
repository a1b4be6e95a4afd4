/*
 * Paints its own outline on a translucent widget instead of the style's rubber band; the other
 * event handlers only forward to QRubberBand.
 */
#include "widgets/MoveRubberBand.h"

#include <QtGui/QPainter>

namespace Tovalin {

CMoveRubberBand::CMoveRubberBand(QRubberBand::Shape shape, QWidget *parent)
    : QRubberBand(shape, parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_NoSystemBackground);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
}

CMoveRubberBand::~CMoveRubberBand() = default;

void CMoveRubberBand::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(QPen(QColor(102, 102, 102, 128), 4, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.setBrush(Qt::NoBrush);
    // The 4-pixel pen reaches 2 pixels to each side of the line, so the inset keeps it unclipped:
    // in a band 100 wide the right line runs at 97 and its stroke ends at 99.
    painter.drawRect(rect().adjusted(2, 2, -3, -3));
}

void CMoveRubberBand::resizeEvent(QResizeEvent *event)
{
    QRubberBand::resizeEvent(event);
}

void CMoveRubberBand::moveEvent(QMoveEvent *event)
{
    QRubberBand::moveEvent(event);
}

void CMoveRubberBand::showEvent(QShowEvent *event)
{
    QRubberBand::showEvent(event);
}

void CMoveRubberBand::changeEvent(QEvent *event)
{
    QRubberBand::changeEvent(event);
}

} // namespace Tovalin
