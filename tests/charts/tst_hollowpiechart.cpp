// Clicks go through the window system, as a user's do.
#define QTEST_QPA_MOUSE_HANDLING

#include "charts/HollowPieChart.h"

#include "ScaledRun.h"

#include <QtGui/QFontMetricsF>
#include <QtGui/QImage>
#include <QtTest/QtTest>

using namespace Tovalin;

// addColumn() and QFETCH carry the style through Qt's meta-type system, which needs this
// declaration for the enum. The macro specialises a Qt template, so it has to stand outside every
// namespace.
Q_DECLARE_METATYPE(CHollowPieChart::DrawStyle)

namespace {

const QRgb kLeft = qRgb(0, 128, 255);
const QRgb kRight = qRgb(255, 160, 0);

// Two equal slices: the first fills the left half (counter-clockwise from
// twelve o'clock), the second the right half.
QList<PieChartStruct> halves()
{
    return {{QStringLiteral("Online"), kLeft, 5.0}, {QStringLiteral("Offline"), kRight | 0x12000000u, 5.0}};
}

struct Chart
{
    // resize() on a widget that is not shown puts off its resize event, so one is sent by hand and
    // the chart knows its size before the first paint.
    Chart(CHollowPieChart::DrawStyle style, const QSize &size)
    {
        chart.SetDrawStyle(style);
        chart.resize(size);
        QResizeEvent resize(size, QSize());
        QCoreApplication::sendEvent(&chart, &resize);
    }
    // Paints the chart without showing it. The image is in device pixels and carries its ratio: at
    // ratio 2 a 200 x 200 chart gives 400 x 400 pixels.
    QImage image() { return chart.grab().toImage(); }
    CHollowPieChart chart;
};

// Marks where a grab is dark (text drawn in black), inside a rectangle.
QVector<bool> darkMask(const QImage &image, const QRect &logical)
{
    const qreal ratio = image.devicePixelRatio();
    // Scales the logical rectangle to device pixels: 50 x 24 at ratio 2 reads 100 x 48. The mask
    // is a flat list, row by row, so two masks can be compared if they come from equal rectangles
    // at the same ratio.
    const QRect device(QPoint(int(logical.left() * ratio), int(logical.top() * ratio)), logical.size() * ratio);
    // Both slice colours have a lightness of 127, above the limit of 110, so a piece of the ring
    // inside the rectangle does not count as text.
    QVector<bool> mask;
    for (int y = device.top(); y <= device.bottom(); ++y)
        for (int x = device.left(); x <= device.right(); ++x)
            mask.append(image.pixelColor(x, y).lightness() < 110);
    return mask;
}

} // namespace

class TestHollowPieChart : public QObject
{
    Q_OBJECT
private slots:
    void defaults()
    {
        CHollowPieChart chart;
        QCOMPARE(chart.GetDrawStyle(), CHollowPieChart::Style4);
        QCOMPARE(chart.GetOuterRadius(), 0.0);
        QVERIFY(chart.GetBoundaries().isEmpty());
    }

