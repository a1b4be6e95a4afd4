#pragma once

#include "foundation/Global.h"

#include <QtWidgets/QFrame>

class QGridLayout;
class QLabel;

namespace Tovalin {

class BorderProxyStyle;
class CPushButton;

// An inline alert panel for part of a form: a state icon, a wrapping message
// and an optional close button, bordered and filled in the colours of its
// message level. It never hides itself on a timer.
class TOVALIN_EXPORT CPartAlertMsg : public QFrame
{
    Q_OBJECT
public:
    // Fixed underlying type: any int may be passed, and values past Info are kept.
    enum AlertState : int { Success = 0, Error = 1, Warning = 2, Info = 3 };
    Q_ENUM(AlertState)

    explicit CPartAlertMsg(QWidget *parent = nullptr);
    ~CPartAlertMsg() override;

    // A value outside the four levels is stored and changes nothing else.
    void setState(AlertState state);
    int state() const { return m_state; }
    void setMsgText(const QString &text);
    QString msgText() const;
    void setCloseEable();
    bool isCloseEnabled() const { return m_closeEnabled; }

signals:
    void closed();

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void setCloseEnableLayout();
    void applyBackground();
    void updateHeight();
    void applyDirection();

    CPushButton *m_closeBtn = nullptr;
    QLabel *m_stateIcon = nullptr;
    QLabel *m_msgText = nullptr;
    QGridLayout *m_layout = nullptr;
    // One border painter for the panel's lifetime: every state only rewrites its border.
    BorderProxyStyle *m_borderStyle = nullptr;
    int m_state = Success;
    bool m_closeEnabled = false;
};

} // namespace Tovalin
