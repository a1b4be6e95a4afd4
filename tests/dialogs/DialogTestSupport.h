#pragma once

#include <QtCore/QTimer>
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

#include <functional>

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

// Runs action once on the application's modal widget as soon as one of type
// T is open, so a test can drive a dialog that a static runs with exec().
template <typename T>
void whenModal(const std::function<void(T *)> &action)
{
    auto *poll = new QTimer(qApp);
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, [poll, action]() {
        if (auto *modal = qobject_cast<T *>(QApplication::activeModalWidget())) {
            poll->stop();
            poll->deleteLater();
            action(modal);
        }
    });
    poll->start();
}

} // namespace Test
} // namespace Tovalin
