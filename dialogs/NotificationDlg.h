#pragma once

#include "foundation/Global.h"

#include <QtCore/QPointer>
#include <QtWidgets/QFrame>

class QStackedWidget;
class QTimer;

namespace Tovalin {

class CPushButton;
class CShadowWidget;
class CSimplePagingCtrl;

// A frameless always-on-top window that shows the notes the host pushes
// into it one at a time, the newest first, with a pager once it holds more
// than one. It may close itself after a time-out, but not while the mouse
// rests on it.
class TOVALIN_EXPORT CNotificationDlg : public QFrame
{
    Q_OBJECT
    Q_PROPERTY(int m_shadowIsShow READ shadowIsShow WRITE setShadowIsShow DESIGNABLE true SCRIPTABLE true STORED true)
public:
    explicit CNotificationDlg(QWidget *parent = nullptr);
    ~CNotificationDlg() override;

    // A null note is ignored; the window does not own notes before they are added.
    void addNoteWidget(QFrame *note);
    int noteCount() const;
    QFrame *currentNote() const;
    void setAutoDisapear(bool enable);
    bool autoDisapear() const { return m_autoDisappear; }
    void setTimeOut(int milliseconds);
    int timeOut() const { return m_timeOut; }
    void setNoteBottomMargin(int margin);
    void setShadowIsShow(int show);
    bool shadowIsShow() const;
    void removeShadow();
    CShadowWidget *shadowWidget() const;
    CSimplePagingCtrl *pagingCtrl() const { return m_pagingCtrl; }

signals:
    void notificationDlgClose();

protected:
    void showEvent(QShowEvent *event) override;

private slots:
    void on_CurrentPageChange(int cur, int pre);
    void OnClose();
    void OnCloseClicked();

private:
    void manualStartTimer();
    void initSubControl();
    void setDlgLayout();

    QStackedWidget *m_stackWidget = nullptr;
    QFrame *m_bottomWidget = nullptr;
    CPushButton *m_deleteBtn = nullptr;
    CSimplePagingCtrl *m_pagingCtrl = nullptr;
    QTimer *m_timer = nullptr;
    int m_timeOut = 3000;
    bool m_autoDisappear = false;
    int m_noteBottomMargin = 16;
    // Guarded: it is a child of our parent, which may free it first.
    QPointer<CShadowWidget> m_shadow;
    int m_shadowIsShow = 1;
};

} // namespace Tovalin
