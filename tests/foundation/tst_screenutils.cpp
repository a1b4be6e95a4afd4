/*
 * Checks the helpers that place windows on a screen, walk up the widget tree, build rounded
 * regions, and pause. Expected positions are worked out at run time from the primary screen, so
 * the tests adapt to its size as long as it has room for the fixed points and sizes used. The
 * widgets are not shown; their size, flags and parents alone drive the results.
 */
#include "foundation/ScreenUtils.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QTimer>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtTest/QtTest>
#include <QtWidgets/QDialog>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>

using namespace Tovalin;

namespace {

QRect available()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

// GetAvailablePoint() and GetCurrentScreen() are compared with the area free of panels, while the
// placing helpers below are held to the full screen from this function.
QRect whole()
{
    return QGuiApplication::primaryScreen()->geometry();
}

} // namespace

class TestScreenUtils : public QObject
{
    Q_OBJECT
private slots:
    void availablePoint_data()
    {
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<QPoint>("expected");
        const QRect a = available();
        QTest::newRow("inside") << QPoint(100, 100) << QPoint(100, 100);
        QTest::newRow("top-left corner") << a.topLeft() << a.topLeft();
        QTest::newRow("bottom-right corner") << a.bottomRight() << a.bottomRight();
        // Each axis is pulled in separately: x comes back by 80 to the right edge, y goes down by
        // 5 to the top.
        QTest::newRow("right of and above") << QPoint(a.right() + 80, a.top() - 5)
                                            << QPoint(a.right(), a.top());
        QTest::newRow("left of and below") << QPoint(a.left() - 1, a.bottom() + 300)
                                           << QPoint(a.left(), a.bottom());
        QTest::newRow("far below") << QPoint(a.center().x(), a.bottom() + 5000)
                                   << QPoint(a.center().x(), a.bottom());
    }
    void availablePoint()
    {
        QFETCH(QPoint, point);
        QFETCH(QPoint, expected);
        QCOMPARE(GetAvailablePoint(point), expected);
    }

    void currentScreen()
    {
        QCOMPARE(GetCurrentScreen(available().center()), available());
        // One pixel past the corner belongs to no screen, which is reported as a null rectangle.
        // This needs a setup without a second screen at that corner.
        QVERIFY(GetCurrentScreen(available().bottomRight() + QPoint(1, 1)).isNull());
        QVERIFY(GetCurrentScreen(QPoint(-100000, -100000)).isNull());
    }

    void availableGeometry_data()
    {
        QTest::addColumn<QRect>("rect");
        QTest::addColumn<QRect>("expected");
        const QRect s = whole();
        QTest::newRow("fits") << QRect(10, 20, 300, 200) << QRect(10, 20, 300, 200);
        // The right edge of the result stays one pixel short of the screen's.
        QTest::newRow("crosses right")
            << QRect(s.right() - 119, 100, 300, 200) << QRect(s.right() - 300, 100, 300, 200);
        // On a screen 600 high, bottom() is 599: the result starts at 399 and ends at row 598, one
        // short of the last row, just as on the right.
        QTest::newRow("crosses bottom")
            << QRect(50, s.bottom() - 10, 300, 200) << QRect(50, s.bottom() - 200, 300, 200);
        QTest::newRow("starts off screen")
            << QRect(s.right() + 500, -40, 300, 200) << QRect(s.right() - 300, s.top(), 300, 200);
    }
    void availableGeometry()
    {
        QFETCH(QRect, rect);
        QFETCH(QRect, expected);
        QWidget widget;
        QCOMPARE(GetAvailableGeometry(rect, &widget), expected);
        QCOMPARE(GetAvailableGeometry(rect, nullptr), expected);
    }

    void borderAvailableGeometry_data()
    {
        QTest::addColumn<QRect>("anchor");
        QTest::addColumn<QSize>("popup");
        QTest::addColumn<QRect>("expected");
        const QRect s = whole();
        // The pop-up starts on the anchor's last row, 100 + 20 - 1 = 119, so the two overlap by
        // one row.
        QTest::newRow("room below")
            << QRect(100, 100, 80, 20) << QSize(150, 90) << QRect(100, 119, 150, 90);
        // From the anchor's last row only 12 rows are left, too few for 90, so the pop-up ends on
        // the row just above the anchor.
        QTest::newRow("fits above")
            << QRect(100, s.bottom() - 30, 80, 20) << QSize(150, 90)
            << QRect(100, s.bottom() - 30 - 90, 150, 90);
        // On a screen 600 high the anchor fills rows 50 to 569. Neither the 50 rows above nor the
        // 30 below hold a pop-up of 90, so it starts at 569 and runs off the screen.
        QTest::newRow("fits neither: stays below")
            << QRect(100, 50, 80, s.height() - 80) << QSize(150, 90)
            << QRect(100, 50 + s.height() - 81, 150, 90);
        QTest::newRow("kept inside horizontally")
            << QRect(s.right() - 40, 100, 30, 20) << QSize(150, 90)
            << QRect(s.right() - 150, 119, 150, 90);
    }
    void borderAvailableGeometry()
    {
        QFETCH(QRect, anchor);
        QFETCH(QSize, popup);
        QFETCH(QRect, expected);
        QWidget widget;
        widget.resize(popup);
        QCOMPARE(GetBorderAvailableGeometry(anchor, &widget), expected);
    }

