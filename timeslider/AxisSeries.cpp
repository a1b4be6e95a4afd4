/*
 * Draws the time axis by stepping from local midnight to the end of the visible range, placing a
 * tick at each step and text at every labelled one. Draw takes the range and pixel positions from
 * the horizontal axis and the bounds from the panel, so the layer must belong to a panel first.
 * LabelText turns a tick's chart time into its text.
 */
#include "timeslider/AxisSeries.h"

#include "foundation/DateFormatPattern.h"
#include "timeslider/AxisPanel.h"
#include "timeslider/ChartAxis.h"
#include "timeslider/ChartStyleOption.h"

#include <QtCore/QDateTime>
#include <QtGui/QPainter>

namespace Tovalin {

CAxisSeries::CAxisSeries(int timeOffset)
    : m_nTimeOffset(timeOffset)
{
    m_font.setPointSize(7);
}

CAxisSeries::~CAxisSeries() = default;

int CAxisSeries::GetType() const
{
    return AxisType;
}

void CAxisSeries::SetLabelAlignment(int mode)
{
    m_nLabelAlignment = mode;
}

void CAxisSeries::SetLabelInterval(int n)
{
    m_nLabelInterval = n;
}

QString CAxisSeries::LabelText(qint64 t) const
{
    // The two offsets cancel while the zone is unchanged, leaving t itself; toString then converts
    // to local time.
    const qint64 seconds = m_nTimeOffset + t - GetTimeZoneOffset();
    return QDateTime::fromMSecsSinceEpoch(seconds * 1000).toString(QStringLiteral("hh:mm"));
}

void CAxisSeries::Draw(QPainter *painter, const CChartStyleOption *style)
{
    // A step of 0 would never advance the loop, and -1 also draws nothing.
    if (!m_pPanel || m_nStep == -1 || m_nStep == 0 || m_pPanel->GetChartRect().width() < 70)
        return;
    painter->setPen(QPen(style->m_colorAxisText));
    const QBrush tickBrush(style->m_colorScaleLine);
    const double min = m_pXAxis->m_dMinimum;
    const double max = m_pXAxis->m_dMaximum;
    const qint64 dayStart = static_cast<qint64>(m_nTimeOffset + min);
    // Goes back to local midnight at or before the minimum. With offset 28800 and minimum 100000,
    // local time is 128800, the remainder is 42400 and t starts at 57600, which is 16:00 UTC or
    // 00:00 local.
    qint64 t = static_cast<qint64>(min) - dayStart % 86400;
    // A step below zero would never reach the end of the range.
    const qint64 step = qAbs(m_nStep);
    int counter = 0;
    for (; t <= max; t += step) {
        if (t < min)
            continue;
        // Ticks are filled from x - 1, so the shifts keep the end ticks inside the range: at the
        // minimum the tick starts on its own pixel, at the maximum it ends just before it.
        int x = m_pXAxis->ValueToPixel(t);
        if (t == max)
            x -= 1;
        else if (t == min)
            x += 1;
        // The counter covers visible ticks only, so the first one is always labelled; with an
        // interval of 3, so are the fourth and seventh. Testing for 0 first avoids a division by
        // zero.
        if (m_nLabelInterval != 0 && counter % m_nLabelInterval != 0) {
            painter->fillRect(QRect(x - 1, m_nTickTop, 1, 5), tickBrush);
            ++counter;
            continue;
        }
        painter->fillRect(QRect(x - 1, m_nTickTop, 2, 7), tickBrush);
        ++counter;
        const QString text = LabelText(t);
        QRect rect = painter->boundingRect(QRect(x, m_nTextTop, 15, 8), Qt::AlignLeft, text);
        if (m_nLabelAlignment == 0)
            rect.moveCenter(QPoint(x, rect.center().y()));
        else if (m_nLabelAlignment == 1)
            rect.translate(2, 0);
        if (m_bCompact) {
            rect.translate(-(rect.width() / 2), 0);
            // Only the top edge moves, so the box grows 6 pixels taller.
            rect.setTop(rect.top() - 6);
        } else {
            painter->setFont(m_font);
            painter->setPen(QPen(style->m_colorAxisSmallText));
        }
        // The first and last labels stay whole inside the view.
        const QRect view = m_pPanel->GetWidgetRect();
        // The left edge is corrected last, so it wins if a label is wider than the view.
        if (rect.right() > view.right())
            rect.moveRight(view.right());
        if (rect.left() < view.left())
            rect.moveLeft(view.left());
        // Whole, and not under the view's own controls.
        if (rect.isValid() && !rect.intersects(m_pPanel->GetCoveredRect()))
            painter->drawText(QRectF(rect), text);
    }
}

} // namespace Tovalin