    // Geometry of every style, wide (400 x 200) and tall (200 x 400)
    void styles_data()
    {
        // Each row gives the pie's bounding square and the hole's radius in logical pixels. The 95
        // in several holes is (200 - 10) / 2, from the smaller side in both orientations. So "1
        // wide" has the outer radius 95 and the hole 47.5, while "1 tall" keeps that hole with an
        // outer radius of 45.
        QTest::addColumn<CHollowPieChart::DrawStyle>("style");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QRectF>("square");
        QTest::addColumn<double>("hole");
        const QSize wide(400, 200);
        const QSize tall(200, 400);
        QTest::newRow("1 wide") << CHollowPieChart::Style1 << wide << QRectF(5, 5, 190, 190) << 47.5;
        QTest::newRow("1 tall") << CHollowPieChart::Style1 << tall << QRectF(5, 155, 90, 90) << 47.5;
        QTest::newRow("2 wide") << CHollowPieChart::Style2 << wide << QRectF(25, 40, 150, 150) << 47.5;
        QTest::newRow("2 tall") << CHollowPieChart::Style2 << tall << QRectF(5, 170, 90, 90) << 47.5;
        QTest::newRow("3 wide") << CHollowPieChart::Style3 << wide << QRectF(105, 5, 190, 190) << 95 / 1.5;
        QTest::newRow("3 tall") << CHollowPieChart::Style3 << tall << QRectF(5, 105, 190, 190) << 95 / 1.5;
        QTest::newRow("4 wide") << CHollowPieChart::Style4 << wide << QRectF(25, 40, 150, 150) << 47.5;
        QTest::newRow("4 tall") << CHollowPieChart::Style4 << tall << QRectF(5, 170, 90, 90) << 47.5;
        QTest::newRow("5 wide") << CHollowPieChart::Style5 << wide << QRectF(5, 5, 190, 190) << 95 / 1.5;
        QTest::newRow("5 tall") << CHollowPieChart::Style5 << tall << QRectF(5, 155, 90, 90) << 95 / 1.5;
        QTest::newRow("6 wide") << CHollowPieChart::Style6 << wide << QRectF(105, 5, 190, 190) << 47.5;
        QTest::newRow("6 tall") << CHollowPieChart::Style6 << tall << QRectF(5, 105, 190, 190) << 47.5;
        QTest::newRow("7 wide") << CHollowPieChart::Style7 << wide << QRectF(100, 0, 200, 200) << 95 * 0.51;
        QTest::newRow("7 tall") << CHollowPieChart::Style7 << tall << QRectF(0, 100, 200, 200) << 95 * 0.51;
        QTest::newRow("8 wide") << CHollowPieChart::Style8 << wide << QRectF(100, 0, 200, 200) << 200 / 3.0;
        QTest::newRow("8 tall") << CHollowPieChart::Style8 << tall << QRectF(0, 100, 200, 200) << 200 / 3.0;
        QTest::newRow("9 wide") << CHollowPieChart::Style9 << wide << QRectF(100, 0, 200, 200) << 200 * 11 / 36.0;
        QTest::newRow("9 tall") << CHollowPieChart::Style9 << tall << QRectF(0, 100, 200, 200) << 200 * 11 / 36.0;
        QTest::newRow("10 wide") << CHollowPieChart::Style10 << wide << QRectF(100, 0, 200, 200) << 70.0;
        QTest::newRow("10 tall") << CHollowPieChart::Style10 << tall << QRectF(0, 100, 200, 200) << 70.0;
    }
    void styles()
    {
        QFETCH(CHollowPieChart::DrawStyle, style);
        QFETCH(QSize, size);
        QFETCH(QRectF, square);
        QFETCH(double, hole);
        Chart c(style, size);
        c.chart.PrepareElements(halves());
        const QImage image = c.image();
        const QPointF centre = square.center();
        const double outer = square.width() / 2;
        // Tells whether a ring is left to probe. For "2 wide" it runs from 47.5 to 75 and is
        // probed 61.25 from the centre. For "2 tall" the outer radius of 45 is less than the
        // hole's 47.5, so the other branch applies.
        if (hole + 2 < outer) {
            const double middle = (hole + outer) / 2;
            QCOMPARE(pixelAt(image, centre.x() - middle, centre.y()), QColor(kLeft));
            QCOMPARE(pixelAt(image, centre.x() + middle, centre.y()), QColor(kRight)); // alpha dropped
            // Probes 3 pixels inside and 3 pixels outside the hole's edge pin its radius from both
            // sides and leave room for a smoothed edge.
            QCOMPARE(pixelAt(image, centre.x() + hole - 3, centre.y()), QColor(Qt::white));
            QCOMPARE(pixelAt(image, centre.x() + hole + 3, centre.y()), QColor(kRight));
        } else {
            // The hole follows the widget's smaller side and covers the pie.
            QCOMPARE(pixelAt(image, square.left() + 3, centre.y()), QColor(Qt::white));
            QCOMPARE(pixelAt(image, square.right() - 3, centre.y()), QColor(Qt::white));
        }
        // The pie must not reach above its square. A square that starts at y = 0 has nothing above
        // it to probe.
        if (square.top() >= 3)
            QVERIFY(pixelAt(image, centre.x(), square.top() - 3) != QColor(kLeft));
    }

