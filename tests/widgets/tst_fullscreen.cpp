/*
 * Tests a panel that leaves its host window to fill the screen and comes back, together with the
 * hint bar shown over it. Host plays the application: it lays out the panel and takes it back when
 * RestoreLayout is emitted. Spies records the panel's signals and is created after those set-up
 * steps whose signals should not count. The tests leave full screen by Escape, by a direct call
 * and by the OnChangeScreen toggle.
 */
#include "widgets/FullScreenHint.h"
#include "widgets/FullScreenWidget.h"

#include <QtCore/QTimer>
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDesktopWidget>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

using namespace Tovalin;

namespace {

// A host window whose layout holds the panel, putting it back on RestoreLayout.
struct Host
{
    Host()
    {
        window.setGeometry(120, 80, 500, 400);
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(new QLabel(QStringLiteral("Cameras"), &window));
        panel = new CFullScreenWidget(&window);
        layout->addWidget(panel);
        // addWidget makes the window the parent again, and reparenting hides a widget, so show()
        // has to follow. The lambda keeps this, so a Host must stay at its address while the panel
        // lives.
        QObject::connect(panel, &CFullScreenWidget::RestoreLayout, [this, layout] {
            layout->addWidget(panel);
            panel->show();
        });
        window.show();
    }

    QWidget window;
    CFullScreenWidget *panel = nullptr;
};

struct Spies
{
    explicit Spies(CFullScreenWidget *w)
        : changed(w, &CFullScreenWidget::SignalScreenChanged)
        , exited(w, &CFullScreenWidget::SignalExitFullScreen)
        , restore(w, &CFullScreenWidget::RestoreLayout)
        , entered(w, &CFullScreenWidget::SignalEnterSreenFull)
    {
    }
    QSignalSpy changed;
    QSignalSpy exited;
    QSignalSpy restore;
    QSignalSpy entered;
};

} // namespace

