/*
 * Lays out a row of edits and chips by hand and keeps it gapless while chips come and go, text
 * changes and the widget is resized. m_items holds the row in order, strictly alternating and with
 * an edit at both ends, so chips are added and removed together with one neighbouring edit.
 * Geometry is computed in distances from the start border, which lets the same arithmetic serve
 * both layout directions. Key and focus events of the edits arrive through eventFilter, text
 * changes through onTextChanged. m_currentEdit remembers where the next in-focus chip goes, even
 * when no edit has the keyboard focus.
 */
#include "fields/MultipleLabelWidget.h"

#include "fields/LabelWidget.h"
#include "foundation/StyleProperty.h"
#include "widgets/LineEdit.h"

#include <QtCore/QEvent>
#include <QtGui/QFontMetrics>
#include <QtGui/QGuiApplication>
#include <QtGui/QKeyEvent>
#include <QtGui/QResizeEvent>
#include <QtWidgets/QLabel>

namespace Tovalin {

namespace {

// Widths worked out from the remaining room can fall below zero, which Qt does not accept as a
// fixed size.
void setWidth(QWidget *w, int width)
{
    w->setFixedWidth(qMax(0, width));
}

} // namespace

QWidget *CMultipleLabelWidget::Item::widget() const
{
    // Exactly one of the two pointers is set in each item.
    return label ? static_cast<QWidget *>(label) : static_cast<QWidget *>(edit);
}

CMultipleLabelWidget::CMultipleLabelWidget(QWidget *parent)
    : QFrame(parent)
{
    QLineEdit *first = makeEdit();
    // Edits carry the index -1; chips carry the number given by the owner.
    m_items.append({-1, first, nullptr});
    m_currentEdit = first;
    m_laidOutMirrored = mirrored();
    // The widget filters its own events too, which is how eventFilter gets to see its
    // LayoutDirectionChange.
    installEventFilter(this);
}

CMultipleLabelWidget::~CMultipleLabelWidget() = default;

// The new edit is neither placed, shown nor listed here; the caller does that. Until it is in
// m_items, eventFilter passes its events on untouched.
QLineEdit *CMultipleLabelWidget::makeEdit()
{
    auto *edit = new CLineEdit(this);
    edit->setReadOnly(!m_editable);
    edit->installEventFilter(this);
    connect(edit, &QLineEdit::textChanged, this, &CMultipleLabelWidget::onTextChanged);
    return edit;
}

int CMultipleLabelWidget::find(const QLineEdit *edit) const
{
    // Needed because chip items hold a null edit: a search for null would otherwise return the
    // first chip.
    if (!edit)
        return -1;
    for (int i = 0; i < m_items.size(); ++i) {
        if (m_items.at(i).edit == edit)
            return i;
    }
    return -1;
}

int CMultipleLabelWidget::find(const CLabelWidget *label) const
{
    // Edit items hold a null label, so a null search would otherwise match position 0.
    if (!label)
        return -1;
    for (int i = 0; i < m_items.size(); ++i) {
        if (m_items.at(i).label == label)
            return i;
    }
    return -1;
}

QLineEdit *CMultipleLabelWidget::firstEdit() const
{
    return m_items.isEmpty() ? nullptr : m_items.first().edit;
}

QLineEdit *CMultipleLabelWidget::lastEdit() const
{
    return m_items.isEmpty() ? nullptr : m_items.last().edit;
}

bool CMultipleLabelWidget::mirrored() const
{
    // The application's direction decides, not the one set on this widget.
    return QGuiApplication::layoutDirection() == Qt::RightToLeft;
}

int CMultipleLabelWidget::startOf(const QWidget *w) const
{
    // In a mirrored strip 200 wide, a child at x 150 with width 30 starts at 200 - 180 = 20.
    return mirrored() ? width() - (w->x() + w->width()) : w->x();
}

int CMultipleLabelWidget::endOf(const QWidget *w) const
{
    return startOf(w) + w->width();
}

// The inverse of startOf. The child's width must be final before the call, since a mirrored x
// depends on it.
void CMultipleLabelWidget::place(QWidget *w, int start, int y)
{
    w->move(mirrored() ? width() - start - w->width() : start, y);
}

// When mirrored, the right border stays put and x moves, so a plain width change would not do.
void CMultipleLabelWidget::setWidthKeepStart(QWidget *w, int newWidth)
{
    const int start = startOf(w);
    setWidth(w, newWidth);
    place(w, start, w->y());
}

// A positive dx moves the content towards the end border in either direction. The accumulated
// offset, however, counts physical pixels.
void CMultipleLabelWidget::scroll(int dx)
{
    listMove(mirrored() ? -dx : dx, true);
}

// Moves only the items behind the position, so the accumulated offset stays as it is.
void CMultipleLabelWidget::shiftAfter(int position, int dx)
{
    for (int i = position + 1; i < m_items.size(); ++i) {
        const Item &item = m_items.at(i);
        QWidget *w = item.widget();
        place(w, startOf(w) + dx, item.label ? chipY() : 0);
    }
}

// The last edit ends at the far border again, bringing scrolled-out content
// back from the start first.
void CMultipleLabelWidget::closeGapAtEnd()
{
    QLineEdit *last = lastEdit();
    const int w = width();
    if (endOf(last) >= w)
        return;
    const int gap = w - endOf(last);
    const int firstStart = startOf(firstEdit());
    // With a width of 200, a last edit ending at 180 and a first start of -50, scrolling by the
    // gap of 20 is enough. With a first start of -5 only 5 can be scrolled back, so the last edit
    // first grows by the other 15.
    if (firstStart + gap <= 0) {
        scroll(gap);
    } else {
        setWidthKeepStart(last, last->width() + firstStart + gap);
        scroll(-firstStart);
    }
}

int CMultipleLabelWidget::chipY() const
{
    return (height() - m_labelHeight) / 2;
}

int CMultipleLabelWidget::textWidth(const QLineEdit *edit) const
{
    return QFontMetrics(edit->font()).boundingRect(edit->text()).width();
}

// Title and content are handed over in members that addLabelOnEdit reads. Empty content means that
// the text typed in the edit becomes the chip.
void CMultipleLabelWidget::addFirstLabel(const QString &title, const QString &content, int index,
                                         bool closable)
{
    m_title = title;
    m_content = content;
    addLabelOnEdit(firstEdit(), index, closable);
}

void CMultipleLabelWidget::addFirstLabel(const QString &content, int index, bool closable)
{
    m_content = content;
    addLabelOnEdit(firstEdit(), index, closable);
}

void CMultipleLabelWidget::addLabel(const QString &title, const QString &content, int index,
                                    bool closable)
{
    m_title = title;
    m_content = content;
    addLabelOnEdit(lastEdit(), index, closable);
}

void CMultipleLabelWidget::addLabel(const QString &content, int index, bool closable)
{
    m_content = content;
    addLabelOnEdit(lastEdit(), index, closable);
}

void CMultipleLabelWidget::addLabelInFocus(const QString &title, const QString &content, int index,
                                           bool closable)
{
    m_title = title;
    m_content = content;
    addLabelOnEdit(m_currentEdit, index, closable);
}

void CMultipleLabelWidget::addLabelInFocus(const QString &content, int index, bool closable)
{
    m_content = content;
    addLabelOnEdit(m_currentEdit, index, closable);
}

// Puts a chip and a fresh edit behind the given edit, which keeps the alternation. The fresh edit
// becomes the current one, so repeated in-focus calls add chips in order.
void CMultipleLabelWidget::addLabelOnEdit(QLineEdit *edit, int index, bool closable)
{
    if (!edit)
        return;
    // Read before the edit is cleared. Clearing runs onTextChanged, which may already change the
    // layout, so the widths are measured only afterwards.
    const QString typed = edit->text();
    edit->setText(QString());
    // Zero or negative when the edit gets narrower; the items behind it must follow by the same
    // amount.
    const int shrink = m_thinWidth - edit->width();
    setWidthKeepStart(edit, m_thinWidth);
    const int position = find(edit);
    if (position < 0)
        return;

    auto *chip = new CLabelWidget(this);
    if (!closable)
        chip->setTypeMode(CLabelWidget::LabelWidgetNoClose);
    if (m_content.isEmpty()) {
        chip->setLabelText(m_defaultTitle, typed);
    } else {
        chip->setLabelText(m_title.isEmpty() ? m_defaultTitle : m_title, m_content);
        // Used up here, so that they do not leak into the next chip.
        m_title.clear();
        m_content.clear();
    }
    chip->setFixedHeight(m_labelHeight);
    chip->installEventFilter(this);
    connect(chip, &CLabelWidget::sigLabelWidgetClose, this, &CMultipleLabelWidget::onCloseLabel);

    const int w = width();
    QLineEdit *next = makeEdit();
    if (position == m_items.size() - 1) {
        m_items.append({index, nullptr, chip});
        place(chip, endOf(edit), chipY());
        chip->show();
        m_items.append({-1, next, nullptr});
        // No room for even a thin edit: the row scrolls until that edit ends at the border. With a
        // width of 200, a thin width of 4 and a chip ending at 230, the scroll is -34 and the new
        // edit covers 196 to 200.
        if (endOf(chip) + m_thinWidth > w) {
            next->setFixedSize(m_thinWidth, edit->height());
            place(next, endOf(chip), 0);
            scroll(w - m_thinWidth - endOf(chip));
        } else {
            next->setFixedSize(qMax(0, w - endOf(chip)), edit->height());
            place(next, endOf(chip), 0);
        }
    } else {
        m_items.insert(position + 1, {index, nullptr, chip});
        m_items.insert(position + 2, {-1, next, nullptr});
        place(chip, endOf(edit), chipY());
        chip->show();
        next->setFixedSize(m_thinWidth, edit->height());
        place(next, endOf(chip), 0);
        // The tail makes room for both new widgets, less what the edit before them gave up: a 60
        // pixel chip, a 4 pixel edit and a shrink of -6 move it by 58.
        shiftAfter(position + 2, chip->width() + next->width() + shrink);
        if (endOf(next) > w)
            scroll(w - endOf(next));
        QLineEdit *last = lastEdit();
        // The last edit fills the room up to the border, but never gets narrower than its own text
        // needs. The room can be negative when it starts beyond the border.
        const int need = last->text().isEmpty() ? m_thinWidth : m_thinWidth + textWidth(last);
        const int room = w - startOf(last);
        setWidthKeepStart(last, room >= need ? room : need);
    }
    next->show();
    // A read-only strip leaves the focus where it is and only moves m_currentEdit.
    if (m_editable)
        next->setFocus(Qt::OtherFocusReason);
    m_currentEdit = next;
}

// Removes the chip before the edit together with the edit itself, and joins the edit's text to the
// edit in front of the chip.
void CMultipleLabelWidget::delLabelOnEdit(QLineEdit *edit)
{
    const int position = find(edit);
    // Covers both an unknown edit and the first one, which has no chip before it.
    if (position <= 0)
        return;
    const QString moved = edit->text();
    int removed = -1;
    const int w = width();
    QLineEdit *previous = nullptr;

    if (position == m_items.size() - 1) {
        disconnect(edit, &QLineEdit::textChanged, this, &CMultipleLabelWidget::onTextChanged);
        // Taken off the list before it is deleted, so that no lookup in between can meet a dead
        // pointer.
        m_items.removeLast();
        delete edit;
        const Item chip = m_items.takeLast();
        removed = chip.index;
        delete chip.label;
        previous = lastEdit();
        QLineEdit *first = firstEdit();
        // Nothing is scrolled out at the start, so the previous edit simply takes over the freed
        // room.
        if (startOf(first) >= 0) {
            setWidthKeepStart(previous, w - startOf(previous));
        } else {
            const int gap = w - endOf(previous);
            // With a width of 200, a previous edit ending at 150 and a first start of -30, the row
            // scrolls by 30 and the edit grows over the last 20. With a first start of -80 it
            // scrolls by the whole gap of 50 and 30 stay hidden.
            if (-startOf(first) < gap) {
                scroll(-startOf(first));
                setWidthKeepStart(previous, w - startOf(previous));
            } else {
                scroll(gap);
            }
        }
    } else {
        // Measured while the edit still exists; the tail moves by the distance from here to the
        // previous edit's end.
        const int oldEnd = endOf(edit);
        disconnect(edit, &QLineEdit::textChanged, this, &CMultipleLabelWidget::onTextChanged);
        m_items.removeAt(position);
        delete edit;
        const Item chip = m_items.takeAt(position - 1);
        removed = chip.index;
        delete chip.label;
        // Both removals are done, so position - 2 is the previous edit and the next chip follows
        // it directly.
        previous = m_items.at(position - 2).edit;
        shiftAfter(position - 2, endOf(previous) - oldEnd);
        closeGapAtEnd();
    }

    if (m_editable)
        previous->setFocus(Qt::OtherFocusReason);
    m_currentEdit = previous;
    const QString old = previous->text();
    // Runs onTextChanged when the text differs, which fits the edit's width to the joined text.
    // The cursor then goes to the seam.
    previous->setText(old + moved);
    previous->setCursorPosition(old.size());
    // Emitted last, when list, geometry and current edit agree again, so that a slot may query the
    // strip.
    emit labelClosed(removed);
}

void CMultipleLabelWidget::deleteLabel(int index)
{
    for (int i = 0; i < m_items.size(); ++i) {
        // The first match decides. An index of -1 matches the first edit, and as its neighbour is
        // a chip without an edit, nothing is removed.
        if (m_items.at(i).index != index)
            continue;
        if (i + 1 < m_items.size())
            delLabelOnEdit(m_items.at(i + 1).edit);
        return;
    }
}

void CMultipleLabelWidget::deleteAllLabel()
{
    while (m_items.size() > 1) {
        const int before = m_items.size();
        delLabelOnEdit(lastEdit());
        // Each pass takes away two items, as in 5, 3, 1; the check ends the loop should a pass
        // remove nothing.
        if (m_items.size() == before)
            break;
    }
}

// The edit behind a chip stands for it in delLabelOnEdit, so closing and Backspace share one path.
void CMultipleLabelWidget::onCloseLabel(CLabelWidget *pMyLabelWidget)
{
    const int position = find(pMyLabelWidget);
    if (position >= 0 && position + 1 < m_items.size())
        delLabelOnEdit(m_items.at(position + 1).edit);
}

int CMultipleLabelWidget::labelCount() const
{
    int count = 0;
    for (const Item &item : m_items) {
        if (item.label)
            ++count;
    }
    return count;
}

// Returns -1 when there is no chip, and passes over chips that the owner itself numbered -1.
int CMultipleLabelWidget::firstLabelIndex() const
{
    for (const Item &item : m_items) {
        if (item.label && item.index != -1)
            return item.index;
    }
    return -1;
}

bool CMultipleLabelWidget::isIndexExisted(int index) const
{
    for (const Item &item : m_items) {
        if (item.index == index)
            return true;
    }
    return false;
}

// Leaves both arguments untouched when no chip has that index.
void CMultipleLabelWidget::labelContent(int index, QString &title, QString &content) const
{
    for (const Item &item : m_items) {
        if (item.label && item.index == index) {
            title = item.label->labelTitle();
            content = item.label->labelContent();
            return;
        }
    }
}

int CMultipleLabelWidget::labelWidth(int index) const
{
    int result = 0;
    for (const Item &item : m_items) {
        // No early return: with duplicate indexes the last chip counts, and without a match the
        // result is 0.
        if (item.label && item.index == index)
            result = item.label->width();
    }
    return result;
}

int CMultipleLabelWidget::labelWidgetWidth() const
{
    const int editWidth = CStyleProperty::Instance().m_lableWidgetEditWidth;
    int sum = 0;
    for (const Item &item : m_items)
        sum += item.label ? item.label->width() : editWidth;
    return sum;
}

QLineEdit *CMultipleLabelWidget::focusLineEdit() const
{
    for (const Item &item : m_items) {
        if (item.edit && item.edit->hasFocus())
            return item.edit;
    }
    return nullptr;
}

QList<QWidget *> CMultipleLabelWidget::itemWidgets() const
{
    QList<QWidget *> widgets;
    for (const Item &item : m_items)
        widgets.append(item.widget());
    return widgets;
}

void CMultipleLabelWidget::setLabelContent(const int &index, const QString &content)
{
    for (const Item &item : m_items) {
        if (item.label && item.index == index) {
            item.label->setLabelText(QString(), content);
            return;
        }
    }
}

void CMultipleLabelWidget::clearLineEdits(bool all)
{
    for (const Item &item : m_items) {
        // Without all, the text in the current edit survives. Each edit that really changes goes
        // through onTextChanged and is laid out again.
        if (item.edit && (all || item.edit != m_currentEdit))
            item.edit->setText(QString());
    }
}

void CMultipleLabelWidget::setEditable(bool on)
{
    m_editable = on;
    for (const Item &item : m_items) {
        if (item.edit)
            item.edit->setReadOnly(!on);
    }
}

void CMultipleLabelWidget::setFocusInLastLineEdit()
{
    QLineEdit *last = lastEdit();
    if (!last)
        return;
    last->setFocus(Qt::OtherFocusReason);
    m_currentEdit = last;
}

// Handles the same keys as eventFilter, but for m_currentEdit, since no edit has to hold the focus
// here.
void CMultipleLabelWidget::setEvent(QEvent *event)
{
    if (!event || event->type() != QEvent::KeyPress || !m_currentEdit)
        return;
    const auto *key = static_cast<QKeyEvent *>(event);
    QLineEdit *current = m_currentEdit;
    if (key->key() == Qt::Key_Right && current->cursorPosition() == current->text().size()) {
        leftRigetControl(RightKeyPress, current);
    } else if (key->key() == Qt::Key_Left && current->cursorPosition() == 0) {
        leftRigetControl(LeftKeyPress, current);
    } else if (key->key() == Qt::Key_Backspace) {
        // In a read-only strip Backspace works from the end of the row, whichever edit is current.
        QLineEdit *target = m_editable ? current : lastEdit();
        if (target && target->cursorPosition() == 0)
            delLabelOnEdit(target);
    }
}

// dx is in physical pixels and is not mirrored. The offset is added up even when notify is false,
// and the signal goes out before the children move.
void CMultipleLabelWidget::listMove(int dx, bool notify)
{
    if (dx == 0)
        return;
    m_totalOffset += dx;
    if (notify)
        emit contentOffset(m_totalOffset);
    for (const Item &item : m_items) {
        QWidget *w = item.widget();
        w->move(w->x() + dx, w->y());
    }
}

void CMultipleLabelWidget::leftRigetControl(KeyPressType type, QLineEdit *edit)
{
    const int position = find(edit);
    if (position < 0)
        return;
    // In a mirrored row the next edit lies to the left, so the keys swap roles.
    if (mirrored())
        type = type == LeftKeyPress ? RightKeyPress : LeftKeyPress;
    int target = -1;
    if (type == LeftKeyPress && position > 0)
        target = position - 2;
    else if (type == RightKeyPress && position < m_items.size() - 1)
        target = position + 2;
    if (target < 0 || target >= m_items.size())
        return;
    QLineEdit *to = m_items.at(target).edit;
    const int w = width();
    // Brings the target edit into view: a start of -20 scrolls by 20, an end of 230 in a width of
    // 200 by -30.
    if (startOf(to) < 0)
        scroll(-startOf(to));
    else if (startOf(to) > w || endOf(to) > w)
        scroll(w - endOf(to));
    if (m_editable)
        to->setFocus(Qt::OtherFocusReason);
    m_currentEdit = to;
}

bool CMultipleLabelWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == this && event->type() == QEvent::LayoutDirectionChange) {
        const bool rightToLeft = mirrored();
        // The event can also come from a direction set on this widget alone, while the layout
        // follows the application. Flipping without this check would mirror a correct row.
        if (rightToLeft != m_laidOutMirrored) {
            m_laidOutMirrored = rightToLeft;
            const int w = width();
            for (const Item &item : m_items) {
                QWidget *child = item.widget();
                // Reflects each child about the middle: in a width of 200, x 20 with width 30
                // becomes 150.
                child->move(w - (child->x() + child->width()), child->y());
            }
        }
        for (const Item &item : m_items) {
            if (item.edit)
                item.edit->setAlignment(rightToLeft ? Qt::AlignRight : Qt::AlignLeft);
        }
        return QFrame::eventFilter(watched, event);
    }
    // Chips have this filter installed as well and leave here. The names must be equal, so a class
    // derived from CLineEdit would not get through either.
    if (qstrcmp(watched->metaObject()->className(), CLineEdit::staticMetaObject.className()) != 0)
        return QFrame::eventFilter(watched, event);
    auto *edit = static_cast<QLineEdit *>(watched);
    if (find(edit) < 0)
        return QFrame::eventFilter(watched, event);
    const int w = width();
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        emit lineEditPressed();
        // The strip handles the press as its own too, and the edit still gets it afterwards. The
        // position stays in the edit's coordinates.
        this->event(event);
        break;
    case QEvent::MouseButtonRelease:
        this->event(event);
        break;
    case QEvent::FocusIn:
        // Only a partly visible edit is pulled in. Both borders are checked in turn, so an edit
        // wider than the strip ends up showing its end.
        if (startOf(edit) < 0 && endOf(edit) > 0)
            scroll(-startOf(edit));
        if (startOf(edit) < w && endOf(edit) > w)
            scroll(w - endOf(edit));
        emit focusChanged();
        m_currentEdit = edit;
        break;
    case QEvent::FocusOut:
        emit focusChanged();
        break;
    case QEvent::KeyPress: {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Backspace) {
            QLineEdit *target = m_editable ? edit : lastEdit();
            if (target->cursorPosition() == 0) {
                delLabelOnEdit(target);
                // The watched edit may just have been deleted, so the event must go no further.
                return true;
            }
        } else if (key->key() == Qt::Key_Left && edit->cursorPosition() == 0) {
            leftRigetControl(LeftKeyPress, edit);
        } else if (key->key() == Qt::Key_Right && edit->cursorPosition() == edit->text().size()) {
            leftRigetControl(RightKeyPress, edit);
        }
        break;
    }
    default:
        break;
    }
    return QFrame::eventFilter(watched, event);
}

