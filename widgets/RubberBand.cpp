/*
 * Paints a translucent grey fill and a one-pixel frame over it, without calling QRubberBand's
 * painting.
 */
#include "widgets/RubberBand.h"

#include <QtGui/QPainter>

namespace Tovalin {

CRubberBand::CRubberBand(QRubberBand::Shape shape, QWidget *parent)
    : QRubberBand(shape, parent)
{
    setStyleSheet(QStringLiteral("background-color: rgb(255, 0, 0);border-radius:3px"));
}

CRubberBand::~CRubberBand() = default;

void CRubberBand::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(204, 204, 204, 216));
    painter.setPen(QPen(QColor(230, 230, 230), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.setBrush(Qt::NoBrush);
    // A one-pixel outline spans one pixel more than its rectangle: at width 100 the right line
    // falls on column 99, the last.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

} // namespace Tovalin
