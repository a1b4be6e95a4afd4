#pragma once

#include "Button/PushButton.h"

namespace Tovalin {

// An icon button of a tool row.
class TOVALIN_EXPORT CToolIconButton : public CPushButton
{
    Q_OBJECT

public:
    explicit CToolIconButton(QWidget *parent = nullptr);
};

} // namespace Tovalin
