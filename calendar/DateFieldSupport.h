#pragma once

#include "foundation/Global.h"

class QEvent;
class QHBoxLayout;

namespace Tovalin {

class CCustomBoderEdit;
class CIconPushButton;
class SeDateEdit;

// The parts the single and range date fields share: their two icon
// buttons, the swap between them on hover and the focus border.
class TOVALIN_EXPORT DateFieldSupport
{
public:
    // A button of the field without text fitting or focus, named for the
    // style sheets.
    static CIconPushButton *makeButton(CCustomBoderEdit *frame, const char *objectName);
    // Over a filled field the clear button takes the calendar button's
    // place; off it the calendar button comes back.
    static void swapOnHover(const QEvent *event, bool filled, CIconPushButton *calendar, CIconPushButton *clear);
    // Takes the button out of the layout and deletes it.
    static void removeButton(QHBoxLayout *layout, CIconPushButton *&button);
    // The frame paints its focus border while the editor has the focus.
    static void linkFocusBorder(CCustomBoderEdit *frame, SeDateEdit *editor);
};

} // namespace Tovalin
