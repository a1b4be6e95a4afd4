/*
 * Sets up its CPushButton base with setExpand(true, 0, 256).
 */
#include "Button/IconTextPushButton.h"

namespace Tovalin {

CIconTextPushButton::CIconTextPushButton(QWidget *parent)
    : CPushButton(parent)
{
    setExpand(true, 0, 256);
}

} // namespace Tovalin
