/*
 * Tests two sliders that draw tick marks: CDiscreteSlider, which also pulls its value to evenly
 * spaced stops, and CScaleSlider, which leaves the value alone. Values are driven by setters, by a
 * simulated handle release and by mouse events sent straight to the widget. Ticks are checked by
 * rendering a slider to an image and looking for the tick colour, which initTestCase puts into the
 * shared style settings before anything is drawn.
 */
#include "charts/DiscreteSlider.h"
#include "charts/ScaleSlider.h"
#include "foundation/StyleProperty.h"

#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOptionSlider>

using namespace Tovalin;

namespace {

const QColor kTick(0, 0, 255);

// Hands the style's rectangles of a slider to the tests.
template <class S>
class Probe : public S
{
public:
    // Qualifying members with this-> in this class is needed because the base is a template
    // parameter, and its members are otherwise not looked up there.
    explicit Probe(Qt::Orientation orientation)
        : S(orientation, nullptr)
    {
    }
    // initStyleOption is protected in QSlider, which is why a subclass is needed to ask the style
    // for the groove and the handle.
    QRect styleRect(QStyle::SubControl control) const
    {
        QStyleOptionSlider option;
        this->initStyleOption(&option);
        return this->style()->subControlRect(QStyle::CC_Slider, &option, control, this);
    }
};

// Columns (or rows, for a vertical slider) of the tick line that hold
// tick colour, merged into runs; each run's first position.
QList<int> tickRuns(QSlider *slider, const QRect &g)
{
    QImage image(slider->size(), QImage::Format_ARGB32_Premultiplied);
    // A white ground is part of the colour test below: its red value of 255 rules it out as a
    // tick.
    image.fill(Qt::white);
    slider->render(&image);
    QList<int> runs;
    // Starts far below zero so that a tick at position 0 still opens a run.
    int last = -10;
    const bool horizontal = slider->orientation() == Qt::Horizontal;
    // Looks above a horizontal groove and to the left of a vertical one, by the groove's thickness
    // plus 4 pixels. If the ticks are drawn elsewhere, no runs are found.
    const int line = horizontal ? g.top() - g.height() - 4 : g.left() - g.width() - 4;
    const int length = horizontal ? image.width() : image.height();
    for (int p = 0; p < length; ++p) {
        const QColor c = horizontal ? image.pixelColor(p, line) : image.pixelColor(line, p);
        // The limits leave room for blended edges, so a tick need not be pure blue.
        const bool tick = c.blue() > 200 && c.red() < 200;
        // Only a gap opens a new run: coloured columns 100 and 101 are one tick, listed as 100.
        if (tick && p > last + 1)
            runs << p;
        if (tick)
            last = p;
    }
    return runs;
}

// Delivered at once to the widget, without the window system. The buttons argument holds what is
// still pressed after the event, so a release passes NoButton while a move during a drag passes
// LeftButton.
void sendMouse(QWidget *w, QEvent::Type type, const QPoint &pos, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, pos, w->mapToGlobal(pos), Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

// Lets go of the handle at a value, as a drag ending there does.
void releaseAt(QSlider *slider, int value)
{
    // The handle must be down before the value is set, or the value would snap at once as in
    // valueChangesSnapWhileNotHeld. Letting go is what triggers the snap here.
    slider->setSliderDown(true);
    slider->setValue(value);
    slider->setSliderDown(false);
}

} // namespace

class TestDiscreteSlider : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { CStyleProperty::Instance().m_ScaleSliderLineColor = kTick; }

    void constructors()
    {
        CDiscreteSlider vertical;
        QCOMPARE(vertical.orientation(), Qt::Vertical);
        // The discrete slider sets a minimum size of its own; the scale slider below leaves Qt's
        // default of none.
        QCOMPARE(vertical.minimumSize(), QSize(22, 22));
        CScaleSlider horizontal(Qt::Horizontal, nullptr);
        QCOMPARE(horizontal.minimumSize(), QSize(0, 0));
        QVERIFY(horizontal.testAttribute(Qt::WA_Hover));
    }

