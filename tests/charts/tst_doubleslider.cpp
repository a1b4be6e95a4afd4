/*
 * Drives a two-handled slider with synthetic input and checks its values, signals, painted pixels
 * and the edit windows above its handles. Tests that need a visible slider build a Shown, set
 * values or a range, and call ready() before they read a handle rectangle or send a press. A press
 * or hover picks the active handle; drags and keys then change that handle's value. The remaining
 * tests use a slider without a parent that is never shown, one of them painting it into an image.
 */
#include "charts/DoubleSlider.h"
#include "foundation/StyleProperty.h"
#include "widgets/LineEdit.h"

#include <QtTest/QtTest>
#include <QtWidgets/QApplication>

using namespace Tovalin;

namespace {

// Hands the handle rectangles and the active handle to the tests.
class ProbeSlider : public CDoubleSlider
{
public:
    using CDoubleSlider::CDoubleSlider;
    QRect lowerHandle() const { return m_rectMinHandle; }
    QRect upperHandle() const { return m_rectMaxHandle; }
    int active() const { return m_iActiveHandle; }
};

void sendMouse(QWidget *w, QEvent::Type type, const QPoint &pos, Qt::MouseButtons buttons)
{
    // No single button causes a move, so its button argument is NoButton, while the buttons held
    // down travel in the separate state argument. A drag is thus a move with LeftButton in that
    // state.
    QMouseEvent event(type, pos, w->mapToGlobal(pos), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      buttons, Qt::NoModifier);
    // Delivery is synchronous and goes straight to the widget, so a caller can check the result on
    // its next line.
    QApplication::sendEvent(w, &event);
}

// A shown slider in a window of its own, 198 pixels wide, painted once.
struct Shown
{
    explicit Shown(Qt::LayoutDirection direction = Qt::LeftToRight)
    {
        window.setLayoutDirection(direction);
        window.resize(260, 120);
        // The window owns the slider as its parent, so the raw pointer is valid as long as this
        // object lives and must not be deleted separately. As a child made before show(), the
        // slider appears with the window.
        slider = new ProbeSlider(&window);
        // 198 pixels over the default span of 99 make two pixels per value, so a test can tell the
        // value from an x position.
        slider->setGeometry(31, 60, 198, 30);
        window.show();
    }
    // Returns false when the window is not exposed in time, which is why callers wrap it in
    // QVERIFY. The values and range have to be set before it, so that the paint places the handles
    // by them.
    bool ready()
    {
        if (!QTest::qWaitForWindowExposed(&window))
            return false;
        slider->repaint();
        QCoreApplication::processEvents();
        return true;
    }
    QWidget window;
    ProbeSlider *slider;
};

} // namespace

class TestDoubleSlider : public QObject
{
    Q_OBJECT
private slots:
    void defaultsAndRange()
    {
        CDoubleSlider slider(nullptr);
        QCOMPARE(slider.orientation(), Qt::Horizontal);
        QCOMPARE(slider.focusPolicy(), Qt::StrongFocus);
        QVERIFY(slider.hasMouseTracking());
        QCOMPARE(slider.minValue(), 0);
        QCOMPARE(slider.maxValue(), 99);
        QCOMPARE(slider.minRange(), 0);
        QCOMPARE(slider.maxRange(), 99);
        QCOMPARE(slider.minEdit()->size(), QSize(65, 35));
        QVERIFY(slider.minEdit()->isWindow());
        QVERIFY(slider.maxEdit()->isHidden());

        // The lower value goes from 0 to 10 and back to 0 below, yet the count stays 0: a range
        // change moves the values without this signal.
        QSignalSpy minSpy(&slider, &CDoubleSlider::minValueChanged);
        slider.setRange(10, 20);
        QCOMPARE(slider.minRange(), 10);
        QCOMPARE(slider.maxRange(), 20);
        QCOMPARE(slider.minValue(), 10);
        QCOMPARE(slider.maxValue(), 20);
        // Equal ends are not taken as a range. The slider falls back to 0 ... 99 and puts both
        // values at those ends.
        slider.setRange(5, 5);
        QCOMPARE(slider.minRange(), 0);
        QCOMPARE(slider.maxRange(), 99);
        QCOMPARE(slider.minValue(), 0);
        QCOMPARE(slider.maxValue(), 99);
        QCOMPARE(minSpy.count(), 0);
    }

