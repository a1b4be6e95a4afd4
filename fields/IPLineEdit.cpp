/*
 * Builds a dotted address from four child line edits, with the outer edit as a read-only frame
 * that takes no focus. The outer edit filters the events of the octets, the dots and itself, so
 * keys, focus, hover and font changes meet in eventFilter. Keys go from there to handleKey and
 * digits on to handleDigit; what these decline is handled by the octet itself under its validator.
 * An octet is known by its index from 0 to 3, and -1 stands for any other object.
 */
#include "fields/IPLineEdit.h"

#include "Label/Label.h"

#include <QtCore/QRegExp>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QRegExpValidator>
#include <QtWidgets/QApplication>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QSpacerItem>

#include <algorithm>

namespace Tovalin {

namespace {

constexpr int kMaxOctet = 255;
constexpr int kOctetWidth = 29;

// Digits only, as the pattern says; a value above 255 reached by any path
// (a digit over a selection, a paste into the octet, a drop) becomes 255.
class COctetValidator : public QRegExpValidator
{
public:
    explicit COctetValidator(QObject *parent)
        : QRegExpValidator(QRegExp(QStringLiteral("[0-9][0-9]?[0-9]?"), Qt::CaseSensitive, QRegExp::RegExp), parent)
    {
    }

    State validate(QString &input, int &pos) const override
    {
        const State state = QRegExpValidator::validate(input, pos);
        // Only a full match is capped, so "300" turns into "255" while an empty octet stays as it
        // is. Smaller values are not rewritten: "012" keeps its zero.
        if (state == Acceptable && input.toInt() > kMaxOctet) {
            input = QString::number(kMaxOctet);
            pos = qMin(pos, input.size());
        }
        return state;
    }
};

QString argbName(const QColor &color)
{
    // Alpha comes first, and the padding keeps all eight digits. A fully transparent red would
    // otherwise shrink to "ff0000", which a style sheet reads as opaque red.
    return QString::number(color.rgba(), 16).rightJustified(8, QLatin1Char('0'));
}

} // namespace

CIPLineEdit::CIPLineEdit(QWidget *parent)
    : CCustomBoderEdit(parent)
{
    auto *layout = new QHBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(8, 6, 8, 6);

    // The loop variable is a reference to the pointer, so the assignment fills the member array.
    for (QLineEdit *&octet : m_octets) {
        octet = new QLineEdit(this);
        octet->setFrame(false);
        octet->setMaxLength(3);
        octet->setAlignment(Qt::AlignCenter);
        octet->installEventFilter(this);
        octet->setValidator(new COctetValidator(this));
        octet->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        fitOctet(octet);
        octet->setContextMenuPolicy(Qt::NoContextMenu);
        // Any octet change reports the whole address. A setText that alters all four octets
        // therefore emits four times, the first three with a partly updated address.
        connect(octet, &QLineEdit::textChanged, this, [this]() { emit textChanged(text()); });
    }
    for (CLabel *&dot : m_dots) {
        dot = new CLabel(this);
        dot->setFixedWidth(20);
        dot->setText(QStringLiteral("."));
        dot->setAlignment(Qt::AlignCenter);
        dot->installEventFilter(this);
    }
    for (int i = 0; i < 4; ++i) {
        layout->addWidget(m_octets[i]);
        if (i < 3)
            layout->addWidget(m_dots[i]);
    }
    // The spacer takes the spare width, which keeps the octets together at the left instead of
    // spreading them out.
    layout->addItem(new QSpacerItem(20, 20, QSizePolicy::Expanding, QSizePolicy::Expanding));

    m_layout = layout;
    // Needs m_layout, so it follows the assignment above.
    keepRowLeftToRight();
    setReadOnly(true);
    installEventFilter(this);
    setFocusPolicy(Qt::NoFocus);
    setMinimumWidth(172);
}

void CIPLineEdit::keepRowLeftToRight()
{
    // An address reads left to right in every reading direction, as numbers
    // do: in a mirrored field the row is laid out backwards, which the
    // mirroring turns back.
    m_layout->setDirection(layoutDirection() == Qt::RightToLeft ? QBoxLayout::RightToLeft
                                                                 : QBoxLayout::LeftToRight);
}

void CIPLineEdit::fitOctet(QLineEdit *octet)
{
    // 29 pixels hold three digits at the usual font sizes; a larger font
    // (the theme's) widens the octet so no digit is scrolled out of view.
    const QFontMetrics metrics(octet->font());
    int digits = 0;
    for (char digit = '0'; digit <= '9'; ++digit)
        digits = std::max(digits, metrics.horizontalAdvance(QLatin1Char(digit)));
    // The line edit's own side margins and its cursor.
    const int needed = 3 * digits + 2 * 2 + 1;
    // The widest digit decides. At 8 pixels the need is 24 + 5 = 29, which the constant just
    // covers; at 10 pixels the octet grows to 35.
    octet->setFixedWidth(std::max(kOctetWidth, needed));
}

CIPLineEdit::~CIPLineEdit() = default;

// The dots are part of the result even when nothing is typed: an empty field reads "...", so an
// isEmpty test on it does not detect a blank address.
QString CIPLineEdit::text() const
{
    for (const QLineEdit *octet : m_octets) {
        if (!octet)
            return QString();
    }
    return QStringLiteral("%1.%2.%3.%4")
        .arg(m_octets[0]->text(), m_octets[1]->text(), m_octets[2]->text(), m_octets[3]->text());
}

void CIPLineEdit::setText(const QString &address)
{
    QString rest = address;
    for (QLineEdit *octet : m_octets) {
        const int dot = rest.indexOf(QLatin1Char('.'));
        if (dot < 0) {
            octet->setText(rest);
            return;
        }
        octet->setText(rest.left(dot));
        rest = rest.mid(dot + 1);
    }
}

void CIPLineEdit::setAutoZeroPadding(bool on)
{
    m_autoZeroPadding = on;
}

// A null edit gives -1. The filter depends on this, since its cast yields null for a watched dot
// label.
int CIPLineEdit::getIndex(QLineEdit *edit)
{
    for (int i = 0; i < 4; ++i) {
        if (edit && m_octets[i] == edit)
            return i;
    }
    return -1;
}

bool CIPLineEdit::anyOctetHasText() const
{
    for (const QLineEdit *octet : m_octets) {
        if (!octet->text().isEmpty())
            return true;
    }
    return false;
}

bool CIPLineEdit::anyOctetHasFocus() const
{
    for (const QLineEdit *octet : m_octets) {
        if (octet->hasFocus())
            return true;
    }
    return false;
}

void CIPLineEdit::moveOn(int index)
{
    // The last octet has no successor, so the focus stays there.
    if (index < 0 || index >= 3)
        return;
    QLineEdit *next = m_octets[index + 1];
    next->setFocus(Qt::OtherFocusReason);
    // With everything selected the next typed digit replaces the old value, which brings
    // handleDigit into its selection branch.
    next->selectAll();
}

void CIPLineEdit::pad(int index)
{
    // A field without any text is left blank; zeros are filled in only once some octet has been
    // typed.
    if (m_autoZeroPadding && m_octets[index]->text().isEmpty() && anyOctetHasText())
        m_octets[index]->setText(QStringLiteral("0"));
}

void CIPLineEdit::padOnFocusOut(int index)
{
    if (!m_autoZeroPadding || !anyOctetHasText())
        return;
    // Qt has already moved the focus when it delivers FocusOut, so this tells a step to another
    // octet from leaving the field. A step pads just the octet left behind, while leaving pads
    // every empty one.
    if (hasFocus() || anyOctetHasFocus()) {
        pad(index);
        return;
    }
    for (QLineEdit *octet : m_octets) {
        if (octet->text().isEmpty())
            octet->setText(QStringLiteral("0"));
    }
}

// Only the resting colour varies with the caller; the hover and disabled rules are the same each
// time. The double hyphen in the selector is how a Qt style sheet spells the namespace separator.
void CIPLineEdit::applyOctetColors(const QColor &normal)
{
    const QString sheet = QStringLiteral("Tovalin--CIPLineEdit>QLineEdit{color:#%1;} "
                                         "Tovalin--CIPLineEdit>QLineEdit:hover{color:#%2;} "
                                         "Tovalin--CIPLineEdit>QLineEdit:disabled{color:#%3;}")
                              .arg(argbName(normal), argbName(m_IPLineEditFontColorHover),
                                   argbName(m_IPLineEditFontColorDis));
    for (QLineEdit *octet : m_octets)
        octet->setStyleSheet(sheet);
}

void CIPLineEdit::paste()
{
    const QStringList parts = QGuiApplication::clipboard()->text(QClipboard::Clipboard).split(QLatin1Char('.'));
    // Exactly four parts, each a number from 0 to 255; anything else leaves
    // the field as it is.
    if (parts.size() != 4)
        return;
    int values[4];
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        values[i] = parts.at(i).toInt(&ok);
        if (!ok || values[i] < 0 || values[i] > kMaxOctet)
            return;
    }
    // Writing the parsed number back drops leading zeros: "010" arrives as "10".
    for (int i = 0; i < 4; ++i)
        m_octets[i]->setText(QString::number(values[i]));
    m_octets[0]->setFocus(Qt::OtherFocusReason);
}

