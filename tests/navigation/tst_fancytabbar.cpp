/*
 * Drives a tab bar panel, and the tab bar inside it, through real and simulated input, and checks
 * layout, scrolling, the overflow menu and the tooltips. A thin subclass opens the inner tab bar
 * to the tests and finds the panel's parts by object name. The button mode decides which controls
 * appear once the tabs no longer fit, so several tests run once per mode. The text padding, the
 * menu button's text and the tooltip are shared by the whole process: the padding is set once
 * before the first test, and tests that touch the other two restore or hide them before they end.
 */
#include "Button/DropDownTextButton.h"
#include "Button/IconPushButton.h"
#include "foundation/TabBarProperty.h"
#include "itemviews/BackgroundDelegate.h"
#include "itemviews/DropListView.h"
#include "navigation/FancyTabBarLine.h"
#include "navigation/FancyTabBarLineNeutral.h"
#include "navigation/FancyTabBarPanel.h"
#include "navigation/TabBar.h"
#include "widgets/ScrollArea.h"
#include "widgets/ToolLabel.h"
#include "widgets/ToolTip.h"

#include <QtGui/QScreen>
#include <QtGui/QStandardItemModel>
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QToolTip>

using namespace Tovalin;

namespace {

// Written into the shared tab bar properties before the first test and used again in textWidth(),
// so expected widths don't depend on the default padding.
const int kPadding = 16;

// Exposes the panel's tab bar as the tab widgets see it.
class Panel : public CFancyTabBarPanel
{
public:
    using CFancyTabBarPanel::CFancyTabBarPanel;
    using CFancyTabBarPanel::tabBar;
    // The object names are part of what these tests rely on: renaming a child in the panel makes
    // this return null, and most callers use the result without a check.
    template <typename T> T *part(const char *name) const { return findChild<T *>(QLatin1String(name)); }
    QWidget *rightFrame() const { return part<QFrame>("rightBtnsWidget"); }
    CIconPushButton *left() const { return part<CIconPushButton>("leftButton"); }
    CIconPushButton *right() const { return part<CIconPushButton>("rightButton"); }
    CIconPushButton *add() const { return part<CIconPushButton>("addButton"); }
    CDropDownTextButton *menu() const { return part<CDropDownTextButton>("linkButton"); }
    CScrollArea *strip() const { return part<CScrollArea>("tabBarWidget"); }
    // The menu's model holds one row per tab, in tab order, so a row number can be used as a tab
    // index.
    QStandardItemModel *model() const
    {
        return qobject_cast<QStandardItemModel *>(part<CDropListView>("menuView")->model());
    }
    QStringList rows() const
    {
        QStringList list;
        for (int i = 0; i < model()->rowCount(); ++i)
            list << model()->item(i)->text();
        return list;
    }
};

int textWidth(const QWidget *widget, const QString &text)
{
    return int(QFontMetricsF(widget->font()).horizontalAdvance(text) + 2 * kPadding);
}

// QVERIFY returns only from this helper. A window that is not exposed in time marks the test as
// failed, but the calling test still runs on.
void showPanel(Panel &panel, int width)
{
    panel.resize(width, 40);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
}

} // namespace

class TestFancyTabBar : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before all other slots, so no bar is built with another padding.
    void initTestCase() { CTabBarProperty::Instance().m_tabTextPadding = kPadding; }

    void tabHints_data();
    void tabHints();
    void wheelChangesNothing();
    void buttonsOnlyWhileOverflowing_data();
    void buttonsOnlyWhileOverflowing();
    void rightFrameBorder();
    void addButtonNumbersTabs();
    void selectingOutOfViewScrolls_data();
    void selectingOutOfViewScrolls();
    void longTextElided();
    void elidedTabTipIsLibraryTip();
    void tabTipStaysOnScreen_data();
    void tabTipStaysOnScreen();
    void menuButtonText();
    void disabledRowCannotBePicked();
    void menuRowsFollowTabsInEveryMode();
    void hiddenMenuButtonCutsStrip();
    void closingCurrentSelectsPrevious();
    void lineClassesAreSelectable();
    void tabsAddedBeforeShowAreLaidOut();
};

