#pragma once

#include "Button/PushButton.h"

namespace Tovalin {

// A command button of a tool row.
class TOVALIN_EXPORT CCommandButton : public CPushButton
{
    Q_OBJECT

public:
    explicit CCommandButton(QWidget *parent = nullptr);
};

} // namespace Tovalin
