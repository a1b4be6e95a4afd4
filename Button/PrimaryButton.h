#pragma once

#include "Button/PushButton.h"

namespace Tovalin {

// The main action of a form or dialog.
class TOVALIN_EXPORT CPrimaryButton : public CPushButton
{
    Q_OBJECT

public:
    explicit CPrimaryButton(QWidget *parent = nullptr);
};

} // namespace Tovalin