// Returns true when the digit has been dealt with here; false lets the line edit insert it in its
// usual way.
bool CIPLineEdit::handleDigit(QLineEdit *edit, int index, int digit)
{
    const QString current = edit->text();
    if (edit->hasSelectedText()) {
        if (digit != 0)
            return false;
        // Zero over a fully selected octet is a finished value, as no longer number starts with
        // it, so the focus moves on.
        if (edit->selectedText() == current) {
            edit->setText(QStringLiteral("0"));
            moveOn(index);
            return true;
        }
        const int start = edit->selectionStart();
        QString replaced = current;
        replaced.replace(start, edit->selectedText().size(), QStringLiteral("0"));
        // The detour through a number removes a leading zero: with the "1" of "123" selected,
        // typing 0 gives "023" and then "23".
        edit->setText(QString::number(replaced.toInt()));
        return true;
    }
    if (current.size() == 2) {
        const int value = current.toInt();
        // The third digit completes the octet. "19" and 9 give 199, "25" and 5 give 255, while
        // "25" and 6 or "26" and 0 would pass the limit and become 255.
        if (value < 25 || (value == 25 && digit <= 5))
            edit->setText(current + QString::number(digit));
        else
            edit->setText(QString::number(kMaxOctet));
        moveOn(index);
        return true;
    }
    if (current.isEmpty() && digit == 0) {
        edit->setText(QStringLiteral("0"));
        moveOn(index);
        return true;
    }
    return false;
}