void TestFancyTabBar::tabHints_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("autoWidth");
    QTest::newRow("short") << "Live" << true;
    // Text plus padding is far over the limit, so this row tests the cap and not the measured
    // width.
    QTest::newRow("long") << "A caption much wider than any tab may grow to be" << true;
    QTest::newRow("fixed") << "Live" << false;
}

void TestFancyTabBar::tabHints()
{
    QFETCH(QString, text);
    QFETCH(bool, autoWidth);
    CTabBar bar;
    bar.setAutoWidth(autoWidth);
    bar.addTab(text);
    bar.show();
    QCOMPARE(bar.tabRect(0).height(), 32);
    // With automatic width, an advance of 25 pixels gives 25 + 32 = 57, and anything above 192 is
    // cut to 192. Without it, every tab gets 192 whatever its text.
    const int expected = autoWidth ? qMin(192, textWidth(&bar, text)) : 192;
    QCOMPARE(bar.tabRect(0).width(), expected);
}

void TestFancyTabBar::wheelChangesNothing()
{
    CTabBar bar;
    bar.addTab(QStringLiteral("One"));
    bar.addTab(QStringLiteral("Two"));
    bar.show();
    const QPoint pos = bar.tabRect(0).center();
    // One notch downwards, which would move a plain QTabBar on to the second tab. The event is
    // sent to the bar itself, so no pointer position matters.
    QWheelEvent wheel(pos, bar.mapToGlobal(pos), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(&bar, &wheel);
    QCOMPARE(bar.currentIndex(), 0);
}

void TestFancyTabBar::buttonsOnlyWhileOverflowing_data()
{
    // Modes travel as plain numbers and are cast back in the test, so the rows must keep in step
    // with the panel's enum.
    QTest::addColumn<int>("mode");
    QTest::newRow("right buttons") << 0;
    QTest::newRow("menu button") << 1;
    QTest::newRow("side buttons") << 2;
}

void TestFancyTabBar::buttonsOnlyWhileOverflowing()
{
    QFETCH(int, mode);
    Panel panel;
    panel.setButtonMode(CFancyTabBarPanel::ButtonMode(mode));
    showPanel(panel, 400);
    // In mode 1 the menu button stands for overflow; in the others both scroll buttons must be
    // visible together.
    auto shown = [&] {
        return mode == 1 ? panel.menu()->isVisible() : (panel.left()->isVisible() && panel.right()->isVisible());
    };
    panel.addTab(QStringLiteral("First"));
    QVERIFY(!shown());
    // The menu button may appear in mode 1 only; showing it in another mode fails here.
    QVERIFY(!panel.menu()->isVisible() || mode == 1);
    for (int i = 0; i < 10; ++i)
        panel.addTab(QStringLiteral("Camera %1").arg(i));
    QVERIFY(shown());
    // Removal goes from the end down to one tab, so the buttons also have to disappear again once
    // the rest fits.
    while (panel.count() > 1)
        panel.removeTab(panel.count() - 1);
    QVERIFY(!shown());
    // The add button belongs to mode 0 alone and stays there whether or not tabs overflow.
    QCOMPARE(panel.add()->isVisible(), mode == 0);
}

void TestFancyTabBar::rightFrameBorder()
{
    Panel panel;
    showPanel(panel, 400);
    // An empty panel keeps the frame's full border. The first tab removes the side that meets the
    // tabs, which is the left one, or the right one once the layout direction is reversed.
    QCOMPARE(panel.rightFrame()->styleSheet(), QString());
    panel.addTab(QStringLiteral("One"));
    QCOMPARE(panel.rightFrame()->styleSheet(), QStringLiteral("border-left-width:0px;"));
    panel.setLayoutDirection(Qt::RightToLeft);
    QCOMPARE(panel.rightFrame()->styleSheet(), QStringLiteral("border-right-width:0px;"));
}

void TestFancyTabBar::addButtonNumbersTabs()
{
    Panel panel;
    showPanel(panel, 600);
    QSignalSpy added(&panel, &CFancyTabBarPanel::addedItem);
    for (int i = 0; i < 3; ++i) {
        QTest::mouseClick(panel.add(), Qt::LeftButton);
        // The new tab becomes current with each click, not just the first.
        QCOMPARE(panel.currentIndex(), i);
    }
    // Names count from 1 and indexes from 0, so the tab at index 0 is "Tab1". The signal carries
    // the index, not the number in the name.
    QCOMPARE(panel.tabText(0), QStringLiteral("Tab1"));
    QCOMPARE(panel.tabText(1), QStringLiteral("Tab2"));
    QCOMPARE(panel.tabText(2), QStringLiteral("Tab3"));
    QCOMPARE(added.count(), 3);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(added.at(i).at(0).toInt(), i);
}

void TestFancyTabBar::selectingOutOfViewScrolls_data()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("right buttons") << 0;
    QTest::newRow("side buttons") << 2;
}

