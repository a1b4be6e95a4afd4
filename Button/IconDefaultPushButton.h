#pragma once

#include "Button/PushButton.h"

namespace Tovalin {

// An icon button sized exactly to its content.
class TOVALIN_EXPORT CIconDefaultPushButton : public CPushButton
{
    Q_OBJECT

public:
    explicit CIconDefaultPushButton(QWidget *parent = nullptr);
};

} // namespace Tovalin
