/*
 * Checks a level meter by sampling its painted pixels, then the widget that wraps it with a title
 * and a value line. The meter tests set a level and read rows from the bottom up, where even rows
 * are bars and odd rows are gaps. The wrapper has no frame or layout until SetInit() builds them,
 * and it builds them once. After that a new value reaches both the text and the frame's level.
 */
#include "Label/Label.h"
#include "charts/FancyFrame.h"
#include "charts/StateMonitorSlider.h"

#include "ScaledRun.h"

#include <QtGui/QImage>
#include <QtTest/QtTest>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QSpacerItem>

using namespace Tovalin;

namespace {

const QColor kLit(255, 0, 0);
const QColor kGap(31, 31, 31);
const QColor kUnlit(102, 102, 102);

// What row i (counted from the bottom) of a meter of the given height shows.
QColor row(CFancyFrame &meter, int i)
{
    const QImage image = meter.grab().toImage();
    // A row is two pixels high. At height 100 row 0 reads y = 98 and row 49 reads y = 0.
    return pixelAt(image, 5, (meter.height() / 2 - i) * 2 - 2);
}

struct Meter
{
    explicit Meter(int height = 100)
    {
        // Both stops are the same red, so a lit bar has one expected colour wherever it lies in
        // the gradient.
        QVector<GradientParam> stops{{0.0, kLit}, {1.0, kLit}};
        meter.SetGradientParams(stops);
        meter.resize(10, height);
    }
    CFancyFrame meter;
};

} // namespace

class TestLevelMeter : public QObject
{
    Q_OBJECT
private slots:
    void defaults()
    {
        CFancyFrame meter;
        QCOMPARE(meter.BackGroundColor(), kGap);
        QCOMPARE(meter.DrawBrushColor(), kUnlit);
        QCOMPARE(meter.GetValue(), 0);
    }

    void levelLightsRowsFromTheBottom()
    {
        Meter m;
        m.meter.SetValue(45);
        // 45 percent of 50 rows is 22.5, so the bars 0 to 22 are lit and 24 is the first unlit
        // one. The gaps keep their colour above and below the level.
        for (int i = 0; i <= 22; i += 2)
            QCOMPARE(row(m.meter, i), kLit);
        for (int i = 24; i < 50; i += 2)
            QCOMPARE(row(m.meter, i), kUnlit);
        for (int i = 1; i < 50; i += 2)
            QCOMPARE(row(m.meter, i), kGap);
    }

