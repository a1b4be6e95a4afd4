/*
 * Drives tab widgets through clicks and calls and checks that the tabs and the pages in the
 * stacked widget stay in step. All cases but the last build a Pages fixture, whose constructor
 * fills and shows a CFancyTabWidget, and many then compare the page in the stack with the labels
 * the fixture remembers. Signal spies are set up after that filling, so they count what the tested
 * action emits. The last case checks a plain CTabWidget instead.
 */
#include "Button/IconPushButton.h"
#include "navigation/FancyTabBarLine.h"
#include "navigation/FancyTabWidget.h"
#include "navigation/TabBar.h"
#include "navigation/TabWidget.h"

#include <QtTest/QtTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QLabel>
#include <QtWidgets/QStackedWidget>

using namespace Tovalin;

namespace {

// Keeps guarded pointers to its pages, so a test can tell a page that was taken out of the stack
// from one that was deleted: a deleted label turns its QPointer null.
struct Pages
{
    CFancyTabWidget widget;
    QList<QPointer<QLabel>> pages;

    explicit Pages(int count)
    {
        for (int i = 0; i < count; ++i) {
            auto *page = new QLabel(QStringLiteral("Page %1").arg(i));
            pages << page;
            widget.addTab(page, QStringLiteral("Tab %1").arg(i));
        }
        widget.resize(600, 300);
        widget.show();
    }
    CTabBar *bar() const { return widget.findChild<CTabBar *>(); }
    // Asks the stack and not the tab index, so a tab change that leaves the old page up is caught.
    QWidget *shown() const { return widget.stackedWidget()->currentWidget(); }
};

} // namespace

class TestFancyTabWidget : public QObject
{
    Q_OBJECT

private slots:
    void clickShowsPage();
    void addButtonMakesEmptyPage();
    void closingCurrentRemovesItsPage();
    void styleChangeKeepsPages();
    void movedTabMovesPage();
    void directionReachesPages();
    void nullPageRefused();
    void removeKeepsPageAlive();
    void plainTabWidgetUsesTabBar();
};

void TestFancyTabWidget::clickShowsPage()
{
    Pages pages(3);
    QVERIFY(QTest::qWaitForWindowExposed(&pages.widget));
    QCOMPARE(pages.widget.count(), 3);
    QCOMPARE(pages.widget.stackedWidget()->count(), 3);
    QSignalSpy changed(&pages.widget, &CFancyTabWidget::currentChanged);
    QTest::mouseClick(pages.bar(), Qt::LeftButton, Qt::NoModifier, pages.bar()->tabRect(1).center());
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toInt(), 1);
    QCOMPARE(pages.shown(), pages.pages.at(1).data());
}

void TestFancyTabWidget::addButtonMakesEmptyPage()
{
    Pages pages(2);
    QSignalSpy added(&pages.widget, &CFancyTabWidget::addedItem);
    auto *add = pages.widget.findChild<CIconPushButton *>(QStringLiteral("addButton"));
    QTest::mouseClick(add, Qt::LeftButton);
    QCOMPARE(added.count(), 1);
    QCOMPARE(added.at(0).at(0).toInt(), 2);
    auto *page = added.at(0).at(1).value<QWidget *>();
    QVERIFY(qobject_cast<QFrame *>(page));
    // A layout would count as a child too, so the new page is a bare frame.
    QCOMPARE(page->children().size(), 0);
    // The caption counts from 1: the third tab, at index 2, reads Tab3.
    QCOMPARE(pages.widget.tabText(2), QStringLiteral("Tab3"));
    QCOMPARE(pages.widget.getWidget(2), page);
    QCOMPARE(pages.shown(), page);
    QCOMPARE(pages.widget.currentIndex(), 2);
}