void CMultipleLabelWidget::onTextChanged(const QString &text)
{
    emit textChanged(text);
    // Called directly instead of through a signal, sender() is null and only the signal above goes
    // out.
    auto *edit = qobject_cast<QLineEdit *>(sender());
    const int position = find(edit);
    if (position < 0)
        return;
    const int w = width();
    // The change in width that the text calls for. With a thin width of 4, a themed width of 10, a
    // text of 30 and an edit now 4 wide, delta is 40; an empty text asks for the thin width alone.
    int delta = m_thinWidth - edit->width();
    if (!text.isEmpty())
        delta += CStyleProperty::Instance().m_lableWidgetEditWidth + textWidth(edit);

    if (position == m_items.size() - 1) {
        if (delta > 0 && m_multipleRow) {
            // Enters this slot again with an empty text, so textChanged is emitted a second time.
            edit->setText(QString());
        } else if (delta > 0) {
            // Growing and scrolling back by the same amount keeps the edit's end in place and
            // pushes the row out at the start.
            setWidthKeepStart(edit, edit->width() + delta);
            scroll(-delta);
            if (endOf(edit) > w)
                scroll(w - endOf(edit));
        } else {
            const int firstStart = startOf(firstEdit());
            // The edit has width to spare. With a first start of -30 and a delta of -50, giving up
            // 30 brings the row fully back and the rest stays as room; with a start of -80 the
            // whole 50 is given up.
            if (firstStart - delta > 0) {
                setWidthKeepStart(edit, edit->width() + firstStart);
                scroll(-firstStart);
            } else if (firstStart != 0) {
                setWidthKeepStart(edit, edit->width() + delta);
                scroll(-delta);
            }
        }
        return;
    }

    if (delta < 0) {
        setWidthKeepStart(edit, edit->width() + delta);
        shiftAfter(position, delta);
        closeGapAtEnd();
        return;
    }
    int grown = edit->width() + delta;
    // An edit is at most as wide as the strip. delta is cut to match, or the tail would move
    // further than the edit grew: 180 plus 50 in a width of 200 gives a delta of 20.
    if (grown > w) {
        grown = w;
        delta = w - edit->width();
    }
    setWidthKeepStart(edit, grown);
    shiftAfter(position, delta);
    if (endOf(edit) > w)
        scroll(w - endOf(edit));
    QLineEdit *last = lastEdit();
    int need = m_thinWidth;
    if (!last->text().isEmpty()) {
        QLabel measure(last->text(), this);
        measure.adjustSize();
        need += measure.width();
    }
    // Beyond the border the last edit keeps just what its text needs. Crossing it, the edit is cut
    // at the border unless the text needs more: starting at 190 in a width of 200 with a need of
    // 4, it becomes 10 wide.
    if (startOf(last) > w)
        setWidthKeepStart(last, need);
    else if (endOf(last) > w)
        setWidthKeepStart(last, need > w - startOf(last) ? need : w - startOf(last));
}

void CMultipleLabelWidget::resizeEvent(QResizeEvent *event)
{
    // Mirrored positions are measured from the right border: keep them.
    if (mirrored() && event->oldSize().width() >= 0) {
        const int dx = event->size().width() - event->oldSize().width();
        for (const Item &item : m_items) {
            QWidget *w = item.widget();
            w->move(w->x() + dx, w->y());
        }
    }
    const int firstStart = startOf(firstEdit());
    if (firstStart > 0)
        scroll(-firstStart);
    const int h = height();
    for (const Item &item : m_items) {
        if (item.label) {
            item.label->setFixedHeight(m_labelHeight);
            item.label->move(item.label->x(), chipY());
        } else {
            item.edit->setFixedHeight(h);
        }
    }
    QLineEdit *last = lastEdit();
    // With chips present the last edit only grows here, so a narrower strip leaves it running past
    // the border. A lone edit follows the width both ways.
    if (endOf(last) < width())
        setWidthKeepStart(last, width() - startOf(last));
    if (m_items.size() == 1)
        setWidthKeepStart(last, width());
    QFrame::resizeEvent(event);
}

} // namespace Tovalin
