/*
 * Hands the parent to CPushButton and keeps its behaviour unchanged.
 */
#include "Button/ToolIconButton.h"

namespace Tovalin {

CToolIconButton::CToolIconButton(QWidget *parent)
    : CPushButton(parent)
{
}

} // namespace Tovalin
