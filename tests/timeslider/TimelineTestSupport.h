#pragma once

#include "common/TestSupport.h"
#include "common/ZoneScope.h"
#include "timeslider/ChartSeries.h"
#include "Button/ToolButton.h"
#include "timeslider/MultiChartView.h"

#include <QtCore/QByteArray>
#include <QtCore/QResource>
#include <QtGui/QImage>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>

#include <ctime>

namespace TimelineTest {

using Tovalin::Test::ZoneScope;

// The zone of this pass, and another one eight or seven hours away.
inline const char *otherZone()
{
    return qgetenv("TZ") == "Asia/Shanghai" ? "Europe/Berlin" : "Asia/Shanghai";
}

// Counts what the panel asks of it.
class CountingSeries : public Tovalin::CChartSeries
{
public:
    explicit CountingSeries(int type = 100)
        : m_type(type)
    {
    }
    void Recalculate() override { ++recalculations; }
    void Draw(QPainter *, const Tovalin::CChartStyleOption *) override { ++draws; }
    int GetType() const override { return m_type; }

    int recalculations = 0;
    int draws = 0;

private:
    int m_type;
};

// A multi-channel view whose background colours are set and whose picture
// holds only what its layers draw.
inline void paintPlain(Tovalin::CMultiChartView &view)
{
    view.SetColorLeftChartBackground(QColor(10, 20, 30));
    view.SetColorRightChartBackground(QColor(40, 50, 60));
    view.SetCalendarBtnHide(true);
    view.SetFilterFrameHide(true);
    view.GetZoomInBtn()->hide();
    view.GetZoomOutBtn()->hide();
}

inline QColor pixel(const QPixmap &pixmap, int x, int y)
{
    return pixmap.toImage().pixelColor(x, y);
}

} // namespace TimelineTest

// Every test runs once under UTC+8 and once under a zone with daylight
// saving, so local-time rules are checked on both sides of UTC.
#define TOVALIN_TIMELINE_TEST_MAIN(TestClass)                                                                \
    int main(int argc, char **argv)                                                                          \
    {                                                                                                        \
        QApplication::setAttribute(Qt::AA_Use96Dpi, true);                                                   \
        QApplication app(argc, argv);                                                                        \
        QResource::registerResource(Tovalin::Test::sampleBundlePath());                                      \
        int result = 0;                                                                                      \
        for (const char *zone : {"Asia/Shanghai", "Europe/Berlin"}) {                                        \
            TimelineTest::ZoneScope scope(zone);                                                             \
            TestClass test;                                                                                  \
            result |= QTest::qExec(&test, argc, argv);                                                       \
        }                                                                                                    \
        return result;                                                                                       \
    }
