/*
 * Checks a sliding on/off switch by its signals and by the pixels it paints. Each state gets a
 * colour of its own, so a single pixel of a grabbed image tells both where the thumb is and which
 * state colours the track. The tests change the switch through clicks, setToggle, pointer events
 * or style sheets, and wait for the sliding thumb by polling a pixel that is fully covered only at
 * the end of its way. Apart from the size test, all coordinates belong to the default 48 x 24
 * size.
 */
#include "Button/SwitchControl.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

using namespace Tovalin;

namespace {
// All these colours differ from one another, so a pixel that matches one of them cannot be
// mistaken for another state.
const QColor kOff(200, 200, 200), kOffHover(180, 180, 180), kOffPress(160, 160, 160), kOffDis(220, 220, 220);
const QColor kOn(0, 120, 255), kOnHover(0, 100, 230), kOnPress(0, 80, 200), kOnDis(150, 190, 240);
const QColor kThumb(255, 255, 255), kThumbDis(240, 240, 240);

// Gives the switch the test colours. The setters with "Click" in their names take the colours of
// the on state, those without it the colours of the off state.
void colour(CSwitchControl &s)
{
    s.setThumbColor(kThumb);
    s.setThumbColorDis(kThumbDis);
    s.setpropertyBackgroundColor(kOff);
    s.setBackgroundColorHover(kOffHover);
    s.setBackgroundColorPress(kOffPress);
    s.setBackgroundColorDis(kOffDis);
    s.setBackgroundColorClick(kOn);
    s.setBackgroundColorClickHover(kOnHover);
    s.setBackgroundColorClickPress(kOnPress);
    s.setBackgroundColorClickDis(kOnDis);
}

// Renders the switch anew on each call, so the result shows its present state without waiting for
// a paint event. x and y are pixels of the image, which equal widget coordinates at a device pixel
// ratio of 1.
QColor at(CSwitchControl &s, int x, int y)
{
    return s.grab().toImage().pixelColor(x, y);
}
} // namespace

class TestSwitch : public QObject
{
    Q_OBJECT

private slots:
    void sizes_data();
    void sizes();
    void newSwitchIsOffWithThumbLeft();
    void clickAnimatesToTheEnd();
    void setToggleDuringAnimationOnlyReports();
    void setToggleMovesThumbAtOnce();
    void pointerColours();
    void disabledColours();
    void ignoresOtherButtonsAndDisabled();
    void colourPropertiesReachStyleSheets();
    void newSheetRecoloursAPaintedSwitch_data();
    void newSheetRecoloursAPaintedSwitch();
    void newSheetKeepsThePointerColour_data();
    void newSheetKeepsThePointerColour();
};

void TestSwitch::sizes_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("thumbDiameter");
    // The thumb is 4 pixels smaller than the height, which leaves a margin of 2 above and below:
    // 24 - 4 = 20.
    QTest::newRow("large") << 0 << QSize(48, 24) << 20;
    QTest::newRow("medium") << 1 << QSize(40, 20) << 16;
    QTest::newRow("small") << 2 << QSize(32, 16) << 12;
}

void TestSwitch::sizes()
{
    QFETCH(int, type);
    QFETCH(QSize, size);
    QFETCH(int, thumbDiameter);
    CSwitchControl s;
    colour(s);
    s.setSizetype(static_cast<SIZETYPE>(type));
    QCOMPARE(s.sizeHint(), size);
    s.show();
    QVERIFY(QTest::qWaitForWindowExposed(&s));
    // Size, minimum and maximum are all equal, so a layout can neither stretch nor squeeze the
    // switch.
    QCOMPARE(s.size(), size);
    QCOMPARE(s.minimumSize(), size);
    QCOMPARE(s.maximumSize(), size);
    // The thumb spans x 2 .. 2 + diameter at mid-height.
    const int mid = size.height() / 2;
    // For the large type this reads x 12, the thumb's centre, and then x 25, just past its end at
    // 22. The second pixel must show the track.
    QCOMPARE(at(s, 2 + thumbDiameter / 2, mid), kThumb);
    QCOMPARE(at(s, 2 + thumbDiameter + 3, mid), kOff);
}

