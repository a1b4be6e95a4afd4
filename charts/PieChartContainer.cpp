#include "charts/PieChartContainer.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

namespace Tovalin {

CPieChartContainer::CPieChartContainer(QWidget *parent)
    : QWidget(parent)
    , m_pLayout(nullptr)
    , m_pInformationLabel(nullptr)
    , m_pPieChartWidget(new CPieChartWidget(this))
{
    m_pInformationLabel = new QLabel(this);
    m_pInformationLabel->setAlignment(Qt::AlignHCenter);
    m_pInformationLabel->setFixedHeight(24);
    m_pLayout = new QVBoxLayout(this);
    // The order of these two calls puts the chart on top; the label's fixed height leaves spare
    // height to the chart.
    m_pLayout->addWidget(m_pPieChartWidget);
    m_pLayout->addWidget(m_pInformationLabel);
}

CPieChartContainer::~CPieChartContainer() = default;

void CPieChartContainer::PrepareElements(const QList<PieChartStruct> &elements)
{
    m_pPieChartWidget->PrepareElements(elements);
}

void CPieChartContainer::SetDrawStyle(const DrawStyle &style)
{
    m_pPieChartWidget->SetDrawStyle(style);
}

void CPieChartContainer::SetInformationLabelText(const QString &text)
{
    m_pInformationLabel->setText(text);
}

QLabel *CPieChartContainer::informationLabel() const { return m_pInformationLabel; }
CPieChartWidget *CPieChartContainer::pieChartWidget() const { return m_pPieChartWidget; }

} // namespace Tovalin