    void releaseSnaps_data()
    {
        QTest::addColumn<int>("maximum");
        QTest::addColumn<int>("interval");
        QTest::addColumn<int>("released");
        QTest::addColumn<int>("expected");
        // 100 / 30 gives 3 whole steps, so the stops are 0, 33, 66 and 100, spread over the full
        // range instead of lying at multiples of 30. The middle between 33 and 66 is 49.5, hence
        // 49 goes down and 50 goes up.
        QTest::newRow("49 goes down to 33") << 100 << 30 << 49 << 33;
        QTest::newRow("50 goes up to 66") << 100 << 30 << 50 << 66;
        QTest::newRow("99 goes to the last stop") << 100 << 30 << 99 << 100;
        QTest::newRow("halfway goes up") << 100 << 50 << 25 << 50;
        // 10 / 20 gives no whole step, so there are no stops and the value stays. Zero and
        // negative intervals also turn snapping off.
        QTest::newRow("interval wider than the range") << 10 << 20 << 7 << 7;
        QTest::newRow("zero interval") << 100 << 0 << 49 << 49;
        QTest::newRow("negative interval") << 100 << -5 << 49 << 49;
        // i * (max - min) would pass 2^31 here.
        QTest::newRow("wide range") << 1000000 << 100 << 123456 << 123500;
        // 1000000 / 100 gives 10000 steps with stops 100 apart, so 123449 lies just under the
        // middle at 123450.
        QTest::newRow("wide range, below halfway") << 1000000 << 100 << 123449 << 123400;
    }

    void releaseSnaps()
    {
        QFETCH(int, maximum);
        QFETCH(int, interval);
        QFETCH(int, released);
        QFETCH(int, expected);
        CDiscreteSlider slider(Qt::Horizontal, nullptr);
        slider.setRange(0, maximum);
        slider.setRankInterval(interval);
        QSignalSpy changed(&slider, &QSlider::valueChanged);
        releaseAt(&slider, released);
        QCOMPARE(slider.value(), expected);
        QCOMPARE(changed.count(), 1); // the drag's own change, not the snap
    }

    void valueChangesSnapWhileNotHeld()
    {
        CDiscreteSlider slider(Qt::Horizontal, nullptr);
        slider.setRange(0, 100);
        slider.setRankInterval(30);
        slider.setValue(40);
        QCOMPARE(slider.value(), 33);
        // A single step moves 33 to 34, which snaps straight back. Stepping by less than half the
        // distance between stops therefore never leaves a stop.
        slider.triggerAction(QAbstractSlider::SliderSingleStepAdd);
        QCOMPARE(slider.value(), 33);
        slider.setValue(60);
        QCOMPARE(slider.value(), 66);
    }

    void dragPassesEveryValueThenSnaps()
    {
        Probe<CDiscreteSlider> slider(Qt::Horizontal);
        slider.resize(220, 40);
        slider.setRange(0, 10);
        slider.setRankInterval(5); // stops 0, 5, 10
        slider.show();
        QVERIFY(QTest::qWaitForWindowExposed(&slider));
        QSignalSpy changed(&slider, &QSlider::valueChanged);

        const QRect handle = slider.styleRect(QStyle::SC_SliderHandle);
        sendMouse(&slider, QEvent::MouseButtonPress, handle.center(), Qt::LeftButton);
        QList<int> seen;
        int x = handle.center().x();
        // Moves one pixel at a time, so no value is skipped: ten values share a slider 220 pixels
        // wide. The width check ends the loop if the handle stops following.
        while (slider.value() < 7) {
            sendMouse(&slider, QEvent::MouseMove, QPoint(++x, handle.center().y()), Qt::LeftButton);
            QVERIFY(x < slider.width());
        }
        for (const QList<QVariant> &args : qAsConst(changed))
            seen << args.first().toInt();
        QCOMPARE(seen, QList<int>({1, 2, 3, 4, 5, 6, 7}));
        const int before = changed.count();
        sendMouse(&slider, QEvent::MouseButtonRelease, QPoint(x, handle.center().y()), Qt::NoButton);
        // 7 is below the middle of 5 and 10, so it drops to 5. The count stays the same because
        // the snap sends no valueChanged; a listener that needs the final value can't rely on that
        // signal.
        QCOMPARE(slider.value(), 5);
        QCOMPARE(changed.count(), before);
    }