    void nothingWithoutSlices()
    {
        Chart c(CHollowPieChart::Style7, QSize(200, 200));
        c.chart.PrepareElements(halves());
        c.chart.ClearAllElements();
        const QImage image = c.image();
        // (25, 100) is 75 from the centre, within the ring from 48.45 to 100, and (100, 100) is
        // the middle of the hole. Without slices neither the ring nor the white hole may be
        // painted.
        QVERIFY(pixelAt(image, 25, 100) != QColor(kLeft));
        QVERIFY(pixelAt(image, 100, 100) != QColor(Qt::white));
        QVERIFY(c.chart.GetBoundaries().isEmpty());
    }

    void smallTotals_data()
    {
        QTest::addColumn<QList<double>>("values");
        QTest::newRow("all zero") << QList<double>{0.0, 0.0};
        QTest::newRow("below a hundredth") << QList<double>{0.001, 0.0};
        QTest::newRow("negative") << QList<double>{-1.0, 0.0};
    }
    // Totals of 0, 0.001 and -1 give no usable shares, so the ring must be filled with the first
    // colour. The four probes lie 75 from the centre, one on each side.
    void smallTotals()
    {
        QFETCH(QList<double>, values);
        Chart c(CHollowPieChart::Style7, QSize(200, 200));
        c.chart.PrepareElements({{QStringLiteral("a"), kLeft, values.at(0)}, {QStringLiteral("b"), kRight, values.at(1)}});
        const QImage image = c.image();
        // The first slice takes the whole ring.
        for (const QPointF &p : {QPointF(25, 100), QPointF(175, 100), QPointF(100, 25), QPointF(100, 175)})
            QCOMPARE(pixelAt(image, p.x(), p.y()), QColor(kLeft));
    }

