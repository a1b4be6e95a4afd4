// Every text parser of the foundation on arbitrary input: no crash, and the
// invariants that tie the parsers together hold.
#include "foundation/AddressUtils.h"
#include "foundation/DateFormatPattern.h"
#include "foundation/IntValidator.h"
#include "foundation/RegExpValidator.h"
#include "foundation/TextConversion.h"
#include "foundation/TextUtils.h"

#include <QtCore/QRegExp>
#include <QtCore/QStringList>
#include <QtCore/QTextCodec>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

using namespace Tovalin;

namespace {

// The input is decoded once as UTF-8 and handed to four independent groups of checks: addresses,
// general texts, date and escape patterns, and validators. Most checks relate two functions to
// each other, so a change to one parser can break a rule stated for another. The raw bytes also
// supply flags, cursor positions and limits, so these vary together with the text. A broken rule
// prints the text and aborts, which the fuzzer records as a crash.
void check(bool condition, const char *what, const QString &text)
{
    if (condition)
        return;
    std::fprintf(stderr, "invariant broken: %s for \"%s\"\n", what, text.toUtf8().constData());
    std::abort();
}

// Refuses an empty part and anything but ASCII digits, but lets leading zeros pass.
bool isDecimal(const QString &part)
{
    if (part.isEmpty())
        return false;
    for (const QChar c : part) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return true;
}

void checkAddresses(const QString &text)
{
    const bool ipv4 = ParseIp4(text);
    const QString padded = IPToFullString(text);
    if (ipv4) {
        const QStringList parts = text.split(QLatin1Char('.'));
        check(parts.size() == 4, "IPv4 has four parts", text);
        QStringList canonical;
        for (const QString &part : parts) {
            // isDecimal has to go first: toUInt returns 0 for a part such as "x", which would pass
            // the 255 test alone.
            check(isDecimal(part) && part.toUInt() <= 255, "IPv4 number is at most 255", text);
            // Drops leading zeros, giving the form that FullStringToIP must return.
            canonical << QString::number(part.toUInt());
        }
        check(padded.size() == 15, "padded IPv4 has fifteen characters", text);
        const QString unpadded = FullStringToIP(padded);
        check(unpadded == canonical.join(QLatin1Char('.')), "padding round-trips", text);
        check(IPToFullString(unpadded) == padded, "padding is stable", text);
    } else {
        // When ParseIp4 refuses a text, the stricter address tests must refuse it as well.
        check(padded.isEmpty(), "no padded form of a non-address", text);
        check(!IsAvailableIpv4(text), "available IPv4 is IPv4", text);
        check(!IsNetMask(text), "net mask is IPv4", text);
    }
    if (text.split(QLatin1Char('.')).size() != 4)
        check(FullStringToIP(text) == text, "other texts stay unchanged", text);

    const bool ipv6 = ParseIpv6(text);
    // Equality in both directions: the two functions must accept exactly the same texts.
    check(ParseIpv6Multicast(text) == ipv6, "IPv6 multicast is IPv6", text);
    if (ipv6 || ParseIpv4Multicast(text))
        check(IsMulticast(text), "multicast covers both families", text);
    // Six pairs of hex digits and five separators make 17.
    if (ParseMacAddress(text))
        check(text.size() == 17, "MAC address has seventeen characters", text);
}

void checkTexts(const QString &text, const uint8_t *data, size_t size)
{
    check(ParsePathName(text) == text, "path name unchanged", text);
    const QString url = ParseUrl(text);
    // The size test matters because a single quote character both starts and ends with a quote.
    check(url.startsWith(QLatin1Char('"')) && url.endsWith(QLatin1Char('"')) && url.size() >= 2, "URL quoted",
          text);
    // Holds one way only; V2 may accept texts that the first function refuses.
    if (IsInputValid(text))
        check(IsInputValidV2(text), "V2 allows more", text);
    // The signed casts also deliver negative values; the result is ignored, so only a crash would
    // show.
    if (size >= 2)
        ParseMonthValid(int(int8_t(data[0])), int(int8_t(data[1])));
    // Packs up to eight bytes, first byte highest: 01 02 gives 258. Fewer bytes give a smaller
    // number, and none gives 0.
    quint64 bytes = 0;
    for (size_t i = 0; i < size && i < 8; ++i)
        bytes = (bytes << 8) | data[i];
    check(!GetFileSize(bytes, text.left(5), size ? data[0] % 8 : 2).isEmpty(), "file size written", text);
    // Only a pointer is passed, without a length, so the end is marked by the terminator that
    // QByteArray keeps. The temporary lives until the call returns.
    IsGbkString(QByteArray(reinterpret_cast<const char *>(data), int(size)).constData());
}

void checkPatterns(const QString &text, const uint8_t *data, size_t size)
{
    const bool flagA = size && (data[0] & 1);
    const bool flagB = size && (data[0] & 2);
    const QString pattern = DateFormatToRegExp(text, flagA, flagB);
    check(pattern.startsWith(QLatin1Char('^')) && pattern.endsWith(QLatin1Char('$')), "pattern anchored", text);
    // QRegExp backtracks and can take exponential time, so both pattern and subject stay short.
    if (text.size() <= 32) {
        QRegExp rx(pattern);
        rx.indexIn(text.left(32));
    }

    const QString escaped = EscapeRegExpText(text);
    // Texts with an asterisk are left out: for them no literal match is promised.
    if (!text.contains(QLatin1Char('*')) && text.size() <= 64) {
        QRegExp literal(escaped);
        check(literal.isValid() && literal.exactMatch(text), "escaped text matches itself", text);
    }
}

void checkValidators(const QString &text, const uint8_t *data, size_t size)
{
    // Runs from -8 to 247, so the cursor often starts outside the text and validate has to bring
    // it back.
    const int cursor = size ? int(data[0]) - 8 : 0;
    // Runs from -1 to 22; the byte limit is checked only from 0 up.
    const int maxLength = size > 1 ? int(data[1] % 24) - 1 : -1;

    // After C++ escaping the class holds backslash, slash and colon, the characters that must be
    // gone below.
    CRegExpValidator validator(maxLength, QRegExp(QStringLiteral("[\\\\/:]")));
    QTextCodec *utf8 = QTextCodec::codecForMib(106);
    validator.SetTextCodec(utf8);
    QString input = text;
    int pos = cursor;
    const QValidator::State state = validator.validate(input, pos);
    check(pos >= 0 && pos <= input.size(), "cursor inside the text", text);
    check(!input.contains(QLatin1Char('/')) && !input.contains(QLatin1Char('\\')) && !input.contains(QLatin1Char(':')),
          "forbidden characters removed", text);
    // The limit counts encoded bytes, not characters: "é" takes two in UTF-8.
    if (maxLength >= 0)
        check(ConvertFromUnicode(input, utf8).size() <= maxLength, "byte limit kept", text);
    // validate edits input in place, so a difference from text means that something was removed.
    if (input != text)
        check(state == QValidator::Intermediate, "trimmed text is intermediate", text);

    CIntValidator numbers(-50, 300);
    QString number = text;
    int numberPos = cursor;
    // Only acceptance is tested. An accepted number must parse, lie from -50 to 300 and have no
    // surrounding spaces.
    if (numbers.validate(number, numberPos) == QValidator::Acceptable) {
        bool ok = false;
        const int value = number.trimmed().toInt(&ok);
        check(ok && value >= -50 && value <= 300 && number.trimmed() == number, "accepted number in range", text);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size > 4096)
        return 0;
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), int(size));
    checkAddresses(text);
    checkTexts(text, data, size);
    checkPatterns(text, data, size);
    checkValidators(text, data, size);
    return 0;
}
