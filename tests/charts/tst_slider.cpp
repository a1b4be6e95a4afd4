/*
 * Checks a slider from outside: mouse and hover events built by hand go in, and its signals, value
 * and painted pixels are compared with fixed expectations. initTestCase() first writes three test
 * colours into the shared style property object, and the painting tests later look for them. Those
 * tests take the handle's place from the style through ProbeSlider, render the widget into an
 * image and read pixels back in logical coordinates. The release is judged against the value noted
 * at the press, so the mouse tests send both events, in that order, to one slider.
 */
#include "charts/Slider.h"
#include "foundation/StyleProperty.h"
#include "widgets/ToolTip.h"

#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOptionSlider>

using namespace Tovalin;

namespace {

// The three colours use different channels, so a pixel that matches one exactly tells which part
// of the handle painted it.
const QColor kBorder(200, 0, 0);
const QColor kBack(0, 200, 0);
const QColor kCenter(0, 0, 200);

// Gives protected parts of the slider to the tests.
class ProbeSlider : public CSlider
{
public:
    using CSlider::CSlider;
    // The option is filled by the slider itself, so the rectangle follows its present range, value
    // and size. Ask again after a change: a rectangle kept from before a jump is out of date.
    QRect handleRect() const
    {
        QStyleOptionSlider option;
        initStyleOption(&option);
        return style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
    }
    // Holds -1 until a press is accepted, and from then on the value the slider had before that
    // press moved it.
    int pressValue() const { return m_iPressValue; }
    bool hovered() const { return m_bHover; }
};

// sendEvent() delivers at once, so the effects can be checked on the next line. button is the one
// that changed and buttons the whole state, which lets a row press the left button while the right
// one is held.
void sendMouse(QWidget *w, QEvent::Type type, const QPoint &pos, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, pos, w->mapToGlobal(pos), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

// The pointer is placed in the widget's middle, coming from (-1, -1) outside it. No real cursor is
// involved, so this works on a slider that was not shown.
void sendHover(QWidget *w, QEvent::Type type)
{
    QHoverEvent event(type, QPointF(w->width() / 2, w->height() / 2), QPointF(-1, -1));
    QApplication::sendEvent(w, &event);
}

// The slider painted into a picture at the given device pixel ratio.
QImage paint(QWidget *w, qreal ratio)
{
    // The image is sized in device pixels: a 200 x 40 slider at ratio 2 gives 400 x 80. Setting
    // the ratio lets render() go on working in logical units, and the fill is needed because a new
    // QImage holds undefined pixels.
    QImage image(w->size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    w->render(&image);
    return image;
}

// Logical (100, 20) reads pixel (100, 20) at ratio 1 and (201, 41) at ratio 2.
QColor at(const QImage &image, const QPoint &logical, qreal ratio)
{
    // The device pixel at the middle of the logical one (its lower right quarter at ratio 2).
    const int inner = int(ratio) / 2;
    return image.pixelColor(int(logical.x() * ratio) + inner, int(logical.y() * ratio) + inner);
}

// One exactly equal pixel is enough, so a false result means the colour is nowhere in the picture,
// not even in the groove.
bool holds(const QImage &image, const QColor &colour)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == colour)
                return true;
    return false;
}

} // namespace

