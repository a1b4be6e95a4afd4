#pragma once

#include "foundation/Global.h"
#include "widgets/CustomBoderEdit.h"

#include <QtCore/QObject>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QAbstractSpinBox>

#include <initializer_list>

class QEvent;
class QHBoxLayout;
class QSize;
class QSpacerItem;
class QWidget;

namespace Tovalin {

class CIconPushButton;

// The parts the single and range date, date-time and time fields share:
// their two icon buttons, the layout, the swap between the buttons on
// hover, the focus border and the hop between a range's editors.
class TOVALIN_EXPORT DateFieldSupport
{
public:
    // A button of the field without text fitting or focus, named for the
    // style sheets.
    static CIconPushButton *makeButton(CCustomBoderEdit *frame, const char *objectName);
    // Both buttons: the calendar (or clock) button raises the frame's
    // LineContentClicked, the clear button, hidden, calls its ClearContent.
    static void makeButtons(CCustomBoderEdit *frame, CIconPushButton *&icon, CIconPushButton *&clear);
    // The frame's row: the editing parts, the spacer, then both buttons,
    // with the fields' margins; set as the frame's layout.
    static QHBoxLayout *layOut(CCustomBoderEdit *frame, std::initializer_list<QWidget *> parts, QSpacerItem *spacer,
                               CIconPushButton *icon, CIconPushButton *clear);
    // A range's parts follow the frame's height, less its border.
    static void fitHeights(const QSize &size, std::initializer_list<QWidget *> parts);
    // Over a filled field the clear button takes the calendar button's
    // place; off it the calendar button comes back.
    static void swapOnHover(const QEvent *event, bool filled, CIconPushButton *calendar, CIconPushButton *clear);
    // Takes the button out of the layout and deletes it.
    static void removeButton(QHBoxLayout *layout, CIconPushButton *&button);
    // Left at the start of the end editor goes to the end of the begin
    // editor; Right at the end of the begin editor to the start of the end one.
    template <typename Editor>
    static void hopOnArrow(QObject *watched, QEvent *event, Editor *begin, Editor *end)
    {
        if (event->type() != QEvent::KeyPress || !begin || !end)
            return;
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Left && watched == end && end->CursorPosition() == 0)
            hopTo(begin, true);
        else if (key == Qt::Key_Right && watched == begin && begin->CursorPosition() == begin->text().size())
            hopTo(end, false);
    }
    template <typename Editor>
    static void hopTo(Editor *editor, bool atEnd)
    {
        editor->setReadOnly(false);
        editor->setFocus(Qt::OtherFocusReason);
        editor->SetCursorPosition(atEnd ? editor->text().size() : 0);
    }
    // A single field's editor: no step buttons, nullable, showing the
    // placeholder, as wide as the frame leaves beside the calendar button.
    // The frame watches it and itself (hover included) and paints its focus
    // border while the editor has the focus.
    template <typename Editor>
    static void setUpSingleEditor(CCustomBoderEdit *frame, Editor *editor, const QString &placeholder,
                                  const QWidget *calendar)
    {
        editor->setButtonSymbols(QAbstractSpinBox::NoButtons);
        editor->setAttribute(Qt::WA_MouseTracking);
        editor->setNullable(true);
        editor->setPlaceholderText(placeholder);
        const int width = frame->width() - 16 - calendar->width();
        if (width >= 0)
            editor->setFixedWidth(width);
        editor->installEventFilter(frame);
        frame->installEventFilter(frame);
        frame->setAttribute(Qt::WA_Hover);
        linkEditorFocusBorder(frame, editor);
    }
    // On the frame itself a press is a click on its content, and hovering a
    // filled field swaps its buttons. False for another object's events.
    template <typename Frame>
    static bool filterFrame(Frame *frame, QObject *watched, QEvent *event, bool filled, CIconPushButton *calendar,
                            CIconPushButton *clear)
    {
        if (watched != frame)
            return false;
        if (event->type() == QEvent::MouseButtonPress)
            emit frame->LineContentClicked();
        swapOnHover(event, filled, calendar, clear);
        return true;
    }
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
