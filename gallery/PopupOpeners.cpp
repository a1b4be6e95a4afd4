/*
 * Replays user input as Qt events, either at once or from a closure run later. clickAt() and
 * hoverAt() first resolve the point to the innermost child, and the click, arrow, hover and child
 * openers end in one of them. Openers given a widget hold it in a QPointer, so running one after
 * the widget is gone does nothing.
 */
#include "PopupOpeners.h"

#include <QtCore/QPointer>
#include <QtGui/QMouseEvent>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QStyle>
#include <QtWidgets/QWidget>

namespace Gallery {

namespace {

// The mouse reaches the innermost widget under the pointer first, as on a screen.
QWidget *widgetUnder(QWidget *&target, QPoint &pos)
{
    // childAt() already descends through all levels, so one step is enough. Both arguments are
    // rewritten together: with a child at (40, 5), the point (50, 10) becomes (10, 5) in that
    // child.
    if (QWidget *child = target->childAt(pos)) {
        pos = child->mapFrom(target, pos);
        target = child;
    }
    return target;
}

} // namespace

void clickAt(QWidget *target, QPoint pos)
{
    if (!target)
        return;
    widgetUnder(target, pos);
    QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, pos);
}

void hoverAt(QWidget *target, QPoint pos)
{
    if (!target)
        return;
    QWidget *outer = target;
    // Taken before widgetUnder() changes target and pos; the enter events below derive their local
    // points from it.
    const QPoint global = target->mapToGlobal(pos);
    widgetUnder(target, pos);
    // Handlers run by the events below may delete the target, so it is checked again before the
    // move and before the tip request.
    QPointer<QWidget> guard(target);
    // The pointer enters every widget from the outermost down to the one under it.
    QList<QWidget *> entered;
    // Stops at the widget the caller named, so its own ancestors get no enter event.
    for (QWidget *w = target; w; w = w->parentWidget()) {
        entered.prepend(w);
        if (w == outer)
            break;
    }
    for (QWidget *w : qAsConst(entered)) {
        const QPoint local = w->mapFromGlobal(global);
        QEnterEvent enter(local, w->window()->mapFromGlobal(global), global);
        QApplication::sendEvent(w, &enter);
    }
    if (!guard)
        return;
    QMouseEvent move(QEvent::MouseMove, pos, global, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(target, &move);
    QApplication::processEvents();
    if (!guard)
        return;
    // Sent directly, so no tool-tip delay has to pass first.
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

std::function<QWidget *()> arrowOpener(QWidget *field, Qt::AlignmentFlag end)
{
    QPointer<QWidget> guard(field);
    return [guard, end]() -> QWidget * {
        if (!guard)
            return nullptr;
        // alignedRect mirrors the end in right-to-left layout, as the field does.
        const QRect arrow = QStyle::alignedRect(guard->layoutDirection(), end | Qt::AlignVCenter,
                                                QSize(qMin(16, guard->width()), guard->height()), guard->rect());
        // A 100 x 24 field gives a 16-wide strip at x 84 to 99, clicked at (91, 11); right to left
        // the strip is x 0 to 15, clicked at (7, 11).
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
        // With no line edit to be found, the field itself gets the focus and the keys.
        if (!edit)
            edit = guard;
        edit->setFocus(Qt::MouseFocusReason);
        QTest::keyClicks(edit, text);
        return nullptr;
    };
}

std::function<QWidget *()> childOpener(QWidget *parent, const char *className, bool hover)
{
    QPointer<QWidget> guard(parent);
    // Copies the characters, so the caller's pointer need not outlive this call.
    const QByteArray name(className);
    return [guard, name, hover]() -> QWidget * {
        if (!guard)
            return nullptr;
        for (QWidget *child : guard->findChildren<QWidget *>()) {
            if (!child->isVisible() || !child->inherits(name.constData()))
                continue;
            if (hover)
                hoverAt(child, child->rect().center());
            else
                clickAt(child, child->rect().center());
            // Stops at the first match, so the rest of the list, which the action may have made
            // stale, is not touched.
            break;
        }
        return nullptr;
    };
}

std::function<QWidget *()> actionOpener(std::function<void()> action)
{
    // No widget is guarded here: whatever the action captures must still be valid when it runs.
    // Calling an empty std::function would throw, hence the test.
    return [action]() -> QWidget * {
        if (action)
            action();
        return nullptr;
    };
}

} // namespace Gallery