void TestFancyTabBar::selectingOutOfViewScrolls()
{
    QFETCH(int, mode);
    Panel panel;
    panel.setButtonMode(CFancyTabBarPanel::ButtonMode(mode));
    showPanel(panel, 400);
    for (int i = 0; i < 12; ++i)
        panel.addTab(QStringLiteral("Camera %1").arg(i));
    // A maximum above 0 proves that there is something to scroll; otherwise the checks below would
    // say nothing.
    QScrollBar *bar = panel.strip()->horizontalScrollBar();
    QVERIFY(bar->maximum() > 0);
    // The scroll value plus the strip's width is the content position at the strip's right edge.
    // QRect::right() is the last pixel inside, hence the 1: a tab at 1000 with width 100 has
    // right() 1099 and ends at 1100.
    panel.setCurrentIndex(11);
    // The last tab ends at the strip's right edge.
    QCOMPARE(bar->value() + panel.strip()->width(), panel.tabBar()->tabRect(11).right() + 1);
    // At either end of the range the button pointing further out is disabled and the other one
    // stays usable.
    QVERIFY(!panel.right()->isEnabled());
    QVERIFY(panel.left()->isEnabled());
    panel.setCurrentIndex(0);
    QCOMPARE(bar->value(), 0);
    QVERIFY(!panel.left()->isEnabled());
    QVERIFY(panel.right()->isEnabled());
}

void TestFancyTabBar::longTextElided()
{
    Panel panel;
    panel.setButtonMode(CFancyTabBarPanel::MenuButton);
    showPanel(panel, 400);
    const QString text = QStringLiteral("The camera over the north entrance of the second parking level");
    panel.addTab(text);
    // tabText() returns the shortened text here, so the full one has to be read from the tooltip
    // or the menu row, which both keep it.
    QVERIFY(panel.tabText(0) != text);
    QVERIFY(panel.tabText(0).endsWith(QChar(0x2026)));
    QCOMPARE(panel.tabBar()->tabToolTip(0), text);
    QCOMPARE(panel.rows(), QStringList{text});
    // A short one keeps its text and no tooltip.
    panel.addTab(QStringLiteral("Lobby"));
    QCOMPARE(panel.tabText(1), QStringLiteral("Lobby"));
    QCOMPARE(panel.tabBar()->tabToolTip(1), QString());
}