void TestSwitch::newSwitchIsOffWithThumbLeft()
{
    CSwitchControl s;
    colour(s);
    s.show();
    QVERIFY(QTest::qWaitForWindowExposed(&s));
    QCOMPARE(s.size(), QSize(48, 24));
    QVERIFY(!s.isToggled());
    // With the thumb at 2 to 22 its centre is x 12; when on it spans 26 to 46, with its centre at
    // 36. Many checks below use this pair: one of the two pixels is thumb and the other is track.
    QCOMPARE(at(s, 12, 12), kThumb);
    QCOMPARE(at(s, 36, 12), kOff);
}

void TestSwitch::clickAnimatesToTheEnd()
{
    CSwitchControl s;
    colour(s);
    s.show();
    QVERIFY(QTest::qWaitForWindowExposed(&s));
    QSignalSpy toggled(&s, &CSwitchControl::toggled);
    // clicked is overloaded, so the variant that carries the bool has to be picked explicitly.
    QSignalSpy clicked(&s, qOverload<bool>(&CSwitchControl::clicked));
    QTest::mouseClick(&s, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    // The state flips and is reported at the release, before the thumb moves.
    QVERIFY(s.isToggled());
    QCOMPARE(toggled.count(), 1);
    QCOMPARE(toggled.at(0).at(0).toBool(), true);
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.at(0).at(0).toBool(), true);
    QCOMPARE(at(s, 12, 12), kThumb);
    // End state: the thumb's circle at 26 .. 46 (pixel 44 is fully covered
    // only from there on), the track on.
    QTRY_COMPARE_WITH_TIMEOUT(at(s, 44, 12), kThumb, 2000);
    QCOMPARE(at(s, 28, 12), kThumb);
    // x 24 is just left of the thumb's final edge at 26, so it must show the track in the on
    // colour.
    QCOMPARE(at(s, 24, 12), kOn);
    QCOMPARE(at(s, 12, 12), kOn);
    // Checks again after a pause: once at the end, the thumb must stay there and not jump back or
    // overshoot.
    QTest::qWait(50);
    QCOMPARE(at(s, 44, 12), kThumb);
    QCOMPARE(at(s, 24, 12), kOn);

    // And back.
    QTest::mouseClick(&s, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    QVERIFY(!s.isToggled());
    // Back at 2 .. 22: pixel 3 is fully covered only at the end.
    QTRY_COMPARE_WITH_TIMEOUT(at(s, 3, 12), kThumb, 2000);
    QCOMPARE(at(s, 36, 12), kOff);
}

void TestSwitch::setToggleDuringAnimationOnlyReports()
{
    CSwitchControl s;
    colour(s);
    s.setToggle(true);
    s.show();
    QVERIFY(QTest::qWaitForWindowExposed(&s));
    QTest::mouseClick(&s, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10)); // towards off
    // Created after the click, whose own report must not be counted.
    QSignalSpy toggled(&s, &CSwitchControl::toggled);
    // While the thumb is sliding, setToggle changes neither the state nor the target. It still
    // emits toggled, but with the present state, so the argument is false although true was
    // passed.
    s.setToggle(true);
    QCOMPARE(toggled.count(), 1);
    QCOMPARE(toggled.at(0).at(0).toBool(), false);
    QVERIFY(!s.isToggled());
    // The animation started by the click runs on to the off position, undisturbed by the call.
    QTRY_COMPARE_WITH_TIMEOUT(at(s, 3, 12), kThumb, 2000);
}

void TestSwitch::setToggleMovesThumbAtOnce()
{
    CSwitchControl s;
    colour(s);
    s.show();
    QVERIFY(QTest::qWaitForWindowExposed(&s));
    QSignalSpy toggled(&s, &CSwitchControl::toggled);
    s.setToggle(false); // reported even without a change
    QCOMPARE(toggled.count(), 1);
    s.setToggle(true);
    // Read without waiting: unlike a click, setToggle puts the thumb at its end position with no
    // animation.
    QCOMPARE(at(s, 36, 12), kThumb);
    QCOMPARE(at(s, 12, 12), kOn);
    // Changing the size type keeps an "on" thumb on the right.
    s.setSizetype(SIZETYPE_LARGE);
    QCOMPARE(at(s, 36, 12), kThumb);
}

