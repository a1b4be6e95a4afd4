/*
 * Keeps one flag for the sound state and makes the mute button's icon and the slider follow it.
 * OpenSound and CloseSound both go through switchSound, which signals real changes. The slider's
 * value is the volume itself, with no second copy to keep in step. A click on the mute button
 * changes nothing here; it is passed on as a signal.
 */
#include "videolayout/VolumeWidget.h"

#include "Button/IconToolButton.h"
#include "charts/Slider.h"
#include "foundation/ScreenUtils.h"
#include "videolayout/VolumeWidgetUi.h"

#include <QtCore/QSignalBlocker>
#include <QtGui/QMouseEvent>

namespace Tovalin {

CVolumeWidget::CVolumeWidget(QWidget *parent)
    : QFrame(parent, Qt::Popup)
    , m_pUi(new Ui::CVolumeWidgetUi)
{
    m_pUi->setupUi(this);
    setAttribute(Qt::WA_WindowPropagation);
    // Has to follow setupUi, which gives the form another size.
    setFixedSize(27, 128);
    connect(m_pUi->m_pVolumeSlider, &QSlider::valueChanged, this, &CVolumeWidget::SignalVolumeValueChanged);
    connect(m_pUi->m_pVolumnBtn, &QToolButton::clicked, this, &CVolumeWidget::SignalSoundBtnClicked);
}

CVolumeWidget::~CVolumeWidget()
{
    // The form object is no QObject, so Qt does not delete it; the widgets it points to are
    // children of this one and go with it.
    delete m_pUi;
}

void CVolumeWidget::OpenSound()
{
    switchSound(true);
}

void CVolumeWidget::CloseSound()
{
    switchSound(false);
}

void CVolumeWidget::switchSound(bool opened)
{
    if (m_bSoundOpened == opened)
        return;
    // Flag, then view, then signal: a receiver that asks for the state or the button's icon gets
    // the new ones.
    m_bSoundOpened = opened;
    UpdateSoundState();
    emit SignalSoundOpened(opened);
}

bool CVolumeWidget::IsSoundOpened() const
{
    return m_bSoundOpened;
}

int CVolumeWidget::GetVolumeValue() const
{
    return m_pUi->m_pVolumeSlider->value();
}

void CVolumeWidget::SetVolumeValue(int value)
{
    // Works while the sound is off too, since a disabled slider refuses the user's input but not
    // setValue.
    m_pUi->m_pVolumeSlider->setValue(value);
}

QIcon CVolumeWidget::GetSoundBtnIcon() const
{
    return m_pUi->m_pVolumnBtn->icon();
}

void CVolumeWidget::SetOpenSoundIcon(const QIcon &icon)
{
    m_iconOpen = icon;
    UpdateSoundState();
}

void CVolumeWidget::SetCloseSoundIcon(const QIcon &icon)
{
    m_iconClose = icon;
    UpdateSoundState();
}

QIcon CVolumeWidget::GetOpenSoundIcon() const
{
    return m_iconOpen;
}

QIcon CVolumeWidget::GetCloseSoundIcon() const
{
    return m_iconClose;
}

void CVolumeWidget::UpdateSoundState()
{
    m_pUi->m_pVolumnBtn->setIcon(m_bSoundOpened ? m_iconOpen : m_iconClose);
    m_pUi->m_pVolumeSlider->setEnabled(m_bSoundOpened);
}

void CVolumeWidget::OnVolumeValueChanged(int iValue)
{
    const QSignalBlocker blocker(m_pUi->m_pVolumeSlider);
    m_pUi->m_pVolumeSlider->setValue(iValue);
}

void CVolumeWidget::OnVolumeRangeChanged(int iMin, int iMax)
{
    m_pUi->m_pVolumeSlider->setRange(iMin, iMax);
}

void CVolumeWidget::mousePressEvent(QMouseEvent *event)
{
    // A press over the volume button closes the pop-up; replayed to the
    // button, it would open it again at once. Any other press is replayed.
    if (QWidget *button = parentWidget()) {
        const QRect buttonRect(button->mapToGlobal(QPoint(0, 0)), button->size());
        // Written on each press, so a press elsewhere also clears what an earlier one set. It must
        // precede the base handler, which closes a pop-up pressed outside its area.
        setAttribute(Qt::WA_NoMouseReplay, buttonRect.contains(event->globalPos()));
    }
    QFrame::mousePressEvent(event);
}

void CVolumeWidget::resizeEvent(QResizeEvent *event)
{
    // A mask does not grow or shrink with the widget, so it is rebuilt from the new size.
    setMask(RoundedRect(rect(), 2));
    QFrame::resizeEvent(event);
}

} // namespace Tovalin
