#pragma once

#include "foundation/Global.h"
#include "widgets/CustomBoderEdit.h"

#include <QtCore/QObject>

class QEvent;
class QHBoxLayout;

namespace Tovalin {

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
    // The same for any nullable editor with SignalFocusIn and SignalFocusOut.
    template <typename Editor>
    static void linkEditorFocusBorder(CCustomBoderEdit *frame, Editor *editor)
    {
        QObject::connect(editor, &Editor::SignalFocusIn, frame, [frame] {
            frame->setCustomFocus(true);
            frame->repaint();
        });
        QObject::connect(editor, &Editor::SignalFocusOut, frame, [frame] {
            frame->setCustomFocus(false);
            frame->repaint();
        });
    }
};

} // namespace Tovalin
