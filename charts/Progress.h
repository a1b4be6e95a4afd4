#pragma once

#include "dialogs/BaseDialogWithBottom.h"
#include "foundation/Global.h"

namespace Ui {
class ProgressUi;
}

class QLabel;
class QTimer;

namespace Tovalin {

class CProgressBar;

// A dialog that shows the progress of a long operation the host runs: a
// caption and a bar under the title "Progress", with Cancel below. The host
// reports fractions (1.0 = done) through OnProgressChanged; the dialog looks
// at the last one every 100 ms and accepts itself once the bar is full.
// Every rejection (Cancel, the close button) emits SignalCancel.
class TOVALIN_EXPORT CProgress : public CBaseDialogWithBottom
{
    Q_OBJECT
public:
    explicit CProgress(QWidget *parent = nullptr);
    ~CProgress() override;

    void SetProgressText(const QString &text);

    QLabel *progressLabel() const;
    CProgressBar *progressBar() const;

signals:
    void SignalCancel();

public slots:
    void OnProgressChanged(float fPercent);

protected slots:
    void OnUpdateBar();

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();
    void updateBar();

    Ui::ProgressUi *m_pUi;
    float m_fPercent;
};

} // namespace Tovalin