class TestSlider : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // The property object is shared by the whole process, so these colours stay in force for
        // the tests that follow.
        CStyleProperty &property = CStyleProperty::Instance();
        property.m_SliderHandleBorderColor = kBorder;
        property.m_SliderHandlebackColor = kBack;
        property.m_SliderHandleCenterColor = kCenter;
    }

    void constructors()
    {
        // The default constructor gives a vertical slider with a 22 x 22 minimum, while the one
        // taking an orientation leaves the minimum size at zero. Both must set WA_Hover, without
        // which Qt sends a widget no hover events.
        CSlider vertical;
        QCOMPARE(vertical.orientation(), Qt::Vertical);
        QCOMPARE(vertical.minimumSize(), QSize(22, 22));
        QVERIFY(vertical.testAttribute(Qt::WA_Hover));
        CSlider horizontal(Qt::Horizontal, nullptr);
        QCOMPARE(horizontal.orientation(), Qt::Horizontal);
        QCOMPARE(horizontal.minimumSize(), QSize(0, 0));
        QVERIFY(horizontal.testAttribute(Qt::WA_Hover));
    }

    void press_data()
    {
        QTest::addColumn<int>("minimum");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("buttons");
        QTest::addColumn<QString>("where");
        QTest::addColumn<int>("pressed");
        QTest::addColumn<int>("changedReleased");
        QTest::addColumn<int>("moved"); // 1 when the press moved the value

        const int left = Qt::LeftButton;
        const int right = Qt::RightButton;
        // An ignored press records no value: the release compares with the -1 of construction.
        QTest::newRow("minimum equals maximum") << 5 << 5 << left << left << "groove" << 0 << 1 << 0;
        // The pressed button is the left one here; it is the extra button in the state that makes
        // the slider ignore the press.
        QTest::newRow("second button down") << 0 << 100 << left << (left | right) << "groove" << 0 << 1 << 0;
        QTest::newRow("right button") << 0 << 100 << right << right << "groove" << 0 << 1 << 0;
        // The slider starts at 0 and jumps towards x = 240 of 300, so the release finds a value
        // different from the one before the press.
        QTest::newRow("groove jump") << 0 << 100 << left << left << "groove" << 1 << 1 << 1;
        // A press on the handle's centre is accepted but moves nothing. The release then reports
        // no change, though SignalReleased still comes.
        QTest::newRow("handle centre") << 0 << 100 << left << left << "handle" << 1 << 0 << 0;
    }

    void press()
    {
        QFETCH(int, minimum);
        QFETCH(int, maximum);
        QFETCH(int, button);
        QFETCH(int, buttons);
        QFETCH(QString, where);
        QFETCH(int, pressed);
        QFETCH(int, changedReleased);
        QFETCH(int, moved);

        ProbeSlider slider(Qt::Horizontal, nullptr);
        slider.resize(300, 30);
        slider.setRange(minimum, maximum);
        slider.setValue(minimum);
        slider.show();
        QVERIFY(QTest::qWaitForWindowExposed(&slider));
        const int before = slider.value();

        QSignalSpy pressedSpy(&slider, &CSlider::SignalPressed);
        QSignalSpy changedSpy(&slider, &CSlider::SignalValueChangedReleased);
        QSignalSpy releasedSpy(&slider, &CSlider::SignalReleased);

        // At its minimum the handle stands at the left end, so x = 240 is well clear of it, on the
        // groove.
        const QPoint pos = where == QLatin1String("handle") ? slider.handleRect().center() : QPoint(240, 15);
        sendMouse(&slider, QEvent::MouseButtonPress, pos, Qt::MouseButton(button), Qt::MouseButtons(buttons));
        QCOMPARE(pressedSpy.count(), pressed);
        QCOMPARE(slider.value() != before, bool(moved));
        QCOMPARE(slider.isSliderDown(), bool(pressed));
        // After a groove jump this is still the old value, 0, not the one jumped to. Were it noted
        // after the jump, the release would see no change.
        QCOMPARE(slider.pressValue(), pressed ? before : -1);
        // The tolerance covers whole-number values: 100 steps over a little less than 300 pixels
        // are almost 3 pixels apart.
        if (moved) // the handle's centre lands under the pointer
            QVERIFY(qAbs(slider.handleRect().center().x() - pos.x()) <= 3);

        // For a release, the button state is the one after the event, hence NoButton.
        sendMouse(&slider, QEvent::MouseButtonRelease, pos, Qt::MouseButton(button), Qt::NoButton);
        QCOMPARE(changedSpy.count(), changedReleased);
        if (changedReleased)
            QCOMPARE(changedSpy.first().first().toInt(), slider.value());
        // SignalReleased comes once in all five rows, also where the press was ignored.
        QCOMPARE(releasedSpy.count(), 1);
        QVERIFY(!slider.isSliderDown());
    }

    void changedReleasedComesBeforeReleased()
    {
        CSlider slider(Qt::Horizontal, nullptr);
        slider.resize(300, 30);
        slider.setRange(0, 100);
        slider.show();
        QVERIFY(QTest::qWaitForWindowExposed(&slider));
        QStringList order;
        // Both lambdas append to the same list as the signals are emitted, so the list records
        // their order.
        connect(&slider, &CSlider::SignalValueChangedReleased, this, [&order] { order << "changed"; });
        connect(&slider, &CSlider::SignalReleased, this, [&order] { order << "released"; });
        // The click must land off the handle, which stands at 0. On the handle the value would not
        // change and "changed" would be missing.
        QTest::mouseClick(&slider, Qt::LeftButton, Qt::NoModifier, QPoint(200, 15));
        QCOMPARE(order, QStringList({"changed", "released"}));
    }

    void hoverFollowsHoverEvents()
    {
        ProbeSlider slider(Qt::Horizontal, nullptr);
        sendHover(&slider, QEvent::HoverEnter);
        QVERIFY(slider.hovered());
        sendHover(&slider, QEvent::HoverLeave);
        QVERIFY(!slider.hovered());
        // A move alone must switch hovering on again, with no enter event before it.
        sendHover(&slider, QEvent::HoverMove);
        QVERIFY(slider.hovered());
    }

    void discs_data()
    {
        QTest::addColumn<int>("orientation");
        QTest::addColumn<qreal>("ratio");
        QTest::newRow("horizontal, ratio 1") << int(Qt::Horizontal) << qreal(1);
        QTest::newRow("horizontal, ratio 2") << int(Qt::Horizontal) << qreal(2);
        QTest::newRow("vertical, ratio 1") << int(Qt::Vertical) << qreal(1);
        QTest::newRow("vertical, ratio 2") << int(Qt::Vertical) << qreal(2);
    }

    void discs()
    {
        QFETCH(int, orientation);
        QFETCH(qreal, ratio);
        const bool horizontal = orientation == Qt::Horizontal;
        ProbeSlider slider(Qt::Orientation(orientation), nullptr);
        // Width and height are swapped for a vertical slider, so the same distances along its axis
        // serve both orientations.
        slider.resize(horizontal ? QSize(200, 40) : QSize(40, 200));
        slider.setRange(0, 100);
        slider.setValue(50);
        // The disc's centre: one pixel past c along the cross axis.
        const QPoint c = slider.handleRect().center() + (horizontal ? QPoint(0, 1) : QPoint(1, 0));
        const QPoint along = horizontal ? QPoint(1, 0) : QPoint(0, 1);

        const QImage rest = paint(&slider, ratio);
        // A 14 px disc has a radius of 7: the probe at 4 lies inside it and the one at 9 outside.
        QCOMPARE(at(rest, c + 4 * along, ratio), kBack);
        QVERIFY(at(rest, c + 9 * along, ratio) != kBack); // outside 14 px
        QVERIFY(at(rest, c, ratio) != kCenter);

        // Hovering enlarges the disc to a radius of 10 and adds a dot with a radius of 3. The
        // probes at 0, 5, 8 and 12 therefore hit the dot, the disc twice, and the outside.
        sendHover(&slider, QEvent::HoverEnter);
        const QImage hover = paint(&slider, ratio);
        QCOMPARE(at(hover, c, ratio), kCenter);           // 6 px dot
        QCOMPARE(at(hover, c + 5 * along, ratio), kBack);  // between dot and rim
        QCOMPARE(at(hover, c + 8 * along, ratio), kBack);  // inside 20 px
        QVERIFY(at(hover, c + 12 * along, ratio) != kBack);

        // No leave event is sent first, so the disabled state must win over hovering.
        slider.setEnabled(false);
        const QImage disabled = paint(&slider, ratio);
        QVERIFY(!holds(disabled, kBack));
        QVERIFY(!holds(disabled, kCenter));
    }

    // The part of the groove before the handle is filled in the handle's
    // theme colour, not in the style's own highlight.
    void filledGrooveTakesTheThemeColour_data() { discs_data(); }
    void filledGrooveTakesTheThemeColour()
    {
        QFETCH(int, orientation);
        QFETCH(qreal, ratio);
        const bool horizontal = orientation == Qt::Horizontal;
        ProbeSlider slider(Qt::Orientation(orientation), nullptr);
        slider.resize(horizontal ? QSize(200, 40) : QSize(40, 200));
        slider.setRange(0, 100);
        slider.setValue(50);
        const QRect handle = slider.handleRect();
        // Halfway between the groove's start and the handle (a vertical
        // slider fills from the bottom).
        const QPoint filled = horizontal ? QPoint(handle.left() / 2, handle.center().y())
                                         : QPoint(handle.center().x(), (handle.bottom() + slider.height()) / 2);
        const QColor fill = at(paint(&slider, ratio), filled, ratio);
        // Shaded by the style, but of the theme colour's hue: green here.
        QVERIFY2(fill.green() > 2 * fill.blue() && fill.green() > 2 * fill.red(), qPrintable(fill.name()));
    }

    void toolTipOnlyOnHover()
    {
        // The tip is shared by the application, so one left over from elsewhere would spoil the
        // first check.
        CToolTip::hideTipImmediately();
        CSlider slider(Qt::Horizontal, nullptr);
        slider.resize(200, 30);
        slider.setRange(0, 100);
        slider.setValue(42);
        slider.show();
        QVERIFY(QTest::qWaitForWindowExposed(&slider));

        sendHover(&slider, QEvent::HoverEnter);
        // grab() runs the paint event before it returns, so the tip is checked after a repaint in
        // the new state.
        slider.grab();
        QVERIFY(!CToolTip::isVisible()); // switched off by default

        slider.SetToolTipVisible(true);
        // The slider is still hovered from the enter above and has to leave first to show that the
        // switch alone brings up no tip.
        sendHover(&slider, QEvent::HoverLeave);
        slider.grab();
        QVERIFY(!CToolTip::isVisible());

        sendHover(&slider, QEvent::HoverEnter);
        slider.grab();
        QVERIFY(CToolTip::isVisible());
        QCOMPARE(CToolTip::text(), QStringLiteral("42"));
        // The tip is taken down so that the last check sees whether painting a disabled, still
        // hovered slider brings it back.
        CToolTip::hideTipImmediately();

        slider.setEnabled(false);
        slider.grab();
        QVERIFY(!CToolTip::isVisible());
    }
};

// Q_OBJECT is used in a .cpp file here, so the moc output must be included after the class, or its
// meta-object code is missing at link time.
QTEST_MAIN(TestSlider)
#include "tst_slider.moc"
