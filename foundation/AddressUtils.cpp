/*
 * Checks and rewrites address texts, either by splitting them at their separators and testing the
 * parts, or by matching a regular expression against the whole text for net masks and MAC
 * addresses. The strict IPv4 functions share splitIp4, while the multicast test uses
 * leadingIp4First, which tolerates trailing text. ParseIpv6 falls back on ParseIp4 for a dotted
 * tail.
 */
#include "foundation/AddressUtils.h"

#include <QtCore/QRegExp>
#include <QtCore/QStringList>
#include <QtCore/QVector>

namespace Tovalin {

namespace {

bool isAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

bool isHexDigit(QChar c)
{
    return isAsciiDigit(c) || (c >= QLatin1Char('a') && c <= QLatin1Char('f'))
        || (c >= QLatin1Char('A') && c <= QLatin1Char('F'));
}

// QString::toUInt alone would also take blanks, a sign or a "0x" prefix.
bool allOf(const QString &text, bool (*predicate)(QChar))
{
    if (text.isEmpty())
        return false;
    for (const QChar c : text) {
        if (!predicate(c))
            return false;
    }
    return true;
}

// Writes *value only on success; value may be null when just the check is wanted. With base 10 and
// maximum 255, "007" gives 7 and "256" fails.
bool toNumber(const QString &part, int base, uint maximum, uint *value)
{
    if (!allOf(part, base == 16 ? isHexDigit : isAsciiDigit))
        return false;
    bool ok = false;
    const uint number = part.toUInt(&ok, base);
    // ok is false when the digits overflow a uint, so an overlong number is refused, not wrapped.
    if (!ok || number > maximum)
        return false;
    if (value)
        *value = number;
    return true;
}

// The four numbers of a dotted IPv4 address, or false.
bool splitIp4(const QString &text, uint numbers[4])
{
    // Empty parts are kept: "1..2.3" has four parts and fails on the empty one, "1.2.3.4." has
    // five. After a failure numbers may be partly filled.
    const QStringList parts = text.split(QLatin1Char('.'));
    if (parts.size() != 4)
        return false;
    for (int i = 0; i < 4; ++i) {
        if (!toNumber(parts.at(i), 10, 255, &numbers[i]))
            return false;
    }
    return true;
}

// The first number of an IPv4 address at the start of the text, or -1.
int leadingIp4First(const QString &text)
{
    QRegExp pattern(QStringLiteral("(\\d+)(\\.)(\\d+)(\\.)(\\d+)(\\.)(\\d+)"));
    if (pattern.indexIn(text) != 0)
        return -1;
    uint numbers[4];
    for (int i = 0; i < 4; ++i) {
        // \d also matches non-ASCII digits; toNumber turns those down.
        if (!toNumber(pattern.cap(1 + 2 * i), 10, 255, &numbers[i]))
            return -1;
    }
    return int(numbers[0]);
}

} // namespace

bool ParseIp4(const QString &text)
{
    uint numbers[4];
    return splitIp4(text, numbers);
}

bool IsAvailableIpv4(const QString &text)
{
    uint numbers[4];
    // The split must come first: numbers is uninitialised until it succeeds.
    return splitIp4(text, numbers) && numbers[0] >= 1 && numbers[0] <= 223;
}

bool ParseIpv4Multicast(const QString &text)
{
    const int first = leadingIp4First(text);
    return first >= 224 && first <= 239;
}

bool IsMulticast(const QString &text)
{
    return ParseIpv6(text) || ParseIpv4Multicast(text);
}

bool ParseIpv6(const QString &text)
{
    QString address = text;
    const int zone = address.lastIndexOf(QLatin1Char('%'));
    if (zone >= 0)
        address.truncate(zone);

    const QStringList parts = address.split(QLatin1Char(':'));
    const int count = parts.size();
    // "::" alone already splits into three empty parts, so fewer than three cannot be an address.
    if (count < 3 || count > 8)
        return false;

    const int compressions = address.count(QLatin1String("::"));
    if (count == 8 && compressions > 1)
        return false;
    if (compressions != 1) {
        // An embedded IPv4 address stands for two groups.
        const int needed = address.contains(QLatin1Char('.')) ? 7 : 8;
        if (count < needed)
            return false;
    }

    for (int i = count - 1; i >= 0; --i) {
        const QString &part = parts.at(i);
        // Empty parts come from "::". At either end one needs an empty neighbour, so "::1" and
        // "1::" pass but a single leading or trailing colon fails. The neighbour exists because
        // count is at least 3.
        if (part.isEmpty()) {
            if (i == count - 1 && !parts.at(i - 1).isEmpty())
                return false;
            if (i == 0 && !parts.at(1).isEmpty())
                return false;
            continue;
        }
        if (toNumber(part, 16, 0xFFFF, nullptr))
            continue;
        // A dotted IPv4 address is accepted only as the last part.
        if (i != count - 1 || !ParseIp4(part))
            return false;
    }
    return true;
}

bool ParseIpv6Multicast(const QString &text)
{
    return ParseIpv6(text);
}

bool IsNetMask(const QString &text)
{
    static const QString pattern = QStringLiteral(
        "(254|252|248|240|224|192|128|0)\\.0\\.0\\.0|"
        "255\\.(254|252|248|240|224|192|128|0)\\.0\\.0|"
        "255\\.255\\.(254|252|248|240|224|192|128|0)\\.0|"
        "255\\.255\\.255\\.(252|248|240|224|192|128|0)");
    return QRegExp(pattern).exactMatch(text);
}

bool ParseMacAddress(const QString &text)
{
    static const QString pattern = QStringLiteral(
        "[0-9A-Fa-f]{2}:[0-9A-Fa-f]{2}:[0-9A-Fa-f]{2}:[0-9A-Fa-f]{2}:[0-9A-Fa-f]{2}:[0-9A-Fa-f]{2}");
    return QRegExp(pattern).exactMatch(text);
}

QString IPToFullString(const QString &text)
{
    uint numbers[4];
    if (!splitIp4(text, numbers))
        return QString();
    return QString::asprintf("%03u.%03u.%03u.%03u", numbers[0], numbers[1], numbers[2], numbers[3]);
}

QString FullStringToIP(const QString &text)
{
    QStringList parts = text.split(QLatin1Char('.'));
    if (parts.size() != 4)
        return text;
    for (QString &part : parts) {
        int zeros = 0;
        while (zeros < part.size() && part.at(zeros) == QLatin1Char('0'))
            ++zeros;
        if (zeros == 0)
            continue;
        // "001" becomes "1" and "000" keeps one "0". The parts are not checked to be numbers.
        part = zeros == part.size() ? QStringLiteral("0") : part.mid(zeros);
    }
    return parts.join(QLatin1Char('.'));
}

} // namespace Tovalin
