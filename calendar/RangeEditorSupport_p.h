// Internal header: not installed, not part of the library's interface.
#pragma once

#include "calendar/DateFieldSupport.h"

#include <QtCore/QEvent>
#include <QtCore/QString>
#include <QtWidgets/QAbstractSpinBox>

namespace Tovalin {

class CCustomBoderEdit;
class CIconPushButton;
class CLabel;

namespace detail {

// What a begin-and-end field does the same whatever its two editors hold:
// their set-up, the "-" between them, their shared focus and read-only
// state, and the frame's watch over them.
class RangeEditorSupport
{
public:
    // Centred, without step buttons, nullable and showing the placeholder;
    // the frame watches it and paints its focus border while it has the focus.
    template <typename Editor>
    static Editor *setUpEditor(CCustomBoderEdit *frame, Editor *editor, const QString &placeholder)
    {
        editor->setButtonSymbols(QAbstractSpinBox::NoButtons);
        editor->setAlignment(Qt::AlignCenter);
        editor->setNullable(true);
        editor->setPlaceholderText(placeholder);
        editor->installEventFilter(frame);
        DateFieldSupport::linkEditorFocusBorder(frame, editor);
        return editor;
    }

    // The "-" between the editors ("connectLabel"). The frame watches the
    // label and itself, and gets hover events.
    static CLabel *makeConnectLabel(CCustomBoderEdit *frame);

    // The editors lose the focus while the frame dies: its border is gone.
    template <typename Editor>
    static void disconnectEditors(QObject *frame, Editor *begin, Editor *end)
    {
        for (Editor *editor : {begin, end}) {
            if (editor)
                editor->disconnect(frame);
        }
    }

    template <typename Editor>
    static void setReadOnly(Editor *begin, Editor *end, bool readOnly)
    {
        for (Editor *editor : {begin, end}) {
            if (editor)
                editor->setReadOnly(readOnly);
        }
    }

    // Both editors drop the focus and become read-only or editable.
    template <typename Editor>
    static void releaseFocus(Editor *begin, Editor *end, bool readOnly)
    {
        if (!begin || !end)
            return;
        for (Editor *editor : {begin, end}) {
            editor->clearFocus();
            editor->setReadOnly(readOnly);
        }
    }

    // Empties both editors, resets their focus and reports the clearing.
    template <typename Frame, typename Editor>
    static void clearContent(Frame *frame, Editor *begin, Editor *end, CLabel *connectLabel)
    {
        if (!begin || !end || !connectLabel)
            return;
        begin->clearValue();
        end->clearValue();
        frame->ClearAllFocus();
        frame->resetAllFocus();
        emit frame->LineContentsClear();
    }

    // A press on the frame is a click on its content; hovering a filled
    // field swaps its buttons; the arrows hop between the editors.
    template <typename Frame, typename Editor>
    static void filter(Frame *frame, QObject *watched, QEvent *event, Editor *begin, Editor *end,
                       CIconPushButton *calendar, CIconPushButton *clear)
    {
        const bool filled = begin && end && !begin->isEmpty() && !end->isEmpty();
        if (!DateFieldSupport::filterFrame(frame, watched, event, filled, calendar, clear))
            DateFieldSupport::hopOnArrow(watched, event, begin, end);
    }
};

} // namespace detail

} // namespace Tovalin
