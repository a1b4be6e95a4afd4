/*
 * Draws a list of valued, coloured entries in one of three styles. The setters store state and
 * queue a repaint; paintEvent then picks the routine for the current style, and each routine opens
 * its own QPainter on the widget, so it must run inside paintEvent. The ring and the legend pie
 * turn values into angles through spans(), while the gauge gives entries equal sectors and uses a
 * value only to decide on a needle. Nothing is drawn until resizeEvent has stored a side of at
 * least 1.
 */
#include "charts/PieChartWidget.h"

#include <QtGui/QFontMetricsF>
#include <QtGui/QPainter>
#include <QtGui/QPolygon>
#include <QtGui/QResizeEvent>
#include <QtGui/QTextOption>

#include <cmath>

namespace Tovalin {

namespace {

// QPainter::drawPie counts angles in 1/16 degree, anticlockwise from three o'clock: 360 * 16 =
// 5760.
const double kFullCircle = 5760.0;

QColor opaque(QRgb rgb)
{
    return QColor(qRed(rgb), qGreen(rgb), qBlue(rgb));
}

QString truncatedNumber(double value)
{
    return QString::number(std::trunc(value), 'f', 0);
}

// Spans of the slices in 1/16 degree: value over sum, except that a sum
// too small to share out gives the current slice the whole circle.
QVector<double> spans(const QList<PieChartStruct> &elements, double sum)
{
    QVector<double> result;
    for (const PieChartStruct &element : elements) {
        double value = element.value;
        // Changing the local sum as well means this branch runs for the first element only: values
        // 0, 0, 0 give spans 5760, 0, 0.
        if (sum < 0.01) {
            value = 1.0;
            sum = 1.0;
        }
        result.append(value / sum * kFullCircle);
    }
    return result;
}

} // namespace

CPieChartWidget::CPieChartWidget(QWidget *parent)
    : QWidget(parent)
    , m_eTextDrawType(ValueText)
    , m_eDrawStyle(RingStyle)
    , m_iSide(-1)
{
}

CPieChartWidget::~CPieChartWidget() = default;

void CPieChartWidget::PrepareElements(const QList<PieChartStruct> &elements)
{
    m_listElements.clear();
    update();
    m_listElements = elements;
    update();
}

void CPieChartWidget::ClearAllElements()
{
    m_listElements.clear();
    update();
}

void CPieChartWidget::SetDrawStyle(const DrawStyle &style)
{
    if (int(style) == -1 || style == m_eDrawStyle)
        return;
    m_eDrawStyle = style;
    update();
}

DrawStyle CPieChartWidget::GetDrawStyle() const { return m_eDrawStyle; }

void CPieChartWidget::SetTextDrawType(const DrawType &type)
{
    m_eTextDrawType = type;
    update();
}

int CPieChartWidget::GetSide() const { return m_iSide; }

double CPieChartWidget::CalcSum() const
{
    double sum = 0.0;
    for (const PieChartStruct &element : m_listElements)
        sum += element.value;
    return sum;
}

void CPieChartWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The legend style gets half the width: a 400 by 300 widget has side 300 as a ring but 200
    // with a legend.
    if (event->size().isValid())
        m_iSide = qMin(height(), m_eDrawStyle == PieLegendStyle ? width() / 2 : width());
}

void CPieChartWidget::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    // The empty check also matters to DrawStyle3, which divides by the number of entries.
    if (m_listElements.isEmpty() || m_iSide < 1)
        return;
    switch (m_eDrawStyle) {
    case RingStyle:
        DrawStyle1();
        break;
    case PieLegendStyle:
        DrawStyle2();
        break;
    case GaugeStyle:
        DrawStyle3();
        break;
    default:
        break;
    }
}

