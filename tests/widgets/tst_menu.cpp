/*
 * Checks how menus shorten long item texts, show the full text in a tool tip, size themselves,
 * open submenus, draw their shadow and handle presses on a menu bar. Since pixel widths depend on
 * the font, the tests build texts of a wanted width with textOfWidth() and compare them with the
 * menu's limit. Tests that need real geometry or visibility pop the menu up and wait for it to be
 * exposed first. cleanup() removes the shared tip label after each test so that none carries over.
 */
#include "widgets/CheckMenu.h"
#include "widgets/Menu.h"
#include "widgets/MenuBar.h"
#include "widgets/MenuIconFixStyle.h"
#include "widgets/ShadowWidget.h"
#include "widgets/ToolLabel.h"
#include "widgets/ToolTip.h"

#include <QtGui/QHelpEvent>
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QStyle>

using namespace Tovalin;

namespace {

qreal textWidth(const QString &text)
{
    return QFontMetricsF(QAction().font()).horizontalAdvance(text);
}

// A text whose width in the default action font lies in [from, to).
QString textOfWidth(qreal from, qreal to)
{
    // Letters are added until the text reaches the lower bound, then cut while it is at or over
    // the upper one. If one letter is wider than the whole range, the cut can land below the lower
    // bound; the result is then empty and callers have to check for that.
    QString text = QStringLiteral("Item");
    const QString letters = QStringLiteral("abcdefghijklmnopqrstuvwxyz");
    int i = 0;
    while (textWidth(text) < from)
        text += letters.at(i++ % letters.size());
    while (textWidth(text) >= to)
        text.chop(1);
    return textWidth(text) >= from ? text : QString();
}

// Handlers that do not call the base class leave the events accepted, so whatever reaches this
// widget is recorded and goes no further.
class PressRecorder : public QWidget
{
public:
    QList<QEvent::Type> events;

protected:
    void mousePressEvent(QMouseEvent *) override { events.append(QEvent::MouseButtonPress); }
    void mouseMoveEvent(QMouseEvent *) override { events.append(QEvent::MouseMove); }
    void mouseReleaseEvent(QMouseEvent *) override { events.append(QEvent::MouseButtonRelease); }
};

void showTipAt(CMenu *menu, QAction *action)
{
    // The action has a geometry only once the menu is laid out, so callers pop the menu up first.
    // Sending the help event directly avoids waiting for the hover delay.
    const QPoint pos = menu->actionGeometry(action).center();
    QHelpEvent help(QEvent::ToolTip, pos, menu->mapToGlobal(pos));
    QVERIFY(QApplication::sendEvent(menu, &help));
}

} // namespace

