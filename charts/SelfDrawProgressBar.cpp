#include "charts/SelfDrawProgressBar.h"

namespace Tovalin {

CSelfDrawProgressBar::CSelfDrawProgressBar(QWidget *parent)
    : QWidget(parent)
    , m_pFrame(new CProgressFrame(this))
{
    m_pFrame->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
}

CSelfDrawProgressBar::~CSelfDrawProgressBar() = default;

void CSelfDrawProgressBar::SetGradientParams(const QVector<GradientParame> &params)
{
    m_pFrame->SetGradientParams(params);
}

void CSelfDrawProgressBar::UpdateStateMonitor(unsigned int value)
{
    m_pFrame->SetValue(int(qMin(value, 100u)));
    m_pFrame->repaint();
}

CProgressFrame *CSelfDrawProgressBar::GetFrame() const { return m_pFrame; }

} // namespace Tovalin
