/*
 * Checks several tool buttons: a guard against rapid clicks, tooltips, the pointer over disabled
 * buttons, icons that follow the state and a delayed enter signal. Events are sent either through
 * simulated mouse actions or straight to the button, and results are read from signals, icon cache
 * keys, the tooltip and the override cursor. Those last two belong to the whole application, so a
 * test that sets one must clear it again or it would disturb the next. The guard and the delayed
 * enter are tested with real waiting times.
 */
#include "Button/DelayMouseEnterToolButton.h"
#include "Button/IconStatusButton.h"
#include "Button/IconToolButton.h"
#include "Button/ToolButton.h"
#include "Button/ToolPushButton.h"
#include "widgets/ToolTip.h"

#include <QtGui/QCursor>
#include <QtGui/QHelpEvent>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>

using namespace Tovalin;

namespace {

// Counts the mouse presses that reach it (travel up from a child).
class PressCounter : public QWidget
{
public:
    int presses = 0;

protected:
    void mousePressEvent(QMouseEvent *event) override
    {
        ++presses;
        // The base handler ignores the event, so it would travel further up from here as from a
        // plain widget.
        QWidget::mousePressEvent(event);
    }
    // Qt delivers the second press of a double click as an event of its own, which mousePressEvent
    // alone could miss. The tests only ask whether the count is zero.
    void mouseDoubleClickEvent(QMouseEvent *event) override
    {
        ++presses;
        QWidget::mouseDoubleClickEvent(event);
    }
};

// Each call builds a new icon with its own cache key, and copies share that key. The tests can
// thus tell which icon a button shows without comparing pixels.
QIcon colourIcon(const QColor &colour)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(colour);
    return QIcon(pixmap);
}

} // namespace

class TestToolButton : public QObject
{
    Q_OBJECT

private slots:
    void clickGuard_data();
    void clickGuard();
    void guardedPressDoesNotReachParent();
    void tooltipShownThroughLibraryTip();
    void disabledShowsForbiddenPointer();
    void extraWidgetAndVisibleProperty();
    void statusIcons();
    void statusButtonKeepsPlainPointerAndTip();
    void updateButtonIconByState();
    void delayedEnter();
    void plainTypes();
};

void TestToolButton::clickGuard_data()
{
    QTest::addColumn<bool>("guard");
    QTest::addColumn<int>("clicksAtOnce");
    // The number is how many of two immediate clicks are reported.
    QTest::newRow("guard off: every click counts") << false << 2;
    QTest::newRow("guard on: a double click is one click") << true << 1;
}

void TestToolButton::clickGuard()
{
    QFETCH(bool, guard);
    QFETCH(int, clicksAtOnce);
    CToolButton button;
    button.SetClickIntervalEnable(guard);
    button.SetClickInterval(1000);
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));
    QSignalSpy clicked(&button, &QAbstractButton::clicked);
    QTest::mouseClick(&button, Qt::LeftButton);
    QTest::mouseClick(&button, Qt::LeftButton);
    QCOMPARE(clicked.count(), clicksAtOnce);
    // Longer than the interval of 1000, so the next click counts again: 1 + 1 = 2 with the guard
    // on, 2 + 1 = 3 with it off.
    QTest::qWait(1100);
    QTest::mouseClick(&button, Qt::LeftButton);
    QCOMPARE(clicked.count(), clicksAtOnce + 1);
}

void TestToolButton::guardedPressDoesNotReachParent()
{
    PressCounter parent;
    // Owned and deleted by the parent.
    auto *button = new CToolButton(&parent);
    button->setGeometry(10, 10, 30, 30);
    button->SetClickIntervalEnable(true);
    button->SetClickInterval(1000);
    parent.resize(100, 60);
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    QTest::mouseClick(button, Qt::LeftButton);
    QTest::mouseDClick(button, Qt::LeftButton);
    QTest::mouseClick(button, Qt::LeftButton);
    // The guard drops the later clicks but must still accept their events; an ignored press would
    // be passed on to the parent, which could act on it.
    QCOMPARE(parent.presses, 0);
}

