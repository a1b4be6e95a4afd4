/*
 * Paints the mark's shape in one flat colour and then lets QLabel draw the text over it; the mode
 * chooses between an ellipse and a capsule.
 */
#include "widgets/MarkLabel.h"

#include "foundation/StyleKind.h"
#include "foundation/StyleSheetManager.h"
#include "widgets/MarkTip.h"

#include <QtGui/QPainter>

namespace Tovalin {

namespace {
const qreal kBadgeHeight = 13;
}

CMarkLabel::CMarkLabel(QWidget *parent)
    : QLabel(parent)
    , m_markColor(GetMarkColor(STYLE_DANGER))
    , m_mode(CMarkTip::Dot)
{
    setAlignment(Qt::AlignCenter);
}

CMarkLabel::~CMarkLabel() = default;

void CMarkLabel::setMarkColor(const QColor &color)
{
    m_markColor = color;
    update();
}

QColor CMarkLabel::markColor() const
{
    return m_markColor;
}

void CMarkLabel::setMode(int mode)
{
    m_mode = mode;
    update();
}

int CMarkLabel::mode() const
{
    return m_mode;
}

void CMarkLabel::paintEvent(QPaintEvent *event)
{
    {
        // The painter lives in its own block because it must end before QLabel::paintEvent()
        // paints on the same widget.
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(m_markColor);
        if (m_mode == CMarkTip::Dot) {
            painter.drawEllipse(QRectF(0, 0, width(), height()));
        } else if (m_mode == CMarkTip::Badge) {
            if (width() > kBadgeHeight) {
                const qreal w = width();
                // Angles count in sixteenths of a degree, anticlockwise from three o'clock: this
                // is the left half circle.
                painter.drawPie(QRectF(0, 0, kBadgeHeight, kBadgeHeight), 90 * 16, 180 * 16);
                // At width 30 this spans 5.5 to 24.5, one pixel past both cap centres (6.5 and
                // 23.5), so no seam shows.
                painter.drawRect(QRectF(5.5, 0, w - kBadgeHeight + 2, 15));
                painter.drawPie(QRectF(w - kBadgeHeight, 0, kBadgeHeight, kBadgeHeight), 270 * 16, 180 * 16);
            } else {
                painter.drawEllipse(QRectF(0, 0, width(), height()));
            }
        }
    }
    QLabel::paintEvent(event);
}

} // namespace Tovalin
