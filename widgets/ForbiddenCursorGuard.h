#pragma once

#include "foundation/Global.h"

#include <QtCore/QObject>

class QWidget;

namespace Tovalin {

// Shows Qt::ForbiddenCursor as the application override cursor while the
// pointer is over a disabled control. Create one with the control as its
// parent (usually in the control's constructor); it watches the control's
// events on its own:
//
//     new CForbiddenCursorGuard(this);
//
// The cursor goes when the pointer leaves, the control is hidden, enabled or
// destroyed. Only the forbidden cursor this guard pushed is ever taken off
// the override stack: cursors the host pushed (a wait cursor, say), even on
// top of ours, stay where they are.
class TOVALIN_EXPORT CForbiddenCursorGuard : public QObject
{
    Q_OBJECT
public:
    explicit CForbiddenCursorGuard(QWidget *control);
    ~CForbiddenCursorGuard() override;

    QWidget *control() const;
    // Whether this guard has a forbidden cursor on the override stack.
    bool isHoldingCursor() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void update();
    void push();
    void release();

    QWidget *m_control;
    bool m_hovered;
    bool m_pushed;
};

} // namespace Tovalin