void TestToolButton::tooltipShownThroughLibraryTip()
{
    CToolButton button;
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));
    // With no tooltip text the event must still count as handled, and no tip may appear.
    QHelpEvent empty(QEvent::ToolTip, QPoint(2, 2), button.mapToGlobal(QPoint(2, 2)));
    QVERIFY(QCoreApplication::sendEvent(&button, &empty));
    QVERIFY(!CToolTip::isVisible());
    button.setToolTip(QStringLiteral("Close"));
    QHelpEvent help(QEvent::ToolTip, QPoint(2, 2), button.mapToGlobal(QPoint(2, 2)));
    QVERIFY(QCoreApplication::sendEvent(&button, &help));
    // Polled, because the tip need not be visible as soon as the event returns.
    QTRY_VERIFY(CToolTip::isVisible());
    QCOMPARE(CToolTip::text(), QStringLiteral("Close"));
    // The tip is shared by the whole application and would otherwise still be visible in a later
    // test that expects none.
    CToolTip::hideTipImmediately();
}

void TestToolButton::disabledShowsForbiddenPointer()
{
    CToolButton button;
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));
    QEvent enter(QEvent::Enter), leave(QEvent::Leave);
    QCoreApplication::sendEvent(&button, &enter);
    QVERIFY(!QGuiApplication::overrideCursor());
    QCoreApplication::sendEvent(&button, &leave);
    button.setEnabled(false);
    // Enter and Leave reach a disabled widget too, unlike mouse presses, so the button can react
    // to them.
    QCoreApplication::sendEvent(&button, &enter);
    QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::ForbiddenCursor);
    // The override cursor applies to the whole application. If leaving did not restore it, the
    // forbidden pointer would stay everywhere.
    QCoreApplication::sendEvent(&button, &leave);
    QVERIFY(!QGuiApplication::overrideCursor());
}

void TestToolButton::extraWidgetAndVisibleProperty()
{
    // Declared before the button, so it is still alive when the button is destroyed.
    QWidget extra;
    CToolButton button;
    QVERIFY(!button.GetExtraWidget());
    button.SetExtraWidget(&extra);
    QCOMPARE(button.GetExtraWidget(), &extra);
    // Setting the property is enough to show the button; show() is not called in this test.
    button.setProperty("visible", true);
    QVERIFY(button.isVisible());
    QCOMPARE(button.property("visible").toBool(), true);
    button.setIconSize(QSize(20, 20));
    QCOMPARE(button.iconSize(), QSize(20, 20));
}

void TestToolButton::statusIcons()
{
    const QIcon normal = colourIcon(Qt::gray), hover = colourIcon(Qt::blue), selected = colourIcon(Qt::red);
    CIconStatusButton button;
    button.SetNormalIcon(normal);
    button.SetSelectedIcon(selected);
    // Set last on purpose: the icon shown must be the one from the latest setter, whatever the
    // button's state.
    button.SetHoverIcon(hover);
    // Every setter shows its icon at once.
    QCOMPARE(button.icon().cacheKey(), hover.cacheKey());
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));
    QTest::mousePress(&button, Qt::LeftButton);
    QCOMPARE(button.icon().cacheKey(), selected.cacheKey());
    QTest::mouseRelease(&button, Qt::LeftButton);
    // After the release the normal icon returns, not the hover icon, although the release happened
    // over the button.
    QCOMPARE(button.icon().cacheKey(), normal.cacheKey());
    // The hover icon depends on hover events, which are separate from the Enter and Leave events
    // used in the other tests.
    QHoverEvent enter(QEvent::HoverEnter, QPointF(2, 2), QPointF(-1, -1));
    QCoreApplication::sendEvent(&button, &enter);
    QCOMPARE(button.icon().cacheKey(), hover.cacheKey());
    QHoverEvent leave(QEvent::HoverLeave, QPointF(-1, -1), QPointF(2, 2));
    QCoreApplication::sendEvent(&button, &leave);
    QCOMPARE(button.icon().cacheKey(), normal.cacheKey());
}

void TestToolButton::statusButtonKeepsPlainPointerAndTip()
{
    QWidget window;
    window.resize(200, 100);
    auto *button = new CIconStatusButton(&window);
    button->setGeometry(100, 30, 40, 40);
    button->setToolTip(QStringLiteral("Status"));
    button->setEnabled(false);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTest::mouseMove(&window, QPoint(10, 10));
    // The button covers x 100 to 139 and y 30 to 69, so this point lies inside it and the one
    // before outside.
    QTest::mouseMove(&window, QPoint(120, 50));
    QTRY_VERIFY(button->underMouse());
    // This button type leaves the pointer alone when disabled, in contrast to CToolButton above.
    QVERIFY(!QGuiApplication::overrideCursor());
    button->setEnabled(true);
    QHelpEvent help(QEvent::ToolTip, QPoint(5, 5), button->mapToGlobal(QPoint(5, 5)));
    QCoreApplication::sendEvent(button, &help);
    // Gives a tip that is shown from the event queue the chance to appear before its absence is
    // checked.
    QCoreApplication::processEvents();
    QVERIFY(!CToolTip::isVisible());
    QTest::mouseMove(&window, QPoint(10, 10));
    QVERIFY(!QGuiApplication::overrideCursor());
}

