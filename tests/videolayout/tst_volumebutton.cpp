/*
 * Tests CVolumeButton and its pop-up, which holds a vertical slider and a mute button. Each case
 * builds a fresh Host, so no sound state or volume carries over. Cases that need screen positions
 * or mouse input on the screen call Host::show() first; the others work on widgets that were not
 * shown. Signal spies are made after the setup, so they count just what the step under test emits.
 * Pop-up positions are compared after popupOffset() is taken off.
 */
#include "Button/IconToolButton.h"
#include "charts/Slider.h"
#include "videolayout/VolumeButton.h"

#include <QtGui/QPainter>
#include <QtGui/QScreen>
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QFrame>

using namespace Tovalin;

namespace {

QIcon colourIcon(const QColor &colour)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(colour);
    return QIcon(pixmap);
}

QColor iconColour(const QIcon &icon)
{
    return icon.pixmap(16, 16).toImage().pixelColor(8, 8);
}

// A volume button on a small window of its own.
struct Host
{
    // Placed relative to the primary screen's top left corner, which need not be (0, 0). By
    // default the button's top left lands at (210, 305) from there: 200 + 10 and 300 + 5.
    explicit Host(const QPoint &globalPos = QPoint(200, 300))
    {
        window.setGeometry(QRect(QGuiApplication::primaryScreen()->geometry().topLeft() + globalPos, QSize(60, 40)));
        button = new CVolumeButton(&window);
        button->setGeometry(10, 5, 30, 30);
    }
    bool show()
    {
        window.show();
        return QTest::qWaitForWindowExposed(&window);
    }
    // The pop-up is a window of its own but still a descendant of the button, so it is found from
    // there by object name. slider() and mute() dereference the result, so they need it to exist.
    QFrame *popup() const { return button->findChild<QFrame *>(QStringLiteral("CVolumeWidgetUi")); }
    CSlider *slider() const { return popup()->findChild<CSlider *>(QStringLiteral("m_pVolumeSlider")); }
    CIconToolButton *mute() const { return popup()->findChild<CIconToolButton *>(QStringLiteral("m_pVolumnBtn")); }

    QWidget window;
    CVolumeButton *button = nullptr;
};

// Where the test platform puts a pop-up moved to a point, relative to it
// (it may draw a frame around every window).
QPoint popupOffset()
{
    QFrame probe(nullptr, Qt::Popup);
    probe.resize(20, 20);
    probe.move(300, 300);
    probe.show();
    if (!QTest::qWaitForWindowExposed(&probe))
        return QPoint();
    return probe.geometry().topLeft() - QPoint(300, 300);
}

} // namespace

class TestVolumeButton : public QObject
{
    Q_OBJECT
private slots:
    void popupForm()
    {
        Host host;
        QFrame *popup = host.popup();
        QVERIFY(popup);
        QVERIFY(popup->windowFlags() & Qt::Popup);
        QCOMPARE(popup->size(), QSize(27, 128));
        QVERIFY(popup->testAttribute(Qt::WA_WindowPropagation));
        QCOMPARE(host.slider()->orientation(), Qt::Vertical);
        QCOMPARE(host.slider()->maximum(), 65535);
        QVERIFY(!host.slider()->isEnabled());
        QCOMPARE(host.mute()->maximumSize(), QSize(22, 22));
        QVERIFY(host.mute()->styleSheet().contains(
            QStringLiteral(":/VornDesk/Toolbar/Images/Public/Control/Toolbar/Back.png")));
    }

    void iconsFollowTheState()
    {
        Host host;
        QVERIFY(host.button->icon().isNull());
        host.button->SetCloseSoundIcon(colourIcon(Qt::red));
        QCOMPARE(iconColour(host.button->icon()), QColor(Qt::red));

        // The pop-up's own icons show on its mute button, and stand in for a
        // missing icon of the button.
        host.popup()->setProperty("m_iconOpen", colourIcon(Qt::green));
        QSignalSpy spy(host.button, &CVolumeButton::SignalSoundOpened);
        host.button->OpenSound();
        QVERIFY(host.button->IsSoundOpened());
        QVERIFY(host.slider()->isEnabled());
        QCOMPARE(iconColour(host.mute()->icon()), QColor(Qt::green));
        QCOMPARE(iconColour(host.button->icon()), QColor(Qt::green));
        host.button->SetOpenSoundIcon(colourIcon(Qt::blue));
        QCOMPARE(iconColour(host.button->icon()), QColor(Qt::blue));
        QCOMPARE(iconColour(host.mute()->icon()), QColor(Qt::green));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.first().first().toBool(), true);
        host.button->OpenSound();
        QCOMPARE(spy.count(), 1);

