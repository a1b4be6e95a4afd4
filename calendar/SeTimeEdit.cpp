/*
 * Keeps the last accepted time in m_time and shows it again when typed text is refused.
 * CheckInputText parses what was typed and passes it to setTime, which stores the time Qt settled
 * on.
 */
#include "calendar/SeTimeEdit.h"

#include "foundation/LocaleFormat.h"

namespace Tovalin {

SeTimeEdit::SeTimeEdit(QWidget *parent)
    : SeNullableEdit<QTimeEdit>(parent, SeEditPrivate::TimeKind)
    , m_time(QTime::currentTime())
{
    init(GetLocaleTimeFormat());
}

void SeTimeEdit::clearValue()
{
    m_time = QTime::fromString(QString(), displayFormat());
    m_d->becomeEmpty();
    emit TimeEditCleared();
}

QTime SeTimeEdit::time() const
{
    // Goes by the blank text and not by the empty flag, so a text the user has deleted reads as
    // midnight too.
    if (m_d->nullable && m_d->isTextEmpty())
        return QTime(0, 0, 0, 0);
    return QTimeEdit::time();
}

bool SeTimeEdit::isValid() const
{
    return m_time.isValid();
}

void SeTimeEdit::setTime(const QTime &time)
{
    if (!takeValue(time))
        return;
    QTimeEdit::setTime(time);
    m_time = QTimeEdit::time();
}

void SeTimeEdit::setPreviousTime()
{
    if (m_time.isValid())
        setTime(m_time);
    else
        m_d->becomeEmpty();
}

void SeTimeEdit::setPlaceholderText(const QString &text)
{
    m_d->setPlaceholder(text);
}

void SeTimeEdit::CheckInputText(bool restore)
{
    m_d->runCheck(
        restore, true,
        [this](const SeEditPrivate::TypedText &typed) {
            const QTime parsed = QTime::fromString(typed.text, typed.format);
            if (!parsed.isValid() || parsed < minimumTime() || parsed > maximumTime())
                return false;
            setTime(parsed);
            return true;
        },
        [this] {
            // If m_time is invalid and the editor nullable, this blanks the editor.
            setTime(m_time);
            m_d->focusText(-1);
        });
}

} // namespace Tovalin
