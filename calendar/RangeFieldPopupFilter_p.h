// Internal header: not installed, not part of the library's interface.
#pragma once

#include <functional>
#include <utility>

class QEvent;
class QWidget;

namespace Tovalin {

// Opens the pop-up next to the field; while it is open the field shows its
// calendar button, not its clear button.
void OpenPopupShowingCalendar(QWidget *field, QWidget *popup, QWidget *calendarButton);

// A begin/end field's own pop-up: the field watches it and takes its focus;
// it blocks no window and tracks the mouse.
void PrepareRangeFieldPopup(QWidget *field, QWidget *popup);


// What a begin/end field does with a press or a key of its open pop-up. A
// press outside both closes the pop-up (closed is true then); a press on the
// field goes to the editor under it, at the field-relative point of its
// global position. Left at the end editor's start and Right at the begin
// editor's end hop the caret across; other keys go to the focused editor.
struct RangeFieldPopupFilter
{
    QWidget *field = nullptr;
    QWidget *popup = nullptr;
    QWidget *begin = nullptr;
    QWidget *end = nullptr;
    std::function<int(QWidget *)> cursorPosition;
    std::function<void(QWidget *, int)> setCursorPosition;
    std::function<void()> clearAllFocus;
    std::function<void()> resetAllFocus;

    void filter(QEvent *event, bool *closed) const;

    // For the nullable editors of a begin/end field.
    template <class Edit>
    static RangeFieldPopupFilter forEditors(QWidget *field, QWidget *popup, Edit *begin, Edit *end,
                                            std::function<void()> clearAllFocus,
                                            std::function<void()> resetAllFocus)
    {
        RangeFieldPopupFilter filter;
        filter.field = field;
        filter.popup = popup;
        filter.begin = begin;
        filter.end = end;
        filter.cursorPosition = [](QWidget *editor) { return static_cast<Edit *>(editor)->CursorPosition(); };
        filter.setCursorPosition = [](QWidget *editor, int position) {
            static_cast<Edit *>(editor)->SetCursorPosition(position);
        };
        filter.clearAllFocus = std::move(clearAllFocus);
        filter.resetAllFocus = std::move(resetAllFocus);
        return filter;
    }

    // The filter over field's editors; a press that closes the pop-up makes
    // the field check the typed range.
    template <class Field, class Edit>
    static void filterPopupEvent(Field *field, QWidget *popup, Edit *begin, Edit *end, QEvent *event)
    {
        const RangeFieldPopupFilter filter = forEditors(
            field, popup, begin, end, [field] { field->ClearAllFocus(); }, [field] { field->resetAllFocus(); });
        bool closed = false;
        filter.filter(event, &closed);
        if (closed && begin && end)
            field->CheckInputDate();
    }

private:
    void key(QEvent *event) const;
};

} // namespace Tovalin