    void legendValuesAreTruncated_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("same");
        QTest::addColumn<double>("other");
        // 12.7 has to look like 12 and not like 13, so it is not rounded; -3.9 has to look like -3
        // and not like -4, so the fraction is cut towards zero.
        QTest::newRow("positive") << 12.7 << 12.0 << 13.0;
        QTest::newRow("negative") << -3.9 << -3.0 << -4.0;
    }
    void legendValuesAreTruncated()
    {
        QFETCH(double, value);
        QFETCH(double, same);
        QFETCH(double, other);
        // Draws a value and returns the dark pixels it leaves in its legend column, since text
        // cannot be read back from an image. The second slice stays at 30, so the charts differ
        // just in the value under test.
        auto legendValue = [](double v) {
            Chart c(CHollowPieChart::Style4, QSize(400, 200));
            c.chart.PrepareElements({{QStringLiteral("a"), kLeft, v}, {QStringLiteral("b"), kRight, 30.0}});
            const QImage image = c.image();
            // Row 0 of the legend: origin (185, 64), the value at +2c + max(N, 2c).
            const qreal names = QFontMetricsF(c.chart.font()).horizontalAdvance(QStringLiteral("UnConfigured"));
            return darkMask(image, QRect(QPoint(int(185 + 40 + qMax<qreal>(names, 40)), 64), QSize(50, 24)));
        };
        const QVector<bool> shown = legendValue(value);
        // Two blank masks would be equal as well, so the comparison means something only once text
        // has been found.
        QVERIFY(shown.contains(true));
        QCOMPARE(shown, legendValue(same));
        QVERIFY(shown != legendValue(other));
    }

    // The names of styles 2 and 5 stand clear of their markers, also where
    // the chart is so narrow that its column unit is less than a marker.
    void legendNamesClearTheirMarkers_data()
    {
        QTest::addColumn<CHollowPieChart::DrawStyle>("style");
        QTest::addColumn<int>("width");
        QTest::newRow("2 narrow") << CHollowPieChart::Style2 << 220;
        QTest::newRow("2 wide") << CHollowPieChart::Style2 << 400;
        QTest::newRow("5 narrow") << CHollowPieChart::Style5 << 220;
        QTest::newRow("5 wide") << CHollowPieChart::Style5 << 400;
    }
    void legendNamesClearTheirMarkers()
    {
        QFETCH(CHollowPieChart::DrawStyle, style);
        QFETCH(int, width);
        Chart c(style, QSize(width, 160));
        c.chart.PrepareElements({{QStringLiteral("Wall"), kLeft, 5.0}, {QStringLiteral("Wall"), kLeft, 5.0}});
        const QImage image = c.image().convertToFormat(QImage::Format_RGB32);
        const qreal ratio = image.devicePixelRatio();
        // The first legend row: the marker's rightmost pixel in the slice
        // colour (the pie lies left of it), then the first dark pixel of the name.
        const int top = qMax(0, int((160 - 96) / 2.0)) + 24;
        int markerRight = -1;
        int textLeft = -1;
        // With the height 160, top is 32 + 24 = 56, and the scan covers y from 58 up to 70 within
        // the first row. The tolerance of 60 over the three channels lets slightly blended marker
        // pixels count.
        for (int y = int((top + 2) * ratio); y < int((top + 14) * ratio); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor pixel(image.pixel(x, y));
                if (qAbs(pixel.red() - qRed(kLeft)) + qAbs(pixel.green() - qGreen(kLeft))
                        + qAbs(pixel.blue() - qBlue(kLeft)) < 60)
                    markerRight = qMax(markerRight, x);
            }
        }
        QVERIFY(markerRight > 0);
        // Dark name pixels anywhere from the marker's left edge on.
        const int markerLeft = markerRight - int(15 * ratio) + 1;
        // The search begins at the marker's left edge, not behind its right one, so a name painted
        // over the marker gives a negative distance and fails. The first dark pixel of each line
        // is enough, as the leftmost of all is wanted.
        for (int y = int(top * ratio); y < int((top + 18) * ratio); ++y)
            for (int x = markerLeft; x < image.width(); ++x)
                if (QColor(image.pixel(x, y)).lightness() < 110) {
                    textLeft = textLeft < 0 ? x : qMin(textLeft, x);
                    break;
                }
        QVERIFY(textLeft > 0);
        QVERIFY2(textLeft - markerRight >= int(3 * ratio),
                 qPrintable(QStringLiteral("%1 %2").arg(markerRight).arg(textLeft)));
    }

    void textsLieInTheirBoxes()
    {
        Chart c(CHollowPieChart::Style6, QSize(200, 200));
        c.chart.SetContent(QStringLiteral("88"));
        c.chart.PrepareElements(halves());
        const QImage image = c.image();
        // Style 6: one line in (0, 0, 50, 26) from the hole centre minus (25, 13).
        QVERIFY(darkMask(image, QRect(75, 87, 50, 26)).contains(true));
        // The box ends at y = 87 + 26 = 113 and begins at x = 75. The strips from y = 115 and from
        // x = 60 to 70 lie just outside it and must hold no text.
        QVERIFY(!darkMask(image, QRect(75, 115, 50, 10)).contains(true));
        QVERIFY(!darkMask(image, QRect(60, 60, 10, 80)).contains(true));
    }

    // Style 7 hit testing
    void exceptionClicks_data()
    {
        QTest::addColumn<QPoint>("pos");
        QTest::addColumn<QVector<int>>("exceptions");
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("exception");
        // Angles run counter-clockwise from 90 degrees at twelve o'clock, so slice 0 ends at 270
        // and slice 1 at 450. Straight below the centre is exactly 270 and still slice 0; straight
        // right is 0, taken as 360, and so slice 1. A point in the hole counts as a hit, while
        // (190, 190) is about 127 from the centre, beyond the radius of 100.
        const QVector<int> first{0};
        const QVector<int> second{1};
        QTest::newRow("below centre is slice 0") << QPoint(100, 150) << first << 1 << true;
        QTest::newRow("below centre, other listed") << QPoint(100, 150) << second << 1 << false;
        QTest::newRow("left") << QPoint(40, 100) << first << 1 << true;
        QTest::newRow("right") << QPoint(160, 100) << second << 1 << true;
        QTest::newRow("right below") << QPoint(150, 150) << second << 1 << true;
        QTest::newRow("above") << QPoint(100, 40) << first << 1 << true;
        QTest::newRow("in the hole") << QPoint(110, 100) << second << 1 << true;
        QTest::newRow("outside the radius") << QPoint(190, 190) << first << 0 << false;
    }
    void exceptionClicks()
    {
        QFETCH(QPoint, pos);
        QFETCH(QVector<int>, exceptions);
        QFETCH(int, count);
        QFETCH(bool, exception);
        Chart c(CHollowPieChart::Style7, QSize(200, 200));
        c.chart.PrepareElements(halves());
        c.chart.SetExceptionItems(exceptions);
        c.chart.show();
        QVERIFY(QTest::qWaitForWindowExposed(&c.chart));
        // Painting fills in the boundaries and the radius that clicks are tested against, so it
        // has to come before the click.
        c.chart.repaint();
        QCOMPARE(c.chart.GetBoundaries(), (QList<double>{270.0, 450.0}));
        QCOMPARE(c.chart.GetOuterRadius(), 100.0);
        QSignalSpy clicked(&c.chart, &CHollowPieChart::SignalClickedException);
        QSignalSpy number(&c.chart, &CHollowPieChart::SignalMouseClicked);
        QTest::mouseClick(&c.chart, Qt::LeftButton, Qt::NoModifier, pos);
        // A hit on either slice sends the signal, and its bool tells whether that slice is in the
        // exception list. A miss sends nothing, so there is no first entry to read.
        QCOMPARE(clicked.count(), count);
        if (count)
            QCOMPARE(clicked.first().at(0).toBool(), exception);
        QCOMPARE(number.count(), 0);
    }

    void noHitsBeforeAStyle7Paint()
    {
        Chart c(CHollowPieChart::Style4, QSize(200, 200));
        c.chart.PrepareElements(halves());
        c.chart.show();
        QVERIFY(QTest::qWaitForWindowExposed(&c.chart));
        QSignalSpy clicked(&c.chart, &CHollowPieChart::SignalClickedException);
        // The chart has been painted, but in style 4, so even a click in its very middle reports
        // no slice.
        QTest::mouseClick(&c.chart, Qt::LeftButton, Qt::NoModifier, QPoint(100, 100));
        QCOMPARE(clicked.count(), 0);
        QTest::mouseClick(&c.chart, Qt::RightButton, Qt::NoModifier, QPoint(100, 100));
        QCOMPARE(clicked.count(), 0);
    }

    void boundariesWaitForTheNextStyle7Paint()
    {
        Chart c(CHollowPieChart::Style7, QSize(200, 200));
        c.chart.PrepareElements(halves());
        c.image();
        // New slices leave the old boundaries in place until the next paint. Then the values 1 and
        // 3 become a quarter and three quarters: 90 + 90 = 180 and 180 + 270 = 450.
        c.chart.PrepareElements({{QStringLiteral("a"), kLeft, 1.0}, {QStringLiteral("b"), kRight, 3.0}});
        QCOMPARE(c.chart.GetBoundaries(), (QList<double>{270.0, 450.0}));
        c.image();
        QCOMPARE(c.chart.GetBoundaries(), (QList<double>{180.0, 450.0}));
    }

    // Styles 8 and 10: the number
    void numberLooks_data()
    {
        QTest::addColumn<CHollowPieChart::DrawStyle>("style");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<QColor>("hoverHole");
        QTest::addColumn<int>("clicks");
        // A number above zero gets the first colour, a grey hole under the pointer, a hand cursor
        // and a signal per click. Zero and text that is no number, such as 4x, get the pale colour
        // and react to neither hover nor click.
        const QColor active(232, 17, 35);
        const QColor pale(194, 233, 211);
        const QColor grey(240, 240, 240);
        const QColor white(Qt::white);
        QTest::newRow("8 positive") << CHollowPieChart::Style8 << "7" << active << grey << 1;
        QTest::newRow("10 positive") << CHollowPieChart::Style10 << "42" << active << grey << 1;
        QTest::newRow("8 zero") << CHollowPieChart::Style8 << "0" << pale << white << 0;
        QTest::newRow("10 not a number") << CHollowPieChart::Style10 << "4x" << pale << white << 0;
    }
    void numberLooks()
    {
        QFETCH(CHollowPieChart::DrawStyle, style);
        QFETCH(QString, number);
        QFETCH(QColor, colour);
        QFETCH(QColor, hoverHole);
        QFETCH(int, clicks);
        Chart c(style, QSize(200, 200));
        c.chart.SetContentNum(number);
        c.chart.SetContent(QStringLiteral("Alarms"));
        c.chart.PrepareElements(halves());
        const QImage image = c.image();
        bool found = false;
        const qreal ratio = image.devicePixelRatio();
        // Smoothed glyph edges blend with the background, so a single pixel of exactly the
        // expected colour is enough. Both loops test found and stop at the first match.
        for (int y = int(60 * ratio); y < int(120 * ratio) && !found; ++y)
            for (int x = int(60 * ratio); x < int(140 * ratio) && !found; ++x)
                found = image.pixelColor(x, y) == colour;
        QVERIFY(found);

        QEvent enter(QEvent::Enter);
        QCoreApplication::sendEvent(&c.chart, &enter);
        const double hole = style == CHollowPieChart::Style8 ? 200 / 3.0 : 70.0;
        // The probe lies 4 pixels inside the hole's left edge, x = 34 for style 10, so it reads
        // the hole's own colour and not the number in the middle.
        QCOMPARE(pixelAt(c.image(), 100 - hole + 4, 100), hoverHole);
        QCOMPARE(c.chart.cursor().shape(), clicks ? Qt::PointingHandCursor : Qt::ArrowCursor);
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(&c.chart, &leave);
        QCOMPARE(pixelAt(c.image(), 100 - hole + 4, 100), QColor(Qt::white));

        c.chart.show();
        QVERIFY(QTest::qWaitForWindowExposed(&c.chart));
        QSignalSpy clicked(&c.chart, &CHollowPieChart::SignalMouseClicked);
        // (5, 5) is a corner outside the ring: number clicks count on the whole widget, not just
        // on the pie.
        QTest::mouseClick(&c.chart, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QCOMPARE(clicked.count(), clicks);
    }

    void style9ReportsNoNumberClicks()
    {
        // The number is positive, which in styles 8 and 10 makes the chart clickable, yet style 9
        // must stay silent.
        Chart c(CHollowPieChart::Style9, QSize(200, 200));
        c.chart.SetContentNum(QStringLiteral("7"));
        c.chart.PrepareElements(halves());
        c.chart.show();
        QVERIFY(QTest::qWaitForWindowExposed(&c.chart));
        QSignalSpy clicked(&c.chart, &CHollowPieChart::SignalMouseClicked);
        QTest::mouseClick(&c.chart, Qt::LeftButton, Qt::NoModifier, QPoint(100, 100));
        QCOMPARE(clicked.count(), 0);
    }
};

// The pixel scans above take the device pixel ratio from the image itself, so their logical
// coordinates hold at each ratio this entry point runs them with.
TOVALIN_TEST_MAIN_AT_TWO_RATIOS(TestHollowPieChart)
#include "tst_hollowpiechart.moc"