namespace {
// Makes UpdateButtonIcon callable from the test, which changes the state and then asks for the
// matching icon itself.
class StateButton : public CIconStatusButton
{
public:
    using CIconStatusButton::UpdateButtonIcon;
};
}

void TestToolButton::updateButtonIconByState()
{
    const QIcon normal = colourIcon(Qt::gray), checkedNormal = colourIcon(Qt::green),
                disabled = colourIcon(Qt::black), checkedDisabled = colourIcon(Qt::darkGreen);
    StateButton button;
    button.SetNormalIcon(normal);
    button.SetCheckedNormalIcon(checkedNormal);
    button.SetDisabledIcon(disabled);
    button.SetCheckedDisabledIcon(checkedDisabled);
    button.setCheckable(true);
    button.UpdateButtonIcon();
    QCOMPARE(button.icon().cacheKey(), normal.cacheKey());
    button.setChecked(true);
    button.UpdateButtonIcon();
    QCOMPARE(button.icon().cacheKey(), checkedNormal.cacheKey());
    button.setEnabled(false);
    button.UpdateButtonIcon();
    // Checked and disabled together have an icon of their own, which wins over both the disabled
    // icon and the checked normal one.
    QCOMPARE(button.icon().cacheKey(), checkedDisabled.cacheKey());
}

void TestToolButton::delayedEnter()
{
    CDelayMouseEnterToolButton button;
    button.resize(40, 40);
    button.move(200, 200);
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));
    QSignalSpy entered(&button, &CDelayMouseEnterToolButton::SignalMouseEnter);
    QSignalSpy left(&button, &CDelayMouseEnterToolButton::SignalMouseLeave);
    QEvent enter(QEvent::Enter), leave(QEvent::Leave);

    // Crossing quickly: only the leave is reported.
    QCursor::setPos(button.mapToGlobal(QPoint(20, 20)));
    QCoreApplication::sendEvent(&button, &enter);
    QTest::qWait(100);
    // Leaving after 100 ms must cancel the pending report. The wait of 600 ms then runs past the
    // 500 ms mark to prove that nothing comes late.
    QCoreApplication::sendEvent(&button, &leave);
    QTest::qWait(600);
    QCOMPARE(entered.count(), 0);
    QCOMPARE(left.count(), 1);

    // Resting: reported once, 500 ms after the entry.
    QCoreApplication::sendEvent(&button, &enter);
    QTest::qWait(300);
    QCOMPARE(entered.count(), 0);
    QTRY_COMPARE(entered.count(), 1);
    // Waits for more than another full delay, so a timer that repeated would be caught reporting a
    // second time.
    QTest::qWait(600);
    QCOMPARE(entered.count(), 1);

    // The pointer went away without a leave event: nothing is reported.
    QCoreApplication::sendEvent(&button, &enter);
    // Outside the 40 x 40 button, and no leave event is sent. The pointer's position must
    // therefore be checked again when the delay ends, not only at the entry.
    QCursor::setPos(button.mapToGlobal(QPoint(100, 100)));
    QTest::qWait(700);
    QCOMPARE(entered.count(), 1);
    QVERIFY(!button.IsMouseIn());
    // The edges count as inside.
    QCursor::setPos(button.mapToGlobal(QPoint(40, 40)));
    QVERIFY(button.IsMouseIn());
}

void TestToolButton::plainTypes()
{
    CToolPushButton push;
    CIconToolButton icon;
    // Despite its name this type derives from QToolButton, not from QPushButton.
    QCOMPARE(QString::fromLatin1(push.metaObject()->superClass()->className()), QStringLiteral("QToolButton"));
    // The class name includes the namespace. Without a meta-object of its own, the type would
    // report the name of its base class, and style sheet selectors could not address it.
    QCOMPARE(QString::fromLatin1(icon.metaObject()->className()), QStringLiteral("Tovalin::CIconToolButton"));
}

QTEST_MAIN(TestToolButton)
#include "tst_toolbutton.moc"
