/*
 * Builds directly on QToolButton, not on CToolButton, passing the parent along.
 */
#include "Button/IconToolButton.h"

namespace Tovalin {

CIconToolButton::CIconToolButton(QWidget *parent)
    : QToolButton(parent)
{
}

} // namespace Tovalin
