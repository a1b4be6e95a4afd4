// Mouse events go through the window system, so the buttons see presses and releases as a user gives them.
#define QTEST_QPA_MOUSE_HANDLING

#include "Button/IconPushButton.h"
#include "charts/ButtonSlider.h"
#include "charts/Slider.h"

#include "common/TestSupport.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QResource>
#include <QtTest/QtTest>

using namespace Tovalin;

// Tests the slider with a minus and a plus button at its ends: layout, single steps, and the
// repeat while a button is held. Each test builds its own frame in a parent window, since real
// presses need an exposed window.
class TestButtonSlider : public QObject
{
    Q_OBJECT
private slots:
    // The buttons' icons are checked for content in sizes, so the resource bundle has to be
    // registered before any frame is built.
    void initTestCase() { QVERIFY(QResource::registerResource(Test::sampleBundlePath())); }
    void cleanupTestCase() { QResource::unregisterResource(Test::sampleBundlePath()); }

    void sizes()
    {
        QWidget parent;
        auto *frame = new CButtonSlider(&parent);
        QCOMPARE(frame->GetAddBtn()->size(), QSize(30, 30));
        QCOMPARE(frame->GetMinusBtn()->size(), QSize(30, 30));
        QCOMPARE(frame->GetSlider()->height(), 30);
        QCOMPARE(frame->GetSlider()->orientation(), Qt::Horizontal);
        QCOMPARE(frame->GetAddBtn()->iconSize(), QSize(24, 24));
        QVERIFY(!frame->GetAddBtn()->icon().isNull());
        QVERIFY(!frame->GetMinusBtn()->icon().isNull());
        parent.resize(320, 60);
        parent.show();
        QVERIFY(QTest::qWaitForWindowExposed(&parent));
        // The buttons stay square and follow the frame's height, from 30 to 40 pixels, while the
        // slider keeps its 30.
        frame->resize(300, 40);
        QCOMPARE(frame->GetAddBtn()->size(), QSize(40, 40));
        QCOMPARE(frame->GetMinusBtn()->size(), QSize(40, 40));
        QCOMPARE(frame->GetSlider()->height(), 30);
        // Minus, slider, plus from left to right.
        QVERIFY(frame->GetMinusBtn()->x() < frame->GetSlider()->x());
        QVERIFY(frame->GetSlider()->x() < frame->GetAddBtn()->x());
    }

    void clicksStepOnceAndClamp()
    {
        QWidget parent;
        auto *frame = new CButtonSlider(&parent);
        frame->resize(300, 30);
        CSlider *slider = frame->GetSlider();
        slider->setRange(0, 10);
        // One step below the maximum, so the first click reaches 10 and the second must be held
        // there instead of passing it.
        slider->setValue(9);
        parent.show();
        QVERIFY(QTest::qWaitForWindowExposed(&parent));
        QSignalSpy released(slider, &CSlider::SignalReleased);
        QTest::mouseClick(frame->GetAddBtn(), Qt::LeftButton);
        QCOMPARE(slider->value(), 10);
        QTest::mouseClick(frame->GetAddBtn(), Qt::LeftButton);
        QCOMPARE(slider->value(), 10);
        slider->setValue(0);
        QTest::mouseClick(frame->GetMinusBtn(), Qt::LeftButton);
        QCOMPARE(slider->value(), 0);
        QCOMPARE(released.count(), 0); // button steps are not slider releases
    }

    void holdRepeats_data()
    {
        QTest::addColumn<bool>("plus");
        QTest::addColumn<bool>("releaseOnButton");
        QTest::newRow("plus, released on it") << true << true;
        QTest::newRow("plus, released off it") << true << false;
        QTest::newRow("minus, released on it") << false << true;
        QTest::newRow("minus, released off it") << false << false;
    }

    void holdRepeats()
    {
        QFETCH(bool, plus);
        QFETCH(bool, releaseOnButton);
        QWidget parent;
        auto *frame = new CButtonSlider(&parent);
        frame->resize(300, 30);
        // The parent is taller than the 30 pixel frame, which leaves bare space below it for the
        // release off the button.
        parent.resize(300, 80);
        CSlider *slider = frame->GetSlider();
        slider->setRange(0, 1000);
        slider->setValue(500);
        parent.show();
        QVERIFY(QTest::qWaitForWindowExposed(&parent));
        QSignalSpy changed(slider, &QSlider::valueChanged);
        CIconPushButton *button = plus ? frame->GetAddBtn() : frame->GetMinusBtn();

        // The repeat timer's own ticks are what is counted, not a guess from the clock.
        QElapsedTimer clock;
        QTest::mousePress(button, Qt::LeftButton);
        clock.start();
        QTest::qWait(350);
        // The count is read before the clock, so a delay between the two lines can only loosen the
        // upper bound below.
        const int held = changed.count();
        const qint64 t = clock.elapsed();
        if (releaseOnButton) {
            QTest::mouseRelease(button, Qt::LeftButton);
        } else {
            // (150, 70) lies under the frame, so the button sees the pointer leave before the
            // release.
            QTest::mouseMove(&parent, QPoint(150, 70));
            QTest::mouseRelease(&parent, Qt::LeftButton, Qt::NoModifier, QPoint(150, 70));
        }
        QVERIFY(held >= 1);
        // Allows at most one step per 100 ms: about 350 ms of holding permits three.
        QVERIFY(held <= t / 100);
        // Letting go on the button completes a click and adds one step; letting go elsewhere adds
        // none. After three repeats, plus ends at 504 or 503, and minus at 496 or 497.
        const int expected = held + (releaseOnButton ? 1 : 0);
        QCOMPARE(changed.count(), expected);
        QCOMPARE(slider->value(), 500 + (plus ? expected : -expected));
        // Stopped: nothing more arrives.
        QTest::qWait(250);
        QCOMPARE(changed.count(), expected);
    }
};

QTEST_MAIN(TestButtonSlider)
#include "tst_buttonslider.moc"
