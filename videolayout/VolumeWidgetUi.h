#pragma once

#include "foundation/Global.h"

class QGridLayout;
class QWidget;

namespace Tovalin {
class CIconToolButton;
class CSlider;
} // namespace Tovalin

namespace Ui {

// The form of the volume pop-up: a vertical volume slider over the 22 x 22
// mute button.
class TOVALIN_EXPORT CVolumeWidgetUi
{
public:
    QGridLayout *gridLayout = nullptr;
    Tovalin::CIconToolButton *m_pVolumnBtn = nullptr;
    Tovalin::CSlider *m_pVolumeSlider = nullptr;

    void setupUi(QWidget *form);
};

} // namespace Ui
