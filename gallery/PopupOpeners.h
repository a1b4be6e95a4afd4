#pragma once

#include <QtCore/QPoint>

#include <functional>

class QWidget;

namespace Gallery {

// The user's actions that open pop-ups, for a page's addPopup() list. Each
// opener returns null: the writer takes the window that appears.

// A left click at pos (in target's coordinates), as the mouse gives it.
void clickAt(QWidget *target, QPoint pos);
// The pointer resting on pos: an enter, a move and, after the pause, the
// tool-tip request a widget answers with its tip.
void hoverAt(QWidget *target, QPoint pos);

// A click in the middle of target.
std::function<QWidget *()> clickOpener(QWidget *target);
// A click on the drop arrow at the trailing end of a field or box.
std::function<QWidget *()> arrowOpener(QWidget *field);
// The pointer resting in the middle of target.
std::function<QWidget *()> hoverOpener(QWidget *target);
// The pointer resting at pos of target.
std::function<QWidget *()> hoverOpener(QWidget *target, QPoint pos);
// Typing text into the field's edit (the field itself or its first visible line edit).
std::function<QWidget *()> typeOpener(QWidget *field, const QString &text);
// Whatever the page's own button or code does to open the pop-up.
std::function<QWidget *()> actionOpener(std::function<void()> action);

} // namespace Gallery
