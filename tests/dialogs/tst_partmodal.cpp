/*
 * Exercises an overlay that covers one widget of a window and holds back its caller while the rest
 * of the window stays usable. The cases share a small window fixture with a covered region and a
 * button on either side of its edge. Exec spins its own event loop until Quit is called or the
 * overlay or its cover dies, so the action that ends the wait is queued on a timer before Exec is
 * entered. Geometry checks then confirm that the overlay tracks its cover.
 */
#include "dialogs/PartModalDialog.h"
#include "common/TestSupport.h"

#include <QtCore/QTimer>
#include <QtTest/QtTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

using namespace Tovalin;

namespace {

// A window with a marked region holding a button, and a button outside it.
struct Window
{
    Window()
    {
        window.setGeometry(100, 100, 400, 300);
        region = new QWidget(&window);
        region->setGeometry(20, 30, 200, 150);
        region->setProperty("coverHere", true);
        inside = new QPushButton(QStringLiteral("inside"), region);
        inside->setGeometry(10, 10, 100, 30);
        outside = new QPushButton(QStringLiteral("outside"), &window);
        outside->setGeometry(250, 30, 100, 30);
        window.show();
    }

    void clickAt(QWidget *widget, const QPoint &pos = QPoint(5, 5))
    {
        // The click goes to the top-level window, not to the widget, so Qt's hit testing picks the
        // receiver and an overlay on top can take it. The default point on the inner button maps
        // to (20 + 10 + 5, 30 + 10 + 5) = (35, 45).
        QTest::mouseClick(window.windowHandle(), Qt::LeftButton, Qt::NoModifier, widget->mapTo(&window, pos));
    }

    QWidget window;
    QWidget *region = nullptr;
    QPushButton *inside = nullptr;
    QPushButton *outside = nullptr;
};

} // namespace

class TestPartModal : public QObject
{
    Q_OBJECT
private slots:
    void findsTheMarkedWidget()
    {
        Window w;
        QCOMPARE(CPartModalDialog::FindCoverWidget(QStringLiteral("coverHere"), w.inside), w.region);
        QCOMPARE(CPartModalDialog::FindCoverWidget(QStringLiteral("coverHere"), w.region), w.region);
        QCOMPARE(CPartModalDialog::FindCoverWidget(QStringLiteral("other"), w.inside), static_cast<QWidget *>(nullptr));
        // The property must be true to count; being set is not enough.
        w.region->setProperty("coverHere", false);
        QCOMPARE(CPartModalDialog::FindCoverWidget(QStringLiteral("coverHere"), w.inside), static_cast<QWidget *>(nullptr));
        // The search starts at the given widget itself, before its parents.
        w.inside->setProperty("coverHere", true);
        QCOMPARE(CPartModalDialog::FindCoverWidget(QStringLiteral("coverHere"), w.inside), w.inside);
    }

    void liesOverItsCover()
    {
        Window w;
        // Owned by the window it is parented to, so the test does not delete it.
        auto *overlay = new CPartModalDialog(QStringLiteral("coverHere"), w.inside);
        QCOMPARE(overlay->GetCoverWidget(), w.region);
        QCOMPARE(overlay->parentWidget(), &w.window);
        QVERIFY(overlay->isHidden());
        // Both are children of the window, so the two rectangles share one coordinate system.
        QCOMPARE(overlay->geometry(), w.region->geometry());
        QVERIFY(overlay->testAttribute(Qt::WA_StyledBackground));
        QVERIFY(overlay->GetLabel());
        QCOMPARE(overlay->GetLabel()->parentWidget(), overlay);

        w.region->move(40, 50);
        QCOMPARE(overlay->geometry(), w.region->geometry());
        w.region->resize(120, 90);
        QCOMPARE(overlay->geometry(), w.region->geometry());
        QCOMPARE(overlay->minimumSize(), QSize(120, 90));
    }

