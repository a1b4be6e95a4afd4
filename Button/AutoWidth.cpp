/*
 * Answers by looking the widget up in its parent's layout, after ruling out a null or parentless
 * widget.
 */
#include "Button/AutoWidth.h"

#include "foundation/LayoutFunction.h"

#include <QtWidgets/QWidget>

namespace Tovalin {

bool IsHeldByParentLayout(const QWidget *widget)
{
    if (!widget || !widget->parentWidget())
        return false;
    return IsWidgetInLayout(const_cast<QWidget *>(widget), widget->parentWidget()->layout());
}

} // namespace Tovalin
