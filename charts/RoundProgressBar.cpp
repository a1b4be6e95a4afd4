#include "charts/RoundProgressBar.h"

#include <QtCore/QtMath>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtGui/QRadialGradient>
#include <QtWidgets/QLabel>

#include <cmath>

namespace Tovalin {

namespace {

const float kNoSpan = 0.000001f;
// The caps are placed with this rounded value of pi, as they always were.
const double kCapPi = 3.1415;

QPointF onCircle(double centre, double radius, double degrees)
{
    const double rad = degrees / 180.0 * kCapPi;
    return QPointF(centre + radius * std::cos(rad), centre - radius * std::sin(rad));
}

} // namespace

CRoundProgressBar::CRoundProgressBar(QWidget *parent)
    : QWidget(parent)
    , m_pTextLabel(nullptr)
    , m_iWidth(8)
    , m_iStartAngle(90)
    , m_dAngle(0.0)
    , m_bUrgent(false)
    , m_bNoneRadius(false)
    , m_bMiddleTextHide(false)
{
    m_pTextLabel = new QLabel(this);
    m_pTextLabel->setText(QStringLiteral("0%"));
    m_pTextLabel->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    m_pTextLabel->setAttribute(Qt::WA_TranslucentBackground);
}

CRoundProgressBar::~CRoundProgressBar() = default;

void CRoundProgressBar::setPercentage(float percent)
{
    if (percent > 100.0f)
        m_dAngle = -360.0;
    else if (percent > -kNoSpan)
        m_dAngle = -(percent / 100.0f * 360.0f);
    else
        m_dAngle = 0.0;

    // Printed from the float itself: a huge value must not pass through int.
    const double whole = std::trunc(double(percent));
    QString number;
    if (double(percent) - whole < 0.01)
        number = QString::number(whole, 'f', 0);
    else
        number = QString::number(double(percent), 'f', 2);
    if (m_pTextLabel) {
        m_pTextLabel->setText(QStringLiteral("%1%").arg(number));
        m_pTextLabel->adjustSize();
        m_pTextLabel->move(width() / 2 - m_pTextLabel->width() / 2, height() / 2 - m_pTextLabel->height() / 2);
    }
    update();
}

float CRoundProgressBar::getPercentage() const
{
    return float(m_dAngle / -360.0 * 100.0);
}

double CRoundProgressBar::spanAngle() const { return m_dAngle; }

void CRoundProgressBar::setWidth(int width)
{
    if (width >= 0)
        m_iWidth = width;
    update();
}

int CRoundProgressBar::ringWidth() const { return m_iWidth; }

void CRoundProgressBar::setStartAngle(int angle)
{
    m_iStartAngle = 90 - angle;
}

void CRoundProgressBar::setUrgent(bool urgent)
{
    m_bUrgent = urgent;
    update();
}

void CRoundProgressBar::setNoneRadius(bool none)
{
    m_bNoneRadius = none;
    update();
}

void CRoundProgressBar::setMiddlelTextHide(bool hide)
{
    m_bMiddleTextHide = hide;
    if (m_pTextLabel) {
        if (hide)
            m_pTextLabel->hide();
        else if (!m_bUrgent)
            m_pTextLabel->show();
    }
    update();
}

QLabel *CRoundProgressBar::textLabel() const { return m_pTextLabel; }
QColor CRoundProgressBar::roundErrorColor() const { return m_roundErrorColor; }
void CRoundProgressBar::setRoundErrorColor(const QColor &color) { m_roundErrorColor = color; }
QColor CRoundProgressBar::roundColor() const { return m_roundColor; }
void CRoundProgressBar::setRoundColor(const QColor &color) { m_roundColor = color; }
QColor CRoundProgressBar::backgroundColor() const { return m_backgroundColor; }
void CRoundProgressBar::setBackgroundColor(const QColor &color) { m_backgroundColor = color; }

void CRoundProgressBar::resizeEvent(QResizeEvent *event)
{
    m_pTextLabel->adjustSize();
    m_pTextLabel->move(width() / 2 - m_pTextLabel->width() / 2, height() / 2 - m_pTextLabel->height() / 2);
    QWidget::resizeEvent(event);
}

void CRoundProgressBar::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPen oldPen = painter.pen();

    const int radius = qMin(width(), height()) / 2;
    const QRectF outer(0, 0, 2 * radius, 2 * radius);
    const double w = m_iWidth;
    if (radius > 0) {
        QRadialGradient ring(radius, radius, radius, radius, radius);
        ring.setColorAt(0.0, Qt::transparent);
        ring.setColorAt(qBound(0.0, (radius - w) / radius, 1.0), Qt::transparent);
        ring.setColorAt(qBound(0.0, (radius - w + 1) / radius, 1.0), m_backgroundColor);
        ring.setColorAt(1.0, m_backgroundColor);
        painter.setPen(Qt::NoPen);
        painter.setBrush(ring);
        painter.drawEllipse(outer);
    }

    if (std::fabs(m_dAngle) > double(kNoSpan) && radius > 0) {
        const double start = m_iStartAngle;
        const double end = start + m_dAngle;
        const QRectF inner(w, w, 2 * (radius - w), 2 * (radius - w));
        const double capCircle = radius - m_iWidth / 2;
        QPainterPath path;
        // A full ring's caps overlap: winding keeps the overlap filled.
        path.setFillRule(Qt::WindingFill);
        path.arcMoveTo(outer, start);
        path.arcTo(outer, start, m_dAngle);
        if (m_bNoneRadius) {
            path.lineTo(onCircle(radius, radius - w, end));
        } else {
            const QPointF c = onCircle(radius, capCircle, end);
            path.arcTo(QRectF(c.x() - w / 2, c.y() - w / 2, w, w), end, -180.0);
        }
        path.arcTo(inner, end, -m_dAngle);
        if (m_bNoneRadius) {
            path.lineTo(onCircle(radius, radius, start));
        } else {
            const QPointF c = onCircle(radius, capCircle, start);
            path.arcTo(QRectF(c.x() - w / 2, c.y() - w / 2, w, w), start + 180.0, -180.0);
        }
        path.closeSubpath();
        painter.setPen(Qt::NoPen);
        painter.fillPath(path, m_bUrgent ? m_roundErrorColor : m_roundColor);

        if (!m_bUrgent) {
            if (m_pTextLabel && !m_bMiddleTextHide)
                m_pTextLabel->show();
        } else if (!m_bMiddleTextHide) {
            if (m_pTextLabel)
                m_pTextLabel->hide();
            painter.setPen(QPen(m_roundErrorColor, 2.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
            painter.drawLine(QPointF(radius - 11, radius - 11), QPointF(radius + 11, radius + 11));
            painter.drawLine(QPointF(radius - 11, radius + 11), QPointF(radius + 11, radius - 11));
        }
    }
    painter.setPen(oldPen);
    painter.end();
    QWidget::paintEvent(event);
}

} // namespace Tovalin
