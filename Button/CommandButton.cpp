/*
 * Hands the parent to CPushButton and changes none of its defaults.
 */
#include "Button/CommandButton.h"

namespace Tovalin {

CCommandButton::CCommandButton(QWidget *parent)
    : CPushButton(parent)
{
}

} // namespace Tovalin
