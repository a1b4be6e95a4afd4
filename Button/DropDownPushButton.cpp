/*
 * Passes true, 0 and 256 to setExpand during construction.
 */
#include "Button/DropDownPushButton.h"

namespace Tovalin {

CDropDownPushButton::CDropDownPushButton(QWidget *parent)
    : CPushButton(parent)
{
    setExpand(true, 0, 256);
}

} // namespace Tovalin
