#include "calendar/RangeFieldPopupFilter_p.h"

#include "calendar/FieldPopupFilter_p.h"
#include "calendar/PopupPlacement.h"

#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QAbstractSpinBox>
#include <QtWidgets/QLineEdit>

namespace Tovalin {

namespace {

bool under(QWidget *field, QWidget *editor, const QPoint &global)
{
    if (!editor)
        return false;
    const QRect local = editor->geometry();
    return QRect(field->mapToGlobal(local.topLeft()), field->mapToGlobal(local.bottomRight())).contains(global);
}

void deliver(QWidget *target, QEvent *event)
{
    if (target)
        static_cast<QObject *>(target)->event(event);
}

int textLength(QWidget *editor)
{
    auto *box = qobject_cast<QAbstractSpinBox *>(editor);
    return box ? box->text().size() : 0;
}

void makeEditable(QWidget *editor)
{
    if (auto *box = qobject_cast<QAbstractSpinBox *>(editor))
        box->setReadOnly(false);
    editor->setFocus(Qt::OtherFocusReason);
}

} // namespace

void OpenPopupShowingCalendar(QWidget *field, QWidget *popup, QWidget *calendarButton)
{
    OpenFieldPopup(field, popup);
    if (!field)
        return;
    if (auto *clear = field->findChild<QWidget *>(QStringLiteral("clearButton")))
        clear->hide();
    if (calendarButton)
        calendarButton->show();
}

void PrepareRangeFieldPopup(QWidget *field, QWidget *popup)
{
    popup->installEventFilter(field);
    popup->setFocusProxy(field);
    popup->setWindowModality(Qt::NonModal);
    popup->setAttribute(Qt::WA_MouseTracking);
}

void RangeFieldPopupFilter::filter(QEvent *event, bool *closed) const
{
    if (closed)
        *closed = false;
    if (!field || !popup || !event)
        return;
    if (event->type() == QEvent::MouseButtonPress) {
        const bool wasOpen = !popup->isHidden();
        const QPoint global = static_cast<QMouseEvent *>(event)->globalPos();
        // The end editor only when the press is on it; otherwise the begin
        // editor takes the press or loses its focus (the reset drops the
        // end editor's).
        QWidget *target = under(field, end, global) && !under(field, begin, global) ? end : begin;
        FilterFieldPopupEvent(field, popup, target, event, clearAllFocus, resetAllFocus);
        if (closed)
            *closed = wasOpen && popup->isHidden();
    } else if (event->type() == QEvent::KeyPress) {
        key(event);
    }
}

void RangeFieldPopupFilter::key(QEvent *event) const
{
    const int pressed = static_cast<QKeyEvent *>(event)->key();
    const bool beginFocused = begin && begin->hasFocus();
    const bool endFocused = end && end->hasFocus();
    if (pressed == Qt::Key_Left) {
        if (endFocused) {
            if (cursorPosition(end) != 0) {
                deliver(end, event);
            } else if (begin) {
                makeEditable(begin);
                setCursorPosition(begin, textLength(begin));
            }
        } else if (beginFocused) {
            deliver(begin, event);
        }
    } else if (pressed == Qt::Key_Right) {
        popup->clearFocus();
        if (beginFocused) {
            if (cursorPosition(begin) != textLength(begin)) {
                deliver(begin, event);
            } else if (end) {
                makeEditable(end);
                setCursorPosition(end, 0);
                deliver(end, event);
            }
        } else if (endFocused) {
            deliver(end, event);
        } else {
            deliver(field, event);
        }
    } else if (beginFocused) {
        deliver(begin, event);
    } else if (endFocused) {
        deliver(end, event);
    }
}

} // namespace Tovalin
