#pragma once

#include <functional>

class QEvent;
class QWidget;

namespace Tovalin {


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

private:
    void key(QEvent *event) const;
};

} // namespace Tovalin
