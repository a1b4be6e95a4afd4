#include "Button/AutoWidth.h"

#include <QtWidgets/QLayout>
#include <QtWidgets/QWidget>

namespace Tovalin {

namespace {
bool layoutHolds(const QLayout *layout, const QWidget *widget)
{
    for (int i = 0; i < layout->count(); ++i) {
        if (layout->itemAt(i)->widget() == widget)
            return true;
    }
    for (int i = 0; i < layout->count(); ++i) {
        if (const QLayout *nested = layout->itemAt(i)->layout()) {
            if (layoutHolds(nested, widget))
                return true;
        }
    }
    return false;
}
} // namespace

bool IsHeldByParentLayout(const QWidget *widget)
{
    if (!widget || !widget->parentWidget())
        return false;
    const QLayout *layout = widget->parentWidget()->layout();
    return layout && layoutHolds(layout, widget);
}

} // namespace Tovalin
