/*
 * Stacks notes in a QStackedWidget and keeps a pager in step with it: addNoteWidget() updates the
 * pager, and the pager's currentChange signal selects the stack page. The countdown starts only
 * while auto-disappear is on, and is restarted by a new note, by showEvent() and by OnClose() when
 * the pointer is inside. Closing by timer or button hides the window and emits
 * notificationDlgClose(); the notes stay in the stack, so the window can be shown again.
 */
#include "dialogs/NotificationDlg.h"

#include "Button/PushButton.h"
#include "navigation/SimplePagingCtrl.h"
#include "widgets/ShadowWidget.h"

#include <QtCore/QTimer>
#include <QtGui/QCursor>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QStackedWidget>

namespace Tovalin {

CNotificationDlg::CNotificationDlg(QWidget *parent)
    : QFrame(parent)
{
    initSubControl();
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::NoDropShadowWindowHint);
    setWindowModality(Qt::NonModal);
}

CNotificationDlg::~CNotificationDlg()
{
    delete m_shadow.data();
}

void CNotificationDlg::initSubControl()
{
    m_deleteBtn = new CPushButton(this);
    m_bottomWidget = new QFrame(this);
    m_stackWidget = new QStackedWidget(this);
    m_timer = new QTimer(this);

    m_shadow = new CShadowWidget(parentWidget(), Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowTransparentForInput);
    m_shadow->setWidget(this, 0);
    m_shadow->setShadowMode(CShadowWidget::ShadowSet2);
    m_shadow->hide();

    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, &CNotificationDlg::OnClose);

    m_stackWidget->setObjectName(QStringLiteral("stackWidget"));
    m_bottomWidget->setObjectName(QStringLiteral("bottomWidget"));
    m_deleteBtn->setObjectName(QStringLiteral("deleteBtn"));
    m_bottomWidget->hide();
    connect(m_deleteBtn, &QPushButton::clicked, this, &CNotificationDlg::OnCloseClicked);

    m_pagingCtrl = new CSimplePagingCtrl(m_bottomWidget);
    m_pagingCtrl->setObjectName(QStringLiteral("pagingCtrl"));
    m_pagingCtrl->showHeadTailButton(true);
    m_pagingCtrl->showPageLabel(true);
    m_bottomWidget->setFixedHeight(28);
    connect(m_pagingCtrl, &CSimplePagingCtrl::currentChange, this, &CNotificationDlg::on_CurrentPageChange);

    // Comes last, because the layout takes in the pager, the button and the stack created above.
    setDlgLayout();
}

// Also called when the margin changes, so it starts by dropping the old layouts: a widget accepts
// a new layout only after its present one is gone. Deleting a layout leaves the widgets in it
// alive as children of their parents.
void CNotificationDlg::setDlgLayout()
{
    delete m_bottomWidget->layout();
    delete layout();

    auto *topRow = new QHBoxLayout;
    topRow->setSpacing(0);
    topRow->addStretch();
    topRow->addWidget(m_deleteBtn);

    auto *noteRow = new QHBoxLayout;
    noteRow->setSpacing(0);
    noteRow->setContentsMargins(20, 0, 20, m_noteBottomMargin);
    noteRow->addWidget(m_stackWidget);

    auto *bottomRow = new QHBoxLayout(m_bottomWidget);
    bottomRow->setContentsMargins(0, 2, 0, 2);
    bottomRow->setSpacing(0);
    bottomRow->addWidget(m_pagingCtrl, 0, Qt::AlignCenter);

    auto *outer = new QVBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addLayout(topRow);
    outer->addLayout(noteRow);
    outer->addWidget(m_bottomWidget);
}

void CNotificationDlg::manualStartTimer()
{
    if (!m_autoDisappear)
        return;
    m_timer->stop();
    m_timer->start(m_timeOut);
}

// The stack becomes the note's parent and thus its owner. With a third note the count is 3 and
// page 2 is selected, as pages count from 0 like the stack indexes. The page count goes first so
// that the new page exists when it is selected.
void CNotificationDlg::addNoteWidget(QFrame *note)
{
    if (!note)
        return;
    manualStartTimer();
    m_stackWidget->addWidget(note);
    const int count = m_stackWidget->count();
    if (count > 1)
        m_bottomWidget->show();
    m_pagingCtrl->setPageCount(count);
    m_pagingCtrl->setCurrrentPage(count - 1);
}

int CNotificationDlg::noteCount() const
{
    return m_stackWidget->count();
}

QFrame *CNotificationDlg::currentNote() const
{
    return qobject_cast<QFrame *>(m_stackWidget->currentWidget());
}

// Turning it on starts no countdown; the next note or show does. Turning it off stops a running
// one, so the timer never runs while the flag is false.
void CNotificationDlg::setAutoDisapear(bool enable)
{
    m_autoDisappear = enable;
    if (!enable)
        m_timer->stop();
}

void CNotificationDlg::setTimeOut(int milliseconds)
{
    m_timeOut = milliseconds;
}

void CNotificationDlg::setNoteBottomMargin(int margin)
{
    m_noteBottomMargin = margin;
    setDlgLayout();
}

// Nothing in this class calls show() on the shadow: turning it on leaves the showing to its
// auto-show mode, while turning it off also hides it at once.
void CNotificationDlg::setShadowIsShow(int show)
{
    m_shadowIsShow = show;
    if (!m_shadow)
        return;
    if (show != 0) {
        m_shadow->setAutoShow(true);
        activateWindow();
    } else {
        m_shadow->setAutoShow(false);
        m_shadow->hide();
    }
}

bool CNotificationDlg::shadowIsShow() const
{
    return m_shadowIsShow != 0;
}

void CNotificationDlg::removeShadow()
{
    if (!m_shadow)
        return;
    m_shadow->setAutoShow(false);
    // Deleting the shadow clears the guarded pointer, so setShadowIsShow() and the destructor find
    // null afterwards.
    delete m_shadow.data();
}

void CNotificationDlg::on_CurrentPageChange(int cur, int)
{
    m_stackWidget->setCurrentIndex(cur);
}

void CNotificationDlg::OnClose()
{
    // A window that is not on screen has nothing to close.
    if (!isVisible())
        return;
    if (rect().contains(mapFromGlobal(QCursor::pos()))) {
        manualStartTimer();
        return;
    }
    m_timer->stop();
    hide();
    emit notificationDlgClose();
}

void CNotificationDlg::OnCloseClicked()
{
    if (m_autoDisappear)
        m_timer->stop();
    hide();
    emit notificationDlgClose();
}

void CNotificationDlg::showEvent(QShowEvent *event)
{
    manualStartTimer();
    QWidget::showEvent(event);
}

CShadowWidget *CNotificationDlg::shadowWidget() const
{
    return m_shadow.data();
}

} // namespace Tovalin
