#pragma once

#include "pictures/PicBaseLabel.h"

namespace Ui {
class PictureFrame;
}

namespace Tovalin {

// A richer picture cell: the picture with a selection box on its corner, a
// title beside it and key/value caption rows under the title.
class TOVALIN_EXPORT CPictureFrame : public CPicBaseLabel
{
    Q_OBJECT

public:
    explicit CPictureFrame(QWidget *parent = nullptr);
    ~CPictureFrame() override;

    void PutPicture(unsigned int uLsh, QString strPath) override;
    void SetAnimationState(int iState) override;
    void SetPicTitle(const QString &title) override;
    void AddRowTexts(const QStringList &keys, const QStringList &values) override;

signals:
    void SignalFrameSelected(bool bSelected);

protected slots:
    void OnCheckBoxStateChanged(int iState);
    void OnPicLabelClicked();

private:
    Ui::PictureFrame *m_pUi;
};

} // namespace Tovalin
