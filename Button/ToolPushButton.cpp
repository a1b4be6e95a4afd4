/*
 * Forwards the parent only; painting and clicks remain those of QToolButton.
 */
#include "Button/ToolPushButton.h"

namespace Tovalin {

CToolPushButton::CToolPushButton(QWidget *parent)
    : QToolButton(parent)
{
}

} // namespace Tovalin
