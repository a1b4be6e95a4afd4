/*
 * Forwards the parent to CPushButton and sets nothing further itself.
 */
#include "Button/FunctionButton.h"

namespace Tovalin {

CFunctionButton::CFunctionButton(QWidget *parent)
    : CPushButton(parent)
{
}

} // namespace Tovalin