class TestFullScreen : public QObject
{
    Q_OBJECT
private slots:
    void enterFillsTheHostsScreen()
    {
        Host host;
        QVERIFY(QTest::qWaitForWindowExposed(&host.window));
        Spies spies(host.panel);
        QVERIFY(!host.panel->IsFullScreen());

        host.panel->EnterFullScreen();
        QVERIFY(host.panel->IsFullScreen());
        QVERIFY(host.panel->isWindow());
        QVERIFY(host.panel->windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(host.panel->isVisible());
        // screenGeometry is the full area of the host's screen, including space that
        // availableGeometry would leave to task bars.
        QCOMPARE(host.panel->geometry(), QApplication::desktop()->screenGeometry(&host.window));
        QVERIFY(!host.window.isVisible());
        QCOMPARE(spies.changed.count(), 1);
        QVERIFY(spies.entered.count() >= 1);
        // The width may be reported more than once on the way in, so the last report is the one
        // that has to match.
        QCOMPARE(spies.entered.last().at(0).toInt(), host.panel->geometry().width());
        // Entering directly never shows the hint.
        QVERIFY(!host.panel->findChild<CFullScreenHint *>());

        // Asking again changes nothing but reports.
        host.panel->SetFullScreen(true);
        // The state was already on, yet a second report is sent. A listener has to read
        // IsFullScreen() and must not count reports as toggles.
        QCOMPARE(spies.changed.count(), 2);
        QVERIFY(host.panel->IsFullScreen());
    }

    void escapeComesBack()
    {
        Host host;
        QVERIFY(QTest::qWaitForWindowExposed(&host.window));
        host.panel->EnterFullScreen();
        QVERIFY(QTest::qWaitForWindowExposed(host.panel));
        // Created after entering, so the counts below belong to the way back alone.
        Spies spies(host.panel);

        QTest::keyClick(host.panel, Qt::Key_Escape);
        QVERIFY(!host.panel->IsFullScreen());
        QVERIFY(!host.panel->isWindow());
        QVERIFY(host.window.isVisible());
        QVERIFY(host.panel->isVisible());
        QCOMPARE(host.panel->parentWidget(), &host.window);
        QCOMPARE(spies.exited.count(), 2);  // once for the key, once for leaving
        QCOMPARE(spies.restore.count(), 1);
        QCOMPARE(spies.changed.count(), 1);
    }

    // Ctrl+Esc is ignored, so full screen stays and nothing is reported. Plain Esc in an embedded
    // panel still reports one exit and one change, although the panel stays where it is.
    void escapeWithModifiersOrEmbedded_data()
    {
        QTest::addColumn<bool>("fullScreen");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("exits");
        QTest::addColumn<int>("changes");
        QTest::newRow("ctrl+esc in full screen") << true << int(Qt::ControlModifier) << 0 << 0;
        QTest::newRow("esc embedded") << false << int(Qt::NoModifier) << 1 << 1;
    }
    void escapeWithModifiersOrEmbedded()
    {
        QFETCH(bool, fullScreen);
        QFETCH(int, modifiers);
        QFETCH(int, exits);
        QFETCH(int, changes);
        Host host;
        QVERIFY(QTest::qWaitForWindowExposed(&host.window));
        if (fullScreen)
            host.panel->EnterFullScreen();
        Spies spies(host.panel);
        QTest::keyClick(host.panel, Qt::Key_Escape, Qt::KeyboardModifiers(modifiers));
        QCOMPARE(host.panel->IsFullScreen(), fullScreen);
        QCOMPARE(host.panel->isWindow(), fullScreen);
        QCOMPARE(spies.exited.count(), exits);
        QCOMPARE(spies.changed.count(), changes);
        // Neither row takes a panel out of full screen, so the host must not be asked to put it
        // back.
        QCOMPARE(spies.restore.count(), 0);
    }

    // With no parent there is no host window to leave, so entering only shows the panel at its own
    // size. The change is still reported, with IsFullScreen() remaining false.
    void withoutParentOnlyShows()
    {
        CFullScreenWidget orphan;
        orphan.resize(200, 100);
        Spies spies(&orphan);
        orphan.EnterFullScreen();
        QVERIFY(orphan.isVisible());
        QVERIFY(!orphan.IsFullScreen());
        QCOMPARE(orphan.size(), QSize(200, 100));
        QCOMPARE(spies.changed.count(), 1);
    }

    void hintHidesAfterItsTime()
    {
        Host host;
        host.panel->SetEnableFullScreenHint(true);
        QVERIFY(QTest::qWaitForWindowExposed(&host.window));
        host.panel->OnChangeScreen();
        QVERIFY(host.panel->IsFullScreen());
        auto *hint = host.panel->findChild<CFullScreenHint *>();
        QVERIFY(hint);
        QVERIFY(hint->isVisible());
        QVERIFY(!hint->IsHide());
        QVERIFY(hint->isWindow());
        QVERIFY(hint->windowFlags() & Qt::WindowStaysOnTopHint);
        QCOMPARE(hint->height(), 48);
        QCOMPARE(hint->y(), host.panel->geometry().y() + 19);
        // Centres are whole pixels, so an odd and an even width can differ by one after rounding.
        QVERIFY(qAbs(hint->geometry().center().x() - host.panel->geometry().center().x()) <= 1);
        QCOMPARE(hint->findChild<QLabel *>(QStringLiteral("label"))->text(),
                 QStringLiteral("Press ESC to exit Full Screen Keyboard."));

        // The limit of 5000 ms leaves room above the bar's timer of 3000 ms.
        QTRY_VERIFY_WITH_TIMEOUT(hint->IsHide(), 5000);
        QVERIFY(!hint->isVisible());

        // Leaving full screen and coming back through the slot shows it again.
        host.panel->OnChangeScreen();
        QVERIFY(!host.panel->IsFullScreen());
        host.panel->OnChangeScreen();
        QVERIFY(hint->isVisible());
        // The same bar is used again and not a second one created, which also keeps the hint
        // pointer valid across the round trip.
        QCOMPARE(host.panel->findChildren<CFullScreenHint *>().size(), 1);
        host.panel->ExitFullScreen();
        QVERIFY(hint->IsHide());
        QVERIFY(!hint->isVisible());
    }

    void hintButtonAndPointer()
    {
        QWidget owner;
        auto *hint = new CFullScreenHint(&owner);
        // The owner is not shown, and a plain child of a hidden widget stays invisible, so the
        // flags make the bar a window of its own. They come before Show() because setWindowFlags
        // hides the widget.
        hint->setWindowFlags(hint->windowFlags() | Qt::Window | Qt::WindowStaysOnTopHint);
        hint->move(100, 100);
        QCOMPARE(hint->objectName(), QStringLiteral("CFullScreenHint"));
        QVERIFY(hint->IsHide());
        hint->Show();
        hint->StartTimer();
        QVERIFY(QTest::qWaitForWindowExposed(hint));
        auto *timer = hint->findChild<QTimer *>();
        QVERIFY(timer && timer->isActive());
        QCOMPARE(timer->interval(), 3000);

        // The pointer resting on the bar keeps it up; leaving restarts the time.
        QCursor::setPos(hint->geometry().center());
        QTRY_VERIFY(!timer->isActive());
        // The point (5, 5) lies outside the bar, which starts at (100, 100). Enter and leave
        // events arrive through the event loop, hence the retrying checks.
        QCursor::setPos(QPoint(5, 5));
        QTRY_VERIFY(timer->isActive());

        // Its button takes it off the screen, nothing else.
        auto *button = hint->findChild<QPushButton *>(QStringLiteral("pushButton"));
        QVERIFY(button);
        QCOMPARE(button->size(), QSize(24, 24));
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(!hint->isVisible());
        // IsHide() is the bar's own state and can differ from isVisible(): after the button the
        // bar is off the screen but does not count as hidden, and its timer runs on.
        QVERIFY(!hint->IsHide());
        QVERIFY(timer->isActive());

        hint->Hide();
        QVERIFY(hint->IsHide());
        // Hide() changes the state and also stops the timer, so no timeout follows for a bar that
        // is already hidden.
        QVERIFY(!timer->isActive());
    }
};

QTEST_MAIN(TestFullScreen)
#include "tst_fullscreen.moc"
