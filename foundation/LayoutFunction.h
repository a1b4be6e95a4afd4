#pragma once

#include "foundation/Global.h"

class QLayout;
class QLayoutItem;
class QWidget;

namespace Tovalin {

// Finding, taking and removing layout items. A null layout is never an error:
// the functions then find nothing and do nothing.
class TOVALIN_EXPORT CLayoutFunction
{
public:
    // Index of item in layout; -1 when the layout does not hold it.
    static int IndexOfItem(const QLayout *layout, QLayoutItem *item);
    // Takes out and returns (does not delete) the first item holding widget.
    static QLayoutItem *TakeItem(QLayout *layout, const QWidget *widget);
    // Takes out and deletes every item; the items' widgets stay alive.
    static void RemoveAllItem(QLayout *layout);
};

// Whether layout or any layout nested in it holds widget.
TOVALIN_EXPORT bool IsWidgetInLayout(QWidget *widget, QLayout *layout);

} // namespace Tovalin
