#pragma once

#include "foundation/Global.h"

class QWidget;

namespace Tovalin {

// Whether the layout of the widget's parent holds the widget, at any depth.
// A widget without parent, or whose parent has no layout, is not held.
// Self-sizing buttons leave a held widget to its layout.
TOVALIN_EXPORT bool IsHeldByParentLayout(const QWidget *widget);

} // namespace Tovalin
