#include "foundation/DateFormatPattern.h"

#include <QtCore/QDateTime>

#include <algorithm>

namespace Tovalin {

namespace {

const QString kSeparatorClass = QStringLiteral("[-|/|.|:]");

void replaceSeparators(QString &pattern)
{
    static const QLatin1Char separators[] = {QLatin1Char('.'), QLatin1Char('-'), QLatin1Char('/'),
                                             QLatin1Char(':')};
    int from = 0;
    for (;;) {
        int earliest = -1;
        for (QLatin1Char separator : separators) {
            const int at = pattern.indexOf(separator, from);
            if (at >= 0 && (earliest < 0 || at < earliest))
                earliest = at;
        }
        if (earliest < 0)
            return;
        pattern.replace(earliest, 1, kSeparatorClass);
        from = earliest + kSeparatorClass.size();
    }
}

// Replaces the run of all the format's letters of one kind; letters that
// stand in separate groups form no such run and stay.
void replaceRun(QString &pattern, const QString &format, QChar letter, const QString &digits)
{
    const int count = format.count(letter);
    if (count > 0)
        pattern.replace(QString(count, letter), digits);
}

QString dayOrMonthDigits(const QString &format, QChar letter, int lastDateField, bool lenient)
{
    return format.indexOf(letter) == lastDateField && !lenient ? QStringLiteral("\\d{2}")
                                                               : QStringLiteral("\\d+");
}

QString hourDigits(int count)
{
    return count == 2 ? QStringLiteral("\\d{2}") : QStringLiteral("\\d{1,2}");
}

} // namespace

QString DateFormatToRegExp(const QString &format, bool lenientDayMonth, bool fourDigitYear)
{
    QString pattern = format;
    replaceSeparators(pattern);

    const int lastDateField = std::max({format.indexOf(QLatin1Char('d')), format.indexOf(QLatin1Char('M')),
                                        format.indexOf(QLatin1Char('y'))});
    // The day goes first: no later step touches the "d" of the inserted "\d".
    replaceRun(pattern, format, QLatin1Char('d'),
               dayOrMonthDigits(format, QLatin1Char('d'), lastDateField, lenientDayMonth));
    replaceRun(pattern, format, QLatin1Char('M'),
               dayOrMonthDigits(format, QLatin1Char('M'), lastDateField, lenientDayMonth));

    const int years = format.count(QLatin1Char('y'));
    replaceRun(pattern, format, QLatin1Char('y'),
               years == 2 && !fourDigitYear ? QStringLiteral("\\d{2}") : QStringLiteral("\\d{4}"));

    const int hours12 = format.count(QLatin1Char('h'));
    if (hours12 > 0)
        replaceRun(pattern, format, QLatin1Char('h'), hourDigits(hours12));
    else
        replaceRun(pattern, format, QLatin1Char('H'), hourDigits(format.count(QLatin1Char('H'))));

    replaceRun(pattern, format, QLatin1Char('m'), QStringLiteral("\\d{2}"));
    replaceRun(pattern, format, QLatin1Char('s'), QStringLiteral("\\d{2}"));
    pattern.replace(QLatin1Char(' '), QLatin1String("\\s+"));
    return QLatin1Char('^') + pattern + QLatin1Char('$');
}

QString EscapeRegExpText(const QString &text)
{
    QString escaped = text;
    // The backslash first, so the backslashes added below stay single.
    escaped.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    for (const char c : {'$', '(', ')', '+', '.', '[', ']', '?', '^', '{', '}', '|'})
        escaped.replace(QLatin1Char(c), QString(QLatin1Char('\\')) + QLatin1Char(c));
    return escaped;
}

int GetTimeZoneOffset()
{
    // One reading: two separate clock readings can straddle a second or a
    // daylight-saving change and disagree.
    return QDateTime::currentDateTime().offsetFromUtc();
}

} // namespace Tovalin
