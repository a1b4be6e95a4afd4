/*
 * Drives a frameless window by its title bar with simulated mouse input and checks where the
 * window ends up, then checks the title text and the title row on their own. The drag and
 * double-click tests build a TitledWindow, wait until it is exposed and send their events through
 * its QWindow, so Qt itself finds the widget under the pointer. Expected positions follow from
 * kNormal, the press point and the screen's geometry. The maximise mode sits in a singleton that
 * outlives a test, so it is put back after each one. Painting is judged by looking for dark pixels
 * in a grabbed image.
 */
#include "widgets/FancyTitle.h"
#include "widgets/MoveRubberBand.h"
#include "widgets/TitleLabel.h"
#include "widgets/TitleWidget.h"
#include "widgets/Widget.h"
#include "widgets/WidgetMaximizeManager.h"

#include <QtGui/QWindow>
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDesktopWidget>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

using namespace Tovalin;

namespace {

// The geometry each window starts with and must return to when restored. It is 400 wide, so its
// columns run from 100 to 499.
const QRect kNormal(100, 100, 400, 300);

// A frameless window with a 30-pixel title bar across its top.
struct TitledWindow
{
    // The bar is a child of the window and goes with it. Showing the window here also creates the
    // native window that handle() returns, which is null before that.
    TitledWindow()
    {
        window.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
        auto *layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        title = new CFancyTitle(&window);
        title->setFixedHeight(30);
        layout->addWidget(title);
        layout->addStretch();
        window.setGeometry(kNormal);
        window.show();
    }

    // The pointer, in global coordinates, as the window system reports it.
    void press(const QPoint &global)
    {
        // The conversion uses the window's position at the time of the call. During a drag the
        // window moves under the pointer, so tests give global points and leave the local ones to
        // be worked out afresh here.
        QTest::mousePress(handle(), Qt::LeftButton, Qt::NoModifier, handle()->mapFromGlobal(global));
    }
    void moveTo(const QPoint &global)
    {
        QTest::mouseMove(handle(), handle()->mapFromGlobal(global));
    }
    void release(const QPoint &global)
    {
        QTest::mouseRelease(handle(), Qt::LeftButton, Qt::NoModifier, handle()->mapFromGlobal(global));
    }
    void doubleClick(Qt::MouseButton button)
    {
        // Halfway down the 30-pixel bar, and well inside its width of 400.
        QTest::mouseDClick(handle(), button, Qt::NoModifier, title->mapTo(&window, QPoint(150, 15)));
    }
    QWindow *handle() const { return window.windowHandle(); }

    CWidget window;
    CFancyTitle *title = nullptr;
};

// The part of the screen at the origin that a maximised window may fill. Drags are also held to
// it.
QRect available()
{
    return QApplication::desktop()->availableGeometry(QPoint(0, 0));
}

// Leftmost and rightmost columns of dark pixels in row band of image.
QPair<int, int> inkColumns(const QImage &image, int top, int bottom)
{
    // Both stay at -1 when the band has no dark pixel, which callers use to tell an empty image
    // from a painted one.
    int left = -1, right = -1;
    for (int x = 0; x < image.width(); ++x) {
        for (int y = top; y <= bottom; ++y) {
            // qGray ignores alpha, so the image needs a light, painted background for this to pick
            // out the text alone.
            if (qGray(image.pixel(x, y)) < 128) {
                if (left < 0)
                    left = x;
                right = x;
                // One dark pixel settles the column. The scan goes from left to right, so right
                // ends up as the last such column.
                break;
            }
        }
    }
    return qMakePair(left, right);
}

} // namespace

// Qt Test runs each private slot as a test. A slot whose name ends in _data fills the table for
// the slot it is named after, which then runs once per row.
class TestTitleBar : public QObject
{
    Q_OBJECT
private slots:
    // Runs after each test and each data row, also when a check failed and left the test early, so
    // full-screen mode cannot leak into the next one.
    void cleanup()
    {
        CUiSingleton<CWidgetMaximizeManager>::Instance().SetWidgetMaximizeMode(MaximizeToAvailableGeometry);
    }

    void dragMovesTheWindow()
    {
        TitledWindow w;
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        QSignalSpy moving(w.title, &CFancyTitle::SignalMovingStateChanged);
        const QPoint start = w.title->mapToGlobal(QPoint(50, 10));

        w.press(start);
        w.moveTo(start + QPoint(30, 20));
        w.moveTo(start + QPoint(60, 40));
        // The offset counts from the press, not from the previous move: the window is at (160,
        // 140). Adding up both moves would have given (190, 160).
        QCOMPARE(w.window.pos(), kNormal.topLeft() + QPoint(60, 40));
        w.release(start + QPoint(60, 40));
        // Two moves and a release still give two signals, one as the drag starts and one as it
        // ends.
        QCOMPARE(moving.count(), 2);
        QCOMPARE(moving.at(0).at(0).toBool(), true);
        QCOMPARE(moving.at(1).at(0).toBool(), false);

        // After the release moves no longer drag.
        w.moveTo(start);
        // A drag still active would have taken the window back to (100, 100).
        QCOMPARE(w.window.pos(), kNormal.topLeft() + QPoint(60, 40));
    }

