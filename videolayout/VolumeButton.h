#pragma once

#include "foundation/Global.h"

#include <QtGui/QIcon>
#include <QtWidgets/QToolButton>

namespace Tovalin {

class CVolumeWidget;

// The volume control of a play window: its icon shows whether the sound is
// on, and every press opens a pop-up above it with a volume slider and a mute
// button. A mute click only asks (SignalSoundOpened with the wanted state);
// the host answers with OpenSound or CloseSound, which signal the new state.
class TOVALIN_EXPORT CVolumeButton : public QToolButton
{
    Q_OBJECT
    Q_PROPERTY(QIcon m_iconOpen READ GetOpenSoundIcon WRITE SetOpenSoundIcon)
    Q_PROPERTY(QIcon m_iconClose READ GetCloseSoundIcon WRITE SetCloseSoundIcon)
public:
    explicit CVolumeButton(QWidget *parent = nullptr);
    ~CVolumeButton() override;

    void OpenSound();
    void CloseSound();
    bool IsSoundOpened() const;
    // Clamped to the slider's range (0 .. 65535 by default); a change is signalled.
    void SetVolumeValue(int value);
    int GetVolumeValue() const;

    void SetOpenSoundIcon(const QIcon &icon);
    QIcon GetOpenSoundIcon() const;
    void SetCloseSoundIcon(const QIcon &icon);
    QIcon GetCloseSoundIcon() const;

    // Centred above the button, kept on the screen.
    void PopupVolumeWidget();

signals:
    void SignalVolumeValueChanged(int iValue);
    void SignalSoundOpened(bool bOpened);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private slots:
    void OnSoundOpenedChanged(bool bOpened);
    void OnSoundBtnClicked();

private:
    void applyIcon(bool opened);

    CVolumeWidget *m_pVolumeWidget;
    QIcon m_iconOpen;
    QIcon m_iconClose;
};

} // namespace Tovalin
