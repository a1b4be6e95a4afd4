#pragma once

#include "Button/PushButton.h"

namespace Tovalin {

// An icon button (also the icon item of a radio group).
class TOVALIN_EXPORT CIconPushButton : public CPushButton
{
    Q_OBJECT

public:
    explicit CIconPushButton(QWidget *parent = nullptr);
};

} // namespace Tovalin
