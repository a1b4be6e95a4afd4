/*
 * Checks the pie chart widget by drawing it off screen and measuring the picture, in its ring,
 * legend and gauge styles. The Widget fixture sets a style and then a size, a test adds its
 * entries with PrepareElements, and the grabbed image is probed at points worked out from the
 * widget's geometry. Text is judged by the extent of its dark pixels, compared with font metrics,
 * so the tests do not depend on one particular font.
 */
#include "charts/PieChartWidget.h"

#include "ScaledRun.h"

#include <QtGui/QFontMetricsF>
#include <QtGui/QImage>
#include <QtTest/QtTest>

using namespace Tovalin;

namespace {

// Both fills are light, with a lightness of 227 and 217, so darkSpan's limit of 110 picks up text
// and outlines but not slices.
const QRgb kPale = qRgb(200, 220, 255);
const QRgb kWarm = qRgb(255, 220, 180);

// Left and right edges (logical) of the dark pixels in a rectangle; (0, -1) for none.
QPair<qreal, qreal> darkSpan(const QImage &image, const QRect &logical)
{
    const qreal ratio = image.devicePixelRatio();
    int left = INT_MAX;
    int right = -1;
    for (int y = int(logical.top() * ratio); y < int((logical.bottom() + 1) * ratio); ++y)
        for (int x = int(logical.left() * ratio); x < int((logical.right() + 1) * ratio); ++x)
            if (image.pixelColor(x, y).lightness() < 110) {
                // Gathered in device pixels and turned back into logical ones at the end. The
                // right edge gets + 1 so that the difference is a width: device columns 100 to 119
                // give (50, 60) at a ratio of 2.
                left = qMin(left, x);
                right = qMax(right, x);
            }
    if (right < 0)
        return qMakePair(0.0, -1.0);
    return qMakePair(left / ratio, (right + 1) / ratio);
}

// The style goes in before the size, because the side is worked out on a resize from the style set
// at that time. Qt holds back the resize event of a widget that is not shown, so one is sent by
// hand.
struct Widget
{
    Widget(DrawStyle style, const QSize &size)
    {
        widget.SetDrawStyle(style);
        widget.resize(size);
        QResizeEvent resize(size, QSize());
        QCoreApplication::sendEvent(&widget, &resize);
    }
    QImage image() { return widget.grab().toImage(); }
    CPieChartWidget widget;
};

} // namespace

class TestPieChartWidget : public QObject
{
    Q_OBJECT
private slots:
    void styleSetterRefusesMinusOne()
    {
        CPieChartWidget widget;
        QCOMPARE(widget.GetDrawStyle(), RingStyle);
        widget.SetDrawStyle(GaugeStyle);
        widget.SetDrawStyle(DrawStyle(-1));
        QCOMPARE(widget.GetDrawStyle(), GaugeStyle);
        // Shows that the cast really yields -1, so the setter above did receive it.
        QCOMPARE(int(DrawStyle(-1)), -1);
    }

    void sideFollowsTheStyleAtResize()
    {
        Widget w(RingStyle, QSize(300, 200));
        QCOMPARE(w.widget.GetSide(), 200);
        w.widget.SetDrawStyle(PieLegendStyle);
        QCOMPARE(w.widget.GetSide(), 200);
        // The size is unchanged; it is the event's arrival that matters. The style change alone
        // left the side at 200, and this brings it to 150.
        QResizeEvent resize(QSize(300, 200), QSize(300, 200));
        QCoreApplication::sendEvent(&w.widget, &resize);
        QCOMPARE(w.widget.GetSide(), 150);
    }

