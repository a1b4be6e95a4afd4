// Internal header: not installed, not part of the library's interface.
#pragma once

class QDialog;
class QGridLayout;

namespace Tovalin {

class CFrame;
class CPushButton;
class CTitleWidget;
class CWidget;

// The widget tree of CBaseDialog, named after the dialog's default object
// name. The object names are the hooks of the host's style sheets.
class CBaseDialogClass
{
public:
    void setupUi(QDialog *dialog);
    void retranslateUi(QDialog *dialog);

    QGridLayout *gridLayout_2 = nullptr;
    CWidget *m_pNoBottomWidget = nullptr;
    QGridLayout *m_pGridBaseDialog = nullptr;
    CFrame *m_pContentFrame = nullptr;
    CTitleWidget *m_pTitleWidget = nullptr;
    CPushButton *m_pDialogCloseBtn = nullptr;
    CPushButton *m_pDialogSizeBtn = nullptr;
    CPushButton *m_pDialogMinBtn = nullptr;
};

} // namespace Tovalin
