/*
 * Differs from CPushButton only in its setExpand(true, 0, 256) call.
 */
#include "Button/DropDownTextButton.h"

namespace Tovalin {

CDropDownTextButton::CDropDownTextButton(QWidget *parent)
    : CPushButton(parent)
{
    setExpand(true, 0, 256);
}

} // namespace Tovalin