    void ringLabels_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        // Six significant digits are not enough for eight places, so the label switches to the
        // exponent form. Zero and negative values get no label.
        QTest::newRow("exponent") << 1e7 << "1e+07";
        QTest::newRow("plain") << 42.5 << "42.5";
        QTest::newRow("zero") << 0.0 << "";
        QTest::newRow("negative") << -4.0 << "";
    }
    void ringLabels()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        Widget w(RingStyle, QSize(400, 400));
        w.widget.PrepareElements({{QStringLiteral("a"), kPale, value}});
        const QImage image = w.image();
        // One slice: its label's baseline sits at 9 o'clock on the ring's middle.
        const QPair<qreal, qreal> span = darkSpan(image, QRect(20, 186, 110, 13));
        if (text.isEmpty()) {
            QVERIFY(span.second < span.first);
            return;
        }
        const qreal width = QFontMetricsF(w.widget.font()).tightBoundingRect(text).width();
        // At 400 px the ring runs from radius 65 to 195, so its middle is at 130 and the label
        // centres on x = 70. The searched strip, x 20 to 129, stays clear of the outlines at 5 and
        // 135.
        const qreal middle = (390 / 6.0 + 195) / 2;
        // Ink is compared with ink: darkSpan sees drawn pixels, so the tight bounding box is used
        // and not the advance width. The few pixels of slack allow for antialiasing.
        QVERIFY2(qAbs((span.second - span.first) - width) <= 5, qPrintable(QStringLiteral("%1 %2 %3").arg(span.first).arg(span.second).arg(width)));
        QVERIFY(qAbs((span.first + span.second) / 2 - (200 - middle)) <= 3);
    }

    void noTextDrawsNoLabels()
    {
        Widget w(RingStyle, QSize(400, 400));
        w.widget.SetTextDrawType(NoText);
        w.widget.PrepareElements({{QStringLiteral("a"), kPale, 12.0}});
        const QPair<qreal, qreal> span = darkSpan(w.image(), QRect(20, 186, 110, 13));
        QVERIFY(span.second < span.first);
    }

    void ringOutlinesAndHole()
    {
        Widget w(RingStyle, QSize(200, 200));
        w.widget.PrepareElements({{QStringLiteral("a"), kPale, 1.0}, {QStringLiteral("b"), kWarm, 1.0}});
        const QImage image = w.image();
        QCOMPARE(pixelAt(image, 100, 20), QColor(kPale)); // upper half: slice 0 from 3 o'clock
        QCOMPARE(pixelAt(image, 100, 180), QColor(kWarm));
        QCOMPARE(pixelAt(image, 100, 100), QColor(Qt::white));
        // The circle starts 5 px from the edge. Its thin line blends with its surroundings, so it
        // is tested for being darkish, not black.
        QVERIFY(pixelAt(image, 100, 5).lightness() < 160); // outer outline
    }

    void tinyTotalFillsTheCircle()
    {
        Widget w(PieLegendStyle, QSize(400, 200));
        w.widget.PrepareElements({{QStringLiteral("a"), kPale, 0.0}, {QStringLiteral("b"), kWarm, 0.0}});
        const QImage image = w.image();
        // The pie square is (5, 25, 150, 150).
        QCOMPARE(pixelAt(image, 80, 40), QColor(kPale));
        QCOMPARE(pixelAt(image, 80, 160), QColor(kPale));
    }

    void legendHasATotal()
    {
        Widget w(PieLegendStyle, QSize(400, 200));
        w.widget.PrepareElements({{QStringLiteral("a"), kPale, 12.7}});
        const QImage image = w.image();
        // Legend origin x = 155 + 24 / 2; one row, separator at 40 + 48, total 2c further.
        QVERIFY(pixelAt(image, 300, 88).lightness() < 200);
        // The origin is 167, and the text starts 48 to its right, at 215. The strip begins at y =
        // 92, below the separator at 88, so the line is not measured as text.
        const QPair<qreal, qreal> label = darkSpan(image, QRect(215, 92, 100, 24));
        const qreal width = QFontMetricsF(w.widget.font()).tightBoundingRect(QStringLiteral("Total")).width();
        QVERIFY(qAbs((label.second - label.first) - width) <= 5);
        QVERIFY(qAbs(label.first - 215) <= 2);
    }

    void gaugeNeedles_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("needle");
        // A needle appears from 1 up to, but not including, 2. Both ends of that range are tried,
        // with 0.99 and 2 just outside it.
        QTest::newRow("1.9") << 1.9 << true;
        QTest::newRow("1") << 1.0 << true;
        QTest::newRow("2") << 2.0 << false;
        QTest::newRow("0.99") << 0.99 << false;
    }
    void gaugeNeedles()
    {
        QFETCH(double, value);
        QFETCH(bool, needle);
        Widget w(GaugeStyle, QSize(400, 300));
        w.widget.PrepareElements({{QStringLiteral("a"), kPale, value}, {QStringLiteral("b"), kWarm, 1.0}});
        // (260, 160) is 60 right of and 60 above the centre, so it is at 45 degrees, in the middle
        // of entry 0. (300, 200) lies at about 11 degrees, in the same entry but off the needle,
        // so it shows the fill.
        const QImage image = w.image();
        // Gauge square (40, 60, 320, 320), centre (200, 220); entry 0 covers 0..90 degrees.
        QCOMPARE(pixelAt(image, 260, 160) == QColor(Qt::black), needle);
        QCOMPARE(pixelAt(image, 140, 160), QColor(Qt::black)); // entry 1 always points
        QCOMPARE(pixelAt(image, 300, 200), QColor(kPale));
        // Its legend swatch at the top left.
        QCOMPARE(pixelAt(image, 7, 7), QColor(kPale));
        // The second swatch is 200 further right, half the widget's width.
        QCOMPARE(pixelAt(image, 207, 7), QColor(kWarm));
    }
};

TOVALIN_TEST_MAIN_AT_TWO_RATIOS(TestPieChartWidget)
#include "tst_piechartwidget.moc"
