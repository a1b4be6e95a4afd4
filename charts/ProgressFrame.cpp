#include "charts/ProgressFrame.h"

#include <QtGui/QLinearGradient>
#include <QtGui/QPainter>

namespace Tovalin {

CProgressFrame::CProgressFrame(QWidget *parent)
    : QFrame(parent)
    , m_iValue(0)
    , m_colorBackGround(Qt::white)
{
    setFixedSize(224, 20);
}

CProgressFrame::~CProgressFrame() = default;

void CProgressFrame::SetGradientParams(const QVector<GradientParame> &params)
{
    m_mapGradient.clear();
    for (const GradientParame &param : params)
        m_mapGradient.insert(param.dPosition, param.color);
    update();
}

void CProgressFrame::SetValue(int value)
{
    m_iValue = value;
    update();
}

int CProgressFrame::GetValue() const { return m_iValue; }
QColor CProgressFrame::BackGroundColor() const { return m_colorBackGround; }
void CProgressFrame::SetBackGroundColor(const QColor &color) { m_colorBackGround = color; }

void CProgressFrame::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QLinearGradient gradient(0, 0, width(), height());
    for (auto it = m_mapGradient.cbegin(); it != m_mapGradient.cend(); ++it)
        gradient.setColorAt(qBound(0.0, it.key(), 1.0), it.value());
    painter.setPen(Qt::transparent);
    painter.setBrush(gradient);
    painter.drawRect(rect());
    if (m_iValue > 0) {
        painter.setBrush(m_colorBackGround);
        painter.drawRect(QRect(width() * m_iValue / 100, 0, width() * (100 - m_iValue) / 100 + 1, height()));
    }
}

} // namespace Tovalin