    void borderAvailableGeometryActivatesLayout()
    {
        QWidget popup;
        auto *layout = new QVBoxLayout(&popup);
        auto *button = new QPushButton(QStringLiteral("A long caption for the pop-up"), &popup);
        // The pop-up has not been shown, so its layout has not run yet. The helper has to activate
        // it and resize the pop-up first, or the minimum of 260 by 140 would not be in the result.
        button->setMinimumSize(260, 140);
        layout->addWidget(button);
        const QRect result = GetBorderAvailableGeometry(QRect(10, 10, 20, 20), &popup);
        QVERIFY(result.width() >= 260);
        QVERIFY(result.height() >= 140);
        QCOMPARE(result.size(), popup.size());
    }

    void borderAvailableGeometryNullPopup()
    {
        QTest::ignoreMessage(QtWarningMsg, "GetBorderAvailableGeometry: popup == NULL");
        QVERIFY(GetBorderAvailableGeometry(QRect(0, 0, 10, 10), nullptr).isNull());
    }

    void moveToScreenCenter()
    {
        QWidget widget;
        // The odd size fixes the rounding: on a screen 800 wide, (800 - 301) / 2 is 249, with the
        // half pixel dropped.
        widget.resize(301, 201);
        MoveToScreenCenter(&widget);
        const QRect s = whole();
        QCOMPARE(widget.pos(), QPoint(s.left() + (s.width() - 301) / 2,
                                      s.top() + (s.height() - 201) / 2));
        QTest::ignoreMessage(QtWarningMsg, "MoveToScreenCenter: widget == NULL");
        MoveToScreenCenter(nullptr);
    }

    void independentWindow()
    {
        QWidget top;
        auto *dialog = new QDialog(&top);
        auto *inner = new QWidget(dialog);
        auto *button = new QPushButton(inner);

        QCOMPARE(GetIndependentWindow(button), dialog);
        QCOMPARE(GetIndependentWindow(dialog), dialog);
        // The class name given is passed over, so the search goes on from the dialog to the window
        // above it. When no other window is left, the result is null.
        QCOMPARE(GetIndependentWindow(button, "QDialog"), &top);
        QCOMPARE(GetIndependentWindow(&top, "QWidget"), static_cast<QWidget *>(nullptr));
        QCOMPARE(GetIndependentWindow(nullptr), static_cast<QWidget *>(nullptr));

        QDialog lone;
        auto *child = new QWidget(&lone);
        QCOMPARE(GetIndependentWindow(child, "QDialog"), static_cast<QWidget *>(nullptr));
    }

    void parentWindow_data()
    {
        QTest::addColumn<int>("flags");
        QTest::newRow("popup") << int(Qt::Popup);
        QTest::newRow("tool") << int(Qt::Tool);
        QTest::newRow("tooltip") << int(Qt::ToolTip);
        QTest::newRow("splash") << int(Qt::SplashScreen);
    }
    void parentWindow()
    {
        QFETCH(int, flags);
        QWidget owner;
        // holder is declared after owner and so is destroyed first, which takes it out of owner's
        // children before owner deletes those.
        QObject holder(&owner); // a non-widget link in the parent chain
        auto *popup = new QWidget(&owner, Qt::WindowFlags(flags));
        auto *button = new QPushButton(popup);

        // The button is not a window of the tested kinds, so it comes back itself, even though it
        // sits inside one. Only the pop-up itself is replaced by its parent.
        QCOMPARE(GetParentWindow(button), static_cast<QWidget *>(button));
        QCOMPARE(GetParentWindow(popup), &owner);
        QCOMPARE(GetParentWindow(&holder), &owner);
        QCOMPARE(GetParentWindow(nullptr), static_cast<QWidget *>(nullptr));

        QWidget lonePopup(nullptr, Qt::WindowFlags(flags));
        QCOMPARE(GetParentWindow(&lonePopup), static_cast<QWidget *>(nullptr));
    }

