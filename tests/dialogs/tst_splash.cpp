/*
 * Paints CSplashScreen into an image of known size and colour and measures the pixels: where the
 * stripes lie, how wide the gap at their centre is, and how both change with the ratio and the
 * message. Two further tests show the splash on screen to check that clicks leave it open and that
 * setters repaint immediately. The helpers share one backdrop colour and one size of 400x360, and
 * the row and column numbers in the tests are derived from these.
 */
#include "dialogs/SplashScreen.h"

#include <QtGui/QPainter>
#include <QtTest/QtTest>

using namespace Tovalin;

namespace {

const QColor kBackdrop(200, 200, 200);

// A function rather than a constant, since a QPixmap may be created only once the application
// object exists.
QPixmap backdrop()
{
    QPixmap pixmap(400, 360);
    pixmap.fill(kBackdrop);
    return pixmap;
}

// Paints the splash without showing it. The image has the size and colour of the backdrop, so
// pixels the splash leaves alone read as backdrop, not as a stripe.
QImage render(CSplashScreen &splash)
{
    QImage image(400, 360, QImage::Format_ARGB32);
    image.fill(kBackdrop);
    QPainter painter(&image);
    splash.render(&painter);
    // The painter has to finish before the image it paints on is handed out.
    painter.end();
    return image;
}

// Thin stripes blend into the backdrop, so anything clearly darker counts.
bool isStripe(const QColor &color)
{
    // The limit is a red value of 160. A stripe of 42 that covers half a pixel over the backdrop
    // of 200 gives about 121 and still counts.
    return color.red() < kBackdrop.red() - 40;
}

// Rows (from the bottom) where the left edge carries a stripe.
QList<int> stripeRows(const QImage &image)
{
    QList<int> rows;
    // y grows downwards, so the list is in ascending order and its first entry is the topmost
    // stripe row.
    for (int y = 0; y < image.height(); ++y) {
        if (isStripe(image.pixelColor(1, y)))
            rows << y;
    }
    return rows;
}

// Width of the stripe-free gap at the centre of row y.
int centreGap(const QImage &image, int y)
{
    // Walks outwards from the centre in both directions until it meets a stripe or the edge of the
    // image. With stripe pixels at 194 and 205 the gap is 205 - 194 - 1 = 10. A row without
    // stripes gives 398 for a width of 400.
    const int centre = image.width() / 2;
    int left = centre;
    while (left > 0 && !isStripe(image.pixelColor(left, y)))
        --left;
    int right = centre;
    while (right < image.width() - 1 && !isStripe(image.pixelColor(right, y)))
        ++right;
    return right - left - 1;
}

} // namespace

class TestSplash : public QObject
{
    Q_OBJECT
private slots:
    void stripesScaleWithRatio_data()
    {
        QTest::addColumn<double>("ratio");
        QTest::newRow("1") << 1.0;
        QTest::newRow("2") << 2.0;
    }

    void stripesScaleWithRatio()
    {
        QFETCH(double, ratio);
        // The ratio is passed in explicitly, so the result does not depend on the screen the test
        // runs on.
        CSplashScreen splash(nullptr, backdrop(), Qt::WindowFlags(), ratio);
        QCOMPARE(splash.ratio(), ratio);
        const QImage image = render(splash);
        const QList<int> rows = stripeRows(image);
        QVERIFY(!rows.isEmpty());
        // Each stripe's centre line sits at H - k*s for k = 20, 16, 12, 8.
        for (int k : {20, 16, 12, 8}) {
            // Ratio 1 gives rows 340, 344, 348 and 352; ratio 2 gives 320, 328, 336 and 344.
            const int y = 360 - int(k * ratio);
            // A line centred on the border between two pixel rows may darken either of them, so
            // the row above is accepted as well.
            QVERIFY2(isStripe(image.pixelColor(1, y)) || isStripe(image.pixelColor(1, y - 1)),
                     qPrintable(QStringLiteral("no stripe near row %1").arg(y)));
            // Column 398 mirrors column 1, which shows that the right half of the stripe is drawn
            // too.
            QVERIFY(isStripe(image.pixelColor(398, y)) || isStripe(image.pixelColor(398, y - 1)));
        }
        // Nothing drawn far above the stripes.
        QVERIFY(rows.first() >= 360 - int(21 * ratio));

        // With no message the top stripe keeps a 10-pixel gap at any ratio,
        // the lower ones a gap of 10 s.
        const int top = 360 - int(20 * ratio);
        const int topRow = isStripe(image.pixelColor(1, top)) ? top : top - 1;
        QVERIFY(qAbs(centreGap(image, topRow) - 10) <= 1);
        const int low = 360 - int(8 * ratio);
        const int lowRow = isStripe(image.pixelColor(1, low)) ? low : low - 1;
        // At ratio 2 the lowest stripe must leave 20 pixels free, give or take one for blended
        // edge pixels.
        QVERIFY(qAbs(centreGap(image, lowRow) - int(10 * ratio)) <= 1);
    }

