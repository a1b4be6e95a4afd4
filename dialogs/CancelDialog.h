#pragma once

#include "dialogs/BaseDialogWithBottom.h"

class QLabel;

namespace Tovalin {

// A fixed-size notice with an optional animation and a cancel button. The
// cancel button does not close the dialog: it shows the cancelling text and
// emits SignalCancel, and the owner closes the dialog when it is done.
class TOVALIN_EXPORT CCancelDialog : public CBaseDialogWithBottom
{
    Q_OBJECT

public:
    explicit CCancelDialog(QWidget *parent = nullptr, const QString &text = QString(),
                           const QString &cancellingText = QString(), const QString &moviePath = QString());
    ~CCancelDialog() override;

signals:
    void SignalCancel();

private:
    QLabel *m_textLabel = nullptr;
};

} // namespace Tovalin
