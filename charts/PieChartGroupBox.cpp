/*
 * Feeds one list of slices to both the chart and the legend strip, and lets the draw style decide
 * which header parts show. The constructor and SetDrawStyle follow the same steps: pass the style
 * to the chart, let InitUi arrange the header, ask for a repaint and update m_istyle.
 */
#include "charts/PieChartGroupBox.h"

#include "charts/PieChartContainer.h"
#include "charts/TitleInformationWidget.h"
#include "ui_PieChartGroupBox.h"

#include <QtGui/QPainter>

namespace Tovalin {

CPieChartGroupBox::CPieChartGroupBox(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::PieChartGroupBoxUi)
    , m_eDrawStyle(PieLegendStyle)
    , m_istyle(1)
{
    ui->setupUi(this);
    ui->pPieChartWidget->SetDrawStyle(m_eDrawStyle);
    InitUi();
    update();
    if (m_eDrawStyle >= RingStyle && m_eDrawStyle <= GaugeStyle)
        m_istyle = m_eDrawStyle;
}

CPieChartGroupBox::~CPieChartGroupBox()
{
    // This frees only the holder of the pointers; the widgets in it are deleted by their Qt
    // parents.
    delete ui;
}

void CPieChartGroupBox::PrepareElements(const QList<PieChartStruct> &elements)
{
    ui->pPieChartWidget->PrepareElements(elements);
    QList<TitleBar> titles;
    // The legend entries keep the order of the slices.
    for (const PieChartStruct &element : elements)
        titles.append({element.name, element.color});
    ui->pInfomationWidget->LayoutElements(titles);
}

void CPieChartGroupBox::SetDrawStyle(const DrawStyle &style)
{
    ui->pPieChartWidget->SetDrawStyle(style);
    m_eDrawStyle = style;
    InitUi();
    update();
    // Only styles from RingStyle to GaugeStyle are mirrored; with another style m_istyle keeps its
    // last number.
    if (m_eDrawStyle >= RingStyle && m_eDrawStyle <= GaugeStyle)
        m_istyle = m_eDrawStyle;
}

void CPieChartGroupBox::SetInformationLabelText(const QString &text)
{
    // In other styles the text is dropped, not kept for later, so choose RingStyle before setting
    // it.
    if (m_eDrawStyle == RingStyle)
        ui->pPieChartWidget->SetInformationLabelText(text);
}

void CPieChartGroupBox::SetModulePixmap(const QPixmap &pixmap) { ui->pIconLabel->setPixmap(pixmap); }
void CPieChartGroupBox::SetModuleText(const QString &text) { ui->pModuleLabel->setText(text); }
void CPieChartGroupBox::SetStyle(int style) { m_istyle = style; }
int CPieChartGroupBox::GetStyle() const { return m_istyle; }

void CPieChartGroupBox::InitUi()
{
    if (m_eDrawStyle != PieLegendStyle && m_eDrawStyle != GaugeStyle) {
        ui->pIconLabel->show();
        ui->pInfomationWidget->show();
        ui->pModuleLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    } else {
        ui->pIconLabel->hide();
        ui->pInfomationWidget->hide();
        ui->pModuleLabel->setAlignment(Qt::AlignCenter);
    }
}

void CPieChartGroupBox::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    QPainter painter(this);
    painter.setPen(QPen(QColor(200, 200, 200), 1));
    painter.setBrush(Qt::NoBrush);
    // A one-pixel pen covers one pixel more than the given size: at a width of 100 the frame runs
    // from 1 to 98, leaving a pixel free on each side.
    painter.drawRect(1, 1, width() - 3, height() - 3);
    if (m_eDrawStyle == RingStyle)
        painter.drawLine(1, 34, width() - 3, 34);
}

} // namespace Tovalin
