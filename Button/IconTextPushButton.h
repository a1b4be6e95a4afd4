#pragma once

#include "Button/PushButton.h"

namespace Tovalin {

// A button with icon and text, sized exactly to its content.
class TOVALIN_EXPORT CIconTextPushButton : public CPushButton
{
    Q_OBJECT

public:
    explicit CIconTextPushButton(QWidget *parent = nullptr);
};

} // namespace Tovalin