    void ticks_data()
    {
        QTest::addColumn<int>("orientation");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<int>("interval");
        QTest::addColumn<int>("count");
        QTest::newRow("interval 50: ends and middle") << int(Qt::Horizontal) << 100 << 50 << 3;
        // Three whole steps need four ticks, one more than the steps because both ends are marked.
        QTest::newRow("interval 30") << int(Qt::Horizontal) << 100 << 30 << 4;
        QTest::newRow("vertical, interval 50") << int(Qt::Vertical) << 100 << 50 << 3;
        QTest::newRow("no interval") << int(Qt::Horizontal) << 100 << 0 << 0;
        QTest::newRow("interval wider than the range") << int(Qt::Horizontal) << 10 << 20 << 0;
    }

    void ticks()
    {
        QFETCH(int, orientation);
        QFETCH(int, maximum);
        QFETCH(int, interval);
        QFETCH(int, count);
        const bool horizontal = orientation == Qt::Horizontal;
        // Braces matter here: with round brackets this line would declare a function taking an
        // Orientation, not create a slider.
        Probe<CDiscreteSlider> discrete{Qt::Orientation(orientation)};
        Probe<CScaleSlider> scale{Qt::Orientation(orientation)};
        discrete.setRankInterval(interval);
        scale.setTickInterval(interval);
        const QSize size = horizontal ? QSize(201, 40) : QSize(40, 201);
        for (QSlider *slider : {static_cast<QSlider *>(&discrete), static_cast<QSlider *>(&scale)}) {
            slider->resize(size);
            slider->setRange(0, maximum);
            // styleRect belongs to the two Probe types and not to QSlider, so the loop has to pick
            // the object by address.
            const QRect g = slider == &discrete ? discrete.styleRect(QStyle::SC_SliderGroove)
                                                : scale.styleRect(QStyle::SC_SliderGroove);
            const QList<int> runs = tickRuns(slider, g);
            // Also protects the loop below, which indexes runs up to count: a mismatch ends the
            // test here.
            QCOMPARE(runs.size(), count);
            if (count == 0)
                continue;
            // Whole-pixel spacing: a groove of 200 pixels with 4 ticks gives 200 / 3 = 66. The one
            // pixel tolerance below covers rounding and the width of a tick.
            const int step = (horizontal ? g.width() : g.height()) / (count - 1);
            // Horizontal from the groove's left end, vertical from its bottom end upwards.
            const int first = horizontal ? g.left() : g.bottom() - (count - 1) * step;
            for (int k = 0; k < count; ++k)
                QVERIFY2(qAbs(runs.at(k) - (first + k * step)) <= 1, qPrintable(QString::number(runs.at(k))));
        }
    }

    void scaleSliderApi()
    {
        CScaleSlider slider(Qt::Horizontal, nullptr);
        QCOMPARE(slider.tickInterval(), 0);
        // A negative interval is stored as 0, so it reads back as no ticks instead of keeping its
        // sign.
        slider.setTickInterval(-3);
        QCOMPARE(slider.tickInterval(), 0);
        slider.setTickInterval(25);
        QCOMPARE(slider.tickInterval(), 25);
        QCOMPARE(slider.tickPosition(), CScaleSlider::NoTicks);
        // No snapping.
        slider.setRange(0, 100);
        // 37 is not a multiple of 25 and must stay, unlike in the discrete slider: the interval
        // here affects drawing alone.
        slider.setValue(37);
        QCOMPARE(slider.value(), 37);
    }
};

QTEST_MAIN(TestDiscreteSlider)
#include "tst_discreteslider.moc"