class TestMenu : public QObject
{
    Q_OBJECT
private slots:
    void cleanup()
    {
        // Deleting a null pointer does nothing, so this also holds for tests that raised no tip.
        delete CToolLabel::instance();
        // Objects passed to deleteLater() would otherwise wait for an event loop; this deletes
        // them before the next test starts.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void elidesAtTheMenusWidth_data()
    {
        QTest::addColumn<bool>("checkMenu");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("elided");
        // Tells the two limits apart: a text of 226 to 238 px fits the plain menu's 240 but not
        // the check menu's 224.
        const QString between = textOfWidth(226, 238);
        const QString wide = textOfWidth(300, 320);
        const QString narrow = QStringLiteral("Open");
        QVERIFY(!between.isEmpty() && !wide.isEmpty());
        QTest::newRow("menu, narrow") << false << narrow << false;
        QTest::newRow("menu, 226-238 px") << false << between << false;
        QTest::newRow("menu, over 240 px") << false << wide << true;
        QTest::newRow("check menu, narrow") << true << narrow << false;
        QTest::newRow("check menu, 226-238 px") << true << between << true;
        QTest::newRow("check menu, over 240 px") << true << wide << true;
    }
    void elidesAtTheMenusWidth()
    {
        QFETCH(bool, checkMenu);
        QFETCH(QString, text);
        QFETCH(bool, elided);
        QScopedPointer<CMenu> menu(checkMenu ? new CCheckMenu : new CMenu);
        QCOMPARE(menu->elidedWidth(), checkMenu ? 224 : 240);
        QAction *action = menu->addAction(text);
        // The action keeps its text for every other user of it.
        QCOMPARE(action->text(), text);
        const QString shown = menu->displayText(action);
        QCOMPARE(shown != text, elided);
        if (elided) {
            QVERIFY(shown.endsWith(QChar(0x2026)));
            QVERIFY(textWidth(shown) <= menu->elidedWidth());
        }
    }

    void fullTextInTheTooltip()
    {
        CMenu menu;
        const QString wide = textOfWidth(400, 420);
        QAction *longItem = menu.addAction(wide);
        QAction *plain = menu.addAction(QStringLiteral("Plain"));
        QAction *explained = menu.addAction(QStringLiteral("Explained"));
        explained->setToolTip(QStringLiteral("What it does"));
        menu.popup(QPoint(100, 100));
        QVERIFY(QTest::qWaitForWindowExposed(&menu));

        showTipAt(&menu, longItem);
        QCOMPARE(CToolTip::text(), wide);
        QVERIFY(CToolTip::isVisible());
        // QAction::toolTip() falls back to the item's text when none is set, yet an item that is
        // shown whole and has no tip of its own must not raise one. It also has to hide the tip
        // left by the item before.
        showTipAt(&menu, plain);
        QVERIFY(!CToolTip::isVisible());
        showTipAt(&menu, explained);
        QCOMPARE(CToolTip::text(), QStringLiteral("What it does"));
        QCOMPARE(longItem->toolTip(), wide);
        menu.hide();
    }

    void menuIsAsNarrowAsItsElidedItems_data()
    {
        QTest::addColumn<QString>("styleSheet");
        QTest::newRow("plain style") << QString();
        QTest::newRow("style sheet") << QStringLiteral("QMenu::item { padding: 4px 24px; border: 1px solid red; }");
    }
    void menuIsAsNarrowAsItsElidedItems()
    {
        QFETCH(QString, styleSheet);
        qApp->setStyleSheet(styleSheet);
        CMenu menu;
        QMenu plain;
        const QString wide = textOfWidth(500, 520);
        menu.addAction(wide);
        menu.addSeparator();
        menu.addAction(QStringLiteral("Short"));
        // Both menus measure with the same style, so the difference in width comes from eliding. A
        // text of at least 500 px cut to at most 240 saves 260 px or more, which leaves slack over
        // the 200 asked for.
        plain.setStyle(menu.style());
        plain.addAction(wide);
        QVERIFY(menu.sizeHint().width() < plain.sizeHint().width() - 200);
        menu.popup(QPoint(50, 50));
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        QCOMPARE(menu.width(), menu.sizeHint().width());
        // Paints the items once, so the text change below meets a menu that has already been
        // drawn.
        menu.grab();
        // A new text is elided again; the action keeps it whole.
        QAction *action = menu.actions().constFirst();
        const QString other = textOfWidth(600, 620);
        action->setText(other);
        QCOMPARE(action->text(), other);
        QVERIFY(menu.displayText(action).endsWith(QChar(0x2026)));
        QCOMPARE(menu.width(), menu.sizeHint().width());
        menu.hide();
        // The style sheet belongs to the whole application and would change item sizes in later
        // tests.
        qApp->setStyleSheet(QString());
    }

    void subMenuOpensAtTheMenusEdge()
    {
        CMenu menu;
        // The text is far wider than the limit, so a submenu placed by the full text would miss
        // the real edge by much more than the 8 px allowed below.
        menu.addAction(textOfWidth(500, 520));
        CMenu sub(QStringLiteral("More"));
        sub.addAction(QStringLiteral("Inner"));
        QAction *more = menu.addMenu(&sub);
        // Opening near the left of the screen leaves room on the right; without it Qt would put
        // the submenu on the other side.
        menu.popup(QPoint(20, 50));
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        menu.setActiveAction(more);
        QTest::keyClick(&menu, Qt::Key_Right);
        QTRY_VERIFY(sub.isVisible());
        const int edge = menu.geometry().right();
        QVERIFY2(qAbs(sub.x() - edge) < 8, qPrintable(QStringLiteral("%1 vs %2").arg(sub.x()).arg(edge)));
        sub.hide();
        menu.hide();
    }

    void iconStyleLeavesTheApplicationStyleAlone()
    {
        // The QPointer turns null if the style is deleted, which is how the test notices a menu
        // taking the application's style down with it. A QProxyStyle owns its base style and makes
        // itself that style's proxy, so wrapping the application style directly would fail both
        // checks.
        QPointer<QStyle> appStyle = QApplication::style();
        const QStyle *proxyBefore = appStyle->proxy();
        {
            CMenu menu;
            QCOMPARE(menu.style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, &menu), 24);
            QVERIFY(menu.style() != appStyle);
            QCOMPARE(appStyle->proxy(), proxyBefore);
        }
        // Carries out deletions the menu may have postponed, so the checks below see their effect.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(appStyle);
        QCOMPARE(QApplication::style(), appStyle.data());
        QCOMPARE(appStyle->proxy(), proxyBefore);
        CMenuIconFixStyle style;
        QCOMPARE(style.pixelMetric(QStyle::PM_SmallIconSize), 24);
        QCOMPARE(style.pixelMetric(QStyle::PM_ButtonMargin), appStyle->pixelMetric(QStyle::PM_ButtonMargin));
        QVERIFY(style.baseStyle() != appStyle);
    }