    void parentWindowKeepsDialogs()
    {
        QWidget owner;
        auto *dialog = new QDialog(&owner);
        QCOMPARE(GetParentWindow(dialog), static_cast<QWidget *>(dialog));
    }

    void roundedRegions_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("topLeft");
        QTest::addColumn<bool>("topRight");
        QTest::addColumn<bool>("bottomLeft");
        QTest::addColumn<bool>("bottomRight");
        // Which corners are cut away.
        QTest::newRow("all") << 0 << true << true << true << true;
        QTest::newRow("top") << 1 << true << true << false << false;
        QTest::newRow("left") << 2 << true << false << true << false;
        QTest::newRow("right") << 3 << false << true << false << true;
    }
    void roundedRegions()
    {
        QFETCH(int, kind);
        QFETCH(bool, topLeft);
        QFETCH(bool, topRight);
        QFETCH(bool, bottomLeft);
        QFETCH(bool, bottomRight);
        using Builder = QRegion (*)(const QRect &, int);
        const Builder builders[] = {RoundedRect, RoundedTopRect, RoundedLeftRect, RoundedRightRect};
        const QRect rect(10, 20, 200, 100);
        // With radius 12 the point 4 pixels in from the corner both ways is 8 and 8 from the arc's
        // centre, about 11.3 away, and so just inside. The corner itself is about 17 away and is
        // cut.
        const QRegion region = builders[kind](rect, 12);

        QCOMPARE(region.boundingRect(), rect);
        QCOMPARE(region.contains(rect.topLeft()), !topLeft);
        QCOMPARE(region.contains(rect.topRight()), !topRight);
        QCOMPARE(region.contains(rect.bottomLeft()), !bottomLeft);
        QCOMPARE(region.contains(rect.bottomRight()), !bottomRight);
        // Edges away from the corners and the centre are always in.
        QVERIFY(region.contains(rect.center()));
        QVERIFY(region.contains(QPoint(rect.center().x(), rect.top())));
        QVERIFY(region.contains(QPoint(rect.center().x(), rect.bottom())));
        QVERIFY(region.contains(QPoint(rect.left(), rect.center().y())));
        QVERIFY(region.contains(QPoint(rect.right(), rect.center().y())));
        // Just inside a rounded corner's curve.
        QVERIFY(region.contains(rect.topLeft() + QPoint(4, 4)) || !topLeft);

        QCOMPARE(builders[kind](rect, 0), QRegion(rect));
    }

    void sleepBlocks()
    {
        QElapsedTimer timer;
        timer.start();
        qSleep(30);
        QVERIFY(timer.elapsed() >= 30);
        QTest::ignoreMessage(QtWarningMsg, "qSleep: negative duration -5 ignored");
        timer.restart();
        // The wide limit of a second only has to show that -5 is not taken as a huge unsigned
        // time.
        qSleep(-5);
        QVERIFY(timer.elapsed() < 1000);
    }

    void waitKeepsProcessingEvents()
    {
        bool fired = false;
        // The timer can fire only while events are processed. The wait has to outlast its 10 ms,
        // because the callback writes to a local variable.
        QTimer::singleShot(10, [&fired] { fired = true; });
        QElapsedTimer timer;
        timer.start();
        qWait(80);
        QVERIFY(timer.elapsed() >= 80);
        QVERIFY(fired);
    }

    void waitZeroProcessesOnce()
    {
        bool delivered = false;
        // A queued call waits for the event loop even within one thread, so it arrives only if a
        // wait of 0 still processes events once.
        QMetaObject::invokeMethod(this, [&delivered] { delivered = true; }, Qt::QueuedConnection);
        qWait(0);
        QVERIFY(delivered);
    }

    void rectOrdering()
    {
        // The orders by left and by top differ: the rectangle at x = 10 comes first by left and,
        // with y = 50, last by top, so mixed-up comparisons would show.
        QList<QRect> rects{QRect(30, 5, 1, 1), QRect(10, 50, 1, 1), QRect(20, 0, 1, 1)};
        std::sort(rects.begin(), rects.end(), RectLessByLeft);
        QCOMPARE(rects.first().x(), 10);
        QCOMPARE(rects.last().x(), 30);
        std::sort(rects.begin(), rects.end(), RectLessByTop);
        QCOMPARE(rects.first().y(), 0);
        QCOMPARE(rects.last().y(), 50);
    }
};

QTEST_MAIN(TestScreenUtils)
#include "tst_screenutils.moc"
