/*
 * Tests how CAction drives one linked QToolButton and its sub menu. SetLinkButton() copies the
 * action's present texts and flags to the button, later changes follow, and a click on the button
 * triggers the action. The link holds for one button at a time and ends on relinking,
 * ClearLinkButton() or the death of either side.
 */
#include "widgets/Action.h"
#include "widgets/Menu.h"

#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QToolButton>

using namespace Tovalin;

class TestAction : public QObject
{
    Q_OBJECT
private slots:
    void mirrorsOntoTheLinkedButton()
    {
        CAction action(QStringLiteral("Record"));
        action.setCheckable(true);
        action.setToolTip(QStringLiteral("Start recording"));
        action.setStatusTip(QStringLiteral("status"));
        action.setWhatsThis(QStringLiteral("help"));
        QWidget window;
        auto *button = new QToolButton(&window);
        // Shown before linking, because isVisible() can be true just while the window around the
        // button is visible too.
        window.show();
        action.SetLinkButton(button);
        QCOMPARE(action.GetLinkButton(), button);
        QCOMPARE(button->text(), QStringLiteral("Record"));
        QCOMPARE(button->toolTip(), QStringLiteral("Start recording"));
        QCOMPARE(button->statusTip(), QStringLiteral("status"));
        QCOMPARE(button->whatsThis(), QStringLiteral("help"));
        QVERIFY(button->isCheckable());

        action.setChecked(true);
        QVERIFY(button->isChecked());
        action.setEnabled(false);
        QVERIFY(!button->isEnabled());
        action.setEnabled(true);
        action.setVisible(false);
        QVERIFY(!button->isVisible());
        action.setVisible(true);
        QVERIFY(button->isVisible());

        QSignalSpy triggered(&action, &QAction::triggered);
        QTest::mouseClick(button, Qt::LeftButton);
        // One click must give one trigger, so the click may reach the action by a single path.
        QCOMPARE(triggered.count(), 1);
    }

    void forgetsAndDropsItsButton()
    {
        CAction action(QStringLiteral("One"));
        QSignalSpy triggered(&action, &QAction::triggered);
        auto *destroyed = new QToolButton;
        action.SetLinkButton(destroyed);
        delete destroyed;
        QVERIFY(!action.GetLinkButton());
        action.setText(QStringLiteral("Two")); // touches no button

        QToolButton first;
        QToolButton second;
        action.SetLinkButton(&first);
        action.SetLinkButton(&second);
        first.click();
        QCOMPARE(triggered.count(), 0);
        action.setText(QStringLiteral("Three"));
        // The first button keeps "Two", the text it was given when it was linked. Relinking
        // neither resets it nor updates it any more.
        QCOMPARE(first.text(), QStringLiteral("Two"));
        QCOMPARE(second.text(), QStringLiteral("Three"));
        second.click();
        QCOMPARE(triggered.count(), 1);
        action.ClearLinkButton();
        second.click();
        QCOMPARE(triggered.count(), 1);
        QVERIFY(!action.GetLinkButton());

        auto *linked = new CAction(QStringLiteral("Gone"));
        linked->SetLinkButton(&first);
        delete linked;
        first.click(); // no connection left to a dead action
    }

    void carriesPairData()
    {
        CAction action(QIcon(), QStringLiteral("Data"));
        action.InsertPairData(QStringLiteral("id"), 7);
        QCOMPARE(action.GetPairData(QStringLiteral("id")).toInt(), 7);
    }

    void disablingOrHidingClosesTheSubMenu_data()
    {
        QTest::addColumn<bool>("hide");
        QTest::newRow("disable") << false;
        QTest::newRow("hide") << true;
    }
    void disablingOrHidingClosesTheSubMenu()
    {
        QFETCH(bool, hide);
        CMenu sub;
        sub.addAction(QStringLiteral("Inner"));
        CAction action(QStringLiteral("More"));
        action.setMenu(&sub);
        // Opened directly and not from a parent menu, so its closing has to come from the change
        // made to the action.
        sub.popup(QPoint(100, 100));
        QVERIFY(QTest::qWaitForWindowExposed(&sub));
        if (hide)
            action.setVisible(false);
        else
            action.setEnabled(false);
        QVERIFY(!sub.isVisible());
        // Detaches the menu while both stack objects still exist.
        action.setMenu(nullptr);
    }
};

QTEST_MAIN(TestAction)
#include "tst_action.moc"