    void shadowFollowsTheMenu()
    {
        CMenu menu;
        menu.addAction(QStringLiteral("One"));
        CShadowWidget *shadow = menu.shadow();
        QVERIFY(shadow);
        QCOMPARE(shadow->parent(), &menu);
        QCOMPARE(menu.property("m_shadowIsShow").toInt(), 1);
        menu.popup(QPoint(100, 100));
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        QVERIFY(shadow->isVisible());
        menu.hide();
        QVERIFY(!shadow->isVisible());

        // Written through the property system by name, as the read above is. It takes effect at
        // the next popup, where the same shadow object stays hidden.
        menu.setProperty("m_shadowIsShow", 0);
        QCOMPARE(menu.shadowIsShow(), 0);
        menu.popup(QPoint(100, 100));
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        QVERIFY(!shadow->isVisible());
        menu.hide();
    }

    void lookOfTheMenu()
    {
        CMenu menu(QStringLiteral("Title"));
        QCOMPARE(menu.title(), QStringLiteral("Title"));
        QVERIFY(menu.windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(menu.windowFlags() & Qt::NoDropShadowWindowHint);
        QVERIFY(menu.testAttribute(Qt::WA_TranslucentBackground));
        QVERIFY(menu.toolTipsVisible());
        // Offset and elided width add up to 320: 80 leaves 240, the check menu's 96 leaves 224,
        // and the 20 set below leaves 300.
        QCOMPARE(menu.elidedOffset(), 80);
        CCheckMenu check(QStringLiteral("Checks"));
        QCOMPARE(check.elidedOffset(), 96);
        menu.setElidedOffset(20);
        QCOMPARE(menu.elidedWidth(), 300);
    }

    void menuBarLetsEmptyAreaPressesThrough()
    {
        PressRecorder window;
        window.resize(400, 100);
        auto *bar = new CMenuBar(&window);
        bar->setGeometry(0, 0, 400, 30);
        QMenu *file = bar->addMenu(QStringLiteral("File"));
        file->addAction(QStringLiteral("Open"));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        // The bar is 400 px wide and "File" sits at its left end, so x 380 hits no title.
        const QPoint empty(380, 15);
        QTest::mousePress(bar, Qt::LeftButton, Qt::NoModifier, empty);
        // A move has no button of its own, but the left one is listed as held. The window has no
        // mouse tracking and would not be given a move without a held button.
        QMouseEvent move(QEvent::MouseMove, QPointF(385, 16), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(bar, &move);
        QTest::mouseRelease(bar, Qt::LeftButton, Qt::NoModifier, QPoint(385, 16));
        QCOMPARE(window.events, (QList<QEvent::Type>{QEvent::MouseButtonPress, QEvent::MouseMove,
                                                     QEvent::MouseButtonRelease}));

        window.events.clear();
        // The opposite case: a press on a title belongs to the bar, opens the menu and must not
        // reach the window.
        const QPoint title = bar->actionGeometry(file->menuAction()).center();
        QTest::mousePress(bar, Qt::LeftButton, Qt::NoModifier, title);
        QTRY_VERIFY(file->isVisible());
        QVERIFY(window.events.isEmpty());
        file->hide();
    }
};

QTEST_MAIN(TestMenu)
#include "tst_menu.moc"
