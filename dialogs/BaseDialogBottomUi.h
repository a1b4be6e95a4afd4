// Internal header: not installed, not part of the library's interface.
#pragma once

class QDialog;
class QGridLayout;
class QSpacerItem;

namespace Tovalin {

class CFrame;
class CPrimaryButton;
class CPushButton;

// The bottom button row of CBaseDialogWithBottom: left button, spring,
// confirm, third and cancel button. The object names are style-sheet hooks.
class BaseDialogBottomUi
{
public:
    void setupUi(QDialog *dialog);
    void retranslateUi(QDialog *dialog);

    CFrame *m_pBottomFrame = nullptr;
    QGridLayout *gridLayout_2 = nullptr;
    CPushButton *m_pLeftBtn = nullptr;
    QSpacerItem *horizontalSpacer = nullptr;
    CPrimaryButton *m_pConfirmBtn = nullptr;
    CPushButton *m_pCancelBtn = nullptr;
    CPushButton *m_pThirdBtn = nullptr;
};

} // namespace Tovalin
