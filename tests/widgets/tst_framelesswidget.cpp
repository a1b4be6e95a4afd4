/*
 * Tests how a frameless CWidget turns its border into resize handles, and checks a few
 * neighbouring widgets and helpers by value. The pure functions get coordinates from data tables,
 * while the window tests send mouse events to the QWindow so that Qt picks the receiving child as
 * for a real pointer. A border press goes to a replaceable resize function; recordResize takes
 * that place and logs the edges in a file-wide list, which init empties before each test and data
 * row. Where no function is installed, the widget has to move its own edges.
 */
#include "widgets/BorderResize.h"
#include "widgets/DesktopWidget.h"
#include "widgets/Frame.h"
#include "widgets/MoveRubberBand.h"
#include "widgets/RubberBand.h"
#include "widgets/StackedWidget.h"
#include "widgets/Widget.h"

#include <QtGui/QScreen>
#include <QtGui/QWindow>
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

using namespace Tovalin;

Q_DECLARE_METATYPE(Qt::CursorShape)

namespace {

QList<Qt::Edges> s_askedEdges;
bool s_windowSystemAgrees = true;

// The edges are logged before the answer goes back. An answer of true reports that the window
// system has taken the resize over.
bool recordResize(QWindow *, Qt::Edges edges)
{
    s_askedEdges.append(edges);
    return s_windowSystemAgrees;
}

// A frameless resizable window filled by a button, as users meet it.
struct Window
{
    // The zero layout margins let the button cover the border pixels too, so a border press lands
    // on a child and the widget has to claim it first. The flags come before show() because
    // changing them on a visible widget hides it.
    Window()
    {
        widget.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
        auto *layout = new QVBoxLayout(&widget);
        layout->setContentsMargins(0, 0, 0, 0);
        button = new QPushButton(QStringLiteral("Inside"), &widget);
        layout->addWidget(button);
        widget.setGeometry(100, 100, 400, 300);
        widget.show();
    }
    QWindow *window() const { return widget.windowHandle(); }

    CWidget widget;
    QPushButton *button = nullptr;
};

class CursorChangeCounter : public QObject
{
public:
    // Returns false so that the watched widget still gets the event; true would swallow it and
    // alter the behaviour being measured.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::CursorChange)
            ++changes;
        return false;
    }
    int changes = 0;
};

} // namespace

