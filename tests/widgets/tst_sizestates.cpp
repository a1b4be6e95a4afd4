/*
 * Drives widgets through the maximised, full-screen and normal states and checks what the size
 * factory leaves on them. The factory keeps its record on the window itself, in two dynamic
 * properties: a state number and the geometry to come back to. A typical test calls ShowMaximized
 * or ShowFullScreen, reads those properties through sizeState and savedGeometry, then calls
 * ShowNormal and compares geometry and limits with those the window had before. Tests build their
 * own windows and factory; the maximize manager is a singleton that outlives its test, so that
 * test puts the mode back.
 */
#include "widgets/Widget.h"
#include "widgets/WidgetMaximizeManager.h"
#include "widgets/WidgetSizeFactory.h"

#include <QtGui/QWindow>
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDesktopWidget>

using namespace Tovalin;

namespace {

// Reaches the protected forms as the embedded full-screen widget does.
class SizeFactory : public CWidgetSizeFactory
{
public:
    using CWidgetSizeFactory::ShowFullScreen;
    using CWidgetSizeFactory::ShowNormal;
};

const QRect kNormal(120, 90, 360, 240);

// A property that was never set converts to a null rectangle. Null therefore covers two cases:
// nothing saved yet, and a saved geometry already used by a restore.
QRect savedGeometry(const QWidget &w)
{
    return w.property("_kvt_WidgetGeometry_").toRect();
}

// 0 is the normal state, but a missing property converts to 0 as well. That is why
// neverMaximisedHasNoState asks isValid() instead.
unsigned int sizeState(const QWidget &w)
{
    return w.property("_kvt_WidgetSizeFactory_").toUInt();
}

QRect available(const QWidget &w)
{
    return QApplication::desktop()->availableGeometry(&w);
}

QRect screen(const QWidget &w)
{
    return QApplication::desktop()->screenGeometry(&w);
}

} // namespace

class TestSizeStates : public QObject
{
    Q_OBJECT
private slots:
    void neverMaximisedHasNoState()
    {
        QWidget w;
        SizeFactory factory;
        QVERIFY(!w.property("_kvt_WidgetSizeFactory_").isValid());
        QVERIFY(!factory.IsMaximized(&w));
        QVERIFY(!factory.IsFullScreen(&w));
        QVERIFY(!factory.IsMinimized(&w));
    }

    void nullWindowIsIgnored()
    {
        SizeFactory factory;
        factory.ShowMaximized(nullptr);
        factory.ShowFullScreen(nullptr);
        factory.ShowFullScreen(nullptr, false);
        factory.ShowNormal(nullptr, QSize(10, 10));
        QVERIFY(!factory.IsMaximized(nullptr));
        QVERIFY(!factory.IsFullScreen(nullptr));
        QVERIFY(!factory.IsMinimized(nullptr));
    }

    void maximiseFillsTheAvailableArea()
    {
        QWidget w(nullptr, Qt::FramelessWindowHint);
        w.setGeometry(kNormal);
        SizeFactory factory;
        factory.ShowMaximized(&w);
        QVERIFY(w.isVisible());
        QVERIFY(factory.IsMaximized(&w));
        QCOMPARE(sizeState(w), 1u);
        // Asked after the call, for the screen the window is on by then. Minimum and maximum both
        // equal that size, so the window cannot be resized while maximised.
        QCOMPARE(w.geometry(), available(w));
        QCOMPARE(w.minimumSize(), available(w).size());
        QCOMPARE(w.maximumSize(), available(w).size());
        QCOMPARE(savedGeometry(w), kNormal);

        // A second call keeps the normal geometry to come back to.
        factory.ShowMaximized(&w);
        QCOMPARE(savedGeometry(w), kNormal);
    }

    void restoreGivesBackGeometryAndLimits()
    {
        QWidget w(nullptr, Qt::FramelessWindowHint);
        w.setMinimumSize(100, 80);
        w.setMaximumSize(1000, 900);
        w.setGeometry(kNormal);
        SizeFactory factory;
        factory.ShowMaximized(&w);
        // Hidden first, so that the isVisible() check below proves that ShowNormal shows the
        // window.
        w.hide();

        // QSize() is invalid (-1 by -1) and asks for the saved size.
        factory.ShowNormal(&w, QSize());
        QVERIFY(w.isVisible());
        QCOMPARE(sizeState(w), 0u);
        QVERIFY(!factory.IsMaximized(&w));
        QCOMPARE(w.geometry(), kNormal);
        QCOMPARE(w.minimumSize(), QSize(100, 80));
        QCOMPARE(w.maximumSize(), QSize(1000, 900));
        // The restore overwrites the saved rectangle with a null one and leaves the property in
        // place.
        QVERIFY(w.property("_kvt_WidgetGeometry_").isValid());
        QVERIFY(savedGeometry(w).isNull());

        // Nothing saved any more: only the state is set.
        w.move(10, 10);
        w.hide();
        factory.ShowNormal(&w, QSize());
        QVERIFY(!w.isVisible());
        QCOMPARE(w.pos(), QPoint(10, 10));
        QCOMPARE(sizeState(w), 0u);
    }

