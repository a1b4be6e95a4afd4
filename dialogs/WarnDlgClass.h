// Internal header: not installed, not part of the library's interface.
#pragma once

class QGridLayout;
class QLabel;
class QWidget;

namespace Tovalin {

class CCheckBox;

// The content of CWarningDlg: icon, text and an optional check box.
class CWarnDlgClass
{
public:
    void setupUi(QWidget *content);

    QGridLayout *gridLayout = nullptr;
    QLabel *m_pIconLabel = nullptr;
    QLabel *m_pInfoLabel = nullptr;
    CCheckBox *ptr_check_box_ = nullptr;
};

} // namespace Tovalin
