#pragma once

#include "Button/PushButton.h"

namespace Tovalin {

// A command button of lower rank than CCommandButton.
class TOVALIN_EXPORT CSecondCommandButton : public CPushButton
{
    Q_OBJECT

public:
    explicit CSecondCommandButton(QWidget *parent = nullptr);
};

} // namespace Tovalin