void CPieChartWidget::DrawStyle1()
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::transparent);
    const int w = width();
    const int h = height();
    const int side = m_iSide;
    const QRectF square = w > h ? QRectF(5 + (w - side) / 2.0, 5, side - 10, side - 10)
                                : QRectF(5, 5 + (h - side) / 2.0, side - 10, side - 10);
    // A third of the circle's diameter serves as the diameter of the hole, and the ring band comes
    // out equally wide: for 290, radius 145 less hole radius 48.3 leaves 96.7.
    const double thickness = (side - 10) / 3.0;
    const double outer = side / 2.0 - 5;
    const QPointF centre = square.center();
    const QRectF hole(centre.x() - thickness / 2, centre.y() - thickness / 2, thickness, thickness);

    const QVector<double> sliceSpans = spans(m_listElements, CalcSum());
    // Kept as a double and cut to int only for drawing, so rounding losses do not add up from
    // slice to slice.
    double start = 0.0;
    for (int i = 0; i < m_listElements.size(); ++i) {
        painter.setBrush(opaque(m_listElements.at(i).color));
        if (std::isfinite(sliceSpans.at(i)))
            painter.drawPie(square, int(start), int(sliceSpans.at(i)));
        start += sliceSpans.at(i);
    }
    painter.setBrush(Qt::white);
    painter.drawPie(hole, 0, int(kFullCircle));

    painter.setBrush(Qt::transparent);
    QPen outline(Qt::black, 1);
    outline.setJoinStyle(Qt::RoundJoin);
    painter.setPen(outline);
    painter.drawEllipse(square);
    painter.drawEllipse(hole);

    if (m_eTextDrawType == NoText)
        return;
    const QFontMetricsF metrics(font());
    const double middle = (thickness / 2 + outer) / 2;
    start = 0.0;
    for (int i = 0; i < m_listElements.size(); ++i) {
        const double value = m_listElements.at(i).value;
        QString text;
        if (m_eTextDrawType == ValueText && value > 0)
            text = QString::number(value, 'g', 6);
        // Middle of the slice, taken from 1/16 degree to radians. Values 1 and 3 span 1440 and
        // 4320, so their labels sit at 45 and 225 degrees.
        const double angle = (start + sliceSpans.at(i) / 2) / 16 * 3.1415927 / 180.0;
        // Advanced before the skip below, because a slice without a label still takes up its
        // angle.
        start += sliceSpans.at(i);
        if (text.isEmpty() || !std::isfinite(angle))
            continue;
        const double x = centre.x() + middle * std::cos(angle) - metrics.horizontalAdvance(text) / 2;
        const double y = centre.y() - middle * std::sin(angle);
        painter.drawText(QPoint(int(x), int(y)), text);
    }
}

void CPieChartWidget::DrawStyle2()
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::transparent);
    const int w = width();
    const int h = height();
    const int w4 = int(w * 0.4);
    const QRectF square = w4 > h ? QRectF(5 + (w4 - h) / 2.0, 5, h - 10, h - 10)
                                 : QRectF(5, 5 + (h - w4) / 2.0, w4 - 10, w4 - 10);
    const QVector<double> sliceSpans = spans(m_listElements, CalcSum());
    double start = 0.0;
    for (int i = 0; i < m_listElements.size(); ++i) {
        painter.setBrush(opaque(m_listElements.at(i).color));
        if (std::isfinite(sliceSpans.at(i)))
            painter.drawPie(square, int(start), int(sliceSpans.at(i)));
        start += sliceSpans.at(i);
    }

    const double legendWidth = w * 0.6;
    const int c = int(w * 0.6 / 10);
    // Rows are 24 pixels apart and begin one row below top: height 300 gives top 90 and rows at
    // 114, 138 and so on. Below a height of 120, top stays 0.
    const int top = qMax(0, int((h - 120) / 2.0));
    const QFontMetricsF metrics(font());
    const qreal names = metrics.horizontalAdvance(QStringLiteral("UnConfigured"));
    const qreal values = metrics.horizontalAdvance(QStringLiteral("99999"));
    const qreal x = square.right() + c / 2;
    const qreal valueStep = qMax<qreal>(names, 6 * c);
    const int n = m_listElements.size();
    for (int k = 0; k < n; ++k) {
        const PieChartStruct &element = m_listElements.at(k);
        painter.resetTransform();
        painter.translate(x, top + 24 * (k + 1));
        painter.setPen(Qt::transparent);
        painter.setBrush(opaque(element.color));
        painter.drawRect(QRectF(0, 0, 15, 15));
        painter.setPen(Qt::black);
        painter.translate(2 * c, 0);
        painter.drawText(QRectF(0, 0, 100, 24),
                         metrics.elidedText(element.name, Qt::ElideRight, qMin<qreal>(names, 100)), QTextOption());
        painter.translate(valueStep, 0);
        painter.drawText(QRectF(0, 0, 50, 24),
                         metrics.elidedText(truncatedNumber(element.value), Qt::ElideRight, values), QTextOption());
    }

    painter.resetTransform();
    const qreal line = top + 24 * (n + 1);
    painter.setPen(Qt::darkGray);
    painter.drawLine(QPointF(x, line), QPointF(x + int(legendWidth), line));
    // The total sits just under the separator.
    painter.translate(x + 2 * c, line + 4);
    painter.setPen(Qt::black);
    painter.drawText(QRectF(0, 0, 100, 24), tr("Total"), QTextOption());
    painter.translate(valueStep, 0);
    // The sum is cut once, not added up from the cut rows: two entries of 1.6 are listed as 1 and
    // 1 with a total of 3.
    painter.drawText(QRectF(0, 0, 50, 24), metrics.elidedText(truncatedNumber(CalcSum()), Qt::ElideRight, values),
                     QTextOption());
}

