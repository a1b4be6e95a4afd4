#pragma once

#include "Button/ToolButton.h"

namespace Tovalin {

// Reports an entering pointer only once it has rested 500 ms on the button;
// every leave is reported at once.
class TOVALIN_EXPORT CDelayMouseEnterToolButton : public CToolButton
{
    Q_OBJECT

public:
    explicit CDelayMouseEnterToolButton(QWidget *parent = nullptr);

    // Whether the cursor lies on the button, edges included.
    bool IsMouseIn() const;

signals:
    void SignalMouseEnter();
    void SignalMouseLeave();

protected:
    void timerEvent(QTimerEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    QBasicTimer m_delayTimer;
    const int m_delay = 500;
};

} // namespace Tovalin
