#pragma once

#include "Button/PushButton.h"

namespace Tovalin {

// A button that opens a drop-down, sized exactly to its content.
class TOVALIN_EXPORT CDropDownPushButton : public CPushButton
{
    Q_OBJECT

public:
    explicit CDropDownPushButton(QWidget *parent = nullptr);
};

} // namespace Tovalin
