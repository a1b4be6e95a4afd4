/*
 * A CPushButton under its own type; the constructor only passes the parent on.
 */
#include "Button/SecondCommandButton.h"

namespace Tovalin {

CSecondCommandButton::CSecondCommandButton(QWidget *parent)
    : CPushButton(parent)
{
}

} // namespace Tovalin
