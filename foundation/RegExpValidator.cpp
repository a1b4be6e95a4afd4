#include "foundation/RegExpValidator.h"

#include "foundation/Initialization.h"
#include "foundation/TextConversion.h"

namespace Tovalin {

namespace {

const QLatin1String kAnyText(".*");

} // namespace

CRegExpValidator::CRegExpValidator(const QRegExp &regExp, QObject *parent)
    : QRegExpValidator(regExp, parent)
{
    InitValidator();
}

CRegExpValidator::CRegExpValidator(int maxLength, const QRegExp &regExp, QObject *parent)
    : QRegExpValidator(regExp, parent)
    , m_nMaxLength(maxLength)
{
    InitValidator();
}

CRegExpValidator::CRegExpValidator(int maxLength, QObject *parent)
    : QRegExpValidator(QRegExp(kAnyText), parent)
    , m_nMaxLength(maxLength)
{
    InitValidator();
}

void CRegExpValidator::InitValidator()
{
    m_pTextCodec = GetGuiTextCodec();
}

void CRegExpValidator::SetTextCodec(QTextCodec *codec)
{
    m_pTextCodec = codec;
}

QValidator::State CRegExpValidator::validate(QString &input, int &pos) const
{
    pos = qBound(0, pos, input.size());
    const bool hasForbiddenPattern = regExp().pattern() != kAnyText;

    bool trimmed = hasForbiddenPattern && RemoveForbiddenText(input, pos);
    trimmed = TrimToMaxLength(input, pos) || trimmed;
    if (trimmed)
        return Intermediate;
    if (!hasForbiddenPattern)
        return QRegExpValidator::validate(input, pos);
    return Acceptable;
}

// Cuts every match out of the input. Matches of no length carry no text and
// are skipped. Cutting can join text into a new match, hence the repeat.
bool CRegExpValidator::RemoveForbiddenText(QString &input, int &pos) const
{
    QRegExp pattern(regExp());
    bool removedAny = false;
    for (;;) {
        QString kept;
        int keptPos = pos;
        int copied = 0;
        int from = 0;
        while (from <= input.size()) {
            const int at = pattern.indexIn(input, from);
            if (at < 0)
                break;
            const int length = pattern.matchedLength();
            if (length <= 0) {
                from = at + 1;
                continue;
            }
            kept += input.midRef(copied, at - copied);
            if (pos > at)
                keptPos -= qMin(pos, at + length) - at;
            copied = at + length;
            from = copied;
        }
        if (copied == 0)
            return removedAny;
        kept += input.midRef(copied);
        input = kept;
        pos = keptPos;
        removedAny = true;
    }
}

bool CRegExpValidator::Fits(const QString &text) const
{
    return ConvertFromUnicode(text, m_pTextCodec).size() <= m_nMaxLength;
}

// Drops as few characters as needed, first those before the cursor (what was
// just typed or pasted), then, when that is not enough, the end of the text.
bool CRegExpValidator::TrimToMaxLength(QString &input, int &pos) const
{
    if (m_nMaxLength < 0 || Fits(input))
        return false;

    const QString tail = input.mid(pos);
    QString result;
    if (Fits(tail)) {
        int fitting = 0;
        int tooLong = pos;
        while (tooLong - fitting > 1) {
            const int middle = fitting + (tooLong - fitting) / 2;
            if (Fits(input.left(middle) + tail))
                fitting = middle;
            else
                tooLong = middle;
        }
        if (fitting > 0 && input.at(fitting - 1).isHighSurrogate())
            --fitting;
        result = input.left(fitting) + tail;
        pos = fitting;
    } else {
        int fitting = 0;
        int tooLong = tail.size();
        while (tooLong - fitting > 1) {
            const int middle = fitting + (tooLong - fitting) / 2;
            if (Fits(tail.left(middle)))
                fitting = middle;
            else
                tooLong = middle;
        }
        if (fitting > 0 && tail.at(fitting - 1).isHighSurrogate())
            --fitting;
        result = tail.left(fitting);
        pos = 0;
    }
    // Even when nothing is left to drop, the text is still too long: never acceptable.
    input = result;
    return true;
}

} // namespace Tovalin