void CPieChartWidget::DrawStyle3()
{
    QPainter painter(this);
    const int w = width();
    const int h = height();
    const int n = m_listElements.size();
    const int wD = w / 10;
    const int hD = h / 10;
    // Limits the radius so that the half circle, whose top lies at 2 * hD, ends by 9 * hD and
    // spans at most 8 * wD. For 400 by 300 it is min(160, 210) = 160.
    const int r0 = qMin(4 * wD, 7 * hD);
    const int diameter = 2 * r0;
    const QRect gauge((w - diameter) / 2, 2 * hD, diameter, diameter);

    // Legend strip across the top, crisp.
    const int cell = w / n;
    const QFontMetricsF metrics(font());
    for (int i = 0; i < n; ++i) {
        const PieChartStruct &element = m_listElements.at(i);
        painter.resetTransform();
        painter.translate(i * cell, 0);
        painter.setPen(Qt::transparent);
        painter.setBrush(opaque(element.color));
        painter.drawRect(QRect(0, 0, 15, 15));
        painter.translate(16, 0);
        painter.setPen(Qt::black);
        painter.drawText(QRectF(0, 0, cell - 16, 24), Qt::AlignHCenter,
                         metrics.elidedText(element.name, Qt::ElideRight, cell - 16));
    }

    painter.resetTransform();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::transparent);
    // Half a circle, 180 * 16, shared equally whatever the values are; four entries get 720 each,
    // or 45 degrees.
    const double unit = 2880.0 / n;
    for (int i = 0; i < n; ++i) {
        painter.setBrush(opaque(m_listElements.at(i).color));
        painter.drawPie(gauge, int(i * unit), int(unit));
    }

    // QRect::center() would land off the true middle, since QRect counts its right edge as left +
    // width - 1; QRectF halves the full width.
    const QPointF centre = QRectF(gauge).center();
    const double hubSide = diameter / 3.0;
    painter.setBrush(Qt::white);
    painter.drawEllipse(QRectF(centre.x() - hubSide / 2, centre.y() - hubSide / 2, hubSide, hubSide));
    int small = int(std::ceil(hubSide / 3.0));
    if (small % 2)
        ++small;
    QRect grey(0, 0, small, small);
    grey.moveCenter(centre.toPoint());
    painter.setBrush(Qt::gray);
    painter.drawEllipse(grey);

    painter.translate(QRectF(grey).center());
    const int q = grey.height() / 4;
    painter.setBrush(Qt::black);
    for (int i = 0; i < n; ++i) {
        // Truncation makes a value from 1 up to but not including 2 count as 1.
        if (std::trunc(m_listElements.at(i).value) != 1.0)
            continue;
        // Middle of sector i in radians, from (2 * i + 1) * unit / 2 sixteenths of a degree. With
        // four entries, i = 0 gives pi / 8, or 22.5 degrees.
        const double theta = (2 * i + 1) * unit * M_PI / kFullCircle;
        const QPoint tip(int((r0 + 10) * std::cos(theta)), -int((r0 + 10) * std::sin(theta)));
        // (a, b) is roughly at right angles to the needle's direction, so the two base points lie
        // on either side of the hub's centre, about q away from it.
        const double a = q * std::sin(theta) - 0.1;
        const double b = q * std::cos(theta) + 0.8;
        const QPoint needle[3] = {tip, QPoint(int(-a), int(-b)), QPoint(int(a), int(b))};
        painter.drawConvexPolygon(needle, 3);
        // Half disc that rounds off the needle's back: it starts 90 degrees past theta and sweeps
        // 180, on the side away from the tip.
        painter.drawPie(QRect(QPoint(-q, -q), QPoint(q, q)), int(theta * 180.0 / M_PI * 16 + 1440), 2880);
    }
}

} // namespace Tovalin