class TestFramelessWidget : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        s_askedEdges.clear();
        s_windowSystemAgrees = true;
    }
    void cleanup()
    {
        // The installed function is a global setting and outlasts a test's Window. Without the
        // reset, refusedResizeFollowsTheMouse could reach recordResize and would no longer
        // exercise the widget's own resizing.
        SetSystemResizeFunction(nullptr);
    }

    // The rows sit on both sides of where a band ends: x = 4 is still left and x = 5 is not, 396
    // is right and 395 is not. A corner has both coordinates in a band and must win over the plain
    // edges. Code 1 is the answer for a point on no border.
    void hitTest_data()
    {
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<unsigned int>("code");
        // 400 x 300, margin 4: the left and top bands are 5 pixels, the right and bottom 4.
        QTest::newRow("left band inner edge") << QPoint(4, 150) << 10u;
        QTest::newRow("just inside left") << QPoint(5, 150) << 1u;
        QTest::newRow("right band inner edge") << QPoint(396, 150) << 11u;
        QTest::newRow("just inside right") << QPoint(395, 150) << 1u;
        QTest::newRow("top") << QPoint(200, 0) << 12u;
        QTest::newRow("bottom") << QPoint(200, 299) << 15u;
        QTest::newRow("top left") << QPoint(0, 0) << 13u;
        QTest::newRow("top right") << QPoint(399, 2) << 14u;
        QTest::newRow("bottom left") << QPoint(3, 298) << 16u;
        QTest::newRow("bottom right") << QPoint(399, 299) << 17u;
        QTest::newRow("centre") << QPoint(200, 150) << 1u;
        QTest::newRow("past the right edge") << QPoint(401, 150) << 1u;
        // Cast to unsigned, -3 becomes 4294967293, far beyond the width of 400. It has to count as
        // outside and not as the left band.
        QTest::newRow("left of the window") << QPoint(-3, 150) << 1u;
    }
    void hitTest()
    {
        QFETCH(QPoint, point);
        QFETCH(unsigned int, code);
        const BorderHit hit = BorderHitAt(static_cast<unsigned int>(point.x()), static_cast<unsigned int>(point.y()), 400, 300, 4);
        QCOMPARE(BorderHitTestCode(hit), code);
    }

    void cursorShape_data()
    {
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<Qt::CursorShape>("shape");
        QTest::newRow("top left") << QPoint(1, 1) << Qt::SizeFDiagCursor;
        QTest::newRow("bottom right") << QPoint(398, 298) << Qt::SizeFDiagCursor;
        QTest::newRow("top right") << QPoint(398, 1) << Qt::SizeBDiagCursor;
        QTest::newRow("bottom left") << QPoint(1, 298) << Qt::SizeBDiagCursor;
        QTest::newRow("left") << QPoint(2, 150) << Qt::SizeHorCursor;
        QTest::newRow("right") << QPoint(398, 150) << Qt::SizeHorCursor;
        QTest::newRow("top") << QPoint(200, 3) << Qt::SizeVerCursor;
        QTest::newRow("bottom") << QPoint(200, 297) << Qt::SizeVerCursor;
        QTest::newRow("inside") << QPoint(200, 150) << Qt::ArrowCursor;
    }
    // Checks the pure functions first, then a shown window of the same size. The second half
    // catches a widget that finds the right border but does not apply its cursor.
    void cursorShape()
    {
        QFETCH(QPoint, point);
        QFETCH(Qt::CursorShape, shape);
        const BorderHit hit = BorderHitAt(static_cast<unsigned int>(point.x()), static_cast<unsigned int>(point.y()), 400, 300, 4);
        QCOMPARE(BorderCursorShape(hit), shape);

        Window w;
        QVERIFY(QTest::qWaitForWindowExposed(&w.widget));
        QTest::mouseMove(w.window(), point);
        QCOMPARE(w.widget.cursor().shape(), shape);
    }

    void pressOnBorderAsksForItsEdges_data()
    {
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<int>("edges");
        QTest::newRow("top left corner") << QPoint(0, 1) << int(Qt::TopEdge | Qt::LeftEdge);
        QTest::newRow("top right corner") << QPoint(399, 0) << int(Qt::TopEdge | Qt::RightEdge);
        QTest::newRow("bottom left corner") << QPoint(0, 299) << int(Qt::BottomEdge | Qt::LeftEdge);
        QTest::newRow("bottom right corner") << QPoint(398, 297) << int(Qt::BottomEdge | Qt::RightEdge);
        QTest::newRow("left") << QPoint(4, 150) << int(Qt::LeftEdge);
        QTest::newRow("right") << QPoint(396, 150) << int(Qt::RightEdge);
        QTest::newRow("top") << QPoint(200, 1) << int(Qt::TopEdge);
        QTest::newRow("bottom") << QPoint(200, 298) << int(Qt::BottomEdge);
    }
    void pressOnBorderAsksForItsEdges()
    {
        QFETCH(QPoint, point);
        QFETCH(int, edges);
        SetSystemResizeFunction(&recordResize);
        Window w;
        QVERIFY(QTest::qWaitForWindowExposed(&w.widget));
        QSignalSpy pressed(w.button, &QPushButton::pressed);

        QTest::mousePress(w.window(), Qt::LeftButton, Qt::NoModifier, point);
        QTest::mouseRelease(w.window(), Qt::LeftButton, Qt::NoModifier, point);
        // Comparing the whole list checks the count too: one press gives one request, and a corner
        // combines both edges in it.
        QCOMPARE(s_askedEdges, QList<Qt::Edges>() << Qt::Edges(edges));
        // The press belongs to the border, not to the button under it.
        QCOMPARE(pressed.count(), 0);
        QCOMPARE(w.widget.geometry(), QRect(100, 100, 400, 300));
    }

    void pressInsideReachesTheChild()
    {
        SetSystemResizeFunction(&recordResize);
        Window w;
        QVERIFY(QTest::qWaitForWindowExposed(&w.widget));
        QSignalSpy clicked(w.button, &QPushButton::clicked);
        QTest::mouseClick(w.window(), Qt::LeftButton, Qt::NoModifier, QPoint(200, 150));
        QCOMPARE(clicked.count(), 1);
        QVERIFY(s_askedEdges.isEmpty());
        // Other buttons never resize.
        QTest::mouseClick(w.window(), Qt::RightButton, Qt::NoModifier, QPoint(0, 0));
        QVERIFY(s_askedEdges.isEmpty());
    }

    void notResizableLetsPressesThrough()
    {
        SetSystemResizeFunction(&recordResize);
        Window w;
        w.widget.setResizable(false);
        QVERIFY(QTest::qWaitForWindowExposed(&w.widget));
        QSignalSpy clicked(w.button, &QPushButton::clicked);
        QTest::mouseMove(w.window(), QPoint(1, 150));
        QTest::mouseClick(w.window(), Qt::LeftButton, Qt::NoModifier, QPoint(1, 150));
        QCOMPARE(clicked.count(), 1);
        QVERIFY(s_askedEdges.isEmpty());
        QCOMPARE(w.widget.cursor().shape(), Qt::ArrowCursor);
        // A widget has this attribute while it carries a cursor of its own. Its absence shows that
        // the arrow is the default and was not set by the border code.
        QVERIFY(!w.widget.testAttribute(Qt::WA_SetCursor));
    }

    // Each geometry follows from the initial 400 x 300 at (100, 100) and the length of the drag.
    // Taking the left edge from 1 to -29 moves it by -30, so x becomes 70 and the width 430, while
    // the right edge stays at 500.
    void refusedResizeFollowsTheMouse_data()
    {
        QTest::addColumn<QPoint>("press");
        QTest::addColumn<QPoint>("release");
        QTest::addColumn<QRect>("geometry");
        QTest::newRow("right edge wider") << QPoint(398, 150) << QPoint(448, 170) << QRect(100, 100, 450, 300);
        QTest::newRow("left edge wider") << QPoint(1, 150) << QPoint(-29, 150) << QRect(70, 100, 430, 300);
        QTest::newRow("bottom right") << QPoint(398, 298) << QPoint(358, 338) << QRect(100, 100, 360, 340);
        QTest::newRow("top left narrower") << QPoint(2, 2) << QPoint(102, 52) << QRect(200, 150, 300, 250);
        // The minimum size of 200 x 100 stops the left edge; the right edge stays put.
        QTest::newRow("left edge at the minimum") << QPoint(1, 150) << QPoint(351, 150) << QRect(300, 100, 200, 300);
        // A drag of 280 would leave a height of 20. It is held at 100, so the top stops at 400 -
        // 100 = 300.
        QTest::newRow("top edge at the minimum") << QPoint(150, 1) << QPoint(150, 281) << QRect(100, 300, 400, 100);
    }
    void refusedResizeFollowsTheMouse()
    {
        QFETCH(QPoint, press);
        QFETCH(QPoint, release);
        QFETCH(QRect, geometry);
        // The offscreen window system refuses to resize, as a session without
        // a window manager does.
        Window w;
        w.widget.setMinimumSize(200, 100);
        QVERIFY(QTest::qWaitForWindowExposed(&w.widget));
        QSignalSpy pressed(w.button, &QPushButton::pressed);
        // Both points are turned into screen coordinates before the press. Dragging the left or
        // top edge moves the window's origin, after which the same window-relative point means
        // another place.
        const QPoint globalPress = w.widget.mapToGlobal(press);
        const QPoint globalRelease = w.widget.mapToGlobal(release);

        QTest::mousePress(w.window(), Qt::LeftButton, Qt::NoModifier, press);
        const QPoint halfway = (globalPress + globalRelease) / 2;
        // mapFromGlobal is called afresh for each event, since the window may have moved. Stopping
        // halfway makes the widget resize in two steps, and the final geometry must not depend on
        // the first.
        QTest::mouseMove(w.window(), w.window()->mapFromGlobal(halfway));
        QTest::mouseMove(w.window(), w.window()->mapFromGlobal(globalRelease));
        QTest::mouseRelease(w.window(), Qt::LeftButton, Qt::NoModifier, w.window()->mapFromGlobal(globalRelease));
        QCOMPARE(w.widget.geometry(), geometry);
        QCOMPARE(pressed.count(), 0);

        // After the release moves only change the cursor again.
        QTest::mouseMove(w.window(), QPoint(w.widget.width() / 2, w.widget.height() / 2));
        QCOMPARE(w.widget.geometry(), geometry);
        QCOMPARE(w.widget.cursor().shape(), Qt::ArrowCursor);
    }

    void cursorIsSetOncePerShape()
    {
        // How many change events one setCursor sends to a shown window here.
        CursorChangeCounter calibration;
        QWidget plain;
        plain.show();
        QVERIFY(QTest::qWaitForWindowExposed(&plain));
        plain.installEventFilter(&calibration);
        // One setCursor on a plain widget gives the number of events per change, so the test needs
        // no fixed count that depends on Qt or the platform.
        plain.setCursor(Qt::WaitCursor);
        QVERIFY(calibration.changes > 0);

        Window w;
        QVERIFY(QTest::qWaitForWindowExposed(&w.widget));
        CursorChangeCounter counter;
        w.widget.installEventFilter(&counter);
        QList<Qt::CursorShape> shapes;
        // Walks down the left band pixel by pixel, through the top left corner, the left edge and
        // the bottom left corner. Equal neighbours are folded, so 300 moves leave three shapes.
        // Setting the cursor on each move would show below as far more than three changes.
        for (int y = 0; y < 300; y += 1) {
            QTest::mouseMove(w.window(), QPoint(2, y));
            if (shapes.isEmpty() || shapes.last() != w.widget.cursor().shape())
                shapes.append(w.widget.cursor().shape());
        }
        QCOMPARE(shapes, QList<Qt::CursorShape>() << Qt::SizeFDiagCursor << Qt::SizeHorCursor << Qt::SizeBDiagCursor);
        QCOMPARE(counter.changes, 3 * calibration.changes);
    }

    void marginWidensTheBand()
    {
        SetSystemResizeFunction(&recordResize);
        Window w;
        // With a margin of 10, x = 9 belongs to the border; with a margin of 4 the same press
        // would go to the button.
        w.widget.setMargin(10);
        QCOMPARE(w.widget.margin(), 10u);
        QVERIFY(QTest::qWaitForWindowExposed(&w.widget));
        QTest::mouseClick(w.window(), Qt::LeftButton, Qt::NoModifier, QPoint(9, 150));
        QCOMPARE(s_askedEdges, QList<Qt::Edges>() << Qt::Edges(Qt::LeftEdge));
    }

    // The child is a CWidget and covers its window completely, yet a click on its corner must not
    // ask for a resize, because it is not the window itself.
    void childCWidgetLeavesItsWindowAlone()
    {
        SetSystemResizeFunction(&recordResize);
        QWidget top;
        top.setGeometry(100, 100, 400, 300);
        auto *child = new CWidget(&top);
        child->setGeometry(0, 0, 400, 300);
        top.show();
        QVERIFY(QTest::qWaitForWindowExposed(&top));
        QTest::mouseClick(top.windowHandle(), Qt::LeftButton, Qt::NoModifier, QPoint(0, 0));
        QVERIFY(s_askedEdges.isEmpty());
    }

    void screenClickFillsTheScreen()
    {
        CWidget w(nullptr, Qt::Window | Qt::FramelessWindowHint);
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        w.setGeometry(screen.x() + 50, screen.y() + 40, 300, 200);
        w.OnScreenClicked();
        QCOMPARE(w.geometry(), screen);
    }

    void screenNumberNeedsNoInstance()
    {
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        QCOMPARE(CDesktopWidget::screenNumber(screen.center()), 0);
        // Expects no other screen to begin beyond the bottom right corner of the primary one; a
        // point on no screen gives -1.
        QCOMPARE(CDesktopWidget::screenNumber(screen.bottomRight() + QPoint(10, 10)), -1);
    }

    // The string is changed in place. The third argument is a width in pixels, the fourth the
    // highest number of lines, with 0 for no limit. The width is measured with the font in use, so
    // the test does not depend on which font the platform supplies.
    void convertToSpecialString()
    {
        const QFont font;
        const QFontMetrics metrics(font);
        const int width = metrics.horizontalAdvance(QStringLiteral("abcde"));

        QString fits = QStringLiteral("abc");
        CFrame::ConvertToSpecialString(fits, font, width, 2);
        QCOMPARE(fits, QStringLiteral("abc"));

        // Wraps into lines that each fit, nothing lost.
        const QString text = QStringLiteral("abcdeabcdeabcdeabcd");
        QString unlimited = text;
        CFrame::ConvertToSpecialString(unlimited, font, width, 0);
        const QStringList lines = unlimited.split(QLatin1Char('\n'));
        // The text has 19 letters and about five fit on a line, giving 5 + 5 + 5 + 4. Joining the
        // lines must restore the text, so a break adds a newline and removes nothing.
        QVERIFY(lines.size() >= 4);
        QCOMPARE(lines.join(QString()), text);
        for (const QString &line : lines)
            QVERIFY(metrics.horizontalAdvance(line) <= width);

        QString limited = text;
        CFrame::ConvertToSpecialString(limited, font, width, 2);
        const QStringList two = limited.split(QLatin1Char('\n'));
        QCOMPARE(two.size(), 2);
        QCOMPARE(two.first(), lines.first());
        // The last allowed line receives the whole remaining text and is then elided to the width,
        // so the reader sees that something was cut.
        QCOMPARE(two.last(), metrics.elidedText(QStringList(lines.mid(1)).join(QString()), Qt::ElideRight, width));

        QString empty;
        CFrame::ConvertToSpecialString(empty, font, width, 2);
        QVERIFY(empty.isEmpty());
    }

    void stackedWidgetReportsItsSize()
    {
        CStackedWidget stacked;
        stacked.addWidget(new QPushButton(QStringLiteral("page")));
        stacked.resize(333, 77);
        QVERIFY(stacked.sizeHint() != QSize(333, 77));
        stacked.SetCustomSizeHint(true);
        QCOMPARE(stacked.sizeHint(), QSize(333, 77));
        QCOMPARE(stacked.minimumSizeHint(), QSize(333, 77));
    }

    // grab() paints without showing the band, so its alpha can be read. The centre must be fully
    // transparent and the pixel at x = 3 about half opaque; the tolerance of 2 allows for
    // rounding.
    void moveRubberBandIsAnOutline()
    {
        CMoveRubberBand band(QRubberBand::Rectangle);
        QVERIFY(band.windowFlags() & Qt::FramelessWindowHint);
        band.resize(100, 80);
        const QImage image = band.grab().toImage();
        QCOMPARE(image.pixelColor(50, 40).alpha(), 0);
        const QColor edge = image.pixelColor(3, 40);
        QVERIFY(qAbs(edge.alpha() - 128) <= 2);

        CRubberBand filled(QRubberBand::Rectangle);
        filled.resize(100, 80);
        const QImage area = filled.grab().toImage();
        QCOMPARE(area.pixelColor(50, 40).rgb(), QColor(204, 204, 204).rgb());
    }
};

// Creates the QApplication that widgets need and runs the private slots. The moc output is
// included after it because the Q_OBJECT class is declared in a source file and not in a header.
QTEST_MAIN(TestFramelessWidget)
#include "tst_framelesswidget.moc"
