// Internal header: not installed, not part of the library's interface.
#pragma once

#include <functional>

class QEvent;
class QWidget;

namespace Tovalin {

class SingleDateEdit;

// Opens the pop-up next to the date field; while it is open the field shows
// its calendar button, not its clear button.
void OpenDateFieldPopup(SingleDateEdit *field, QWidget *popup);

// What a field with an inner editor does with a press or a key of its open
// pop-up. A press outside both closes the pop-up; a press on the field keeps
// it open and, on the inner editor, hands the editor the press at the
// field-relative point of its global position, so the caret lands under the
// mouse wherever the pop-up was pushed to. Keys go on to a focused editor.
void FilterFieldPopupEvent(QWidget *field, QWidget *popup, QWidget *innerEdit, QEvent *event,
                           const std::function<void()> &clearAllFocus, const std::function<void()> &resetAllFocus);

} // namespace Tovalin