void TestFancyTabBar::elidedTabTipIsLibraryTip()
{
    Panel panel;
    panel.setButtonMode(CFancyTabBarPanel::MenuButton);
    showPanel(panel, 400);
    const QString text = QStringLiteral("The camera over the north entrance of the second parking level");
    panel.addTab(text);
    panel.addTab(QStringLiteral("Lobby"));
    // Away from the screen's edges, where the bubble has room above.
    panel.move(250, 200);
    CTabBar *bar = panel.tabBar();
    // Polls while events are processed, as the layout may settle only after the window is shown
    // and moved.
    QTRY_VERIFY(bar->tabRect(1).isValid());

    // A tab without a tip shows none.
    const QPoint lobby = bar->tabRect(1).center();
    // A tooltip event sent by hand skips the delay that a resting mouse pointer would need.
    QHelpEvent none(QEvent::ToolTip, lobby, bar->mapToGlobal(lobby));
    QCoreApplication::sendEvent(bar, &none);
    QVERIFY(!CToolTip::isVisible());

    const QPoint elided = bar->tabRect(0).center();
    QHelpEvent help(QEvent::ToolTip, elided, bar->mapToGlobal(elided));
    QVERIFY(QCoreApplication::sendEvent(bar, &help));
    QTRY_VERIFY(CToolTip::isVisible());
    QCOMPARE(CToolTip::text(), text);
    // The tip must come from the library's own bubble; Qt's standard tooltip showing up would mean
    // the event had reached the default handling.
    QVERIFY(!QToolTip::isVisible());
    // The bubble points at its own tab, not somewhere along the bar.
    QWidget *shown = nullptr;
    // The bubble is a window of its own, so it is searched for among the top-level widgets and not
    // among the panel's children.
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (top->isVisible() && top->inherits("Tovalin::CToolLabel"))
            shown = top;
    }
    QVERIFY(shown);
    // The tab's rectangle is moved to screen coordinates, because frameGeometry() of a top-level
    // window is given in those.
    const QRect tab(bar->mapToGlobal(bar->tabRect(0).topLeft()), bar->tabRect(0).size());
    const QRect bubble = shown->frameGeometry();
    QVERIFY2(qAbs(bubble.center().x() - tab.center().x()) <= 2 && qAbs(bubble.bottom() - tab.top()) <= 2,
             qPrintable(QStringLiteral("bubble %1,%2 %3x%4, tab %5,%6")
                            .arg(bubble.x()).arg(bubble.y()).arg(bubble.width()).arg(bubble.height())
                            .arg(tab.x()).arg(tab.y())));
    // The tip is shared by all tests; left open, it could still be visible in the next one.
    CToolTip::hideTipImmediately();
}

namespace {
// The values serve as column numbers in the table of expected arrow directions, so their order
// must match that table.
enum Edge { NoEdge, LeftEdge, RightEdge };
}

// A tab's bubble sits above its tab while there is room; on a bar at the top
// of the screen it hangs below the tab, and at the left and right edges it
// moves along so that all of it stays on the screen, still over its tab.
void TestFancyTabBar::tabTipStaysOnScreen_data()
{
    // Each of the three horizontal positions is combined with room above and no room above, which
    // gives six rows.
    QTest::addColumn<bool>("atTop");
    QTest::addColumn<int>("edge");
    QTest::newRow("room above") << false << int(NoEdge);
    QTest::newRow("top") << true << int(NoEdge);
    QTest::newRow("top, left edge") << true << int(LeftEdge);
    QTest::newRow("top, right edge") << true << int(RightEdge);
    QTest::newRow("left edge") << false << int(LeftEdge);
    QTest::newRow("right edge") << false << int(RightEdge);
}