    void dragOffScreenStaysInReach()
    {
        TitledWindow w;
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        const QPoint start = w.title->mapToGlobal(QPoint(50, 10));
        w.press(start);
        w.moveTo(QPoint(-500, -500));
        // The pointer is held to the available area before the grip offset is taken off. With that
        // area starting at (0, 0) the window stops at (-50, -10) rather than (-550, -510), so the
        // gripped spot stays on the screen.
        QCOMPARE(w.window.pos(), available().topLeft() - QPoint(50, 10));
        w.release(QPoint(-500, -500));
    }

    void moveCanBeSwitchedOff()
    {
        TitledWindow w;
        w.title->SetOpenWidgetMoveEnable(false);
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        QSignalSpy moving(w.title, &CFancyTitle::SignalMovingStateChanged);
        const QPoint start = w.title->mapToGlobal(QPoint(50, 10));
        w.press(start);
        w.moveTo(start + QPoint(60, 40));
        QCOMPARE(w.window.pos(), kNormal.topLeft());
        // With moving switched off the drag never starts, so there is no signal either.
        QCOMPARE(moving.count(), 0);
        w.release(start + QPoint(60, 40));
    }

    void rubberBandDragMovesAnOutline()
    {
        TitledWindow w;
        w.title->SetApplyRubberMove(true);
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        CMoveRubberBand *band = w.title->moveRubberBand();
        QVERIFY(band);
        QVERIFY(!band->isVisible());
        const QPoint start = w.title->mapToGlobal(QPoint(50, 10));

        w.press(start);
        w.moveTo(start + QPoint(70, 30));
        // Until the release only the outline moves. It has the window's size and the place the
        // window would take, here (170, 130).
        QCOMPARE(w.window.pos(), kNormal.topLeft());
        QVERIFY(band->isVisible());
        QCOMPARE(band->geometry(), QRect(kNormal.topLeft() + QPoint(70, 30), kNormal.size()));

        // The release is 10 pixels right of and 5 below the last move. The window must land by the
        // release point, at (180, 135), not where the outline was last checked.
        w.release(start + QPoint(80, 35));
        QVERIFY(!band->isVisible());
        QCOMPARE(w.window.pos(), kNormal.topLeft() + QPoint(80, 35));
    }

    void doubleClickTogglesTheSizeState()
    {
        TitledWindow w;
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        QSignalSpy status(w.title, &CFancyTitle::SignalWndSizeStatusChanged);

        // Double clicks do nothing until they are enabled, and then only the left button counts.
        w.doubleClick(Qt::LeftButton);
        QVERIFY(!w.title->IsMaximized(&w.window));
        QCOMPARE(w.window.geometry(), kNormal);

        w.title->SetOpenDoubleClickEnable(true);
        w.doubleClick(Qt::RightButton);
        QVERIFY(!w.title->IsMaximized(&w.window));

        // Drops what was recorded so far, so that the count below belongs to the maximising alone.
        status.clear();
        w.doubleClick(Qt::LeftButton);
        QVERIFY(w.title->IsMaximized(&w.window));
        QCOMPARE(w.window.geometry(), available());
        QVERIFY(status.count() >= 1);

        w.doubleClick(Qt::LeftButton);
        QVERIFY(!w.title->IsMaximized(&w.window));
        QCOMPARE(w.window.geometry(), kNormal);
        // Restored, the window resizes again.
        QCOMPARE(w.window.minimumSize(), QSize(0, 30));
    }

    void maximiseModeFullScreen()
    {
        // Set before the size change below, which is what acts on the mode.
        CUiSingleton<CWidgetMaximizeManager>::Instance().SetWidgetMaximizeMode(MaximizeToFullScreen);
        TitledWindow w;
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        w.title->OnWidgetSizeChange();
        QVERIFY(w.title->IsFullScreen(&w.window));
        // The whole screen, including any part the available geometry leaves out. The second size
        // change below toggles back.
        QCOMPARE(w.window.geometry(), QApplication::desktop()->screenGeometry(&w.window));
        w.title->OnWidgetSizeChange();
        QVERIFY(!w.title->IsFullScreen(&w.window));
        QCOMPARE(w.window.geometry(), kNormal);
    }

