#pragma once

#include "charts/PieChartStruct.h"
#include "charts/PieChartWidget.h"
#include "foundation/Global.h"

#include <QtCore/QList>
#include <QtWidgets/QWidget>

namespace Ui {
class PieChartGroupBoxUi;
}

namespace Tovalin {

// A framed module panel: a header row (module icon, title and, in the ring
// style, a legend strip) over a pie chart container. The property
// m_istyle mirrors the style for style sheets.
class TOVALIN_EXPORT CPieChartGroupBox : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int m_istyle READ GetStyle WRITE SetStyle)
public:
    explicit CPieChartGroupBox(QWidget *parent = nullptr);
    ~CPieChartGroupBox() override;

    void PrepareElements(const QList<PieChartStruct> &elements);
    void SetDrawStyle(const DrawStyle &style);
    void SetInformationLabelText(const QString &text);
    void SetModulePixmap(const QPixmap &pixmap);
    void SetModuleText(const QString &text);
    void SetStyle(int style);
    int GetStyle() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void InitUi();

    Ui::PieChartGroupBoxUi *ui;
    DrawStyle m_eDrawStyle;
    int m_istyle;
};

} // namespace Tovalin