void TestFancyTabBar::tabTipStaysOnScreen()
{
    QFETCH(bool, atTop);
    QFETCH(int, edge);
    Panel panel;
    panel.setButtonMode(CFancyTabBarPanel::MenuButton);
    showPanel(panel, 400);
    const QString text = QStringLiteral("The camera over the north entrance of the second parking level, "
                                        "seen from the ramp");
    panel.addTab(text);
    panel.addTab(QStringLiteral("Lobby"));
    CTabBar *bar = panel.tabBar();
    QTRY_VERIFY(bar->tabRect(0).isValid());
    // Without a tooltip text, that is, without an elided title, there would be no bubble to place.
    QVERIFY(!bar->tabToolTip(0).isEmpty());

    // The tab itself goes to (or as near as the window may go to) the
    // screen's top, left or right edge.
    const QRect available = panel.screen()->availableGeometry();
    // A function and not a stored rectangle, because the position has to be read again after each
    // move.
    const auto tabOnScreen = [bar] {
        return QRect(bar->mapToGlobal(bar->tabRect(0).topLeft()), bar->tabRect(0).size());
    };
    // The window system may shift or delay the first move. The second round measures again and
    // corrects what is left, or moves by nothing if the tab is already in place.
    for (int round = 0; round < 2; ++round) {
        QCoreApplication::processEvents();
        const QRect now = tabOnScreen();
        QPoint wanted(available.center().x() - now.width() / 2, available.center().y());
        if (atTop)
            wanted.setY(available.top());
        // Only the tab has to touch the edge, not the window. On a screen from 0 to 1919, a
        // 192-pixel tab goes to 1920 - 192 = 1728 for the right edge.
        if (edge == LeftEdge)
            wanted.setX(available.left());
        else if (edge == RightEdge)
            wanted.setX(available.right() + 1 - now.width());
        // The panel moves by the tab's distance from its goal: with the panel at 100, the tab at
        // 110 and a goal of 0, the panel goes to -10.
        panel.move(panel.pos() + wanted - now.topLeft());
    }
    QCoreApplication::processEvents();
    // Read again after the last events, since the checks need the place that was reached and not
    // the one asked for.
    const QRect tab = tabOnScreen();
    QVERIFY2(available.contains(tab), qPrintable(QStringLiteral("tab %1,%2 %3x%4")
                                                     .arg(tab.x()).arg(tab.y()).arg(tab.width()).arg(tab.height())));
    // A window may not go past the top edge; a few pixels leave no room.
    QVERIFY(atTop == (tab.top() - available.top() < 16));
    const QPoint at = bar->tabRect(0).center();
    QHelpEvent help(QEvent::ToolTip, at, bar->mapToGlobal(at));
    QVERIFY(QCoreApplication::sendEvent(bar, &help));
    QTRY_VERIFY(CToolTip::isVisible());
    QWidget *shown = nullptr;
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (top->isVisible() && top->inherits("Tovalin::CToolLabel"))
            shown = top;
    }
    QVERIFY(shown);
    const QRect bubble = shown->frameGeometry();
    // Every failure message from here on carries the bubble, tab and screen geometry, as the
    // outcome depends on the screen the test runs on.
    const QString where = QStringLiteral("bubble %1,%2 %3x%4, tab %5,%6 %7x%8, screen %9x%10")
                              .arg(bubble.x()).arg(bubble.y()).arg(bubble.width()).arg(bubble.height())
                              .arg(tab.x()).arg(tab.y()).arg(tab.width()).arg(tab.height())
                              .arg(available.width()).arg(available.height());
    // Wide enough to have to move along at an edge.
    QVERIFY2(bubble.width() > tab.width() || edge == NoEdge, qPrintable(where));
    QVERIFY2(available.contains(bubble), qPrintable(where));
    // The bubble touches the tab within 2 pixels, from below at the top of the screen and from
    // above elsewhere. bottom() is the last pixel inside, so 1 is added to get the edge.
    if (atTop)
        QVERIFY2(qAbs(bubble.top() - (tab.bottom() + 1)) <= 2, qPrintable(where));
    else
        QVERIFY2(qAbs(bubble.bottom() + 1 - tab.top()) <= 2, qPrintable(where));
    // Its arrow is on the edge that faces the tab, at the near end by a screen edge.
    auto *label = qobject_cast<CToolLabel *>(shown);
    QVERIFY(label);
    // The row is chosen by atTop and the column by the edge. At the top right corner,
    // expected[1][2] is BelowRight.
    const int expected[2][3] = {{CToolTip::AboveCenter, CToolTip::AboveLeft, CToolTip::AboveRight},
                                {CToolTip::BelowCenter, CToolTip::BelowLeft, CToolTip::BelowRight}};
    QCOMPARE(label->direction(), expected[atTop][edge]);
    // With free space on both sides the bubble is centred over the tab with 2 pixels of tolerance.
    // At a screen edge it must line up exactly with the tab's outer side.
    if (edge == NoEdge)
        QVERIFY2(qAbs(bubble.center().x() - tab.center().x()) <= 2, qPrintable(where));
    else if (edge == LeftEdge)
        QVERIFY2(bubble.left() == tab.left(), qPrintable(where));
    else
        QVERIFY2(bubble.right() == tab.right(), qPrintable(where));
    CToolTip::hideTipImmediately();
}