    void dragRestoresAMaximisedWindow_data()
    {
        // At most one of the two columns is set in a row. With both at -1 the press is at the
        // screen's centre.
        QTest::addColumn<int>("fromRight");  // press distance from the screen's right edge, or -1
        QTest::addColumn<int>("fromLeft");   // press distance from the screen's left edge, or -1
        QTest::newRow("near the right edge") << 20 << -1;
        QTest::newRow("near the left edge") << -1 << 30;
        QTest::newRow("in the middle") << -1 << -1;
    }
    void dragRestoresAMaximisedWindow()
    {
        QFETCH(int, fromRight);
        QFETCH(int, fromLeft);
        TitledWindow w;
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        w.title->OnWidgetSizeChange();
        QVERIFY(w.title->IsMaximized(&w.window));
        QSignalSpy changing(w.title, &CFancyTitle::SignalMoveChangingSize);

        const QRect screen = available();
        const int x = fromRight >= 0 ? screen.right() - fromRight
                    : fromLeft >= 0 ? screen.left() + fromLeft
                    : screen.center().x();
        // Ten pixels below the top is inside the bar, and is the height at which the restored
        // window must hang from the pointer.
        const QPoint grip(x, screen.top() + 10);
        w.press(grip);
        // A single pixel of movement is enough to restore the window to its normal size while the
        // drag goes on.
        w.moveTo(grip + QPoint(0, 1));
        QCOMPARE(changing.count(), 1);
        QVERIFY(!w.title->IsMaximized(&w.window));
        QCOMPARE(w.window.size(), kNormal.size());

        w.moveTo(grip);
        const QRect restored = w.window.geometry();
        QCOMPARE(restored.top(), grip.y() - 10);
        // Near an edge the press keeps its distance from that edge; elsewhere the window is
        // centred on the pointer. For 20 from the right the window's left lies 380 before the
        // pointer, and as QRect::right() is left + width - 1, that leaves 19. For 30 from the left
        // it stays 30, and in the middle it is 200.
        if (fromRight >= 0)
            QCOMPARE(restored.right() - grip.x(), fromRight - 1);
        else if (fromLeft >= 0)
            QCOMPARE(grip.x() - restored.left(), fromLeft);
        else
            QCOMPARE(grip.x() - restored.left(), kNormal.width() / 2);
        w.release(grip);
        // The restoring is announced once per drag, not once per move.
        QCOMPARE(changing.count(), 1);
    }

    void screenClickSpreadsACWidget()
    {
        TitledWindow w;
        w.title->OnScreenClick();
        QCOMPARE(w.window.geometry(), QApplication::desktop()->screenGeometry(&w.window));

        QWidget plain;
        plain.setGeometry(kNormal);
        auto *title = new CFancyTitle(&plain);
        // The same call on a bar whose window is a plain QWidget must leave that window's geometry
        // alone.
        title->OnScreenClick();
        QCOMPARE(plain.geometry(), kNormal);
    }

    void outlineIsFreedWithItsTitleBar()
    {
        auto *title = new CFancyTitle;
        const QPointer<CMoveRubberBand> band = title->moveRubberBand();
        QVERIFY(band);
        // Without a parent the outline is not deleted by Qt's object tree, so the title bar has to
        // delete it. The QPointer turns null when that happens.
        QVERIFY(!band->parent());
        delete title;
        QVERIFY(!band);
    }

    void resizeReportsTheState()
    {
        CFancyTitle title;
        QSignalSpy status(&title, &CFancyTitle::SignalWndSizeStatusChanged);
        title.resize(200, 30);
        title.show();
        // Qt holds back the resize event of a hidden widget until it is shown. This one reaches a
        // visible widget, so it is delivered at once.
        title.resize(220, 30);
        QVERIFY(status.count() >= 1);
    }

    void titleTextIsItsToolTip()
    {
        CTitleLabel label;
        QCOMPARE(label.alignment(), Qt::AlignLeft | Qt::AlignVCenter);
        label.SetTitleText(QStringLiteral("Camera 12 - Entrance"));
        QCOMPARE(label.GetTitleText(), QStringLiteral("Camera 12 - Entrance"));
        QCOMPARE(label.toolTip(), QStringLiteral("Camera 12 - Entrance"));
        // The title is kept apart from QLabel's own text, which stays empty.
        QVERIFY(label.text().isEmpty());
    }