    void blocksOnlyItsRegion()
    {
        Window w;
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        // Declared after w so that it is destroyed first. In the other order the window would
        // delete this stack object as its child.
        CPartModalDialog overlay(w.region);
        overlay.GetLabel()->setText(QStringLiteral("Loading"));
        QSignalSpy pressed(&overlay, &CPartModalDialog::SignalMousePressed);
        QSignalSpy insideClicks(w.inside, &QPushButton::clicked);
        QSignalSpy outsideClicks(w.outside, &QPushButton::clicked);
        bool ran = false;
        // Fires only once Exec is running its loop; clicking before that would not test the wait.
        QTimer::singleShot(0, [&]() {
            ran = true;
            w.clickAt(w.inside);
            w.clickAt(w.outside);
            overlay.Quit();
        });
        overlay.Exec();
        QVERIFY(ran);
        // The click over the inner button lands on the overlay, while the click outside passes
        // through to its button.
        QCOMPARE(pressed.count(), 1);
        QCOMPARE(insideClicks.count(), 0);
        QCOMPARE(outsideClicks.count(), 1);
        // Quit ends the wait but does not hide the overlay.
        QVERIFY(overlay.isVisible());
    }

    void quitBeforeExecIsForgotten()
    {
        Window w;
        CPartModalDialog overlay(w.region);
        // No Exec is running, so this must leave nothing behind. If it were remembered, the Exec
        // below would return at once with waited still false.
        overlay.Quit();
        bool waited = false;
        QTimer::singleShot(30, [&]() {
            waited = true;
            overlay.Quit();
        });
        overlay.Exec();
        QVERIFY(waited);
    }

    void oneQuitEndsNestedExecs()
    {
        Window w;
        CPartModalDialog overlay(w.region);
        int returned = 0;
        // Runs inside the outer Exec and enters a second one, which queues the single Quit. Both
        // calls must return, which brings the count to 2.
        QTimer::singleShot(0, [&]() {
            QTimer::singleShot(0, &overlay, &CPartModalDialog::Quit);
            overlay.Exec();
            ++returned;
        });
        overlay.Exec();
        ++returned;
        QCOMPARE(returned, 2);
    }

    // The overlay or its cover goes away while Exec waits: Exec returns.
    void deathEndsExec_data()
    {
        QTest::addColumn<bool>("overlayDies");
        QTest::newRow("overlay") << true;
        QTest::newRow("cover") << false;
    }
    void deathEndsExec()
    {
        QFETCH(bool, overlayDies);
        Window w;
        // The pointer clears itself on deletion, so it can be read after Exec even when the
        // overlay is gone.
        QPointer<CPartModalDialog> overlay = new CPartModalDialog(w.region);
        QTimer::singleShot(0, [&]() {
            if (overlayDies)
                delete overlay.data();
            else
                delete w.region;
        });
        QTimer guard;
        guard.setSingleShot(true);
        bool hung = false;
        // Ends a wait that nothing else ended, so a failure is reported after five seconds instead
        // of blocking the run.
        connect(&guard, &QTimer::timeout, [&]() {
            hung = true;
            if (overlay)
                overlay->Quit();
        });
        guard.start(5000);
        // In the overlay row the object is deleted while this call is still on the stack, so Exec
        // may not touch its members after the loop ends.
        overlay->Exec();
        QVERIFY(!hung);
        // Losing the cover leaves the overlay alive, with a null cover.
        QCOMPARE(overlay.isNull(), overlayDies);
        if (overlay)
            QVERIFY(!overlay->GetCoverWidget());
    }

    void noCoverRefuses()
    {
        // Has to exist before the constructor runs, because the warning is issued there.
        Test::WarningCollector warnings;
        CPartModalDialog overlay(QStringLiteral("nowhere"), nullptr);
        QVERIFY(warnings.contains(QStringLiteral("CPartModalDialog::CPartModalDialog: no widget to cover")));
        QVERIFY(!overlay.GetCoverWidget());
        overlay.Exec();  // returns at once
        QVERIFY(overlay.isHidden());
    }

    void windowCoverIsCoveredFromInside()
    {
        QWidget window;
        window.resize(300, 200);
        window.show();
        CPartModalDialog *overlay = new CPartModalDialog(&window);
        QCOMPARE(overlay->parentWidget(), &window);
        // A top-level cover has no parent to hold the overlay beside it, so the overlay is its
        // child and starts at (0, 0), not at the window's screen position.
        QCOMPARE(overlay->geometry(), QRect(0, 0, 300, 200));
        window.resize(320, 210);
        QCOMPARE(overlay->geometry(), QRect(0, 0, 320, 210));
    }
};

QTEST_MAIN(TestPartModal)
#include "tst_partmodal.moc"