void TestFancyTabBar::menuButtonText()
{
    Panel panel;
    // The text is read when a panel is built: a later change reaches new panels, while this one
    // keeps the text it started with.
    QCOMPARE(panel.menu()->text(), QStringLiteral("全部"));
    CFancyTabBarPanel::setMenuBtnText(QStringLiteral("All"));
    Panel later;
    QCOMPARE(later.menu()->text(), QStringLiteral("All"));
    QCOMPARE(panel.menu()->text(), QStringLiteral("全部"));
    // The text is static, so it is put back for the tests that follow.
    CFancyTabBarPanel::setMenuBtnText(QStringLiteral("全部"));
}

void TestFancyTabBar::disabledRowCannotBePicked()
{
    Panel panel;
    panel.setButtonMode(CFancyTabBarPanel::MenuButton);
    showPanel(panel, 400);
    for (int i = 0; i < 3; ++i)
        panel.addTab(QStringLiteral("Camera %1").arg(i));
    // Tab 2 stays in the menu as a row, but picking that row must neither select the tab nor
    // report a click.
    panel.setTabEnabled(2, false);
    auto *view = panel.part<CDropListView>("menuView");
    // The rows are painted by the list's own row painter.
    QVERIFY(view->backGroundDelegate());
    QCOMPARE(view->itemDelegate(), view->backGroundDelegate());
    QSignalSpy clicked(&panel, &CFancyTabBarPanel::tabBarClicked);
    // The view's signal is raised by name, which picks a row without opening the menu or aiming a
    // mouse click at it.
    QMetaObject::invokeMethod(view, "clicked", Q_ARG(QModelIndex, panel.model()->index(2, 0)));
    QCOMPARE(panel.currentIndex(), 0);
    QCOMPARE(clicked.count(), 0);
    // The same call on an enabled row shows that the route works, so the silence above comes from
    // the disabled tab.
    QMetaObject::invokeMethod(view, "clicked", Q_ARG(QModelIndex, panel.model()->index(1, 0)));
    QCOMPARE(panel.currentIndex(), 1);
    QCOMPARE(clicked.count(), 1);
}

void TestFancyTabBar::menuRowsFollowTabsInEveryMode()
{
    Panel panel;
    showPanel(panel, 400);
    panel.addTab(QStringLiteral("A"));
    panel.addTab(QStringLiteral("B"));
    // Two tabs exist before the menu mode is chosen and one comes after; all three must have a
    // row, so the rows are kept up in other modes too.
    panel.setButtonMode(CFancyTabBarPanel::MenuButton);
    panel.addTab(QStringLiteral("C"));
    QCOMPARE(panel.rows(), (QStringList{"A", "B", "C"}));
    panel.setTabText(0, QStringLiteral("A2"));
    panel.removeTab(1);
    QCOMPARE(panel.rows(), (QStringList{"A2", "C"}));
    // Moving tab 0 to 1 turns A2, C into C, A2, and the rows have to follow the order of the tabs.
    panel.tabBar()->moveTab(0, 1);
    QCOMPARE(panel.rows(), (QStringList{"C", "A2"}));
    auto *view = panel.part<CDropListView>("menuView");
    // A2 is the current tab and has moved to index 1, so picking row 0 is a real change and shows
    // that rows still lead to the right tabs.
    QMetaObject::invokeMethod(view, "clicked", Q_ARG(QModelIndex, panel.model()->index(0, 0)));
    QCOMPARE(panel.tabText(panel.currentIndex()), QStringLiteral("C"));
}

