// What the timeline's cached picture costs: a multi-channel chart view of
// 1920 x 1304 with 64 rows of 10,000 recorded segments in a 24-hour window.
// A full rebuild (every layer recalculated) with its paint, and one drag
// step of the play line (the window moved by one pixel of time, rebuilt and
// painted), each against the floor of filling the same rectangles with one
// QPainter::fillRect each into a pixmap of the same size.
#include "BenchSupport.h"

#include "timeslider/AxisSeries.h"
#include "timeslider/BackGroundSeries.h"
#include "timeslider/ChartAxis.h"
#include "timeslider/ChartStyleOption.h"
#include "timeslider/LockSeries.h"
#include "timeslider/MouseTextSeries.h"
#include "timeslider/MultiChartView.h"
#include "timeslider/RectSeries.h"
#include "timeslider/TagSeries.h"
#include "timeslider/TimeRectSeries.h"

#include <QtCore/QRandomGenerator>
#include <QtCore/QResource>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>

#include <cstdio>

using namespace Tovalin;

namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1304;
constexpr int kRows = 64;
constexpr int kSegments = 10000;
constexpr int kTop = 24;
constexpr int kRowHeight = 20;
constexpr double kDay = 86400;
constexpr double kRebuildGoal = 3.0;
constexpr double kDragGoal = 1.0;
constexpr double kFrameSliceMs = 4.0;

// The segments of one row: the day cut into slots, each partly recorded,
// in the five record types.
CTimeRectSeries::TimeRectTable makeRow(int row, double dayStart, const QBrush *brushes, QRandomGenerator &random)
{
    CTimeRectSeries::TimeRectTable table;
    const double slot = kDay / kSegments;
    const int top = kTop + row * kRowHeight + 2;
    for (int i = 0; i < kSegments; ++i) {
        const int type = random.bounded(5);
        TimeRectItem item;
        const int begin = static_cast<int>(dayStart + i * slot);
        item.beginPoint = QPoint(begin, top);
        item.endPoint = QPoint(begin + 1 + random.bounded(static_cast<int>(slot)), top + kRowHeight - 4);
        item.brush = brushes[type];
        item.nType = type;
        table[type].append(item);
    }
    return table;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QResource::registerResource(QStringLiteral(TOVALIN_SAMPLE_BUNDLE));

    const double dayStart = 1767225600; // a midnight, UTC
    const QBrush brushes[] = {QColor(0, 166, 90), QColor(230, 60, 60), QColor(250, 170, 20), QColor(40, 120, 230),
                              QColor(150, 80, 200)};

    CMultiChartView view;
    view.SetColorLeftChartBackground(QColor(30, 30, 30));
    view.SetColorRightChartBackground(QColor(45, 45, 45));
    view.resize(kWidth, kHeight);
    view.show();
    QCoreApplication::processEvents();

    // The multi-channel slider's stack: background, top band, one row
    // layer each, axis, mouse text, tags, locks.
    auto *background = new CBackGroundSeries;
    view.AddSeries(background);
    auto *band = new CRectSeries;
    band->SetHeight(kTop);
    view.AddSeries(band);
    QRandomGenerator random(30);
    QVector<CTimeRectSeries *> rows;
    for (int row = 0; row < kRows; ++row) {
        background->AppendRow(0, kTop + row * kRowHeight);
        auto *rects = new CTimeRectSeries;
        rects->m_bAxisY = true;
        rects->SetTimeRects(makeRow(row, dayStart, brushes, random));
        view.AddSeries(rects);
        rows.append(rects);
    }
    auto *axis = new CAxisSeries(0);
    axis->SetStep(7200);
    view.AddSeries(axis);
    auto *mouse = new CMouseTextSeries;
    mouse->SetTextTop(6);
    mouse->SetTimeText(dayStart + 40000, QStringLiteral("11:06:40"));
    view.AddSeries(mouse);
    view.AddSeries(new CTagSeries);
    view.AddSeries(new CLockSeries);
    // Row values are pixels of the view.
    view.VerticalAxis()->SetReversed(false);
    view.VerticalAxis()->SetRange(0, kHeight - 2);
    view.HorizontalAxis()->SetRange(dayStart, dayStart + kDay);
    view.UpdatePixmap();

    // The floor: every segment's rectangle of this window, one call each.
    QVector<QRect> floorRects;
    QVector<const QBrush *> floorBrushes;
    const ChartAxis *horizontal = view.HorizontalAxis();
    for (CTimeRectSeries *rects : rows) {
        const CTimeRectSeries::TimeRectTable table = rects->GetTimeRects();
        for (auto it = table.cbegin(); it != table.cend(); ++it) {
            for (const TimeRectItem &item : *it) {
                const int x1 = horizontal->ValueToPixel(item.beginPoint.x());
                const int x2 = horizontal->ValueToPixel(item.endPoint.x());
                floorRects.append(QRect(x1, item.beginPoint.y(), x2 - x1, item.endPoint.y() - item.beginPoint.y()));
                floorBrushes.append(&brushes[item.nType]);
            }
        }
    }
    QPixmap floorPixmap(kWidth, kHeight);
    const double floorMs = Bench::bestMs([&] {
        QPainter painter(&floorPixmap);
        for (int i = 0; i < floorRects.size(); ++i)
            painter.fillRect(floorRects.at(i), *floorBrushes.at(i));
    });

    const double rebuildMs = Bench::bestMs([&] {
        for (int i = 0; i < view.SeriesCount(); ++i)
            view.SeriesAt(i)->SetDirty();
        view.UpdatePixmap();
        view.repaint();
    });

    CChartStyleOption style;
    style.m_colorLeftChartBackground = view.GetColorLeftChartBackground();
    style.m_colorRightChartBackground = view.GetColorRightChartBackground();
    style.m_colorTopBackground = view.GetColorTopBackground();
    const double pixelOfTime = kDay / view.GetChartRect().width();
    double offset = 0;
    const double dragMs = Bench::bestMs(
        [&] {
            offset += pixelOfTime;
            view.HorizontalAxis()->SetRange(dayStart + offset, dayStart + kDay + offset);
            view.UpdatePixmap();
            view.repaint();
        },
        20);

    // Where a drag step goes: the picture, and the paint that copies it.
    const double paintMs = Bench::bestMs([&] { view.repaint(); }, 20);
    const double layersMs = Bench::bestMs(
        [&] {
            offset += pixelOfTime;
            view.HorizontalAxis()->SetRange(dayStart + offset, dayStart + kDay + offset);
            QPainter painter(&floorPixmap);
            view.DrawSeries(&painter, &style);
        },
        20);

    Bench::report(QStringLiteral("timeline full rebuild 64x10000"), rebuildMs, QStringLiteral("fillRect per segment"),
                  floorMs, kRebuildGoal);
    Bench::report(QStringLiteral("timeline drag step 64x10000"), dragMs, QStringLiteral("fillRect per segment"),
                  floorMs, kDragGoal);
    std::printf("INFO|timeline drag step|%.3f ms against a %.0f ms frame slice (%.2f)\n", dragMs, kFrameSliceMs,
                dragMs / kFrameSliceMs);
    std::printf("INFO|timeline drag step parts|layers %.3f ms, paint %.3f ms, picture and rest %.3f ms\n", layersMs,
                paintMs, dragMs - layersMs - paintMs);
    return 0;
}
