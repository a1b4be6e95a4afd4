#pragma once

#include "Button/IconPushButton.h"

#include <QtGui/QScreen>
#include <QtTest/QtTest>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QWidget>

namespace RangeFieldTest {

// A window holding one field, and a button where presses outside land.
template <typename Field>
struct Form
{
    QWidget window;
    Field *field = nullptr;
    QPushButton *below = nullptr;
    Form()
    {
        window.setGeometry(QRect(QPoint(20, 20), QSize(420, 520)));
        field = new Field(&window);
        field->setGeometry(10, 10, 300, 32);
        below = new QPushButton(&window);
        below->setGeometry(10, 470, 300, 40);
        window.show();
    }
    bool waitExposed() { return QTest::qWaitForWindowExposed(&window); }
    void open() { QTest::mouseClick(field->IconPushButton(), Qt::LeftButton); }
};

// A press and release on target, sent where Qt sends it while a pop-up is
// open: to the pop-up's window.
inline void clickThroughPopup(QWidget *popup, QWidget *target, const QPoint &local)
{
    const QPoint at = popup->mapFromGlobal(target->mapToGlobal(local));
    QTest::mousePress(popup->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseRelease(popup->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
}

inline void keyToPopup(QWidget *popup, Qt::Key key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(popup, &press);
}

// With the pop-up open, a click into the end editor's text gives it the
// focus; Left at its start puts the caret at the end of the begin editor,
// whose text stays.
template <typename Edit>
void hopBackFromEnd(QWidget *popup, Edit *begin, Edit *end)
{
    QLineEdit *endLine = end->template findChild<QLineEdit *>();
    clickThroughPopup(popup, endLine, QPoint(2, endLine->height() / 2));
    QVERIFY(popup->isVisible());
    QVERIFY(end->hasFocus());
    end->SetCursorPosition(0);
    const QString beginText = begin->text();
    keyToPopup(popup, Qt::Key_Left);
    QVERIFY(begin->hasFocus());
    QCOMPARE(begin->CursorPosition(), begin->text().size());
    QCOMPARE(begin->text(), beginText);
}

} // namespace RangeFieldTest