void TestFancyTabBar::hiddenMenuButtonCutsStrip()
{
    Panel panel;
    panel.setButtonMode(CFancyTabBarPanel::MenuButton);
    panel.showMenuButton(false);
    showPanel(panel, 300);
    for (int i = 0; i < 10; ++i)
        panel.addTab(QStringLiteral("Camera %1").arg(i));
    QVERIFY(!panel.menu()->isVisible());
    // With the menu button switched off the strip takes the whole 300 pixels. Its content is held
    // to the same width, so tabs that don't fit are cut off and there is nothing to scroll.
    QCOMPARE(panel.strip()->width(), 300);
    QCOMPARE(panel.strip()->widget()->width(), 300);
}

void TestFancyTabBar::closingCurrentSelectsPrevious()
{
    Panel panel;
    panel.setTabsClosable(true);
    showPanel(panel, 600);
    for (int i = 0; i < 3; ++i)
        panel.addTab(QStringLiteral("Camera %1").arg(i));
    // Closable tabs get a style of their own with this left padding.
    QVERIFY(panel.tabBar()->styleSheet().contains(QStringLiteral("padding-left:10px;")));
    panel.setCurrentIndex(2);
    QSignalSpy closing(&panel, &CFancyTabBarPanel::tabCloseRequested);
    // Emitting the tab bar's signal stands in for a click on the close button. The panel passes
    // the request on and removes the tab itself.
    emit panel.tabBar()->tabCloseRequested(2);
    QCOMPARE(closing.count(), 1);
    QCOMPARE(panel.count(), 2);
    // Tab 2 was current, so the one before it, at index 1, takes over.
    QCOMPARE(panel.currentIndex(), 1);
    panel.setCurrentIndex(0);
    emit panel.tabBar()->tabCloseRequested(0);
    // The first tab has none before it, so the selection stays at index 0, where "Camera 1" has
    // moved up.
    QCOMPARE(panel.currentIndex(), 0);
    QCOMPARE(panel.tabText(0), QStringLiteral("Camera 1"));
}

void TestFancyTabBar::lineClassesAreSelectable()
{
    CFancyTabBarLine line;
    CFancyTabBarLineNeutral neutral;
    // In style sheets Qt writes the :: of a namespaced class as two dashes.
    line.setStyleSheet(QStringLiteral("Tovalin--CFancyTabBarLine { background: red; }"));
    QVERIFY(line.inherits("Tovalin::CFancyTabBarPanel"));
    // A class without its own Q_OBJECT would report the name of its base class here, and style
    // sheet selectors could not tell the two apart.
    QCOMPARE(QString::fromLatin1(neutral.metaObject()->className()), QStringLiteral("Tovalin::CFancyTabBarLineNeutral"));
    QCOMPARE(line.count(), 0);
}

void TestFancyTabBar::tabsAddedBeforeShowAreLaidOut()
{
    Panel panel;
    panel.setButtonMode(CFancyTabBarPanel::SideButtons);
    // The tabs are added while the panel is hidden and has no final width, so showing it has to
    // size the tabs and work out the overflow.
    for (int i = 0; i < 12; ++i)
        panel.addTab(QStringLiteral("Camera %1").arg(i));
    showPanel(panel, 400);
    QCOMPARE(panel.tabBar()->height(), 32);
    // Twelve tabs don't fit into 400 pixels, so the button must be there without any further tab
    // change.
    QVERIFY(panel.left()->isVisible());
}

// Supplies a main() that creates a QApplication and runs the slots in the order they are declared.
// The generated file included next is needed because the test class is declared in a source file
// and not in a header.
QTEST_MAIN(TestFancyTabBar)
#include "tst_fancytabbar.moc"
