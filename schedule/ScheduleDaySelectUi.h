// Internal header: not installed, not part of the library's interface.
#pragma once

#include <QtCore/QCoreApplication>

class QButtonGroup;
class QFrame;
class QGridLayout;

namespace Tovalin {
class CCheckBox;
class CPushButton;
} // namespace Tovalin

namespace Ui {

// The form of the day selector pop-up. The object names are style-sheet hooks.
class ScheduleDaySelect
{
    Q_DECLARE_TR_FUNCTIONS(ScheduleDaySelect)
public:
    void setupUi(QFrame *form);
    void retranslateUi(QFrame *form);

    QGridLayout *gridLayout = nullptr;
    Tovalin::CCheckBox *pAllChkBox = nullptr;
    Tovalin::CCheckBox *pMonChkBox = nullptr;
    Tovalin::CCheckBox *pFriChkBox = nullptr;
    Tovalin::CCheckBox *pTueChkBox = nullptr;
    Tovalin::CCheckBox *pSatChkBox = nullptr;
    Tovalin::CCheckBox *pWedChkBox = nullptr;
    Tovalin::CCheckBox *pSunChkBox = nullptr;
    Tovalin::CCheckBox *pThuChkBox = nullptr;
    Tovalin::CCheckBox *pHolidayChkBox = nullptr;
    Tovalin::CPushButton *pOkBtn = nullptr;
    Tovalin::CPushButton *pCancelBtn = nullptr;
    QButtonGroup *buttonGroup = nullptr;
};

} // namespace Ui
