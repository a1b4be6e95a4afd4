#pragma once

#include "foundation/Global.h"

#include <QtCore/QBasicTimer>
#include <QtWidgets/QToolButton>

namespace Tovalin {

// The library's tool button: the forbidden pointer over a disabled button,
// the library's tooltip, an optional guard against repeated clicks, and a
// slot for one widget the host associates with the button.
class TOVALIN_EXPORT CToolButton : public QToolButton
{
    Q_OBJECT
    Q_PROPERTY(bool visible READ isVisible WRITE setVisible)

public:
    explicit CToolButton(QWidget *parent = nullptr);
    ~CToolButton() override;

    // While the guard is on, presses and releases within the interval after
    // a click are swallowed.
    void SetClickIntervalEnable(bool enable);
    void SetClickInterval(int msec);

    // Kept for the host; the button itself never uses it.
    void SetExtraWidget(QWidget *widget);
    QWidget *GetExtraWidget() const;

    void setIconSize(const QSize &size);

protected:
    bool event(QEvent *event) override;
    void timerEvent(QTimerEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool isGuarding() const;

    QBasicTimer m_clickTimer;
    bool m_clickGuard = false;
    int m_clickInterval = 0;
    QWidget *m_extraWidget = nullptr;
};

} // namespace Tovalin
