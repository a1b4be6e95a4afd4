#include "calendar/SeDateTimeEdit.h"

#include "foundation/LocaleFormat.h"

namespace Tovalin {

SeDateTimeEdit::SeDateTimeEdit(QWidget *parent)
    : SeNullableEdit<QDateTimeEdit>(parent, SeEditPrivate::DateTimeKind)
    , m_dateTime(QDateTime::currentDateTime())
{
    init(GetLocaleDateTimeFormat());
}

void SeDateTimeEdit::clearValue()
{
    m_dateTime = QDateTime::fromString(QString(), displayFormat());
    m_d->becomeEmpty();
    emit DateEditCleared();
}

QDate SeDateTimeEdit::date() const
{
    return m_d->isNull() ? QDate() : QDateTimeEdit::date();
}

QDateTime SeDateTimeEdit::dateTime() const
{
    return m_d->isNull() ? QDateTime() : QDateTimeEdit::dateTime();
}

QTime SeDateTimeEdit::time() const
{
    return m_d->isNull() ? QTime() : QDateTimeEdit::time();
}

bool SeDateTimeEdit::isValid() const
{
    return m_dateTime.isValid();
}

void SeDateTimeEdit::setDateTime(const QDateTime &dateTime)
{
    // Refused while nullable: the editor then holds what it shows, the
    // stored value or nothing.
    const QDateTime taken = m_d->nullable && !dateTime.isValid() ? m_dateTime : dateTime;
    if (m_d->nullable && !taken.isValid()) {
        m_d->becomeEmpty();
        return;
    }
    m_d->empty = false;
    QDateTimeEdit::setDateTime(taken);
    m_dateTime = QDateTimeEdit::dateTime();
}

void SeDateTimeEdit::setDate(const QDate &date)
{
    if (m_d->nullable && !date.isValid()) {
        m_d->becomeEmpty();
        return;
    }
    m_d->empty = false;
    QDateTimeEdit::setDate(date);
    m_dateTime = QDateTimeEdit::dateTime();
}

void SeDateTimeEdit::setTime(const QTime &time)
{
    if (m_d->nullable && !time.isValid()) {
        m_d->becomeEmpty();
        return;
    }
    m_d->empty = false;
    QDateTimeEdit::setTime(time);
    m_dateTime = QDateTimeEdit::dateTime();
}

void SeDateTimeEdit::setPreviousDate()
{
    if (m_dateTime.isValid())
        setDateTime(m_dateTime);
    else
        m_d->becomeEmpty();
}

void SeDateTimeEdit::setPlaceholderText(const QString &text)
{
    m_d->setPlaceholder(text);
}

void SeDateTimeEdit::CheckInputText(bool restore)
{
    m_d->runCheck(
        restore, false,
        [this](const SeEditPrivate::TypedText &typed) {
            const QDateTime parsed = QDateTime::fromString(typed.text, typed.format);
            if (!parsed.isValid() || parsed < minimumDateTime() || parsed > maximumDateTime())
                return false;
            setDateTime(parsed);
            return true;
        },
        [this] {
            setDateTime(m_dateTime);
            m_d->focusText(-1);
        });
}

} // namespace Tovalin
