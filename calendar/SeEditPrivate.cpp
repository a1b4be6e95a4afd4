/*
 * Carries out the steps the nullable editors share, working on the Qt editor q and its inner line
 * edit. A change of text or a confirm key leads to runCheck, which has normaliseText test the text
 * against the display format and then lets the caller's apply take the value or its reshow put the
 * old one back. The empty flag is kept apart from Qt's own value, which lives on behind a blank
 * text, so the text has to be blanked again whenever Qt writes it anew.
 */
#include "calendar/SeEditPrivate.h"

#include "foundation/DateFormatPattern.h"

#include <QtCore/QRegExp>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QDateTimeEdit>
#include <QtWidgets/QLineEdit>

namespace Tovalin {

namespace {

const QString kMarker = QStringLiteral("AP");

// Takes the AM/PM marker out of a format, with the blank beside it.
QString withoutMarker(QString format)
{
    // The runs with a blank come first, or the blank would stay behind: "h:mm AP" and "AP h:mm"
    // both become "h:mm".
    for (const QString &run : {QStringLiteral(" AP"), QStringLiteral("AP "), kMarker}) {
        const int at = format.indexOf(run);
        if (at >= 0)
            return format.remove(at, run.size());
    }
    return format;
}

// Takes a typed AM or PM out of the text where it stands, with one blank
// beside it; false when the text carries none.
bool removeTypedMarker(QString &text)
{
    static const QRegExp marker(QStringLiteral("AM|PM"), Qt::CaseInsensitive);
    const int at = marker.indexIn(text);
    if (at < 0)
        return false;
    text.remove(at, marker.matchedLength());
    // After the removal, at is the place just behind the gap. "3:05 PM" leaves "3:05 " and loses
    // the blank before at; "PM 3:05" has at 0 and loses the blank at the front.
    if (at > 0 && text.at(at - 1) == QLatin1Char(' '))
        text.remove(at - 1, 1);
    else if (at < text.size() && text.at(at) == QLatin1Char(' '))
        text.remove(at, 1);
    return true;
}

bool matches(const QString &pattern, const QString &text)
{
    QRegExp exp(pattern, Qt::CaseSensitive, QRegExp::RegExp);
    // A match anywhere in the text counts, so it is up to the pattern to span the whole text.
    return exp.indexIn(text) >= 0;
}

// Swaps one character for one, so the text keeps its length and its other characters their places.
QString replaceAny(QString text, const QString &chars, QChar with)
{
    for (QChar &c : text) {
        if (chars.contains(c))
            c = with;
    }
    return text;
}

} // namespace

SeEditPrivate::SeEditPrivate(QDateTimeEdit *editor, Kind editorKind)
    : q(editor)
    , kind(editorKind)
    , lineEdit(editor->findChild<QLineEdit *>(QStringLiteral("qt_spinbox_lineedit")))
{
}

void SeEditPrivate::becomeEmpty()
{
    empty = true;
    if (lineEdit && !lineEdit->text().isEmpty()) {
        // With signals blocked, the blanking does not come back through textChanged as typed text,
        // and Qt's editor keeps its value. The earlier blocked state is put back, not simply
        // switched off.
        const bool blocked = lineEdit->blockSignals(true);
        lineEdit->setText(QString());
        lineEdit->blockSignals(blocked);
    }
}

void SeEditPrivate::clearTextIfEmpty()
{
    if (empty)
        becomeEmpty();
}

void SeEditPrivate::applyAlignment(bool keepCentre)
{
    // Only the exact pair of horizontal and vertical centring counts as centred.
    if (keepCentre && q->alignment() == Qt::AlignCenter)
        return;
    q->setAlignment(q->layoutDirection() == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft);
}

void SeEditPrivate::forwardMouse(QEvent *event)
{
    if (!lineEdit || (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonRelease))
        return;
    auto *mouse = static_cast<QMouseEvent *>(event);
    QMouseEvent copy(event->type(), q->mapFromParent(mouse->localPos().toPoint()), mouse->button(), mouse->buttons(),
                     mouse->modifiers());
    // Called directly and not through the application, so event filters on the line edit do not
    // see this copy and it raises no text click.
    lineEdit->event(&copy);
}

void SeEditPrivate::beforeEvent(QEvent *event)
{
    forwardMouse(event);
    if (event->type() == QEvent::LayoutDirectionChange)
        applyAlignment(kind != TimeKind);
}

bool SeEditPrivate::isTextPress(QObject *watched, QEvent *event) const
{
    return watched == lineEdit && event->type() == QEvent::MouseButtonPress;
}

bool SeEditPrivate::isConfirmKey(const QKeyEvent *event)
{
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

int SeEditPrivate::readCursor(int &position) const
{
    if (lineEdit)
        position = lineEdit->cursorPosition();
    return position;
}

void SeEditPrivate::setCursor(int position)
{
    if (lineEdit)
        lineEdit->setCursorPosition(position);
}

void SeEditPrivate::setPlaceholder(const QString &text)
{
    if (lineEdit)
        lineEdit->setPlaceholderText(text);
}

bool SeEditPrivate::isTextEmpty() const
{
    return !lineEdit || lineEdit->text().isEmpty();
}

void SeEditPrivate::focusText(int position)
{
    if (!lineEdit)
        return;
    lineEdit->setFocus(Qt::OtherFocusReason);
    const int end = lineEdit->text().size();
    lineEdit->setCursorPosition(position < 0 || position > end ? end : position);
}

void SeEditPrivate::watchText(QObject *filter, const std::function<void()> &onChange)
{
    if (!lineEdit)
        return;
    lineEdit->installEventFilter(filter);
    // With q as the context, the connection ends when the editor is destroyed.
    QObject::connect(lineEdit, &QLineEdit::textChanged, q, [onChange] { onChange(); });
}

void SeEditPrivate::runCheck(bool restore, bool reshowUnfit, const std::function<bool(const TypedText &)> &apply,
                             const std::function<void()> &reshow)
{
    // Setting a value rewrites the text; that is no typing to check.
    if (checking || !lineEdit)
        return;
    checking = true;
    const TypedText typed = checkText(restore);
    if (!typed.matched) {
        // While the user is typing, restore is false and a half-typed text stays as it is.
        if (restore && reshowUnfit)
            reshow();
    } else {
        // Read before apply, which rewrites the text and may move the cursor; focusText then puts
        // it back, or at the end if the new text is shorter.
        const int cursor = lineEdit->cursorPosition();
        if (apply(typed))
            focusText(cursor);
        else
            reshow();
    }
    checking = false;
}

SeEditPrivate::TypedText SeEditPrivate::checkText(bool restore) const
{
    return normaliseText(kind, lineEdit ? lineEdit->text() : QString(), q->displayFormat(), restore);
}

// Works in three steps: test a copy without the marker, unify the separators for the parser, then
// widen a short year in the format. Each early return before matched is set hands back an empty
// result that runCheck treats as unfit.
SeEditPrivate::TypedText SeEditPrivate::normaliseText(Kind kind, const QString &text, const QString &format,
                                                      bool restore)
{
    TypedText out;
    // The pattern knows nothing of AM/PM: test the text without its marker,
    // but parse it whole below.
    QString probeText = text;
    QString probeFormat = format;
    if (kind != DateKind && format.contains(kMarker)) {
        // A format with a marker demands one in the text: for "h:mm AP", "3:05" does not fit,
        // while "3:05 PM" goes on as "3:05" against "h:mm".
        if (!removeTypedMarker(probeText))
            return out;
        probeFormat = withoutMarker(format);
    }
    const bool twoLetterYear = format.count(QLatin1Char('y')) == 2;
    const bool fourDigits = matches(DateFormatToRegExp(probeFormat, restore, true), probeText);
    // The pattern for four-digit years is tried first. The other one is a second chance for dates
    // whose format has exactly two y, so "yy" takes both 24 and 2024.
    if (!fourDigits) {
        if (kind == TimeKind || !twoLetterYear || !matches(DateFormatToRegExp(probeFormat, restore, false), probeText))
            return out;
    }
    // Holds back a date that is still too short: "2024-1-5" has 8 characters and "yyyy-MM-dd" has
    // 10, so it does not fit, though "yyyy-M-d" would take it.
    if (kind != TimeKind && probeText.size() < probeFormat.size())
        return out;

    out.matched = true;
    out.format = format;
    switch (kind) {
    case DateKind: {
        // The format stays as it is and the text follows its separator: for "dd.MM.yyyy", a typed
        // "05-03-2024" becomes "05.03.2024".
        const QChar separator = format.contains(QLatin1Char('.'))   ? QLatin1Char('.')
                                : format.contains(QLatin1Char('-')) ? QLatin1Char('-')
                                                                    : QLatin1Char('/');
        out.text = replaceAny(text, QStringLiteral(".-/"), separator);
        break;
    }
    case DateTimeKind:
        // Date and time parts may use different separators, so text and format both change to
        // slashes: "2024-03-05 14:07" with "yyyy-MM-dd HH:mm" becomes "2024/03/05 14/07" with
        // "yyyy/MM/dd HH/mm".
        out.text = replaceAny(text, QStringLiteral(".-:"), QLatin1Char('/'));
        out.format = replaceAny(format, QStringLiteral("-.:"), QLatin1Char('/'));
        break;
    case TimeKind: {
        const QChar separator = format.contains(QLatin1Char('.'))   ? QLatin1Char('.')
                                : format.contains(QLatin1Char('-')) ? QLatin1Char('-')
                                                                    : QLatin1Char(':');
        out.text = replaceAny(text, QStringLiteral(".-:"), separator);
        return out;
    }
    }
    const int years = out.format.count(QLatin1Char('y'));
    // Without this, Qt would read only two digits for "yy". With 2024/03/05 typed, "yy/MM/dd"
    // becomes "yyyy/MM/dd"; the replacement needs the y letters to stand in one run.
    if (fourDigits && years > 0 && years < 4) {
        const int at = out.format.indexOf(QString(years, QLatin1Char('y')));
        if (at >= 0)
            out.format.replace(at, years, QStringLiteral("yyyy"));
    }
    return out;
}

} // namespace Tovalin
