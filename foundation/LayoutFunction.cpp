/*
 * Searches layouts by walking item indexes from the front and empties them through takeAt. The
 * class's methods look at a layout's direct items only, while the free function also descends into
 * nested layouts.
 */
#include "foundation/LayoutFunction.h"

#include <QtWidgets/QLayout>

namespace Tovalin {

int CLayoutFunction::IndexOfItem(const QLayout *layout, QLayoutItem *item)
{
    if (!layout || !item)
        return -1;
    for (int i = 0; i < layout->count(); ++i) {
        if (layout->itemAt(i) == item)
            return i;
    }
    return -1;
}

QLayoutItem *CLayoutFunction::TakeItem(QLayout *layout, const QWidget *widget)
{
    // A null widget would match spacers and nested layouts.
    if (!layout || !widget)
        return nullptr;
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem *item = layout->itemAt(i);
        if (item && item->widget() == widget)
            return layout->takeAt(i);
    }
    return nullptr;
}

void CLayoutFunction::RemoveAllItem(QLayout *layout)
{
    if (!layout)
        return;
    // takeAt(0) moves the remaining items down, so index 0 stays right until null reports the
    // empty layout.
    while (QLayoutItem *item = layout->takeAt(0))
        delete item;
}

bool IsWidgetInLayout(QWidget *widget, QLayout *layout)
{
    if (!widget || !layout)
        return false;
    const int count = layout->count();
    for (int i = 0; i < count; ++i) {
        QLayoutItem *item = layout->itemAt(i);
        if (item && item->widget() == widget)
            return true;
    }
    // Direct items are checked first. A widget or spacer item gives a null layout(), which the
    // check at the top turns into false and so ends the recursion.
    for (int i = 0; i < count; ++i) {
        QLayoutItem *item = layout->itemAt(i);
        if (item && IsWidgetInLayout(widget, item->layout()))
            return true;
    }
    return false;
}

} // namespace Tovalin
