/*
 * Declares a thin wrapper: slices and draw style go on to the chart child, text to the label
 * child.
 */
#pragma once

#include "charts/PieChartStruct.h"
#include "charts/PieChartWidget.h"
#include "foundation/Global.h"

#include <QtCore/QList>
#include <QtWidgets/QWidget>

class QLabel;
class QVBoxLayout;

namespace Tovalin {

// The pie chart widget with a one-line information label under it.
class TOVALIN_EXPORT CPieChartContainer : public QWidget
{
    Q_OBJECT
public:
    explicit CPieChartContainer(QWidget *parent = nullptr);
    ~CPieChartContainer() override;

    void PrepareElements(const QList<PieChartStruct> &elements);
    void SetDrawStyle(const DrawStyle &style);
    void SetInformationLabelText(const QString &text);

    // Both accessors hand out children that this widget owns as their Qt parent, so callers must
    // not delete them.
    QLabel *informationLabel() const;
    CPieChartWidget *pieChartWidget() const;

private:
    QVBoxLayout *m_pLayout;
    QLabel *m_pInformationLabel;
    CPieChartWidget *m_pPieChartWidget;
};

} // namespace Tovalin
