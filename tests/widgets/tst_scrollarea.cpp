/*
 * Drives CScrollArea from two sides: the glide is called directly with a finger's path and time,
 * and synthetic touch events go in through the viewport. Each scrolling test builds a fresh Area,
 * so positions do not carry over from one test to the next. Results are read from the area's own
 * scroll bars, which start at 1000 both ways, and from signals recorded by QSignalSpy. The touch
 * tests share one device, created before the first test runs.
 */
#include "widgets/ScrollArea.h"
#include "widgets/ScrollBar.h"
#include "widgets/ScrollBarDelegate.h"

#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QScrollBar>

using namespace Tovalin;

namespace {

// Opens the glide to the tests.
class GlidingArea : public CScrollArea
{
public:
    using CScrollArea::InertiaSliding;
};

// A 200 x 200 area (no frame) over 3000 x 3000 pixels of content, scrolled
// to the middle, shown.
struct Area
{
    Area()
    {
        area.setFrameShape(QFrame::NoFrame);
        auto *inner = new QWidget;
        inner->setFixedSize(3000, 3000);
        area.setWidget(inner);
        area.resize(200, 200);
        area.show();
        // Content and size come first, because a scroll bar clamps a new value to its current
        // range. Without a frame that range ends at 3000 - 200 = 2800, so from 1000 there are 1800
        // pixels left ahead.
        area.verticalScrollBar()->setValue(1000);
        area.horizontalScrollBar()->setValue(1000);
    }
    int ver() const { return area.verticalScrollBar()->value(); }
    int hor() const { return area.horizontalScrollBar()->value(); }

    GlidingArea area;
};

} // namespace

