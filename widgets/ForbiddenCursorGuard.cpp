#include "widgets/ForbiddenCursorGuard.h"

#include <QtCore/QDebug>
#include <QtCore/QEvent>
#include <QtCore/QVector>
#include <QtGui/QCursor>
#include <QtGui/QGuiApplication>
#include <QtWidgets/QWidget>

namespace Tovalin {

CForbiddenCursorGuard::CForbiddenCursorGuard(QWidget *control)
    : QObject(control)
    , m_control(control)
    , m_hovered(control && control->underMouse())
    , m_pushed(false)
{
    if (!control) {
        qWarning() << "CForbiddenCursorGuard::CForbiddenCursorGuard: control == NULL";
        return;
    }
    control->installEventFilter(this);
    update();
}

CForbiddenCursorGuard::~CForbiddenCursorGuard()
{
    release();
}

QWidget *CForbiddenCursorGuard::control() const
{
    return m_control;
}

bool CForbiddenCursorGuard::isHoldingCursor() const
{
    return m_pushed;
}

bool CForbiddenCursorGuard::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_control) {
        switch (event->type()) {
        // Hover events are the pointer's own report too: a control under an
        // open pop-up, say, gets them without a plain Enter or Leave.
        case QEvent::Enter:
        case QEvent::HoverEnter:
            m_hovered = true;
            update();
            break;
        case QEvent::Leave:
        case QEvent::HoverLeave:
        case QEvent::Hide:
            m_hovered = false;
            update();
            break;
        case QEvent::EnabledChange:
            update();
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

void CForbiddenCursorGuard::update()
{
    if (m_control && m_hovered && !m_control->isEnabled() && m_control->isVisible())
        push();
    else
        release();
}

void CForbiddenCursorGuard::push()
{
    if (m_pushed)
        return;
    QGuiApplication::setOverrideCursor(QCursor(Qt::ForbiddenCursor));
    m_pushed = true;
}

void CForbiddenCursorGuard::release()
{
    if (!m_pushed)
        return;
    m_pushed = false;
    // The override stack can only be popped from the top. Cursors pushed
    // above ours since are lifted off and put back in their order, so that
    // only our own entry leaves the stack.
    QVector<QCursor> above;
    while (const QCursor *top = QGuiApplication::overrideCursor()) {
        const bool ours = top->shape() == Qt::ForbiddenCursor;
        if (!ours)
            above.prepend(*top);
        QGuiApplication::restoreOverrideCursor();
        if (ours)
            break;
    }
    for (const QCursor &cursor : qAsConst(above))
        QGuiApplication::setOverrideCursor(cursor);
}

} // namespace Tovalin