    void centredTitleSitsOnTheBarsCentre_data()
    {
        QTest::addColumn<int>("buttonWidth");
        QTest::addColumn<QString>("where");
        // In a bar of 400 the centre is 200. With 100 for the buttons the label spans 0 to 299 and
        // can reach it, though its own centre is 150. With 250 the label ends at 149, so the text
        // can only go to its right end.
        QTest::newRow("room to centre") << 100 << "centre";
        QTest::newRow("pushed aside") << 250 << "right";
    }
    void centredTitleSitsOnTheBarsCentre()
    {
        QFETCH(int, buttonWidth);
        QFETCH(QString, where);
        QWidget bar;
        bar.setAutoFillBackground(true);
        // White behind black gives inkColumns a clear contrast whatever the desktop's theme is.
        QPalette palette = bar.palette();
        palette.setColor(QPalette::Window, Qt::white);
        palette.setColor(QPalette::WindowText, Qt::black);
        bar.setPalette(palette);
        auto *layout = new QHBoxLayout(&bar);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        auto *label = new CTitleLabel(&bar);
        label->setAlignment(Qt::AlignCenter);
        label->SetTitleText(QStringLiteral("MMMM"));
        auto *buttons = new QWidget(&bar);
        buttons->setFixedWidth(buttonWidth);
        layout->addWidget(label, 1);
        layout->addWidget(buttons);
        bar.resize(400, 30);
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));

        const QPair<int, int> ink = inkColumns(bar.grab().toImage(), 0, 29);
        QVERIFY(ink.first >= 0);
        // The tolerances allow for the blank space at the sides of the glyphs. Centred ink must
        // have its middle within 197 to 203; pushed aside, its last column must be 145 or later in
        // a label of 150.
        if (where == QLatin1String("centre"))
            QVERIFY(qAbs((ink.first + ink.second) / 2 - 200) <= 3);
        else
            QVERIFY(label->width() - 1 - ink.second <= 4);
    }

    void titleWidgetBuildsItsRow()
    {
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        auto *title = new CTitleWidget(&window);
        layout->addWidget(title);
        // The parts are found by object name, so these two names must stay as they are.
        auto *icon = title->findChild<QLabel *>(QStringLiteral("pIconLabel"));
        auto *label = title->findChild<CTitleLabel *>(QStringLiteral("pTitleLabel"));
        QVERIFY(icon);
        QVERIFY(label);
        QCOMPARE(label->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
        QCOMPARE(label->sizePolicy().horizontalStretch(), 1);

        title->SetTitle(QStringLiteral("Playback"));
        QCOMPARE(title->GetTitle(), QStringLiteral("Playback"));
        QCOMPARE(label->GetTitleText(), QStringLiteral("Playback"));

        auto *close = new QPushButton(QStringLiteral("x"));
        title->AddWidget(close);
        title->SetLayoutSpacing(7);
        title->SetLayoutContentsMargins(1, 2, 3, 4);
        // The icon and the label come first, and added widgets follow in the order of the calls.
        QCOMPARE(title->layout()->indexOf(icon), 0);
        QCOMPARE(title->layout()->indexOf(label), 1);
        QCOMPARE(title->layout()->indexOf(close), 2);
        QCOMPARE(title->layout()->spacing(), 7);
        QCOMPARE(title->layout()->contentsMargins(), QMargins(1, 2, 3, 4));
        auto *extra = new QHBoxLayout;
        title->AddLayout(extra);
        // A nested layout counts as one item: icon, label, button and this one.
        QCOMPARE(title->layout()->count(), 4);

        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // isVisible() is true only when the whole parent chain is shown, so the icon can be judged
        // only now. It shows only while it has a pixmap, and a null pixmap hides it again.
        QVERIFY(!icon->isVisible());
        QPixmap pixmap(16, 16);
        pixmap.fill(Qt::red);
        title->SetTitleIcon(pixmap);
        QVERIFY(icon->isVisible());
        title->SetTitleIcon(QPixmap());
        QVERIFY(!icon->isVisible());

        title->setTitleAlignment(Qt::AlignCenter);
        QCOMPARE(label->alignment(), Qt::AlignCenter);
        // Both alignment setters end in the label's one alignment, so the later call wins.
        title->SetTitlePixmapAlignment(Qt::AlignRight);
        QCOMPARE(label->alignment(), Qt::AlignRight);
        title->SetTitlePixmap(pixmap);
        QVERIFY(!label->pixmap(Qt::ReturnByValue).isNull());
    }

    void emptyTitlePaintsNothing()
    {
        CTitleLabel label;
        // A box frame would be drawn in the text colour and be found as ink, so this shows that an
        // empty title leaves out the frame too.
        label.setFrameShape(QFrame::Box);
        label.resize(100, 20);
        label.setAutoFillBackground(false);
        const QImage image = label.grab().toImage();
        QCOMPARE(inkColumns(image, 0, 19).first, -1);
    }
};

QTEST_MAIN(TestTitleBar)
#include "tst_titlebar.moc"
