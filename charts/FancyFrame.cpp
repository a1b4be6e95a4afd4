/*
 * Paints the gradient over the whole frame, then covers what must not glow: odd rows with the gap
 * colour, and even rows at or above the level with the dull brush. A lit bar is therefore simply a
 * row left uncovered.
 */
#include "charts/FancyFrame.h"

#include <QtGui/QLinearGradient>
#include <QtGui/QPainter>

namespace Tovalin {

CFancyFrame::CFancyFrame(QWidget *parent)
    : CFrame(parent)
    , m_iValue(0)
    , m_colorBackGround(31, 31, 31)
    , m_colorDrawBrush(102, 102, 102)
    , m_iRowCount(50)
    , m_iItemPicHeight(0)
{
}

CFancyFrame::~CFancyFrame() = default;

void CFancyFrame::SetValue(int value)
{
    m_iValue = value;
    update();
}

int CFancyFrame::GetValue() const { return m_iValue; }

void CFancyFrame::SetGradientParams(QVector<GradientParam> &params)
{
    m_mapGradient.clear();
    // The map holds one colour per position, so of two stops at the same position the later one
    // wins.
    for (const GradientParam &param : qAsConst(params))
        m_mapGradient.insert(param.dPosition, param.color);
    update();
}

void CFancyFrame::SetBackGroundColor(const QColor &color) { m_colorBackGround = color; }
void CFancyFrame::SetDrawBrushColor(const QColor &color) { m_colorDrawBrush = color; }
QColor CFancyFrame::BackGroundColor() const { return m_colorBackGround; }
QColor CFancyFrame::DrawBrushColor() const { return m_colorDrawBrush; }
void CFancyFrame::SetFixedWidth(int width) { setFixedWidth(width); }
void CFancyFrame::SetFixedHeight(int height) { setFixedHeight(height); }
void CFancyFrame::SetRowCount(int count) { m_iRowCount = count; }

void CFancyFrame::SetItemPicHeight(int height)
{
    m_iItemPicHeight = height;
    update();
}

void CFancyFrame::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const int h = height();
    const int w = width();
    QLinearGradient gradient(0, 0, 0, h);
    // QGradient accepts stops only from 0 to 1, so a position outside is moved to the nearer end.
    for (auto it = m_mapGradient.cbegin(); it != m_mapGradient.cend(); ++it)
        gradient.setColorAt(qBound(0.0, it.key(), 1.0), it.value());
    painter.setPen(Qt::transparent);
    painter.setBrush(gradient);
    painter.drawRect(rect());
    painter.setPen(Qt::NoPen);

    // Rows are two pixels high, counted from the bottom; odd rows are gaps.
    const qint64 lit = qint64(h) * m_iValue / 100;
    // Row i starts 2 * i pixels above the bottom. With height 100 and value 50, lit is 50: row 24
    // (48) keeps the gradient and row 26 (52) turns dull.
    const int rows = h / 2;
    for (int i = 0; i < rows; ++i) {
        const QRect row(0, (rows - i) * 2 - 2, w, 2);
        if (i % 2 == 1)
            painter.fillRect(row, m_colorBackGround);
        else if (2 * qint64(i) >= lit)
            painter.fillRect(row, m_colorDrawBrush);
    }
}

} // namespace Tovalin
