#pragma once

#include "Button/PushButton.h"

namespace Tovalin {

// A function button beside a field or panel.
class TOVALIN_EXPORT CFunctionButton : public CPushButton
{
    Q_OBJECT

public:
    explicit CFunctionButton(QWidget *parent = nullptr);
};

} // namespace Tovalin
