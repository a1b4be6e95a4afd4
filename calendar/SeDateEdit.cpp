#include "calendar/SeDateEdit.h"

#include "foundation/LocaleFormat.h"

namespace Tovalin {

SeDateEdit::SeDateEdit(QWidget *parent)
    : SeNullableDateEdit<QDateEdit, SeDateEdit>(parent, SeEditPrivate::DateKind)
    , m_date(QDate::currentDate())
{
    init(GetLocaleDateFormat());
}

void SeDateEdit::clearValue()
{
    m_date = QDate();
    m_d->becomeEmpty();
    emit DateEditCleared();
}

bool SeDateEdit::isValid() const
{
    return m_date.isValid();
}

void SeDateEdit::setDateTime(const QDateTime &dateTime)
{
    if (m_d->nullable && !dateTime.isValid()) {
        setDate(QDate());
        return;
    }
    m_d->empty = false;
    QDateEdit::setDateTime(dateTime);
    m_date = QDateEdit::date();
}

void SeDateEdit::setDate(const QDate &date)
{
    // Refused while nullable: the editor then holds what it shows, the
    // stored date or nothing.
    const QDate taken = m_d->nullable && !date.isValid() ? m_date : date;
    if (!takeValue(taken))
        return;
    QDateEdit::setDate(taken);
    m_date = QDateEdit::date();
}

void SeDateEdit::setTime(const QTime &time)
{
    if (!takeValue(time))
        return;
    QDateEdit::setTime(time);
}

void SeDateEdit::setPreviousDate()
{
    if (m_date.isValid())
        setDate(m_date);
    else
        m_d->becomeEmpty();
}

void SeDateEdit::setPlaceholderText(const QString &text)
{
    m_d->setPlaceholder(text);
}

void SeDateEdit::reshowStored()
{
    setDate(m_date);
    m_d->focusText(-1);
}

void SeDateEdit::CheckInputText(bool restore)
{
    m_d->runCheck(
        restore, true,
        [this](const SeEditPrivate::TypedText &typed) {
            const QDate parsed = QDate::fromString(typed.text, typed.format);
            if (!parsed.isValid() || parsed < minimumDate() || parsed > maximumDate())
                return false;
            setDate(parsed);
            return true;
        },
        [this] { reshowStored(); });
}

} // namespace Tovalin
