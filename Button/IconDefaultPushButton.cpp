/*
 * Constructs a CPushButton and calls setExpand(true, 0, 256) on it.
 */
#include "Button/IconDefaultPushButton.h"

namespace Tovalin {

CIconDefaultPushButton::CIconDefaultPushButton(QWidget *parent)
    : CPushButton(parent)
{
    setExpand(true, 0, 256);
}

} // namespace Tovalin
