#pragma once

#include <QtCore/QPoint>
#include <QtCore/Qt>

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
// A click on the drop arrow at the trailing end of a field or box (with
// Qt::AlignLeft: on the button at its leading end). Either end follows the
// reading direction.
std::function<QWidget *()> arrowOpener(QWidget *field, Qt::AlignmentFlag end = Qt::AlignRight);
// The pointer resting in the middle of target.
std::function<QWidget *()> hoverOpener(QWidget *target);
// The pointer resting at pos of target.
std::function<QWidget *()> hoverOpener(QWidget *target, QPoint pos);
// Typing text into the field's edit (the field itself or its first visible line edit).
std::function<QWidget *()> typeOpener(QWidget *field, const QString &text);
// A click on (or, with hover, the pointer resting on) the first visible
// child of parent that inherits className, looked up when the pop-up opens:
// widgets that build their parts as they lay out (a fold button, an
// all-tabs button) have them only then.
std::function<QWidget *()> childOpener(QWidget *parent, const char *className, bool hover = false);
// Whatever the page's own button or code does to open the pop-up.
std::function<QWidget *()> actionOpener(std::function<void()> action);

} // namespace Gallery
