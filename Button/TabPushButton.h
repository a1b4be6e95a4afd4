#pragma once

#include "Button/PushButton.h"

namespace Tovalin {

// A button that acts as a tab.
class TOVALIN_EXPORT CTabPushButton : public CPushButton
{
    Q_OBJECT

public:
    explicit CTabPushButton(QWidget *parent = nullptr);
};

} // namespace Tovalin