class TestScrollArea : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        m_touch = QTest::createTouchDevice();
    }

    // Not one of Qt Test's special slot names, so it runs once as an ordinary test of the defaults
    // and of what the area passes on to its delegate.
    void setUp()
    {
        Area a;
        QVERIFY(QTest::qWaitForWindowExposed(&a.area));
        QVERIFY(a.area.viewport()->testAttribute(Qt::WA_AcceptTouchEvents));
        QVERIFY(a.area.scrollBarDelegate());
        QCOMPARE(a.area.scrollBarDelegate()->parentWidget(), &a.area);
        QCOMPARE(a.area.acceleration(), -0.004);

        a.area.setVerMarginRigth(5);
        QCOMPARE(a.area.scrollBarDelegate()->rightMargin(Qt::Vertical), 5);
        a.area.setScrollBarAlwaysShow(true);
        QVERIFY(a.area.scrollBarDelegate()->verScrollBar()->isVisible());
        a.area.hideScrollBar();
        QVERIFY(!a.area.scrollBarDelegate()->verScrollBar()->isVisible());
        QVERIFY(!a.area.scrollBarDelegate()->horScrollBar()->isVisible());
    }

    void glide_data()
    {
        QTest::addColumn<int>("dx");
        QTest::addColumn<int>("dy");
        QTest::addColumn<int>("ms");
        QTest::addColumn<double>("acceleration");
        QTest::addColumn<QList<int>>("signal"); // distance, speed, time; empty: none
        QTest::addColumn<int>("verMove");
        QTest::addColumn<int>("horMove");
        // Speed is 400 / 200 = 2 pixels per ms. Slowing by 0.004, that lasts 2 / 0.004 = 500 ms
        // and covers 2 * 2 / 0.008 = 500 pixels; the signal carries ten times the speed, 20.
        QTest::newRow("flick up") << 0 << -400 << 200 << -0.004 << QList<int>{500, 20, 500} << 500 << 0;
        QTest::newRow("flick down") << 0 << 400 << 200 << -0.004 << QList<int>{500, 20, 500} << -500 << 0;
        // A sideways glide follows the same rule on the horizontal bar but sends no
        // SignalDistance.
        QTest::newRow("flick left") << -400 << 0 << 200 << -0.004 << QList<int>() << 0 << 500;
        QTest::newRow("flick right") << 400 << 0 << 200 << -0.004 << QList<int>() << 0 << -500;
        QTest::newRow("slow") << 150 << -150 << 200 << -0.004 << QList<int>() << 0 << 0;
        // Time and acceleration are both divisors in the formula; if either is zero there is no
        // glide.
        QTest::newRow("zero time") << 300 << -300 << 0 << -0.004 << QList<int>() << 0 << 0;
        QTest::newRow("zero acceleration") << 300 << -300 << 10 << 0.0 << QList<int>() << 0 << 0;
        QTest::newRow("positive acceleration") << 0 << -400 << 200 << 0.004 << QList<int>{500, 20, 500} << 500 << 0;
        // The signal reports the unclipped 30 * 30 / 0.008 = 112500 pixels, while the bar stops at
        // 2800.
        QTest::newRow("clamped at the end") << 0 << -3000 << 100 << -0.004 << QList<int>{112500, 300, 7500} << 1800 << 0;
        // Distance and time would overflow an int, so both are capped at INT_MAX / 4, which is
        // 536870911.
        QTest::newRow("tiny acceleration") << 0 << -3000 << 100 << -1e-300 << QList<int>{536870911, 300, 536870911}
                                           << 1800 << 0;
    }
    void glide()
    {
        QFETCH(int, dx);
        QFETCH(int, dy);
        QFETCH(int, ms);
        QFETCH(double, acceleration);
        QFETCH(QList<int>, signal);
        QFETCH(int, verMove);
        QFETCH(int, horMove);
        Area a;
        a.area.setAcceleration(acceleration);
        QSignalSpy distance(&a.area, &CScrollArea::SignalDistance);
        a.area.InertiaSliding(dx, dy, ms);
        if (signal.isEmpty()) {
            QCOMPARE(distance.count(), 0);
        } else {
            QCOMPARE(distance.count(), 1);
            QCOMPARE(distance.at(0).at(0).toInt(), signal.at(0));
            QCOMPARE(distance.at(0).at(1).toInt(), signal.at(1));
            QCOMPARE(distance.at(0).at(2).toInt(), signal.at(2));
        }
        // Read straight after the call: the bars already hold the end position. A finger moving
        // up, a negative dy, raises the value.
        QCOMPARE(a.ver(), 1000 + verMove);
        QCOMPARE(a.hor(), 1000 + horMove);
    }

    void contentFollowsOneFinger()
    {
        Area a;
        QVERIFY(QTest::qWaitForWindowExposed(&a.area));
        QWidget *viewport = a.area.viewport();
        QSignalSpy start(&a.area, &CScrollArea::SignalStart);

        QTest::touchEvent(viewport, m_touch).press(0, QPoint(100, 150), viewport);
        QCOMPARE(start.count(), 1);
        QCOMPARE(start.at(0).at(0).toInt(), 1000);
        QTest::touchEvent(viewport, m_touch).move(0, QPoint(70, 90), viewport);
        // The finger went 60 up and 30 left, which adds 60 and 30. The next move counts from this
        // point, not from the press: 80 down and 50 right bring both bars to 980.
        QCOMPARE(a.ver(), 1060);
        QCOMPARE(a.hor(), 1030);
        QTest::touchEvent(viewport, m_touch).move(0, QPoint(120, 170), viewport);
        QCOMPARE(a.ver(), 980);
        QCOMPARE(a.hor(), 980);
        // Lifted slowly (well below a pixel per millisecond): no glide.
        QTest::qWait(200);
        QSignalSpy distance(&a.area, &CScrollArea::SignalDistance);
        QTest::touchEvent(viewport, m_touch).release(0, QPoint(110, 160), viewport);
        QCOMPARE(distance.count(), 0);
        // The release itself still scrolls by its last 10 pixels each way.
        QCOMPARE(a.ver(), 990);
        QCOMPARE(a.hor(), 990);
    }

    void quickDragGlidesOn()
    {
        Area a;
        QVERIFY(QTest::qWaitForWindowExposed(&a.area));
        a.area.verticalScrollBar()->setValue(0);
        QWidget *viewport = a.area.viewport();
        QSignalSpy distance(&a.area, &CScrollArea::SignalDistance);

        QTest::touchEvent(viewport, m_touch).press(0, QPoint(100, 190), viewport);
        QTest::qWait(20);
        // 1500 pixels well within a second: faster than a pixel per ms.
        QTest::touchEvent(viewport, m_touch).move(0, QPoint(100, -1310), viewport);
        QTest::touchEvent(viewport, m_touch).release(0, QPoint(100, -1310), viewport);

        QCOMPARE(distance.count(), 1);
        const int glide = distance.at(0).at(0).toInt();
        QVERIFY(glide > 0);
        QVERIFY(distance.at(0).at(1).toInt() > 10);
        // The glide's length depends on the timing of the run, so the end is worked out from the
        // reported distance and capped at the range.
        QCOMPARE(a.ver(), qMin(a.area.verticalScrollBar()->maximum(), 1500 + glide));
        QCOMPARE(a.hor(), 1000);
    }

    void twoFingersDoNotScroll()
    {
        Area a;
        QVERIFY(QTest::qWaitForWindowExposed(&a.area));
        QWidget *viewport = a.area.viewport();
        // The sequence object sends its event when it is destroyed at the end of the statement, so
        // both fingers arrive in one touch event.
        QTest::touchEvent(viewport, m_touch).press(0, QPoint(50, 150), viewport).press(1, QPoint(150, 150), viewport);
        QTest::touchEvent(viewport, m_touch).move(0, QPoint(50, 50), viewport).move(1, QPoint(150, 50), viewport);
        QTest::touchEvent(viewport, m_touch).release(0, QPoint(50, 50), viewport).release(1, QPoint(150, 50), viewport);
        QCOMPARE(a.ver(), 1000);
        QCOMPARE(a.hor(), 1000);
    }

    void everyEventIsReported()
    {
        Area a;
        QList<QEvent::Type> types;
        connect(&a.area, &CScrollArea::SignalEvent, this, [&types](const QEvent *e) { types.append(e->type()); });
        a.area.resize(180, 180);
        QVERIFY(QTest::qWaitForWindowExposed(&a.area));
        QVERIFY(types.contains(QEvent::Resize));
    }

private:
    QTouchDevice *m_touch = nullptr;
};

QTEST_MAIN(TestScrollArea)
#include "tst_scrollarea.moc"
