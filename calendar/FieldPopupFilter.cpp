#include "calendar/FieldPopupFilter_p.h"

#include "Button/IconPushButton.h"
#include "calendar/PopupPlacement.h"
#include "calendar/SingleDateEdit.h"

#include <QtGui/QMouseEvent>
#include <QtWidgets/QWidget>

namespace Tovalin {

namespace {

QRect globalRect(QWidget *field, const QRect &local)
{
    return QRect(field->mapToGlobal(local.topLeft()), field->mapToGlobal(local.bottomRight()));
}

void handlePress(QWidget *field, QWidget *popup, QWidget *innerEdit, QMouseEvent *press,
                 const std::function<void()> &clearAllFocus, const std::function<void()> &resetAllFocus)
{
    if (popup->rect().contains(press->pos()))
        return;
    const QPoint global = press->globalPos();
    // Both far corners count as the field's.
    const QRect fieldRect(field->mapToGlobal(QPoint(0, 0)), field->mapToGlobal(QPoint(field->width(), field->height())));
    if (!fieldRect.contains(global)) {
        popup->hide();
        popup->clearFocus();
        clearAllFocus();
        return;
    }
    if (popup->isHidden())
        return;
    popup->clearFocus();
    clearAllFocus();
    resetAllFocus();
    if (!innerEdit)
        return;
    if (!globalRect(field, innerEdit->geometry()).contains(global)) {
        innerEdit->clearFocus();
        return;
    }
    innerEdit->setFocus(Qt::OtherFocusReason);
    // The editor reads a handed press in its parent's (the field's) terms.
    const QPointF atField = field->mapFromGlobal(global);
    QMouseEvent copy(QEvent::MouseButtonPress, atField, atField, press->screenPos(), press->button(),
                     press->buttons(), press->modifiers());
    static_cast<QObject *>(innerEdit)->event(&copy);
}

} // namespace

void OpenDateFieldPopup(SingleDateEdit *field, QWidget *popup)
{
    OpenFieldPopup(field, popup);
    if (!field)
        return;
    if (CIconPushButton *calendar = field->IconPushButton())
        calendar->show();
    if (auto *clear = field->findChild<CIconPushButton *>(QStringLiteral("clearButton")))
        clear->hide();
}

void FilterFieldPopupEvent(QWidget *field, QWidget *popup, QWidget *innerEdit, QEvent *event,
                           const std::function<void()> &clearAllFocus, const std::function<void()> &resetAllFocus)
{
    if (!field || !popup || !event)
        return;
    if (event->type() == QEvent::MouseButtonPress) {
        handlePress(field, popup, innerEdit, static_cast<QMouseEvent *>(event), clearAllFocus, resetAllFocus);
    } else if (event->type() == QEvent::KeyPress) {
        // Typing goes on in the field while the pop-up holds the keyboard.
        if (innerEdit && innerEdit->hasFocus())
            static_cast<QObject *>(innerEdit)->event(event);
    }
}

} // namespace Tovalin
