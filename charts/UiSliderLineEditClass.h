#pragma once

#include "foundation/Global.h"

class QGridLayout;
class QWidget;

namespace Tovalin {
class CLineEdit;
class CSlider;
} // namespace Tovalin

namespace Ui {

// The form of CSliderLineEdit: a horizontal slider and a 35-pixel number
// edit in one grid row.
class TOVALIN_EXPORT UiSliderLineEditClass
{
public:
    QGridLayout *gridLayout = nullptr;
    Tovalin::CSlider *horizontalSlider = nullptr;
    Tovalin::CLineEdit *lineEdit = nullptr;

    void setupUi(QWidget *form);
};

} // namespace Ui
