#pragma once

#include "foundation/Global.h"

#include <QtCore/QPointer>
#include <QtWidgets/QFrame>

class QLabel;
class QTimer;

namespace Tovalin {

class CPushButton;
class CShadowWidget;

// A small floating toast: a state icon, a message that grows the window up
// to 600 x 250 pixels and an optional close button on a rounded panel. It
// hides itself after its time-out unless the mouse rests on it then, in
// which case it waits another full time-out.
class TOVALIN_EXPORT CNomalMessage : public QFrame
{
    Q_OBJECT
    Q_PROPERTY(int m_shadowIsShow READ shadowIsShow WRITE setShadowIsShow)
public:
    // Fixed underlying type: any int may be passed, and values past Info are kept.
    enum AlertState : int { Success = 0, Error = 1, Warning = 2, Info = 3 };
    Q_ENUM(AlertState)

    explicit CNomalMessage(QWidget *parent = nullptr);
    ~CNomalMessage() override;

    void setMsgText(const QString &text);
    // Values outside the four levels only restart the time-out.
    void setState(AlertState state);
    void setCloseEable(bool enable);
    // Used from the next start of the time-out on.
    void setTimeOut(int ms);
    int timeOut() const { return m_timeOut; }
    void setRaiseTimer(int interval, int total);
    void setShadowIsShow(int show);
    bool shadowIsShow() const;
    CShadowWidget *shadowWidget() const;

signals:
    void nomalMessageClose();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private slots:
    void OnClose();
    void OnCloseClicked();

private:
    void manualStartTimer();
    void buildLayout();
    void updateSize();
    void applyDirection();

    CPushButton *m_closeBtn = nullptr;
    QLabel *m_stateIcon = nullptr;
    QLabel *m_msgText = nullptr;
    QTimer *m_timer = nullptr;
    int m_timeOut = 3000;
    // Guarded: it is a child of our parent, which may free it first.
    QPointer<CShadowWidget> m_shadow;
    int m_shadowIsShow = 1;
};

} // namespace Tovalin