    void stripeColours()
    {
        CSplashScreen splash(nullptr, backdrop(), Qt::WindowFlags(), 4.0);
        const QImage image = render(splash);
        // At ratio 4 the pen is 2 pixels wide, so the rows around the centre line carry the pure colour.
        QCOMPARE(image.pixelColor(5, 360 - 80).rgb(), QColor(42, 45, 46).rgb());
        // The four rows are 20, 16, 12 and 8 times the ratio of 4 above the bottom edge, and the
        // stripes get darker on the way down.
        QCOMPARE(image.pixelColor(5, 360 - 64).rgb(), QColor(34, 37, 38).rgb());
        QCOMPARE(image.pixelColor(5, 360 - 48).rgb(), QColor(28, 30, 32).rgb());
        QCOMPARE(image.pixelColor(5, 360 - 32).rgb(), QColor(21, 22, 23).rgb());
    }

    void messageWidensGapAndIsDrawn()
    {
        CSplashScreen splash(backdrop());
        QCOMPARE(splash.ratio(), 1.0);
        // Row 352 is the lowest stripe at ratio 1 (360 - 8). It is measured before a message is
        // set, to have a value to compare with.
        const int emptyGap = centreGap(render(splash), 352);
        splash.SetMessageInfo(QStringLiteral("Loading cameras"), Qt::AlignCenter, Qt::red);
        QCOMPARE(splash.messageInfo(), QStringLiteral("Loading cameras"));
        QCOMPARE(splash.messageColor(), QColor(Qt::red));
        const QImage image = render(splash);
        QVERIFY(centreGap(image, 352) > emptyGap + 20);
        // The message itself is grey at y = 332.
        bool grey = false;
        // Looks through a band of 160x18 pixels around the centre and stops at the first hit.
        // Below 150 excludes the backdrop of 200, and nearly equal channels exclude the red that
        // was passed in.
        for (int x = 120; x < 280 && !grey; ++x) {
            for (int y = 332; y < 350 && !grey; ++y) {
                const QColor c = image.pixelColor(x, y);
                grey = c.red() < 150 && qAbs(c.red() - c.green()) < 8 && qAbs(c.green() - c.blue()) < 8;
            }
        }
        QVERIFY(grey);
    }

    void clickDoesNotHide()
    {
        CSplashScreen splash(backdrop());
        splash.show();
        QVERIFY(QTest::qWaitForWindowExposed(&splash));
        // A plain QSplashScreen hides itself when the mouse is pressed on it, so this holds only
        // while CSplashScreen overrides that.
        QTest::mouseClick(&splash, Qt::LeftButton, Qt::NoModifier, QPoint(50, 50));
        QVERIFY(splash.isVisible());
    }

    void settersRepaintAtOnce()
    {
        // Counts paint passes by overriding the virtual drawContents() and then painting as usual.
        struct Counting : CSplashScreen
        {
            using CSplashScreen::CSplashScreen;
            int paints = 0;
            void drawContents(QPainter *painter) override
            {
                ++paints;
                CSplashScreen::drawContents(painter);
            }
        };
        Counting splash(backdrop());
        splash.show();
        QVERIFY(QTest::qWaitForWindowExposed(&splash));
        // Showing the window may paint it any number of times, so counting starts from here.
        const int before = splash.paints;
        splash.SetMessageInfo(QStringLiteral("Step 1"));
        // No events are processed between the setter and this check. A setter that merely called
        // update() would leave the count unchanged.
        QCOMPARE(splash.paints, before + 1);
        splash.SetVersionInfo(QStringLiteral("1.2.3"));
        QCOMPARE(splash.versionInfo(), QStringLiteral("1.2.3"));
        QCOMPARE(splash.paints, before + 2);
    }
};

QTEST_MAIN(TestSplash)
#include "tst_splash.moc"
