#include "PopupOpeners.h"

#include <QtCore/QPointer>
#include <QtGui/QMouseEvent>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QStyle>
#include <QtWidgets/QWidget>

namespace Gallery {

void clickAt(QWidget *target, QPoint pos)
{
    if (!target)
        return;
    QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, pos);
}

void hoverAt(QWidget *target, QPoint pos)
{
    if (!target)
        return;
    QPointer<QWidget> guard(target);
    const QPoint global = target->mapToGlobal(pos);
    QEnterEvent enter(pos, target->window()->mapFromGlobal(global), global);
    QApplication::sendEvent(target, &enter);
    QMouseEvent move(QEvent::MouseMove, pos, global, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(target, &move);
    QApplication::processEvents();
    if (!guard)
        return;
    QHelpEvent tip(QEvent::ToolTip, pos, global);
    QApplication::sendEvent(target, &tip);
}

std::function<QWidget *()> clickOpener(QWidget *target)
{
    QPointer<QWidget> guard(target);
    return [guard]() -> QWidget * {
        if (guard)
            clickAt(guard, guard->rect().center());
        return nullptr;
    };
}

std::function<QWidget *()> arrowOpener(QWidget *field)
{
    QPointer<QWidget> guard(field);
    return [guard]() -> QWidget * {
        if (!guard)
            return nullptr;
        // The arrow sits at the trailing end: the right in left-to-right, the left otherwise.
        const QRect arrow = QStyle::alignedRect(guard->layoutDirection(), Qt::AlignRight | Qt::AlignVCenter,
                                                QSize(qMin(16, guard->width()), guard->height()), guard->rect());
        clickAt(guard, arrow.center());
        return nullptr;
    };
}

std::function<QWidget *()> hoverOpener(QWidget *target)
{
    QPointer<QWidget> guard(target);
    return [guard]() -> QWidget * {
        if (guard)
            hoverAt(guard, guard->rect().center());
        return nullptr;
    };
}

std::function<QWidget *()> hoverOpener(QWidget *target, QPoint pos)
{
    QPointer<QWidget> guard(target);
    return [guard, pos]() -> QWidget * {
        if (guard)
            hoverAt(guard, pos);
        return nullptr;
    };
}

std::function<QWidget *()> typeOpener(QWidget *field, const QString &text)
{
    QPointer<QWidget> guard(field);
    return [guard, text]() -> QWidget * {
        if (!guard)
            return nullptr;
        QWidget *edit = qobject_cast<QLineEdit *>(guard.data());
        for (QLineEdit *child : guard->findChildren<QLineEdit *>()) {
            if (!edit && child->isVisible())
                edit = child;
        }
        if (!edit)
            edit = guard;
        edit->setFocus(Qt::MouseFocusReason);
        QTest::keyClicks(edit, text);
        return nullptr;
    };
}

std::function<QWidget *()> actionOpener(std::function<void()> action)
{
    return [action]() -> QWidget * {
        if (action)
            action();
        return nullptr;
    };
}

} // namespace Gallery
