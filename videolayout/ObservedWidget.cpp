/*
 * Draws a pie-shaped area around a fixed center and lets the user shape it: dragging with the left
 * button changes direction and radius, the wheel changes the opening angle. Direction and angle
 * are held in whole degrees and the radius in pixels, while the signal and OnDrawObservedArea()
 * use radius units. User input and outside calls both end in the signal and a repaint, and
 * painting only reads the state.
 */
#include "videolayout/ObservedWidget.h"

#include "foundation/DefaultText_p.h"

#include <QtCore/QEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QPixmap>
#include <QtGui/QWheelEvent>

#include <cmath>

namespace Tovalin {

namespace {

const double kPixelsPerUnit = 6.8;
const double kMaxRadius = 68.0;  // pixels, ten units
// The center lies at 85, and the largest dragged radius plus the icon margin is 68 + 12 = 80,
// which leaves 5 pixels to the edge.
const int kSide = 170;

} // namespace

CObservedWidget::CObservedWidget(QWidget *parent)
    : CWidget(parent)
{
    setCursor(Qt::OpenHandCursor);
    setFixedSize(kSide, kSide);
    m_ptCenter = QPointF(kSide / 2, kSide / 2);
    // Points right from the center, so angles measured from it start at three o'clock and grow
    // counter-clockwise, just as drawPie() expects.
    m_lineReference = QLineF(m_ptCenter, QPointF(width(), kSide / 2));
    retranslate();
}

CObservedWidget::~CObservedWidget() = default;

void CObservedWidget::SetColor(QColor color)
{
    m_color = color;
}

void CObservedWidget::SetCenterIcon(bool centerIcon)
{
    m_bCenterIcon = centerIcon;
}

void CObservedWidget::SetShowFrame(bool showFrame)
{
    m_bShowFrame = showFrame;
}

void CObservedWidget::emitParams()
{
    emit SignalParamChange(m_iDirection, m_iAngle, m_dRadius / kPixelsPerUnit);
}

void CObservedWidget::OnDrawObservedArea(int iDirection, int iAngle, double dRadius)
{
    // Five units become 34 pixels. The limit kMaxRadius applies to dragging, not to values
    // arriving here.
    const double pixels = dRadius * kPixelsPerUnit;
    if (iAngle == m_iAngle && iDirection == m_iDirection && pixels == m_dRadius)
        return;
    m_iDirection = iDirection;
    m_iAngle = iAngle;
    m_dRadius = pixels;
    emit SignalParamChange(iDirection, iAngle, dRadius);
    update();
}

void CObservedWidget::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        setCursor(Qt::ClosedHandCursor);
        m_bPressed = true;
        m_lineLast = QLineF(m_ptCenter, event->localPos());
        // Remembers the gap between direction and pointer so the area does not jump on the press.
        // With direction 350 and a press at 10 degrees the offset is 340; dragging to 30 gives
        // 370, which wraps to 10.
        m_iDirectionOffset = int(m_iDirection - m_lineReference.angleTo(m_lineLast));
        update();
    }
    CWidget::mousePressEvent(event);
}

void CObservedWidget::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        setCursor(Qt::OpenHandCursor);
        m_bPressed = false;
    }
    CWidget::mouseReleaseEvent(event);
}

void CObservedWidget::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_bPressed) {
        CWidget::mouseMoveEvent(event);
        return;
    }
    // The radius follows the change in distance from the center, not the distance itself: at
    // radius 34, moving from 40 to 50 pixels away gives 44.
    const QLineF line(m_ptCenter, event->localPos());
    // Outside the dial a full-grown radius stays as it is.
    if (rect().contains(event->pos()) || m_dRadius < kMaxRadius)
        m_dRadius = qBound(0.0, m_dRadius + line.length() - m_lineLast.length(), kMaxRadius);

    int direction = int(m_lineReference.angleTo(line) + m_iDirectionOffset);
    if (direction < 0)
        direction += 360;
    else if (direction >= 360)
        direction -= 360;
    m_iDirection = direction;

    // The next radius step is measured from here. The direction offset stays as set on the press,
    // so rounding to whole degrees does not add up.
    m_lineLast = line;
    emitParams();
    update();
}

void CObservedWidget::wheelEvent(QWheelEvent *event)
{
    // A usual wheel notch reports 120, which changes the angle by 5 degrees.
    m_iAngle = qBound(0, m_iAngle + event->angleDelta().y() / 24, 360);
    emitParams();
    update();
}

void CObservedWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // Half the icon's 24 pixels, added so that the radius counts from the icon's edge.
    const double h = m_bCenterIcon ? 12.0 : 0.0;

    // Tests the radius without the icon margin; otherwise a zero radius would still draw a 12
    // pixel area.
    if (m_iAngle != 0 && std::fabs(m_dRadius) >= 1e-14) {
        painter.setPen(m_color);
        painter.setBrush(QBrush(m_color, Qt::SolidPattern));
        const double r = m_dRadius + h;
        const QRectF square(m_ptCenter.x() - r, m_ptCenter.y() - r, 2 * r, 2 * r);
        // A full turn is drawn as an ellipse because a pie would show a line from center to rim.
        // Pie angles are in sixteenths of a degree, so 90 becomes 1440, and the direction is the
        // edge where the sweep starts.
        if (m_iAngle == 360)
            painter.drawEllipse(square);
        else
            painter.drawPie(square, m_iDirection * 16, m_iAngle * 16);
    }

    // Drawn after the area so that the icon lies on top of it.
    if (m_bCenterIcon) {
        const QPixmap camera(QStringLiteral(":/VornDesk/eMap/Images/eMap/CameraDraw.png"));
        const QRect target(int(m_ptCenter.x() - 12), int(m_ptCenter.y() - 12), 24, 24);
        if (!camera.isNull())
            painter.drawPixmap(target, camera);
    }

    if (m_bShowFrame) {
        painter.setPen(Qt::gray);
        // Drops the brush left from the area, which would otherwise fill the frame and cover
        // everything.
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(QRect(2, 2, width() - 4, height() - 4), 20, 20);
    }
}

void CObservedWidget::retranslate()
{
    RenewDefaultText(this, "toolTip", staticMetaObject,
                     QT_TR_NOOP("Use wheel to change the angle, use mouse to change the direction and radius."));
}

void CObservedWidget::changeEvent(QEvent *event)
{
    CWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

} // namespace Tovalin