    void restoredWindowResizesFromItsBorder()
    {
        CWidget w(nullptr, Qt::Window | Qt::FramelessWindowHint);
        w.setGeometry(kNormal);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        SizeFactory factory;
        factory.ShowMaximized(&w);
        factory.ShowNormal(&w, QSize());
        QCOMPARE(w.geometry(), kNormal);

        // A drag on the right edge (resized from the mouse moves offscreen).
        QWindow *window = w.windowHandle();
        // x is 360 - 2 = 358, in a window whose columns run from 0 to 359, so the press lands on
        // the border.
        const QPoint edge(kNormal.width() - 2, 100);
        QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, edge);
        QTest::mouseMove(window, edge + QPoint(40, 0));
        QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, edge + QPoint(40, 0));
        // 360 + 40 = 400 wide. Limits still pinned to the maximised size would not allow this
        // width.
        QCOMPARE(w.size(), kNormal.size() + QSize(40, 0));
    }

    void restoreWithASize()
    {
        QWidget w(nullptr, Qt::FramelessWindowHint);
        w.setGeometry(kNormal);
        SizeFactory factory;
        factory.ShowMaximized(&w);
        factory.ShowNormal(&w, QSize(200, 150));
        // The given size replaces the saved 360 by 240, while the saved top-left corner (120, 90)
        // still applies.
        QCOMPARE(w.geometry(), QRect(kNormal.topLeft(), QSize(200, 150)));
        QVERIFY(w.maximumSize() != QSize(200, 150));
    }

    void sizeWithoutSavedGeometryIsFixed()
    {
        QWidget w;
        SizeFactory factory;
        // With no geometry to return to, the size is pinned through both limits and the window
        // stays hidden. Passing false as third argument, as for the second widget, resizes without
        // pinning.
        factory.ShowNormal(&w, QSize(400, 300));
        QVERIFY(!w.isVisible());
        QCOMPARE(w.size(), QSize(400, 300));
        QCOMPARE(w.minimumSize(), QSize(400, 300));
        QCOMPARE(w.maximumSize(), QSize(400, 300));
        QCOMPARE(sizeState(w), 0u);

        QWidget loose;
        factory.ShowNormal(&loose, QSize(300, 200), false);
        QCOMPARE(loose.size(), QSize(300, 200));
        QVERIFY(loose.maximumSize() != QSize(300, 200));
    }

    void fullScreenFillsTheScreen()
    {
        QWidget w(nullptr, Qt::FramelessWindowHint);
        w.setMinimumSize(50, 50);
        w.setGeometry(kNormal);
        SizeFactory factory;
        factory.ShowFullScreen(&w);
        QVERIFY(w.isVisible());
        QVERIFY(factory.IsFullScreen(&w));
        QVERIFY(!factory.IsMaximized(&w));
        QCOMPARE(w.geometry(), screen(w));
        QCOMPARE(savedGeometry(w), kNormal);

        // Already in full screen: nothing, not even a show.
        w.hide();
        factory.ShowFullScreen(&w);
        QVERIFY(!w.isVisible());

        factory.ShowNormal(&w, QSize());
        QCOMPARE(w.geometry(), kNormal);
        QCOMPARE(w.minimumSize(), QSize(50, 50));
    }

    void fullScreenFromMaximisedComesBackMaximised()
    {
        QWidget w(nullptr, Qt::FramelessWindowHint);
        w.setGeometry(kNormal);
        SizeFactory factory;
        factory.ShowMaximized(&w);
        factory.ShowFullScreen(&w);
        // There is room for one geometry: going full screen from maximised replaces kNormal with
        // the maximised rectangle, so the next ShowNormal goes back one step, not two.
        QCOMPARE(savedGeometry(w), available(w));
        factory.ShowNormal(&w, QSize());
        QCOMPARE(w.geometry(), available(w));
        // The limits are still those of the normal window.
        QCOMPARE(w.minimumSize(), QSize(0, 0));
        QCOMPARE(w.maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    }

    void embeddedFullScreen()
    {
        SizeFactory factory;
        QWidget orphan;
        // With false, a widget without a parent is shown but gets no full-screen state.
        factory.ShowFullScreen(&orphan, false);
        QVERIFY(orphan.isVisible());
        QVERIFY(!factory.IsFullScreen(&orphan));

        QWidget host;
        host.setGeometry(kNormal);
        auto *panel = new QWidget(&host);
        panel->setGeometry(10, 10, 50, 50);
        // Qt::Window makes the panel a top-level window while host stays its parent, and it is the
        // host's screen that the panel has to fill.
        panel->setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
        factory.ShowFullScreen(panel, false);
        QVERIFY(factory.IsFullScreen(panel));
        QCOMPARE(panel->geometry(), screen(host));
        // This form saves no geometry and leaves the maximum size unpinned.
        QVERIFY(savedGeometry(*panel).isNull());
        QVERIFY(panel->maximumSize() != screen(host).size());
    }

    void maximizeManagerKeepsTheMode()
    {
        CWidgetMaximizeManager &manager = CUiSingleton<CWidgetMaximizeManager>::Instance();
        QCOMPARE(manager.GetWidgetMaximizeMode(), MaximizeToAvailableGeometry);
        manager.SetWidgetMaximizeMode(MaximizeToFullScreen);
        QCOMPARE(CUiSingleton<CWidgetMaximizeManager>::Instance().GetWidgetMaximizeMode(), MaximizeToFullScreen);
        CWidgetMaximizeManager copy(manager);
        QCOMPARE(copy.GetWidgetMaximizeMode(), MaximizeToFullScreen);
        // The instance is shared by the whole process, so the default checked at the start of this
        // test has to be put back.
        manager.SetWidgetMaximizeMode(MaximizeToAvailableGeometry);
    }
};

// Supplies main() and the QApplication that widgets need. The moc output is included below because
// the Q_OBJECT class lives in a .cpp file.
QTEST_MAIN(TestSizeStates)
#include "tst_sizestates.moc"
