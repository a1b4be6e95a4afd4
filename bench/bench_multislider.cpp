// The drag step of the timeline as a user drives it: a multi-channel slider
// of 1920 x 1304 with 64 rows of 10,000 recorded segments in a 24-hour
// window, pressed on the chart and moved one pixel at a time. Each step is a
// mouse move delivered to the chart view (passed on to the slider, which
// pans and posts a rebuild), the posted rebuild and the paint, against the
// floor of filling the same rectangles with one QPainter::fillRect each into
// a pixmap of the same size.
#include "BenchSupport.h"

#include "timeslider/ChartAxis.h"
#include "timeslider/MultiChartView.h"
#include "timeslider/MultiTimeSlider.h"
#include "timeslider/TimeRectSeries.h"

#include <QtCore/QRandomGenerator>
#include <QtCore/QResource>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>

#include <cstdio>

using namespace Tovalin;

namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1304;
constexpr int kRows = 64;
constexpr int kSegments = 10000;
constexpr double kDay = 86400;
constexpr double kDragGoal = 1.0;
constexpr double kFrameSliceMs = 4.0;

// The day cut into slots, each partly recorded, in the five record types.
QVector<struTimeSliderData::TimeSegmentParam> makeRow(qint64 dayStart, const QBrush *brushes, QRandomGenerator &random)
{
    QVector<struTimeSliderData::TimeSegmentParam> row;
    const double slot = kDay / kSegments;
    for (int i = 0; i < kSegments; ++i) {
        struTimeSliderData::TimeSegmentParam segment;
        segment.nRecordType = random.bounded(5);
        segment.nBeginTime = dayStart + static_cast<qint64>(i * slot);
        segment.nEndTime = segment.nBeginTime + 1 + random.bounded(static_cast<int>(slot));
        segment.brush = brushes[segment.nRecordType];
        row.append(segment);
    }
    return row;
}

void sendMouse(QWidget *widget, QEvent::Type type, const QPoint &pos, Qt::MouseButton button,
               Qt::MouseButtons buttons)
{
    QMouseEvent event(type, pos, widget->mapToGlobal(pos), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QResource::registerResource(QStringLiteral(TOVALIN_SAMPLE_BUNDLE));

    const QBrush brushes[] = {QColor(0, 166, 90), QColor(230, 60, 60), QColor(250, 170, 20), QColor(40, 120, 230),
                              QColor(150, 80, 200)};
    const qint64 dayStart = QDateTime(QDate::currentDate(), QTime(0, 0)).toSecsSinceEpoch();

    CMultiTimeSlider slider;
    CMultiChartView *view = slider.GetMultiChartView();
    view->SetColorLeftChartBackground(QColor(30, 30, 30));
    view->SetColorRightChartBackground(QColor(45, 45, 45));
    slider.resize(kWidth, kHeight);
    slider.SetTimeSliderCount(kRows);
    QRandomGenerator random(30);
    for (int row = 0; row < kRows; ++row) {
        QVector<struTimeSliderData::TimeSegmentParam> segments = makeRow(dayStart, brushes, random);
        slider.AddTime(segments, row);
    }
    slider.show();
    QCoreApplication::processEvents();

    // The floor: every rectangle the rows hold, in this window, one call each.
    QVector<QRect> floorRects;
    QVector<QBrush> floorBrushes;
    const ChartAxis *horizontal = view->HorizontalAxis();
    QVector<CChartSeries *> layers;
    view->GetSeriesList(CChartSeries::TimeRectType, layers);
    for (CChartSeries *layer : layers) {
        const CTimeRectSeries::TimeRectTable table = static_cast<CTimeRectSeries *>(layer)->GetTimeRects();
        for (auto it = table.cbegin(); it != table.cend(); ++it) {
            for (const TimeRectItem &item : *it) {
                const int x1 = horizontal->ValueToPixel(item.beginPoint.x());
                const int x2 = horizontal->ValueToPixel(item.endPoint.x());
                floorRects.append(QRect(x1, item.beginPoint.y(), x2 - x1, item.endPoint.y() - item.beginPoint.y()));
                floorBrushes.append(item.brush);
            }
        }
    }
    QPixmap floorPixmap(kWidth, kHeight);
    const double floorMs = Bench::bestMs([&] {
        QPainter painter(&floorPixmap);
        for (int i = 0; i < floorRects.size(); ++i)
            painter.fillRect(floorRects.at(i), floorBrushes.at(i));
    });

    // Press on the chart, then one pixel a step towards later times.
    QPoint pos(view->GetChartRect().center().x(), kHeight / 2);
    sendMouse(view, QEvent::MouseButtonPress, pos, Qt::LeftButton, Qt::LeftButton);
    const double before = horizontal->m_dMinimum;
    int steps = 0;
    const double dragMs = Bench::bestMs(
        [&] {
            pos -= QPoint(1, 0);
            ++steps;
            sendMouse(view, QEvent::MouseMove, pos, Qt::NoButton, Qt::LeftButton);
            QCoreApplication::sendPostedEvents(view, CChartView::RepaintEventType);
            view->repaint();
        },
        20);
    const double moved = horizontal->m_dMinimum - before;
    sendMouse(view, QEvent::MouseButtonRelease, pos, Qt::LeftButton, Qt::NoButton);

    Bench::report(QStringLiteral("multi slider drag step 64x10000"), dragMs, QStringLiteral("fillRect per segment"),
                  floorMs, kDragGoal);
    std::printf("INFO|multi slider drag step|%.3f ms against a %.0f ms frame slice (%.2f); %d steps moved %.0f s\n",
                dragMs, kFrameSliceMs, dragMs / kFrameSliceMs, steps, moved);
    return 0;
}
