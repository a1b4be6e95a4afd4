#pragma once

#include "charts/PieChartStruct.h"
#include "foundation/Global.h"

#include <QtCore/QList>
#include <QtWidgets/QWidget>

namespace Tovalin {

// Drawing styles of the pie chart widget and its panels. −1 (refused by
// every setter) must fit, hence the int underlying type.
enum DrawStyle : int {
    RingStyle = 0,      // ring with outlines and value labels
    PieLegendStyle = 1, // pie with a legend and a total
    GaugeStyle = 2      // half-circle gauge with needles
};

enum DrawType : int {
    NoText = 0,   // the ring carries no labels
    ValueText = 1 // each slice's value on the ring
};

// Paints slices as a labelled ring, a pie with a legend and total, or a
// half-circle gauge whose needles point at the entries valued 1.
class TOVALIN_EXPORT CPieChartWidget : public QWidget
{
    Q_OBJECT
public:
    explicit CPieChartWidget(QWidget *parent = nullptr);
    ~CPieChartWidget() override;

    void PrepareElements(const QList<PieChartStruct> &elements);
    void ClearAllElements();
    void SetDrawStyle(const DrawStyle &style);
    DrawStyle GetDrawStyle() const;
    void SetTextDrawType(const DrawType &type);
    int GetSide() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    double CalcSum() const;
    void DrawStyle1();
    void DrawStyle2();
    void DrawStyle3();

    QList<PieChartStruct> m_listElements;
    DrawType m_eTextDrawType;
    DrawStyle m_eDrawStyle;
    int m_iSide;
};

} // namespace Tovalin