void TestSwitch::pointerColours()
{
    CSwitchControl s;
    colour(s);
    s.show();
    QVERIFY(QTest::qWaitForWindowExposed(&s));
    QCOMPARE(at(s, 36, 12), kOff);
    // sendEvent() does not take ownership, so these events can live on the stack and be sent
    // repeatedly. Sending them directly keeps the test independent of the real pointer position.
    QEvent enter(QEvent::Enter), leave(QEvent::Leave);
    QCoreApplication::sendEvent(&s, &enter);
    QCOMPARE(at(s, 36, 12), kOffHover);
    QTest::mousePress(&s, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    QCOMPARE(at(s, 36, 12), kOffPress);
    // Leaving while pressed changes nothing.
    QCoreApplication::sendEvent(&s, &leave);
    QCOMPARE(at(s, 36, 12), kOffPress);
    // The release completes the click and turns the switch on. The next line waits for the thumb
    // to arrive, because x 12 shows the track only after the thumb has left it.
    QTest::mouseRelease(&s, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    QTRY_COMPARE_WITH_TIMEOUT(at(s, 44, 12), kThumb, 2000);
    QCoreApplication::sendEvent(&s, &enter);
    QCOMPARE(at(s, 12, 12), kOnHover);
    QCoreApplication::sendEvent(&s, &leave);
    QCOMPARE(at(s, 12, 12), kOn);
}

void TestSwitch::disabledColours()
{
    CSwitchControl s;
    colour(s);
    s.setEnabled(false);
    s.show();
    QVERIFY(QTest::qWaitForWindowExposed(&s));
    QCOMPARE(at(s, 36, 12), kOffDis);
    QCOMPARE(at(s, 12, 12), kThumbDis);
    // A disabled switch can still be set by code; only the user's input is blocked.
    s.setToggle(true);
    QCOMPARE(at(s, 12, 12), kOnDis);
}

void TestSwitch::ignoresOtherButtonsAndDisabled()
{
    CSwitchControl s;
    colour(s);
    s.show();
    QVERIFY(QTest::qWaitForWindowExposed(&s));
    QSignalSpy toggled(&s, &CSwitchControl::toggled);
    QTest::mouseClick(&s, Qt::RightButton, Qt::NoModifier, QPoint(10, 10));
    QCOMPARE(toggled.count(), 0);
    s.setEnabled(false);
    // Once disabled, even a left click must neither emit the signal nor flip the state.
    QTest::mouseClick(&s, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    QCOMPARE(toggled.count(), 0);
    QVERIFY(!s.isToggled());
    s.setCloseOpenTime(3);
    QCOMPARE(s.CloseOpenTime(), 3);
}

void TestSwitch::colourPropertiesReachStyleSheets()
{
    CSwitchControl s;
    // In a style sheet selector the namespace separator :: is written as --. A qproperty- entry
    // sets the Qt property of that name, so the names used here must match the declared properties
    // exactly.
    s.setStyleSheet(QStringLiteral("Tovalin--CSwitchControl{qproperty-m_propertybackgroundColor:#102030;"
                                   "qproperty-m_propertythumbColor:#ffffff;}"));
    s.show();
    QVERIFY(QTest::qWaitForWindowExposed(&s));
    QCOMPARE(s.backgroundColor(), QColor(0x10, 0x20, 0x30));
    QCOMPARE(at(s, 36, 12), QColor(0x10, 0x20, 0x30));
}

// A sheet changed after the first paint (a brand change) recolours the
// resting track, on and off.
void TestSwitch::newSheetRecoloursAPaintedSwitch_data()
{
    QTest::addColumn<bool>("on");
    QTest::addColumn<QString>("property");
    // Each row names the resting colour of its own state; the other state's colour is not set by
    // the sheet.
    QTest::newRow("on") << true << QStringLiteral("m_propertybackgroundColorClick");
    QTest::newRow("off") << false << QStringLiteral("m_propertybackgroundColor");
}

void TestSwitch::newSheetRecoloursAPaintedSwitch()
{
    QFETCH(bool, on);
    QFETCH(QString, property);
    const QString sheet = QStringLiteral("Tovalin--CSwitchControl{qproperty-%1:%2;qproperty-m_propertythumbColor:#ffffff;}");
    CSwitchControl s;
    s.setStyleSheet(sheet.arg(property, QStringLiteral("#e8262d")));
    s.setToggle(on);
    s.show();
    QVERIFY(QTest::qWaitForWindowExposed(&s));
    // The thumb hides half of the track, so the pixel is taken on the opposite side: x 12 when on,
    // x 36 when off.
    const QPoint track = on ? QPoint(12, 12) : QPoint(36, 12);
    QCOMPARE(at(s, track.x(), track.y()), QColor(0xe8, 0x26, 0x2d));
    // The switch has already painted with the first sheet, so a track colour kept from that paint
    // would show up here as the old one.
    s.setStyleSheet(sheet.arg(property, QStringLiteral("#0aa36b")));
    QCOMPARE(at(s, track.x(), track.y()), QColor(0x0a, 0xa3, 0x6b));
}

// A brand change under the pointer shows the new brand's hover (or press)
// colour at once, not the resting one until the pointer comes back.
void TestSwitch::newSheetKeepsThePointerColour_data()
{
    QTest::addColumn<bool>("on");
    QTest::addColumn<bool>("press");
    QTest::addColumn<QString>("property");
    QTest::addColumn<QString>("resting");
    QTest::newRow("off, hovered") << false << false << QStringLiteral("m_propertybackgroundColorHover")
                                  << QStringLiteral("m_propertybackgroundColor");
    QTest::newRow("on, hovered") << true << false << QStringLiteral("m_propertybackgroundColorClickHover")
                                 << QStringLiteral("m_propertybackgroundColorClick");
    QTest::newRow("off, pressed") << false << true << QStringLiteral("m_propertybackgroundColorPress")
                                  << QStringLiteral("m_propertybackgroundColor");
    QTest::newRow("on, pressed") << true << true << QStringLiteral("m_propertybackgroundColorClickPress")
                                 << QStringLiteral("m_propertybackgroundColorClick");
}

void TestSwitch::newSheetKeepsThePointerColour()
{
    QFETCH(bool, on);
    QFETCH(bool, press);
    QFETCH(QString, property);
    QFETCH(QString, resting);
    // %1 is the hover or press property under test and %2 its colour. %3 is the resting colour,
    // the same grey in both sheets, so any change seen must come from %1.
    const QString sheet = QStringLiteral("Tovalin--CSwitchControl{qproperty-%1:%2;qproperty-%3:#808080;"
                                         "qproperty-m_propertythumbColor:#ffffff;}");
    const QColor first(0xe8, 0x26, 0x2d), second(0x0a, 0xa3, 0x6b), rest(0x80, 0x80, 0x80);
    // The switch sits inside a larger window so that the pointer has a place outside it, which
    // makes real enter and leave events possible.
    QWidget window;
    window.resize(120, 60);
    CSwitchControl s(&window);
    s.move(30, 10);
    s.setStyleSheet(sheet.arg(property, first.name(), resting));
    s.setToggle(on);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QPoint track = on ? QPoint(12, 12) : QPoint(36, 12);
    QCOMPARE(at(s, track.x(), track.y()), rest);
    // Starts outside the switch, so that the following move really enters it.
    QTest::mouseMove(&window, QPoint(5, 5));
    QTest::mouseMove(&s, QPoint(24, 12));
    QVERIFY(s.underMouse());
    if (press)
        QTest::mousePress(&s, Qt::LeftButton, Qt::NoModifier, QPoint(24, 12));
    QCOMPARE(at(s, track.x(), track.y()), first);
    // The pointer is not moved between the new sheet and the check, so no enter event can refresh
    // the colour.
    s.setStyleSheet(sheet.arg(property, second.name(), resting));
    QCOMPARE(at(s, track.x(), track.y()), second);
    if (press) {
        // No button is left held for the next row.
        QTest::mouseRelease(&s, Qt::LeftButton, Qt::NoModifier, QPoint(24, 12));
        // The release completes a click: the state flips and the thumb starts to slide. The
        // resting check at the end therefore applies to the hover rows alone.
        QCOMPARE(s.isToggled(), !on);
        return;
    }
    QTest::mouseMove(&window, QPoint(5, 5));
    QVERIFY(!s.underMouse());
    // After leaving, the track returns to the grey, which shows that the new sheet did not leave
    // the switch stuck in its hover state.
    QCOMPARE(at(s, track.x(), track.y()), rest);
}

QTEST_MAIN(TestSwitch)
#include "tst_switch.moc"
