/*
 * Shows the sound state as a button icon and hands volume and sound calls to a pop-up it creates,
 * which holds the state. Volume changes come back from the pop-up and are relayed unchanged. A
 * state change first refreshes the icon and then reaches the host. A mute click becomes a request
 * and leaves the state as it was.
 */
#include "videolayout/VolumeButton.h"

#include "foundation/ScreenUtils.h"
#include "videolayout/VolumeWidget.h"

namespace Tovalin {

CVolumeButton::CVolumeButton(QWidget *parent)
    : QToolButton(parent)
    , m_pVolumeWidget(new CVolumeWidget(this))
{
    applyIcon(m_pVolumeWidget->IsSoundOpened());
    connect(m_pVolumeWidget, SIGNAL(SignalVolumeValueChanged(int)), this, SIGNAL(SignalVolumeValueChanged(int)));
    connect(m_pVolumeWidget, SIGNAL(SignalSoundBtnClicked()), this, SLOT(OnSoundBtnClicked()));
    // Connected before the relay below: slots run in connection order, so the icon is already
    // right when the host hears of the change.
    connect(m_pVolumeWidget, SIGNAL(SignalSoundOpened(bool)), this, SLOT(OnSoundOpenedChanged(bool)));
    connect(m_pVolumeWidget, SIGNAL(SignalSoundOpened(bool)), this, SIGNAL(SignalSoundOpened(bool)));
}

CVolumeButton::~CVolumeButton() = default;

void CVolumeButton::OpenSound()
{
    m_pVolumeWidget->OpenSound();
}

void CVolumeButton::CloseSound()
{
    m_pVolumeWidget->CloseSound();
}

bool CVolumeButton::IsSoundOpened() const
{
    return m_pVolumeWidget->IsSoundOpened();
}

void CVolumeButton::SetVolumeValue(int value)
{
    m_pVolumeWidget->SetVolumeValue(value);
}

int CVolumeButton::GetVolumeValue() const
{
    return m_pVolumeWidget->GetVolumeValue();
}

void CVolumeButton::SetOpenSoundIcon(const QIcon &icon)
{
    m_iconOpen = icon;
    applyIcon(m_pVolumeWidget->IsSoundOpened());
}

QIcon CVolumeButton::GetOpenSoundIcon() const
{
    return m_iconOpen;
}

void CVolumeButton::SetCloseSoundIcon(const QIcon &icon)
{
    m_iconClose = icon;
    applyIcon(m_pVolumeWidget->IsSoundOpened());
}

QIcon CVolumeButton::GetCloseSoundIcon() const
{
    return m_iconClose;
}

void CVolumeButton::applyIcon(bool opened)
{
    // Without an icon of its own the button borrows the one on the pop-up's mute button, which is
    // updated before the pop-up signals a new state.
    const QIcon &own = opened ? m_iconOpen : m_iconClose;
    setIcon(own.isNull() ? m_pVolumeWidget->GetSoundBtnIcon() : own);
}

void CVolumeButton::OnSoundOpenedChanged(bool bOpened)
{
    applyIcon(bOpened);
}

void CVolumeButton::OnSoundBtnClicked()
{
    emit SignalSoundOpened(!m_pVolumeWidget->IsSoundOpened());
}

void CVolumeButton::PopupVolumeWidget()
{
    const QSize size = m_pVolumeWidget->size();
    // For a button 41 wide and the 27 x 128 pop-up, x is (41 - 27) / 2 = 7 and y is -128, so the
    // pop-up ends where the button begins.
    QPoint wanted = mapToGlobal(QPoint((width() - size.width()) / 2, -size.height()));
    const QRect available = GetAvailableGeometry(QRect(wanted, size), this);
    if (available.topLeft() != wanted)
        wanted = available.topLeft();
    m_pVolumeWidget->move(wanted);
    m_pVolumeWidget->show();
}

void CVolumeButton::mousePressEvent(QMouseEvent *event)
{
    QToolButton::mousePressEvent(event);
    PopupVolumeWidget();
}

void CVolumeButton::hideEvent(QHideEvent *event)
{
    // The pop-up is a window of its own, which Qt does not hide along with its parent.
    m_pVolumeWidget->hide();
    QToolButton::hideEvent(event);
}

} // namespace Tovalin