    void settersDoNotClamp()
    {
        CDoubleSlider slider(nullptr);
        QSignalSpy maxSpy(&slider, &CDoubleSlider::maxValueChanged);
        slider.setMinValue(30);
        slider.setMaxValue(150);
        // Setting the same value again is no change, so two calls give one signal. 150 lies beyond
        // the range end of 99 and is kept, which makes the distance 150 - 30 = 120.
        slider.setMaxValue(150);
        QCOMPARE(slider.maxValue(), 150);
        QCOMPARE(slider.Range(), 120);
        QCOMPARE(maxSpy.count(), 1);
        slider.setMinValue(200);
        QCOMPARE(slider.Range(), 50); // crossed handles: the absolute difference
        // The distance between the int limits is 4294967295, which does not fit an int. Range()
        // has to stop at the int maximum instead of wrapping to -1.
        slider.setMinValue(std::numeric_limits<int>::min());
        slider.setMaxValue(std::numeric_limits<int>::max());
        QCOMPARE(slider.Range(), std::numeric_limits<int>::max());
        QCOMPARE(slider.maxValue(), std::numeric_limits<int>::max());
    }

    void crossedHandles()
    {
        Shown shown;
        ProbeSlider *slider = shown.slider;
        slider->setMinValue(10);
        slider->setMaxValue(20);
        QVERIFY(shown.ready());
        QSignalSpy minSpy(slider, &CDoubleSlider::minValueChanged);
        QSignalSpy rangeSpy(slider, &CDoubleSlider::rangechanged);

        const QPoint lower = slider->lowerHandle().center();
        // The press selects the lower handle, so the next move drags it past the upper one at 20.
        // The upper value stays put and the range signal carries the absolute distance, 30 - 20 =
        // 10.
        sendMouse(slider, QEvent::MouseButtonPress, lower, Qt::LeftButton);
        QCOMPARE(slider->active(), 0);
        // 99 values over 198 pixels: x = 60 is the value 30.
        sendMouse(slider, QEvent::MouseMove, QPoint(60, lower.y()), Qt::LeftButton);
        QCOMPARE(minSpy.count(), 1);
        QCOMPARE(minSpy.last().first().toInt(), 30);
        QCOMPARE(rangeSpy.last().first().toInt(), 10);
        QCOMPARE(slider->maxValue(), 20);
        // Moving without a button changes nothing.
        sendMouse(slider, QEvent::MouseMove, QPoint(100, lower.y()), Qt::NoButton);
        QCOMPARE(slider->minValue(), 30);
    }

