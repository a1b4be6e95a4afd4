/*
 * Feeds the same three camera states to ring charts, chart widgets and chart panels, then shows a
 * selectable chart over an item model. The first three kinds take a plain list of slices through
 * PrepareElements, after their style and, where used, their titles are set. The last one reads a
 * model and is told which cells to draw. Clicks on the ring charts all report to one shared status
 * label.
 */
#include "GalleryPage.h"

#include "charts/HollowPieChart.h"
#include "charts/PieChartGroupBox.h"
#include "charts/PieChartView.h"
#include "charts/PieChartWidget.h"

#include <QtGui/QStandardItemModel>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

using namespace Tovalin;

namespace {

// The order matters to the callers: position 1 (Offline) is changed for the gauges, and position 2
// (Fault) is marked as the exception. The values add up to 48, the total repeated in the texts on
// this page.
QList<PieChartStruct> cameraStates()
{
    return {{QObject::tr("Online"), qRgb(82, 196, 26), 36.0},
            {QObject::tr("Offline"), qRgb(191, 191, 191), 9.0},
            {QObject::tr("Fault"), qRgb(245, 34, 45), 3.0}};
}

QWidget *createPieChartsPage(QWidget *parent)
{
    auto *page = new QWidget(parent);
    auto *layout = new QVBoxLayout(page);
    Gallery::addText(QObject::tr("Ring charts"), "GalleryTitle", page, layout);

    auto *status = new QLabel(QObject::tr("Click a ring of style 7, 8 or 10"), page);
    status->setObjectName(QStringLiteral("GalleryText"));
    auto *grid = new QGridLayout;
    // The style number also serves as a position, so label and grid cell rely on the enum starting
    // at 0 and running without gaps.
    for (int style = CHollowPieChart::Style1; style <= CHollowPieChart::Style10; ++style) {
        auto *chart = new CHollowPieChart(page);
        chart->SetDrawStyle(CHollowPieChart::DrawStyle(style));
        chart->SetTitle(QObject::tr("Cameras"));
        // The text differs by style: styles 8 and 10 get a word, style 6 a bare number, and the
        // rest a number and a caption joined by a bar.
        if (style == CHollowPieChart::Style8 || style == CHollowPieChart::Style10)
            chart->SetContent(QObject::tr("Alarms"));
        else if (style == CHollowPieChart::Style6)
            chart->SetContent(QStringLiteral("48"));
        else
            chart->SetContent(QStringLiteral("48|total"));
        chart->SetContentNum(QStringLiteral("12"));
        // 2 is the position of Fault in cameraStates, counted from 0, so it has to follow if that
        // list is reordered.
        chart->SetExceptionItems({2});
        // The bare rings centre their number only when not wider than tall.
        // Style 3 sets its large number and caption at fixed offsets from
        // the hole's centre: the ring clears them from 190 pixels up.
        if (style == CHollowPieChart::Style3)
            chart->setMinimumSize(300, 190);
        else if (style <= CHollowPieChart::Style6)
            chart->setMinimumSize(300, 150);
        else
            chart->setFixedSize(150, 150);
        chart->PrepareElements(cameraStates());
        QObject::connect(chart, &CHollowPieChart::SignalClickedException, status, [status](bool exception) {
            status->setText(exception ? QObject::tr("A faulty slice") : QObject::tr("A normal slice"));
        });
        QObject::connect(chart, &CHollowPieChart::SignalMouseClicked, status,
                         [status] { status->setText(QObject::tr("The number was clicked")); });
        auto *cell = new QVBoxLayout;
        // The enum value 4 is labelled "Style 5" and lands in row 1, column 1. The tenth chart,
        // value 9, sits alone in row 3.
        cell->addWidget(new QLabel(QObject::tr("Style %1").arg(style + 1), page));
        cell->addWidget(chart, 1);
        // Three to a row: four of these are wider than a laptop's page.
        grid->addLayout(cell, style / 3, style % 3);
    }
    layout->addLayout(grid, 1);
    layout->addWidget(status);

    Gallery::addText(QObject::tr("Pie chart widget: ring, legend and gauge"), "GalleryText", page, layout);
    auto *widgets = new QHBoxLayout;
    const DrawStyle styles[] = {RingStyle, PieLegendStyle, GaugeStyle};
    for (DrawStyle style : styles) {
        auto *pie = new CPieChartWidget(page);
        pie->SetDrawStyle(style);
        pie->setMinimumSize(style == PieLegendStyle ? QSize(360, 180) : QSize(220, 180));
        // A fresh list for each chart, so the change made for the gauge does not carry over to the
        // others.
        QList<PieChartStruct> slices = cameraStates();
        // The other two values are 36 and 3, so after this change Offline is the only entry the
        // needle can point at.
        if (style == GaugeStyle)
            slices[1].value = 1.0; // the needle points at the entries valued 1
        pie->PrepareElements(slices);
        widgets->addWidget(pie, 1);
    }
    layout->addLayout(widgets, 1);

    Gallery::addText(QObject::tr("Pie chart panels"), "GalleryText", page, layout);
    // Two panels a row: the ring panel's title row holds the name and the
    // whole legend, more than a third of the page gives it.
    auto *panels = new QGridLayout;
    // The range loop gives no position, so it is counted by hand. The third panel has index 2 and
    // goes to row 1, column 0.
    int index = 0;
    for (DrawStyle style : styles) {
        auto *panel = new CPieChartGroupBox(page);
        panel->setMinimumSize(300, 240);
        panel->SetDrawStyle(style);
        panel->SetModuleText(QObject::tr("Cameras"));
        QList<PieChartStruct> slices = cameraStates();
        if (style == GaugeStyle)
            slices[1].value = 1.0;
        panel->PrepareElements(slices);
        panel->SetInformationLabelText(QObject::tr("48 cameras in 3 areas"));
        panels->addWidget(panel, index / 2, index % 2);
        ++index;
    }
    // Equal stretch keeps both columns growing alike, although the second row holds only one
    // panel.
    panels->setColumnStretch(0, 1);
    panels->setColumnStretch(1, 1);
    layout->addLayout(panels, 1);

    Gallery::addText(QObject::tr("Pie chart view of a model (right-click for labels, drag to select)"), "GalleryText",
                     page, layout);
    auto *model = new QStandardItemModel(4, 1, page);
    const QStringList areas{QObject::tr("Lobby"), QObject::tr("Parking"), QObject::tr("Gate"), QObject::tr("Roof")};
    // The areas, counts and colours are matched by row, so each needs four entries, the same as
    // the model's row count.
    const double counts[] = {12, 7, 1, 3};
    const char *colours[] = {"#1890ff", "#52c41a", "#fa8c16", "#f5222d"};
    QList<QModelIndex> cells;
    for (int row = 0; row < 4; ++row) {
        auto *item = new QStandardItem;
        // Stored as a number, not as text, so the chart's model keeps a numeric value. The colour
        // name travels in the same item under Qt::UserRole + 1, and the area name goes into the
        // row header.
        item->setData(counts[row], Qt::DisplayRole);
        item->setData(QString::fromLatin1(colours[row]), Qt::UserRole + 1);
        model->setItem(row, 0, item);
        model->setVerticalHeaderItem(row, new QStandardItem(areas.at(row)));
        // Plain model indexes hold only while rows and columns stay put. The model was created as
        // 4 x 1, so setItem fills existing cells and the collected indexes remain valid until
        // ReDrawChart.
        cells.append(model->index(row, 0));
    }
    auto *view = new CPieChartView(page);
    // The model has to be set before ReDrawChart, because the cells passed there are indexes into
    // it.
    view->setModel(model);
    // Extended selection lets a drag pick several slices at once, as the text above the chart
    // promises.
    view->setSelectionMode(QAbstractItemView::ExtendedSelection);
    view->setMinimumSize(560, 220);
    view->ReDrawChart(cells, true);
    layout->addWidget(view, 1);
    return page;
}

} // namespace

TOVALIN_GALLERY_PAGE(222, "Pie charts", createPieChartsPage);
