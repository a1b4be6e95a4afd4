// Internal header: not installed, not part of the library's interface.
#pragma once

#include "foundation/Global.h"

#include <QtGui/QIcon>
#include <QtWidgets/QFrame>

namespace Ui {
class CVolumeWidgetUi;
} // namespace Ui

namespace Tovalin {

// The pop-up of CVolumeButton: a vertical volume slider, enabled only while
// the sound is on, and a mute button whose clicks the button turns into
// requests. It holds the sound state; reached only through the button.
class CVolumeWidget : public QFrame
{
    Q_OBJECT
    Q_PROPERTY(QIcon m_iconOpen READ GetOpenSoundIcon WRITE SetOpenSoundIcon)
    Q_PROPERTY(QIcon m_iconClose READ GetCloseSoundIcon WRITE SetCloseSoundIcon)
public:
    explicit CVolumeWidget(QWidget *parent);
    ~CVolumeWidget() override;

    void OpenSound();
    void CloseSound();
    bool IsSoundOpened() const;
    int GetVolumeValue() const;
    void SetVolumeValue(int value);
    QIcon GetSoundBtnIcon() const;

    void SetOpenSoundIcon(const QIcon &icon);
    void SetCloseSoundIcon(const QIcon &icon);
    QIcon GetOpenSoundIcon() const;
    QIcon GetCloseSoundIcon() const;

signals:
    void SignalVolumeValueChanged(int iValue);
    void SignalSoundOpened(bool bOpened);
    void SignalSoundBtnClicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private slots:
    void OnVolumeValueChanged(int iValue);
    void OnVolumeRangeChanged(int iMin, int iMax);

private:
    void UpdateSoundState();
    void switchSound(bool opened);

    Ui::CVolumeWidgetUi *m_pUi;
    bool m_bSoundOpened = false;
    QIcon m_iconOpen;
    QIcon m_iconClose;
};

} // namespace Tovalin