    void limits_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("bottomLit");
        QTest::addColumn<bool>("topLit");
        QTest::newRow("zero") << 0 << false << false;
        QTest::newRow("full") << 100 << true << true;
        QTest::newRow("above") << 150 << true << true;
        QTest::newRow("below") << -5 << false << false;
    }
    void limits()
    {
        Meter m;
        QFETCH(int, level);
        m.meter.SetValue(level);
        QFETCH(bool, bottomLit);
        QCOMPARE(row(m.meter, 0), bottomLit ? kLit : kUnlit);
        QFETCH(bool, topLit);
        // Row 48 is the topmost bar, as row 49 above it is a gap.
        QCOMPARE(row(m.meter, 48), topLit ? kLit : kUnlit);
    }

    void oddHeightLeavesTheBottomPixelInTheGradient()
    {
        Meter m(101);
        const QImage image = m.meter.grab().toImage();
        // Halving 101 gives 50 whole rows, which cover y = 0 to 99. The pixel at y = 100 belongs
        // to no row and shows the gradient even at level 0.
        QCOMPARE(pixelAt(image, 5, 100), kLit);
        QCOMPARE(pixelAt(image, 5, 98), kUnlit);
    }

    void emptyStopsAreBlackToWhite()
    {
        CFancyFrame meter;
        QVector<GradientParam> none;
        meter.SetGradientParams(none);
        // The odd height leaves that bottom pixel open, so the white end of the gradient can be
        // read without a level.
        meter.resize(10, 101);
        const QImage image = meter.grab().toImage();
        QVERIFY(pixelAt(image, 5, 100).lightness() > 235);
    }

    // The wrapped meter
    void callsBeforeInitDoNothing()
    {
        CStateMonitorSlider slider;
        QVector<GradientParam> stops{{0.0, kLit}};
        slider.SetTitle(QStringLiteral("CPU"));
        slider.HideTitle();
        slider.SetGradientParams(stops);
        slider.SetInterval(4, 6);
        slider.OnUpdateStateMonitor(45.5);
        QCOMPARE(slider.GetFrame(), static_cast<CFancyFrame *>(nullptr));
        QCOMPARE(slider.layout(), static_cast<QLayout *>(nullptr));
    }

    void verticalArrangement()
    {
        CStateMonitorSlider slider;
        slider.SetInit(CStateMonitorSlider::InitVertical);
        CFancyFrame *frame = slider.GetFrame();
        QVERIFY(frame);
        QCOMPARE(slider.GetTitleLabel()->objectName(), QStringLiteral("m_pTitleLabel"));
        QCOMPARE(slider.GetStateLabel()->objectName(), QStringLiteral("m_pStateLabel"));
        QCOMPARE(slider.GetStateLabel()->height(), 16);
        auto *layout = qobject_cast<QVBoxLayout *>(slider.layout());
        QVERIFY(layout);
        QCOMPARE(layout->count(), 5);
        QCOMPARE(layout->itemAt(2)->widget(), static_cast<QWidget *>(frame));

        frame->SetFixedWidth(30);
        // Items 1 and 3 are the spacers above and below the frame. They take the frame's width of
        // 30 and the two intervals as their heights.
        slider.SetInterval(4, 6);
        QCOMPARE(layout->itemAt(1)->spacerItem()->sizeHint(), QSize(30, 4));
        QCOMPARE(layout->itemAt(3)->spacerItem()->sizeHint(), QSize(30, 6));

        // The expected warning has to be announced before the call that causes it, and the test
        // fails if it does not come. The second SetInit() must leave the frame and the layout as
        // they were.
        QTest::ignoreMessage(QtWarningMsg, "CStateMonitorSlider::SetInit: already built");
        slider.SetInit(CStateMonitorSlider::InitHorizontal);
        QCOMPARE(slider.GetFrame(), frame);
        QCOMPARE(slider.layout(), static_cast<QLayout *>(layout));
    }

    void horizontalArrangement()
    {
        CStateMonitorSlider slider;
        slider.SetInit(CStateMonitorSlider::InitHorizontal);
        auto *layout = qobject_cast<QHBoxLayout *>(slider.layout());
        QVERIFY(layout);
        QCOMPARE(layout->contentsMargins(), QMargins(10, 0, 0, 0));
        QCOMPARE(layout->spacing(), 20);
        QCOMPARE(layout->count(), 3);
        slider.SetInterval(4, 6); // no spacers here
        QCOMPARE(layout->count(), 3);
    }

    void valueLine_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("level");
        QTest::newRow("fraction") << 45.5 << "45.5 %" << 45;
        QTest::newRow("above") << 120.0 << "100.0 %" << 100;
        QTest::newRow("below") << -3.0 << "0.0 %" << 0;
        // NaN compares false with every bound, so comparisons alone would not bring it into 0 ...
        // 100; it has to end up as 0.
        QTest::newRow("nan") << qQNaN() << "0.0 %" << 0;
    }
    void valueLine()
    {
        CStateMonitorSlider slider;
        slider.SetInit(CStateMonitorSlider::InitVertical);
        QFETCH(double, value);
        // The text keeps one decimal while the frame's level drops the fraction: 45.5 gives "45.5
        // %" and 45. Both are limited to 0 ... 100.
        slider.OnUpdateStateMonitor(value);
        QFETCH(QString, text);
        QCOMPARE(slider.GetStateLabel()->text(), text);
        QFETCH(int, level);
        QCOMPARE(slider.GetFrame()->GetValue(), level);
    }
};

TOVALIN_TEST_MAIN_AT_TWO_RATIOS(TestLevelMeter)
#include "tst_levelmeter.moc"
