/*
 * Drives the round dial with synthetic wheel and mouse events and judges it in two ways: by the
 * parameters it signals and by the colours in a grabbed image. The helpers deliver events
 * synchronously, so a test can read the signal spy straight after sending one. Event positions and
 * sampled pixels rest on the dial's fixed size of 170 by 170, which puts its centre at (85, 85). A
 * radius unit is 6.8 pixels, and the centre picture pushes the drawn edge out by another 12.
 */
#include "videolayout/ObservedWidget.h"
#include "tests/common/TestSupport.h"

#include <QtCore/QResource>
#include <QtCore/QtMath>
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>

using namespace Tovalin;

namespace {

struct Params
{
    // The edge where the sector starts, not its middle: 90 with an angle of 60 covers 90 to 150
    // degrees.
    int direction;
    int angle;
    double radius;
};

Params last(const QSignalSpy &spy)
{
    // Needs at least one recorded signal, as QList::last() must not be called on an empty list.
    const QList<QVariant> args = spy.last();
    return {args.at(0).toInt(), args.at(1).toInt(), args.at(2).toDouble()};
}

void wheel(QWidget *w, int delta)
{
    const QPointF pos(85, 85);
    QWheelEvent event(pos, w->mapToGlobal(pos.toPoint()), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &event);
}

void mouse(QWidget *w, QEvent::Type type, const QPoint &pos, Qt::MouseButton button = Qt::LeftButton)
{
    // As with real input, a release no longer lists its button as held, while a move lists the
    // held button but names none as its cause.
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent event(type, pos, w->mapToGlobal(pos), type == QEvent::MouseMove ? Qt::NoButton : button, buttons,
                      Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

// The point at the given angle (counter-clockwise from 3 o'clock) and distance from the centre.
QPoint polar(double degrees, double distance)
{
    const double a = qDegreesToRadians(degrees);
    // Screen y grows downwards, so the sine is subtracted: polar(120, 30) gives 85 - 15 = 70 and
    // 85 - 25.98, rounded to 59.
    return QPoint(qRound(85 + distance * qCos(a)), qRound(85 - distance * qSin(a)));
}

bool isRed(const QImage &image, const QPoint &p)
{
    // The match is exact, so a blended edge pixel would not count; sampled points keep a little
    // away from the sector's border.
    return image.pixelColor(p) == QColor(Qt::red);
}

} // namespace

class TestObservedWidget : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(QResource::registerResource(Test::sampleBundlePath()));
    }

    void construction()
    {
        CObservedWidget dial;
        QCOMPARE(dial.size(), QSize(170, 170));
        QCOMPARE(dial.minimumSize(), QSize(170, 170));
        QCOMPARE(dial.maximumSize(), QSize(170, 170));
        QCOMPARE(dial.toolTip(),
                 QStringLiteral("Use wheel to change the angle, use mouse to change the direction and radius."));
        QCOMPARE(dial.cursor().shape(), Qt::OpenHandCursor);
        QVERIFY(!QPixmap(QStringLiteral(":/VornDesk/eMap/Images/eMap/CameraDraw.png")).isNull());
    }

    void newDialShowsPictureAndFrame()
    {
        CObservedWidget dial;
        const QImage image = dial.grab().toImage();
        // The frame's top edge, the camera picture in the middle, no sector.
        QCOMPARE(image.pixelColor(85, 2), QColor(Qt::gray));
        QVERIFY(image.pixelColor(85, 85) != image.pixelColor(85, 40));
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                QVERIFY(!isRed(image, QPoint(x, y)));
    }

