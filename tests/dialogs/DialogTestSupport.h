#pragma once

#include <QtTest/QtTest>
#include <QtWidgets/QWidget>

namespace Tovalin {
namespace Test {

// A key press and release, also for keys without a character (Select).
inline void clickKey(QWidget *widget, int key)
{
    QTest::sendKeyEvent(QTest::Press, widget, Qt::Key(key), QString(), Qt::NoModifier);
    QTest::sendKeyEvent(QTest::Release, widget, Qt::Key(key), QString(), Qt::NoModifier);
}

// Shows the window and waits until it has the keyboard; false on time-out.
inline bool showAndActivate(QWidget &widget)
{
    widget.show();
    if (!QTest::qWaitForWindowExposed(&widget))
        return false;
    widget.activateWindow();
    return QTest::qWaitForWindowActive(&widget);
}

} // namespace Test
} // namespace Tovalin
