/*
 * Adds no setup to what CPushButton's constructor does.
 */
#include "Button/IconPushButton.h"

namespace Tovalin {

CIconPushButton::CIconPushButton(QWidget *parent)
    : CPushButton(parent)
{
}

} // namespace Tovalin