void TestFancyTabWidget::closingCurrentRemovesItsPage()
{
    Pages pages(3);
    pages.widget.setTabsClosable(true);
    pages.widget.setCurrentIndex(2);
    QVERIFY(QTest::qWaitForWindowExposed(&pages.widget));
    QSignalSpy closing(&pages.widget, &CFancyTabWidget::tabCloseRequested);
    auto *close = qobject_cast<QAbstractButton *>(pages.widget.tabButton(2, QTabBar::RightSide));
    QVERIFY(close);
    close->click();
    QCOMPARE(closing.count(), 1);
    QCOMPARE(closing.at(0).at(0).toInt(), 2);
    QCOMPARE(pages.widget.count(), 2);
    QCOMPARE(pages.widget.stackedWidget()->count(), 2);
    QCOMPARE(pages.widget.stackedWidget()->indexOf(pages.pages.at(2)), -1);
    // With the last of three tabs gone, index 2 no longer exists and the neighbour at 1 takes
    // over.
    QCOMPARE(pages.widget.currentIndex(), 1);
    QCOMPARE(pages.shown(), pages.pages.at(1).data());
    QVERIFY(pages.pages.at(2)); // removed, not deleted
    delete pages.pages.at(2).data();
}

void TestFancyTabWidget::styleChangeKeepsPages()
{
    Pages pages(3);
    pages.widget.setStyleMode(CFancyTabWidget::LineStyle);
    QVERIFY(qobject_cast<CFancyTabBarLine *>(pages.widget.panel()));
    // count() goes by tabs, and the new bar starts without them; the stack still holds the three
    // pages.
    QCOMPARE(pages.widget.count(), 0);
    QCOMPARE(pages.widget.stackedWidget()->count(), 3);
    // findChildren() also matches derived panels, so a size of 1 means the old panel is no longer
    // below the widget.
    QCOMPARE(pages.widget.findChildren<CFancyTabBarPanel *>().size(), 1);
    // Outside the three styles: no panel, pages stay, inserts refused.
    pages.widget.setStyleMode(CFancyTabWidget::StyleMode(7));
    QVERIFY(!pages.widget.panel());
    QCOMPARE(pages.widget.addTab(new QLabel, QStringLiteral("x")), -1);
    QCOMPARE(pages.widget.currentIndex(), -1);
    QCOMPARE(pages.widget.stackedWidget()->count(), 3);
}

void TestFancyTabWidget::movedTabMovesPage()
{
    Pages pages(3);
    pages.bar()->moveTab(0, 2);
    // Moving 0 to 2 turns the order 0, 1, 2 into 1, 2, 0, and the pages must follow.
    QCOMPARE(pages.widget.tabText(2), QStringLiteral("Tab 0"));
    QCOMPARE(pages.widget.getWidget(2), pages.pages.at(0).data());
    QCOMPARE(pages.widget.getWidget(0), pages.pages.at(1).data());
}

void TestFancyTabWidget::directionReachesPages()
{
    Pages pages(2);
    pages.widget.setLayoutDirection(Qt::RightToLeft);
    QCOMPARE(pages.pages.at(0)->layoutDirection(), Qt::RightToLeft);
    auto *later = new QLabel;
    pages.widget.addTab(later, QStringLiteral("Later"));
    // A page added after the change takes the direction from its new parent.
    QCOMPARE(later->layoutDirection(), Qt::RightToLeft);
}

void TestFancyTabWidget::nullPageRefused()
{
    Pages pages(1);
    // -1 and an unchanged count together show that no tab was left behind without a page.
    QCOMPARE(pages.widget.addTab(nullptr, QStringLiteral("x")), -1);
    QCOMPARE(pages.widget.count(), 1);
    QVERIFY(!pages.widget.getWidget(5));
}

void TestFancyTabWidget::removeKeepsPageAlive()
{
    Pages pages(3);
    pages.widget.setCurrentIndex(1);
    pages.widget.removeTab(1);
    QCOMPARE(pages.widget.count(), 2);
    QCOMPARE(pages.widget.stackedWidget()->count(), 2);
    QVERIFY(pages.pages.at(1));
    // Which neighbour becomes current is left open; the stack must show the page of that tab.
    QCOMPARE(pages.shown(), pages.widget.getWidget(pages.widget.currentIndex()));
}

void TestFancyTabWidget::plainTabWidgetUsesTabBar()
{
    CTabWidget tabs;
    tabs.addTab(new QLabel, QStringLiteral("Live"));
    tabs.show();
    auto *bar = qobject_cast<CTabBar *>(tabs.tabBar());
    QVERIFY(bar);
    QCOMPARE(bar->tabRect(0).height(), 32);
}

QTEST_MAIN(TestFancyTabWidget)
#include "tst_fancytabwidget.moc"