    // Each row stacks both handles at one end and names the one a press must activate: the one
    // that still has room to move. At 0 that is the upper handle (1), at 99 the lower (0).
    void stackedAtAnEnd_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("active");
        QTest::newRow("both at the minimum") << 0 << 1;
        QTest::newRow("both at the maximum") << 99 << 0;
    }

    void stackedAtAnEnd()
    {
        QFETCH(int, value);
        QFETCH(int, active);
        Shown shown;
        shown.slider->setMinValue(value);
        shown.slider->setMaxValue(value);
        QVERIFY(shown.ready());
        sendMouse(shown.slider, QEvent::MouseButtonPress, QPoint(120, 2), Qt::LeftButton); // misses both
        QCOMPARE(shown.slider->active(), active);
    }

    void keysMoveTheActiveHandle()
    {
        Shown shown;
        ProbeSlider *slider = shown.slider;
        QVERIFY(shown.ready());
        // Keys act on the active handle, so the upper one is pressed first. With step 5 the three
        // keys give 94, then 99, then 104 cut back to 99. The last one changes nothing, hence two
        // signals for three keys.
        sendMouse(slider, QEvent::MouseButtonPress, slider->upperHandle().center(), Qt::LeftButton);
        slider->setSingleStep(5);
        QSignalSpy maxSpy(slider, &CDoubleSlider::maxValueChanged);
        QSignalSpy stateSpy(slider, &CDoubleSlider::EditStateChanged);
        QSignalSpy rangeSpy(slider, &CDoubleSlider::rangechanged);
        QTest::keyClick(slider, Qt::Key_Left);
        QCOMPARE(slider->maxValue(), 94);
        QTest::keyClick(slider, Qt::Key_Right);
        QTest::keyClick(slider, Qt::Key_Right);
        QCOMPARE(slider->maxValue(), 99); // clamped
        QCOMPARE(maxSpy.count(), 2);

        // After the pointer left no handle is active: no value changes, yet both signals go out.
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(slider, &leave);
        stateSpy.clear();
        rangeSpy.clear();
        QTest::keyClick(slider, Qt::Key_Left);
        QCOMPARE(slider->maxValue(), 99);
        QCOMPARE(slider->minValue(), 0);
        QCOMPARE(stateSpy.count(), 1);
        QCOMPARE(rangeSpy.count(), 1);
        QCOMPARE(rangeSpy.first().first().toInt(), 99);
    }

    void editsSitAboveTheirHandles()
    {
        Shown shown;
        ProbeSlider *slider = shown.slider;
        slider->setMinValue(20);
        slider->setMaxValue(70);
        QVERIFY(shown.ready());
        QVERIFY(slider->minEdit()->isVisible());
        QVERIFY(slider->maxEdit()->isVisible());
        emit slider->EditStateChanged();
        QTRY_COMPARE(slider->minEdit()->text(), QStringLiteral("20"));
        QCOMPARE(slider->maxEdit()->text(), QStringLiteral("70"));
        // An edit is 65 x 35 and is placed in global coordinates: 65 / 2 = 32 left of the handle's
        // centre and its full height above the handle's top. The slider's position is read at each
        // call, so the lambda still holds after the window has moved.
        auto expected = [slider](const QRect &handle) {
            return slider->mapToGlobal(QPoint(handle.center().x() - 32, handle.top() - 35));
        };
        QCOMPARE(slider->minEdit()->pos(), expected(slider->lowerHandle()));
        QCOMPARE(slider->maxEdit()->pos(), expected(slider->upperHandle()));

        // The edits follow their window too.
        shown.window.move(shown.window.pos() + QPoint(40, 25));
        QTRY_COMPARE(slider->minEdit()->pos(), expected(slider->lowerHandle()));
        QCOMPARE(slider->maxEdit()->pos(), expected(slider->upperHandle()));

        // Hiding the slider's window has to take the floating edits with it. setEditVisible()
        // works independently of that and shows them even while the window is hidden.
        shown.window.hide();
        QVERIFY(!slider->minEdit()->isVisible());
        slider->setEditVisible(true);
        QVERIFY(slider->minEdit()->isVisible());
        slider->setEditVisible(false);
        QVERIFY(!slider->maxEdit()->isVisible());
    }

    // Typing marks a value outside the range through the edit's object name. Return then commits
    // the clamped value, rewrites the text and removes the mark; for -5 the value goes from 20 to
    // 0 with one signal.
    void outOfRangeEdit()
    {
        Shown shown;
        ProbeSlider *slider = shown.slider;
        slider->setMinValue(20);
        QVERIFY(shown.ready());
        CLineEdit *edit = slider->minEdit();
        QSignalSpy minSpy(slider, &CDoubleSlider::minValueChanged);
        edit->clear();
        QCOMPARE(edit->objectName(), QString()); // empty reads as 0, inside the range
        QTest::keyClicks(edit, QStringLiteral("-5"));
        QCOMPARE(edit->text(), QStringLiteral("-5"));
        QCOMPARE(edit->objectName(), QStringLiteral("m_danger_border"));
        QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE(slider->minValue(), 0);
        QCOMPARE(minSpy.count(), 1);
        QCOMPARE(edit->text(), QStringLiteral("0"));
        QCOMPARE(edit->objectName(), QString());

        // Too many digits clamp to the top, not to 0.
        CLineEdit *upper = slider->maxEdit();
        upper->clear();
        // QString::toInt() yields 0 for a number this long, so the overflow has to be told apart
        // from a typed 0.
        QTest::keyClicks(upper, QStringLiteral("99999999999999999999999"));
        QCOMPARE(upper->objectName(), QStringLiteral("m_danger_border"));
        QTest::keyClick(upper, Qt::Key_Return);
        QCOMPARE(slider->maxValue(), 99);
        QCOMPARE(upper->text(), QStringLiteral("99"));
    }

    void incompleteEditDoesNotFinish_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << QString();
        QTest::newRow("lone minus") << QStringLiteral("-");
    }

    // QLineEdit holds back editingFinished on Return while its validator finds the text
    // incomplete, so neither text reaches the slider and 20 stays.
    void incompleteEditDoesNotFinish()
    {
        QFETCH(QString, text);
        Shown shown;
        ProbeSlider *slider = shown.slider;
        slider->setMinValue(20);
        QVERIFY(shown.ready());
        CLineEdit *edit = slider->minEdit();
        edit->clear();
        QTest::keyClicks(edit, text);
        QSignalSpy finished(edit, &QLineEdit::editingFinished);
        QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE(finished.count(), 0);
        QCOMPARE(slider->minValue(), 20);
    }

    void mirroredInRightToLeft()
    {
        Shown shown(Qt::RightToLeft);
        ProbeSlider *slider = shown.slider;
        slider->resize(100, 30);
        slider->setRange(10, 20);
        QVERIFY(shown.ready());
        QSignalSpy minSpy(slider, &CDoubleSlider::minValueChanged);
        sendMouse(slider, QEvent::MouseButtonPress, slider->lowerHandle().center(), Qt::LeftButton);
        QCOMPARE(slider->active(), 0);
        // x = 20 of 100 reads 12 from the left, 18 mirrored about the middle of 10 ... 20.
        sendMouse(slider, QEvent::MouseMove, QPoint(20, 15), Qt::LeftButton);
        QCOMPARE(slider->minValue(), 18);
        QCOMPARE(minSpy.count(), 1);
    }

    void spanAndHandles()
    {
        // The style property is one shared instance, so these colours outlast this test.
        // Background and border of a handle get the same green, so a probe between dot and rim
        // expects one colour.
        CStyleProperty &property = CStyleProperty::Instance();
        property.m_DoubleSilderPageColor = QColor(255, 0, 255);
        property.m_SliderHandlebackColor = QColor(0, 200, 0);
        property.m_SliderHandleBorderColor = QColor(0, 200, 0);
        property.m_SliderHandleCenterColor = QColor(0, 0, 200);
        ProbeSlider slider(nullptr);
        slider.resize(300, 40);
        slider.setMinValue(20);
        slider.setMaxValue(80);
        QImage image(slider.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        slider.render(&image);
        const QPoint lower = slider.lowerHandle().center();
        const QPoint upper = slider.upperHandle().center();
        QVERIFY(lower.x() < upper.x());
        // The span between the handles, one pixel below their centres.
        QCOMPARE(image.pixelColor((lower.x() + upper.x()) / 2, lower.y() + 1), QColor(255, 0, 255));
        // Both handles small without an active one: 14 px discs.
        QCOMPARE(image.pixelColor(lower + QPoint(4, 1)), QColor(0, 200, 0));
        QVERIFY(image.pixelColor(lower + QPoint(0, 1)) != QColor(0, 0, 200));
        // Outside the span no span colour.
        QVERIFY(image.pixelColor(lower.x() - 20, lower.y() + 1) != QColor(255, 0, 255));

        // The active handle is large with its dot.
        QHoverEvent hover(QEvent::HoverMove, slider.upperHandle().center(), QPoint(0, 0));
        // The hover makes the upper handle active. The probe 8 pixels from its centre lies outside
        // the 7 pixel radius of a small disc, so handle colour there shows the larger size.
        QApplication::sendEvent(&slider, &hover);
        image.fill(Qt::white);
        slider.render(&image);
        QCOMPARE(image.pixelColor(upper + QPoint(0, 1)), QColor(0, 0, 200));
        QCOMPARE(image.pixelColor(upper + QPoint(8, 1)), QColor(0, 200, 0));

        slider.setEnabled(false);
        image.fill(Qt::white);
        slider.render(&image);
        QVERIFY(image.pixelColor(upper + QPoint(0, 1)) != QColor(0, 0, 200));
    }

    void hoverActivatesHandle()
    {
        Shown shown;
        ProbeSlider *slider = shown.slider;
        QVERIFY(shown.ready());
        QHoverEvent hover(QEvent::HoverMove, slider->upperHandle().center(), QPoint(0, 0));
        QApplication::sendEvent(slider, &hover);
        QCOMPARE(slider->active(), 1);
        QHoverEvent away(QEvent::HoverMove, QPoint(100, 2), slider->upperHandle().center());
        QApplication::sendEvent(slider, &away);
        QCOMPARE(slider->active(), 1); // a miss leaves the active handle alone
    }
};

// QTEST_MAIN makes the application object and runs the private slots, each once per row of its
// _data slot if it has one. Q_OBJECT in a .cpp file also needs the moc include at the end.
QTEST_MAIN(TestDoubleSlider)
#include "tst_doubleslider.moc"