    void wheel_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("delta");
        QTest::addColumn<int>("expected");
        QTest::newRow("one notch") << 0 << 120 << 5;
        QTest::newRow("back one notch") << 30 << -120 << 25;
        QTest::newRow("stops at 0") << 0 << -120 << 0;
        QTest::newRow("stops at 360") << 358 << 120 << 360;
        QTest::newRow("at 360 already") << 360 << 120 << 360;
        QTest::newRow("small delta truncates") << 10 << 30 << 11;
        // The step is cut before it is added: -30 / 120 * 5 = -1.25 becomes -1, and 10 - 1 = 9.
        // Cutting the sum 8.75 would give 8.
        QTest::newRow("small negative delta truncates") << 10 << -30 << 9;
    }
    void wheel()
    {
        QFETCH(int, start);
        QFETCH(int, delta);
        QFETCH(int, expected);
        CObservedWidget dial;
        dial.OnDrawObservedArea(40, start, 2.0);
        // Created after the set-up call, so that call's signal is not counted. The helper needs
        // its :: prefix because this member function of the same name hides it.
        QSignalSpy spy(&dial, &CObservedWidget::SignalParamChange);
        ::wheel(&dial, delta);
        // One signal is expected even in the rows where the limit leaves the angle unchanged,
        // unlike a repeated OnDrawObservedArea().
        QCOMPARE(spy.count(), 1);
        const Params p = last(spy);
        QCOMPARE(p.angle, expected);
        QCOMPARE(p.direction, 40);
        QCOMPARE(p.radius, 2.0);
    }

    void fullCircleAtThreeSixty()
    {
        CObservedWidget dial;
        dial.OnDrawObservedArea(0, 360, 5.0);
        const QImage image = dial.grab().toImage();
        // One point per quadrant: start and end coincide at 360, yet the sector must be full, not
        // empty. Its edge is at 34 + 12 = 46 pixels.
        for (double degrees : {45.0, 135.0, 225.0, 315.0})
            QVERIFY(isRed(image, polar(degrees, 40)));
        QVERIFY(!isRed(image, polar(45, 50)));
    }

    void drawObservedArea()
    {
        CObservedWidget dial;
        QSignalSpy spy(&dial, &CObservedWidget::SignalParamChange);
        dial.OnDrawObservedArea(90, 60, 5.0);
        QCOMPARE(spy.count(), 1);
        const Params p = last(spy);
        QCOMPARE(p.direction, 90);
        QCOMPARE(p.angle, 60);
        QCOMPARE(p.radius, 5.0);
        dial.OnDrawObservedArea(90, 60, 5.0);
        QCOMPARE(spy.count(), 1);

        // 34 pixels beyond the 12-pixel half of the picture: 46 from the centre.
        const QImage image = dial.grab().toImage();
        QVERIFY(isRed(image, polar(120, 30)));
        QVERIFY(isRed(image, polar(95, 44)));
        QVERIFY(isRed(image, polar(145, 44)));
        QVERIFY(!isRed(image, polar(120, 50)));
        // Together with the point at 145 this fixes the direction as the starting edge: a sector
        // centred on 90 would span 60 to 120, colouring 80 and missing 145.
        QVERIFY(!isRed(image, polar(80, 30)));
        QVERIFY(!isRed(image, polar(160, 30)));
        QVERIFY(!isRed(image, polar(300, 30)));
    }

    void colourAndOptions()
    {
        CObservedWidget dial;
        dial.SetColor(Qt::blue);
        dial.SetCenterIcon(false);
        dial.SetShowFrame(false);
        dial.OnDrawObservedArea(0, 360, 5.0);
        const QImage image = dial.grab().toImage();
        // Without the picture the sector ends 34 pixels from the centre, and covers it.
        QCOMPARE(image.pixelColor(85, 85), QColor(Qt::blue));
        QCOMPARE(image.pixelColor(polar(0, 32)), QColor(Qt::blue));
        // With the picture on, the edge would be at 46 and this point would be blue.
        QVERIFY(image.pixelColor(polar(0, 38)) != QColor(Qt::blue));
        QVERIFY(image.pixelColor(85, 2) != QColor(Qt::gray));
    }

    void radiusInUnits()
    {
        CObservedWidget dial;
        QSignalSpy spy(&dial, &CObservedWidget::SignalParamChange);
        // The setter takes a radius above the 10.0 that a drag inside the dial is held to. The
        // point sampled below is about 93 pixels from the centre, well within 148.
        dial.OnDrawObservedArea(0, 360, 20.0);
        // 136 + 12 pixels: the circle overflows into the corners.
        QVERIFY(isRed(dial.grab().toImage(), QPoint(30, 10)));

        // Outside the dial a radius past 68 stays.
        mouse(&dial, QEvent::MouseButtonPress, QPoint(160, 85));
        mouse(&dial, QEvent::MouseMove, QPoint(200, 85));
        QCOMPARE(last(spy).radius, 20.0);
        // Inside, it is clamped back to 68 pixels.
        mouse(&dial, QEvent::MouseMove, QPoint(150, 85));
        QCOMPARE(last(spy).radius, 10.0);
        mouse(&dial, QEvent::MouseButtonRelease, QPoint(150, 85));
    }

    void dragGrowsAndShrinks()
    {
        CObservedWidget dial;
        QSignalSpy spy(&dial, &CObservedWidget::SignalParamChange);
        ::wheel(&dial, 120);
        // The notch opens the angle and yields a signal to read; with a zero radius there is still
        // no sector to see.
        QCOMPARE(last(spy).radius, 0.0);
        QVERIFY(!isRed(dial.grab().toImage(), polar(2, 11)));

        mouse(&dial, QEvent::MouseButtonPress, QPoint(105, 85));
        QCOMPARE(dial.cursor().shape(), Qt::ClosedHandCursor);
        QCOMPARE(spy.count(), 1);  // a press changes nothing
        mouse(&dial, QEvent::MouseMove, QPoint(139, 85));
        // The change in the pointer's distance counts, not the distance itself: from 20 to 54
        // pixels adds 34, and 34 / 6.8 = 5.0.
        QCOMPARE(last(spy).radius, 5.0);
        mouse(&dial, QEvent::MouseMove, QPoint(129, 85));
        QCOMPARE(last(spy).radius, 34.0 / 6.8 - 10 / 6.8);
        mouse(&dial, QEvent::MouseMove, QPoint(90, 85));
        // The pointer comes 39 pixels closer while 24 are left, so the radius stops at zero.
        QCOMPARE(last(spy).radius, 0.0);
        mouse(&dial, QEvent::MouseButtonRelease, QPoint(90, 85));
        QCOMPARE(dial.cursor().shape(), Qt::OpenHandCursor);
        const int count = spy.count();
        // This move still lists the left button as held, so the release must have ended the drag.
        mouse(&dial, QEvent::MouseMove, QPoint(120, 85));
        QCOMPARE(spy.count(), count);
    }

    void dragTurnsWithoutJump_data()
    {
        QTest::addColumn<int>("direction");
        QTest::addColumn<double>("pressAt");
        QTest::addColumn<double>("moveTo");
        QTest::addColumn<int>("expected");
        QTest::newRow("no move keeps the direction") << 100 << 30.0 << 30.0 << 100;
        QTest::newRow("quarter turn") << 100 << 30.0 << 120.0 << 190;
        // The turn of the pointer is added and wrapped: 30 - 40 = -10 becomes 350, and in the next
        // row 350 + 40 = 390 becomes 30.
        QTest::newRow("across 3 o'clock downwards") << 30 << 10.0 << -30.0 << 350;
        QTest::newRow("across 3 o'clock upwards") << 350 << 340.0 << 20.0 << 30;
    }
    void dragTurnsWithoutJump()
    {
        QFETCH(int, direction);
        QFETCH(double, pressAt);
        QFETCH(double, moveTo);
        QFETCH(int, expected);
        CObservedWidget dial;
        dial.OnDrawObservedArea(direction, 40, 5.0);
        QSignalSpy spy(&dial, &CObservedWidget::SignalParamChange);
        mouse(&dial, QEvent::MouseButtonPress, polar(pressAt, 46));
        QCOMPARE(spy.count(), 0);
        for (double step = 1; step <= 4; ++step) {
            mouse(&dial, QEvent::MouseMove, polar(pressAt + (moveTo - pressAt) * step / 4, 46));
            // The first move has to signal even in the row without movement, or last() would find
            // nothing.
            const int d = last(spy).direction;
            QVERIFY2(d >= 0 && d < 360, qPrintable(QString::number(d)));
        }
        // Whole-pixel pointer positions: within a degree or two.
        const int d = last(spy).direction;
        // Shortest way round the circle: for d = 359 and expected = 1, 358 + 540 = 898, 898 % 360
        // = 178, and 178 - 180 = -2, an error of 2 rather than 358.
        const int error = qAbs(((d - expected) % 360 + 540) % 360 - 180);
        QVERIFY2(error <= 2, qPrintable(QString::number(d)));
        QCOMPARE(last(spy).angle, 40);
    }

    void rightButtonChangesNothing()
    {
        CObservedWidget dial;
        dial.OnDrawObservedArea(10, 40, 5.0);
        QSignalSpy spy(&dial, &CObservedWidget::SignalParamChange);
        mouse(&dial, QEvent::MouseButtonPress, QPoint(150, 20), Qt::RightButton);
        QCOMPARE(dial.cursor().shape(), Qt::OpenHandCursor);
        // The helper's default lists the left button as held here, so silence shows that a drag
        // needs a left press first.
        mouse(&dial, QEvent::MouseMove, QPoint(20, 150));
        mouse(&dial, QEvent::MouseButtonRelease, QPoint(20, 150), Qt::RightButton);
        QCOMPARE(spy.count(), 0);
    }
};

QTEST_MAIN(TestObservedWidget)
#include "tst_observedwidget.moc"
