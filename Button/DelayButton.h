#pragma once

#include "Button/PushButton.h"

#include <QtCore/QBasicTimer>

namespace Tovalin {

// Reports, a quiet time after the last release, that the user has stopped
// using the button (for instance stopped stepping a value). While the button
// is checked the report waits.
class TOVALIN_EXPORT CDelayButton : public CPushButton
{
    Q_OBJECT

public:
    explicit CDelayButton(QWidget *parent = nullptr);
    explicit CDelayButton(const QString &text, QWidget *parent = nullptr);
    CDelayButton(const QIcon &icon, const QString &text, QWidget *parent = nullptr);

    // Takes effect the next time the quiet time starts.
    void SetResponseTime(int msec);
    int ResponseTime() const;

signals:
    void SignalDelayRelease();

protected:
    void timerEvent(QTimerEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QBasicTimer m_quietTimer;
    int m_responseTime = 2000;
};

} // namespace Tovalin
