#pragma once

#include "Button/PushButton.h"

namespace Tovalin {

// A text-only drop-down button, sized exactly to its content.
class TOVALIN_EXPORT CDropDownTextButton : public CPushButton
{
    Q_OBJECT

public:
    explicit CDropDownTextButton(QWidget *parent = nullptr);
};

} // namespace Tovalin
