/*
 * Checks the arithmetic that puts a drop panel below or above its field, and the lookup of the
 * screen area that limits it. places runs placeDropPanel on every row of places_data with invented
 * screen rectangles, so the results do not depend on the real display. usesTheWidgetsScreen shows
 * a real widget and compares the lookup with Qt's own answer.
 */
#include "fields/DropPlacement.h"

#include <QtGui/QScreen>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

using namespace Tovalin;

class TestDropPlacement : public QObject
{
    Q_OBJECT

private slots:
    void places_data();
    void places();
    void usesTheWidgetsScreen();
};

// The anchor is where the panel's top left goes when it opens below; the field takes up
// anchorHeight above that point.
void TestDropPlacement::places_data()
{
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QPoint>("anchor");
    QTest::addColumn<int>("anchorHeight");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("minimumHeight");
    QTest::addColumn<QRect>("expected");

    const QRect screen(0, 0, 800, 600);
    QTest::newRow("fits below") << screen << QPoint(100, 130) << 32 << 200 << 150 << 0
                                << QRect(100, 130, 200, 150);
    // 560 + 150 runs past the bottom at 600, so the panel goes above: y = 560 + 2 - 150 - 32 =
    // 380.
    QTest::newRow("too low opens above") << screen << QPoint(100, 560) << 32 << 200 << 150 << 0
                                         << QRect(100, 380, 200, 150);
    // Room above 530 - 32 + 2 = 500 > room below 69; panel y = 530 + 2 - 150 - 32.
    QTest::newRow("above keeps the field's top") << screen << QPoint(10, 530) << 32 << 120 << 150 << 0
                                                 << QRect(10, 350, 120, 150);
    // QRect's bottom is 599, so there is 599 - 250 = 349 below and 250 - 32 + 2 = 220 above.
    // Neither holds 400; the larger side wins and the height is cut to 349.
    QTest::newRow("more room below shortens below") << screen << QPoint(0, 250) << 32 << 100 << 400 << 0
                                                    << QRect(0, 250, 100, 349);
    // Room above is 400 - 32 + 2 = 370 against 199 below, so the panel is cut to 370 and starts at
    // y = 0.
    QTest::newRow("more room above shortens above") << screen << QPoint(0, 400) << 32 << 100 << 500 << 0
                                                    << QRect(0, 0, 100, 370);
    // 700 + 200 passes the right edge, so x becomes 800 - 200 = 600.
    QTest::newRow("right edge pulls left") << screen << QPoint(700, 100) << 32 << 200 << 100 << 0
                                           << QRect(600, 100, 200, 100);
    QTest::newRow("left edge pushes right") << screen << QPoint(-30, 100) << 32 << 200 << 100 << 0
                                            << QRect(0, 100, 200, 100);
    // No shift can make 900 fit: the width is cut to 800 and x is 0.
    QTest::newRow("wider than the screen") << screen << QPoint(50, 100) << 32 << 900 << 100 << 0
                                           << QRect(0, 100, 800, 100);
    // The content asks for 20, and the minimum raises it to 60.
    QTest::newRow("minimum height") << screen << QPoint(0, 100) << 32 << 100 << 20 << 60
                                    << QRect(0, 100, 100, 60);
    // This screen does not start at the origin: its right edge is 1824 and its bottom 739. A
    // calculation that used plain width and height would fail, as x = 1824 - 200 = 1624 shows.
    const QRect second(800, 40, 1024, 700);
    QTest::newRow("offset screen below") << second << QPoint(900, 100) << 32 << 200 << 300 << 0
                                         << QRect(900, 100, 200, 300);
    // Room above 700 - 32 - 40 + 2 = 630, below 739 - 700 = 39.
    QTest::newRow("offset screen above") << second << QPoint(1700, 700) << 32 << 200 << 300 << 0
                                         << QRect(1624, 370, 200, 300);
}

void TestDropPlacement::places()
{
    QFETCH(QRect, available);
    QFETCH(QPoint, anchor);
    QFETCH(int, anchorHeight);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, minimumHeight);
    QFETCH(QRect, expected);
    QCOMPARE(placeDropPanel(available, anchor, anchorHeight, width, height, minimumHeight), expected);
}

void TestDropPlacement::usesTheWidgetsScreen()
{
    QWidget widget;
    widget.show();
    // windowHandle() is null until the native window exists, so the widget has to be shown first.
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    QCOMPARE(availableScreenGeometry(&widget), widget.windowHandle()->screen()->availableGeometry());
    // Without a widget the primary screen is used.
    QCOMPARE(availableScreenGeometry(nullptr), QGuiApplication::primaryScreen()->availableGeometry());
}

QTEST_MAIN(TestDropPlacement)
#include "tst_dropplacement.moc"