bool CIPLineEdit::handleKey(QLineEdit *edit, int index, QKeyEvent *event)
{
    const int key = event->key();
    // Taken here so that the octet's own paste does not try to fit a whole address into three
    // characters.
    if (key == Qt::Key_V && event->modifiers() == Qt::ControlModifier) {
        paste();
        return true;
    }
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return handleDigit(edit, index, key - Qt::Key_0);

    switch (key) {
    case Qt::Key_Period:
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Down:
        // An empty octet is not skipped by these keys. In the last octet moveOn does nothing, but
        // the key is still consumed.
        if (edit->text().isEmpty())
            return false;
        moveOn(index);
        return true;
    case Qt::Key_Backspace:
        // While there is something to delete the line edit does it. At the start of an octet
        // Backspace only steps to the end of the previous one and deletes nothing there; in the
        // first octet it is swallowed.
        if (edit->hasSelectedText() || (!edit->text().isEmpty() && edit->cursorPosition() > 0))
            return false;
        if (index > 0) {
            pad(index);
            QLineEdit *previous = m_octets[index - 1];
            previous->setFocus(Qt::OtherFocusReason);
            previous->setCursorPosition(previous->text().size());
        }
        return true;
    case Qt::Key_Left:
        if (edit->cursorPosition() == 0 && index > 0) {
            pad(index);
            QLineEdit *previous = m_octets[index - 1];
            previous->setFocus(Qt::OtherFocusReason);
            previous->setCursorPosition(previous->text().size());
        }
        // The key still goes on to the octet it was pressed in, not to the one just focused, so
        // the new cursor position stays as set.
        return false;
    case Qt::Key_Right:
        if (edit->cursorPosition() == edit->text().size() && index < 3) {
            pad(index);
            QLineEdit *next = m_octets[index + 1];
            next->setFocus(Qt::OtherFocusReason);
            next->setCursorPosition(0);
        }
        return false;
    default:
        return false;
    }
}

bool CIPLineEdit::eventFilter(QObject *watched, QEvent *event)
{
    auto *edit = qobject_cast<QLineEdit *>(watched);
    // The outer edit is a QLineEdit as well, so the cast alone would not tell it from an octet.
    const int index = watched == this ? -1 : getIndex(edit);
    switch (event->type()) {
    case QEvent::KeyPress:
        if (index >= 0 && handleKey(edit, index, static_cast<QKeyEvent *>(event)))
            return true;
        break;
    case QEvent::FocusIn:
        if (index >= 0) {
            applyOctetColors(m_IPLineEditFontColorFocus);
            // In a move between octets the old one's FocusOut comes before this FocusIn, so the
            // frame ends up in its focused state.
            setCustomFocus(true);
            update();
        }
        break;
    case QEvent::FocusOut:
        if (index >= 0) {
            applyOctetColors(m_IPLineEditFontColor);
            setCustomFocus(false);
            padOnFocusOut(index);
            update();
        }
        break;
    case QEvent::Enter:
    case QEvent::HoverEnter:
        // While an octet has the focus its colour wins, and the pointer passing over the field
        // must not replace it.
        if (!anyOctetHasFocus())
            applyOctetColors(m_IPLineEditFontColorHover);
        break;
    case QEvent::Leave:
    case QEvent::HoverLeave:
        if (!anyOctetHasFocus())
            applyOctetColors(m_IPLineEditFontColor);
        break;
    case QEvent::FontChange:
        if (index >= 0)
            fitOctet(edit);
        break;
    case QEvent::LayoutDirectionChange:
        if (watched == this)
            keepRowLeftToRight();
        break;
    case QEvent::MouseButtonPress:
        if (watched == this) {
            const int x = static_cast<QMouseEvent *>(event)->globalPos().x();
            // Compared in global coordinates because the press is reported relative to the outer
            // edit. The outer edit takes no focus itself, so a press on the free space would
            // otherwise lead to no octet.
            const int right = m_octets[3]->mapToGlobal(QPoint(0, 0)).x() + m_octets[3]->width();
            // The row reads left to right in either direction: the space
            // beyond the last octet is on its right.
            if (x > right)
                m_octets[3]->setFocus(Qt::OtherFocusReason);
        }
        break;
    default:
        break;
    }
    return CCustomBoderEdit::eventFilter(watched, event);
}

} // namespace Tovalin
