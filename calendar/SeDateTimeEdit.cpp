/*
 * Keeps the last accepted date-time in m_dateTime beside the value Qt shows. Setters pass through
 * takeValue first, then hand the value to Qt and store what Qt made of it. Typed text comes in
 * through CheckInputText, which parses it and calls setDateTime, or shows m_dateTime again when
 * the value is refused.
 */
#include "calendar/SeDateTimeEdit.h"

#include "foundation/LocaleFormat.h"

namespace Tovalin {

SeDateTimeEdit::SeDateTimeEdit(QWidget *parent)
    : SeNullableDateEdit<QDateTimeEdit, SeDateTimeEdit>(parent, SeEditPrivate::DateTimeKind)
    , m_dateTime(QDateTime::currentDateTime())
{
    // Needs m_dateTime set: a new format can change the text, which runs CheckInputText at once.
    init(GetLocaleDateTimeFormat());
}

void SeDateTimeEdit::clearValue()
{
    m_dateTime = QDateTime::fromString(QString(), displayFormat());
    m_d->becomeEmpty();
    emit DateEditCleared();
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
    if (!takeValue(taken))
        return;
    QDateTimeEdit::setDateTime(taken);
    m_dateTime = QDateTimeEdit::dateTime();
}

// An invalid date blanks a nullable editor but leaves m_dateTime alone, so setPreviousDate can
// bring it back.
void SeDateTimeEdit::setDate(const QDate &date)
{
    if (!takeValue(date))
        return;
    QDateTimeEdit::setDate(date);
    m_dateTime = QDateTimeEdit::dateTime();
}

void SeDateTimeEdit::setTime(const QTime &time)
{
    if (!takeValue(time))
        return;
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
            QDateTime parsed = QDateTime::fromString(typed.text, typed.format);
            // A format without a date parses onto 1900-01-01, while the
            // editor keeps its own date for such a format.
            if (!(displayedSections() & QDateTimeEdit::DateSections_Mask))
                parsed = QDateTime(date(), parsed.time(), timeSpec());
            // Limits are tested here because Qt would move the value to the nearest limit: with a
            // minimum of 2020-01-01, a typed 2019-12-31 is refused, not turned into 2020-01-01.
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
