/*
 * Passes construction on to CPushButton and adds no behaviour itself.
 */
#include "Button/PrimaryButton.h"

namespace Tovalin {

CPrimaryButton::CPrimaryButton(QWidget *parent)
    : CPushButton(parent)
{
}

} // namespace Tovalin