        host.button->CloseSound();
        QCOMPARE(spy.count(), 2);
        QVERIFY(!host.slider()->isEnabled());
        QCOMPARE(iconColour(host.button->icon()), QColor(Qt::red));
    }

    void muteClickOnlyAsks_data()
    {
        QTest::addColumn<bool>("opened");
        QTest::newRow("sound off") << false;
        QTest::newRow("sound on") << true;
    }
    // The click emits the wanted state, the opposite of the current one, and changes nothing: with
    // the sound on, the signal carries false while IsSoundOpened() still returns true. OpenSound()
    // or CloseSound() has to follow.
    void muteClickOnlyAsks()
    {
        QFETCH(bool, opened);
        Host host;
        if (opened)
            host.button->OpenSound();
        QSignalSpy spy(host.button, &CVolumeButton::SignalSoundOpened);
        host.mute()->click();
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.first().first().toBool(), !opened);
        QCOMPARE(host.button->IsSoundOpened(), opened);
    }

    void hostAnswerInHandler()
    {
        Host host;
        int calls = 0;
        // Answering inside the handler re-enters it. The click emits true, OpenSound() changes the
        // state and emits true again, and the second OpenSound() finds the sound already open and
        // emits nothing, which ends the recursion.
        connect(host.button, &CVolumeButton::SignalSoundOpened, host.button, [&](bool wanted) {
            ++calls;
            wanted ? host.button->OpenSound() : host.button->CloseSound();
        });
        host.mute()->click();
        QVERIFY(host.button->IsSoundOpened());
        QCOMPARE(calls, 2);  // the request, then the state in force
    }

    void volumeValue_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("emitted");
        QTest::newRow("in range") << 0 << 1000 << 1000 << 1;
        QTest::newRow("above the range") << 0 << 70000 << 65535 << 1;
        QTest::newRow("already at the top") << 65535 << 70000 << 65535 << 0;
        QTest::newRow("below the range") << 10 << -5 << 0 << 1;
    }
    // A signal is due when the value, once clamped to 0..65535, differs from the current one:
    // 70000 becomes 65535, which is a change from 0 but not from 65535, so that row expects none.
    void volumeValue()
    {
        QFETCH(int, start);
        QFETCH(int, value);
        QFETCH(int, stored);
        QFETCH(int, emitted);
        Host host;
        host.button->SetVolumeValue(start);
        QSignalSpy spy(host.button, &CVolumeButton::SignalVolumeValueChanged);
        host.button->SetVolumeValue(value);  // works with the sound off too
        QCOMPARE(host.button->GetVolumeValue(), stored);
        QCOMPARE(spy.count(), emitted);
        if (emitted)
            QCOMPARE(spy.first().first().toInt(), stored);
    }

    void slotsByName()
    {
        Host host;
        QSignalSpy spy(host.button, &CVolumeButton::SignalVolumeValueChanged);
        // invokeMethod looks the slots up by name at run time and returns false if the name or the
        // argument types don't match, so a renamed slot fails here and not at compile time.
        QVERIFY(QMetaObject::invokeMethod(host.popup(), "OnVolumeRangeChanged", Q_ARG(int, 0), Q_ARG(int, 100)));
        QVERIFY(QMetaObject::invokeMethod(host.popup(), "OnVolumeValueChanged", Q_ARG(int, 40)));
        QCOMPARE(host.button->GetVolumeValue(), 40);
        QCOMPARE(spy.count(), 0);
        // The range set above now does the clamping, so 500 ends at 100. Unlike this call, the
        // slot stored its 40 without a signal.
        host.button->SetVolumeValue(500);
        QCOMPARE(host.button->GetVolumeValue(), 100);
    }

    void noDragWhileOff_data()
    {
        QTest::addColumn<bool>("opened");
        QTest::newRow("off") << false;
        QTest::newRow("on") << true;
    }
    void noDragWhileOff()
    {
        QFETCH(bool, opened);
        Host host;
        QVERIFY(host.show());
        if (opened)
            host.button->OpenSound();
        host.button->PopupVolumeWidget();
        QVERIFY(QTest::qWaitForWindowExposed(host.popup()));
        CSlider *slider = host.slider();
        QSignalSpy spy(host.button, &CVolumeButton::SignalVolumeValueChanged);
        // Both ends stay 2 pixels inside the slider. The drag runs upwards, towards the maximum,
        // with a stop at half height so that it is a movement and not one jump.
        const QPoint bottom(slider->width() / 2, slider->height() - 2);
        const QPoint top(slider->width() / 2, 2);
        QTest::mousePress(slider, Qt::LeftButton, Qt::NoModifier, bottom);
        QTest::mouseMove(slider, QPoint(slider->width() / 2, slider->height() / 2));
        QTest::mouseMove(slider, top);
        QTest::mouseRelease(slider, Qt::LeftButton, Qt::NoModifier, top);
        if (opened) {
            QVERIFY(host.button->GetVolumeValue() > 60000);
            QVERIFY(spy.count() >= 1);
        } else {
            QCOMPARE(host.button->GetVolumeValue(), 0);
            QCOMPARE(spy.count(), 0);
        }
    }

    void popupCentredAbove()
    {
        Host host;
        QVERIFY(host.show());
        QTest::mousePress(host.button, Qt::LeftButton);
        QFrame *popup = host.popup();
        QVERIFY(QTest::qWaitForWindowExposed(popup));
        const QPoint buttonTop = host.button->mapToGlobal(QPoint(0, 0));
        // (30 - 27) / 2 is 1 in integer division, so the pop-up starts one pixel right of the
        // button's left edge, and its 128 pixels of height end where the button begins.
        QCOMPARE(popup->geometry().topLeft() - popupOffset(),
                 QPoint(buttonTop.x() + (30 - 27) / 2, buttonTop.y() - 128));
        QCOMPARE(popup->size(), QSize(27, 128));
        QVERIFY(!popup->mask().contains(QPoint(0, 0)));
        QVERIFY(popup->mask().contains(QPoint(13, 64)));
    }

    void popupKeptOnScreenAtTheTop()
    {
        // The button's top is 15 pixels below the screen's top, so a pop-up 128 high would start
        // at -113 and has to move down. Its x keeps the usual centring.
        Host host(QPoint(200, 10));
        QVERIFY(host.show());
        host.button->PopupVolumeWidget();
        QFrame *popup = host.popup();
        QVERIFY(popup->isVisible());
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        const QPoint placed = popup->geometry().topLeft() - popupOffset();
        QVERIFY(screen.contains(QRect(placed, popup->size())));
        QCOMPARE(placed.y(), screen.top());
        QCOMPARE(placed.x(), host.button->mapToGlobal(QPoint(0, 0)).x() + 1);
    }

    // Through the window system, where a press that closes a pop-up is replayed.
    void pressOnButtonClosesWithoutReopening()
    {
        Host host;
        QVERIFY(host.show());
        QWindow *window = host.window.windowHandle();
        const QPoint onButton = host.button->mapToGlobal(QPoint(15, 15));
        QCursor::setPos(onButton);
        QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, window->mapFromGlobal(onButton));
        QFrame *popup = host.popup();
        QVERIFY(QTest::qWaitForWindowExposed(popup));
        // The release that belongs to the opening press goes to the pop-up and must not close it.
        QTest::mouseRelease(popup->windowHandle(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QVERIFY(popup->isVisible());

        // The position lies outside the pop-up, over the button. This press closes the pop-up, and
        // WA_NoMouseReplay keeps Qt from passing it on to the button, which would open the pop-up
        // again.
        QTest::mousePress(popup->windowHandle(), Qt::LeftButton, Qt::NoModifier, popup->mapFromGlobal(onButton));
        QVERIFY(popup->testAttribute(Qt::WA_NoMouseReplay));
        // Gives a replayed press time to arrive before the check.
        QTest::qWait(50);
        QVERIFY(!popup->isVisible());
        QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, window->mapFromGlobal(onButton));

        // A later press elsewhere is replayed as usual.
        host.button->PopupVolumeWidget();
        QVERIFY(QTest::qWaitForWindowExposed(popup));
        // (55, 38) is inside the window but past the button, which covers x 10 to 39 and y 5 to
        // 34. The attribute must be clear for this press, or the widget there would miss it.
        const QPoint away = host.window.mapToGlobal(QPoint(55, 38));
        QCursor::setPos(away);
        QTest::mousePress(popup->windowHandle(), Qt::LeftButton, Qt::NoModifier, popup->mapFromGlobal(away));
        QVERIFY(!popup->isVisible());
        QVERIFY(!popup->testAttribute(Qt::WA_NoMouseReplay));
        QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, window->mapFromGlobal(away));
    }

    void hidingTheButtonHidesThePopup()
    {
        Host host;
        QVERIFY(host.show());
        host.button->PopupVolumeWidget();
        QVERIFY(host.popup()->isVisible());
        // Qt skips child windows when it hides a widget's children, so the button has to hide its
        // pop-up itself.
        host.button->hide();
        QVERIFY(!host.popup()->isVisible());
    }
};

QTEST_MAIN(TestVolumeButton)
#include "tst_volumebutton.moc"
