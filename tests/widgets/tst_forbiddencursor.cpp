/*
 * Tests CForbiddenCursorGuard, which keeps a forbidden cursor on the application's override stack
 * while the pointer is over a disabled control. enter() and leave() send the hover events
 * directly, so the real pointer need not move, and overrideStack() reads what lies on the stack.
 * The guard has to take away exactly its own entry, whatever the host has pushed below or above
 * it.
 */
#include "widgets/ForbiddenCursorGuard.h"

#include <QtGui/QCursor>
#include <QtGui/QGuiApplication>
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

using namespace Tovalin;

namespace {

// Shapes on the override stack, top first; the stack is left as found.
QList<Qt::CursorShape> overrideStack()
{
    QList<QCursor> cursors;
    while (const QCursor *top = QGuiApplication::overrideCursor()) {
        // Copied, since restoreOverrideCursor() destroys the entry that top points to.
        cursors.append(*top);
        QGuiApplication::restoreOverrideCursor();
    }
    QList<Qt::CursorShape> shapes;
    // The list has the top first, so pushing starts from its end to rebuild the same order.
    for (int i = cursors.size() - 1; i >= 0; --i)
        QGuiApplication::setOverrideCursor(cursors.at(i));
    for (const QCursor &cursor : cursors)
        shapes.append(cursor.shape());
    return shapes;
}

void enter(QWidget *w)
{
    QEvent event(QEvent::Enter);
    QApplication::sendEvent(w, &event);
}

void leave(QWidget *w)
{
    QEvent event(QEvent::Leave);
    QApplication::sendEvent(w, &event);
}

} // namespace

class TestForbiddenCursor : public QObject
{
    Q_OBJECT
private slots:
    void cleanup()
    {
        // The stack is shared by the whole application, so cursors left by a failed case would
        // spoil the next.
        while (QGuiApplication::overrideCursor())
            QGuiApplication::restoreOverrideCursor();
    }

    void disabledControlShowsForbiddenWhileHovered_data()
    {
        QTest::addColumn<QString>("ending");
        QTest::newRow("leave") << "leave";
        QTest::newRow("hide") << "hide";
        QTest::newRow("enable") << "enable";
        QTest::newRow("destroy") << "destroy";
    }
    void disabledControlShowsForbiddenWhileHovered()
    {
        QFETCH(QString, ending);
        auto *control = new QWidget;
        auto *guard = new CForbiddenCursorGuard(control);
        control->setEnabled(false);
        control->show();
        enter(control);
        QCOMPARE(overrideStack(), QList<Qt::CursorShape>{Qt::ForbiddenCursor});
        QVERIFY(guard->isHoldingCursor());
        enter(control); // a second enter pushes nothing more
        QCOMPARE(overrideStack().size(), 1);

        if (ending == "leave")
            leave(control);
        else if (ending == "hide")
            control->hide();
        else if (ending == "enable")
            control->setEnabled(true);
        // In the "destroy" row the guard still holds the cursor here, and deleting the control has
        // to release it.
        if (ending != "destroy")
            QVERIFY(!guard->isHoldingCursor());
        delete control;
        QVERIFY(overrideStack().isEmpty());
    }

    void enabledControlLeavesHostCursorAlone()
    {
        QWidget control;
        CForbiddenCursorGuard guard(&control);
        control.show();
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
        enter(&control);
        leave(&control);
        enter(&control);
        control.hide();
        // The guard pushed nothing for the enabled control, so neither leaving nor hiding may pop
        // the host's wait cursor.
        QCOMPARE(overrideStack(), QList<Qt::CursorShape>{Qt::WaitCursor});
        QVERIFY(!guard.isHoldingCursor());
    }

    void releaseKeepsHostCursorPushedOnTop()
    {
        QWidget control;
        CForbiddenCursorGuard guard(&control);
        control.setEnabled(false);
        control.show();
        QGuiApplication::setOverrideCursor(QCursor(Qt::PointingHandCursor));
        enter(&control);
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
        QGuiApplication::setOverrideCursor(QCursor(Qt::BusyCursor));
        // From the bottom the stack is now hand, forbidden, wait, busy. Qt can pop just the top,
        // so the guard has to get its entry out from under two others and leave those in their
        // order.
        leave(&control);
        QCOMPARE(overrideStack(),
                 (QList<Qt::CursorShape>{Qt::BusyCursor, Qt::WaitCursor, Qt::PointingHandCursor}));
    }

    void disablingOrEnablingUnderThePointer()
    {
        QWidget control;
        CForbiddenCursorGuard guard(&control);
        control.show();
        // Hovering the enabled control shows nothing but is remembered, so setEnabled(false)
        // pushes the cursor without a new enter event.
        enter(&control);
        QVERIFY(overrideStack().isEmpty());
        control.setEnabled(false);
        QCOMPARE(overrideStack(), QList<Qt::CursorShape>{Qt::ForbiddenCursor});
        control.setEnabled(true);
        QVERIFY(overrideStack().isEmpty());
    }

    void disabledParentDisablesChildren()
    {
        // Nested disabled controls each push and pop their own entry.
        QWidget parent;
        auto *child = new QWidget(&parent);
        CForbiddenCursorGuard parentGuard(&parent);
        CForbiddenCursorGuard childGuard(child);
        // Disabling the parent disables the child too, so both guards act.
        parent.setEnabled(false);
        parent.show();
        enter(&parent);
        enter(child);
        QCOMPARE(overrideStack().size(), 2);
        leave(child);
        QCOMPARE(overrideStack(), QList<Qt::CursorShape>{Qt::ForbiddenCursor});
        leave(&parent);
        QVERIFY(overrideStack().isEmpty());
    }

    void nullControlIsRefused()
    {
        // The case fails if this exact warning is not printed.
        QTest::ignoreMessage(QtWarningMsg, "CForbiddenCursorGuard::CForbiddenCursorGuard: control == NULL");
        CForbiddenCursorGuard guard(nullptr);
        QVERIFY(!guard.isHoldingCursor());
        QVERIFY(!guard.control());
    }
};

QTEST_MAIN(TestForbiddenCursor)
#include "tst_forbiddencursor.moc"
