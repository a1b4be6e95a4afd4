#include "itemviews/NaturalStringCompare.h"

#include "foundation/Initialization.h"

#include <QtCore/QCollator>
#include <QtCore/QVector>

namespace Tovalin {

namespace {

QCollator makeCollator()
{
    QCollator collator(GetGuiLocale());
    collator.setNumericMode(true);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    return collator;
}

// A collator is not safe to share between threads.
QCollator &threadCollator()
{
    static thread_local QCollator collator = makeCollator();
    return collator;
}

// Where a code unit stands in code point order: surrogates move above the
// rest of the basic plane.
inline int codePointRank(ushort unit)
{
    if (unit >= 0xE000)
        return unit - 0x800;
    if (unit >= 0xD800)
        return unit + 0x2000;
    return unit;
}

// One element of a text in the fallback order: a run of decimal digits, or a
// single character with its class (0 before numbers, 2 after them).
struct Token
{
    bool number = false;
    int start = 0;
    int length = 0;
    int charClass = 0;
    uint folded = 0;
};

int classOf(uint ucs4)
{
    const QChar::Category category = QChar::category(ucs4);
    switch (category) {
    case QChar::Letter_Uppercase:
    case QChar::Letter_Lowercase:
    case QChar::Letter_Titlecase:
    case QChar::Letter_Modifier:
    case QChar::Letter_Other:
    case QChar::Number_Letter:
    case QChar::Other_NotAssigned:
    case QChar::Other_PrivateUse:
        return 2;
    default:
        return 0;
    }
}

bool skipped(uint ucs4)
{
    return QChar::isMark(ucs4) || QChar::category(ucs4) == QChar::Other_Format;
}

// Digits of a run, as QChars holding each digit's value as '0' + value, so
// runs of any script compare by value through CompareDigitRuns.
struct Tokens
{
    QVector<Token> tokens;
    QVector<QChar> digits;
};

Tokens tokenize(const QString &text)
{
    Tokens result;
    const QVector<uint> ucs4 = text.toUcs4();
    Token *run = nullptr;
    for (uint c : ucs4) {
        if (skipped(c))
            continue;
        const int digit = QChar::digitValue(c);
        if (digit >= 0 && QChar::category(c) == QChar::Number_DecimalDigit) {
            if (!run) {
                Token token;
                token.number = true;
                token.start = result.digits.size();
                result.tokens.append(token);
                run = &result.tokens.last();
            }
            result.digits.append(QChar(ushort('0' + digit)));
            ++run->length;
            continue;
        }
        run = nullptr;
        Token token;
        token.charClass = classOf(c);
        token.folded = QChar::toCaseFolded(c);
        result.tokens.append(token);
    }
    return result;
}

int compareTokens(const Tokens &a, const Token &ta, const Tokens &b, const Token &tb)
{
    if (ta.number && tb.number)
        return CNaturalStringCompare::CompareDigitRuns(a.digits.constData() + ta.start, ta.length,
                                                       b.digits.constData() + tb.start, tb.length);
    const int classA = ta.number ? 1 : ta.charClass;
    const int classB = tb.number ? 1 : tb.charClass;
    if (classA != classB)
        return classA < classB ? -1 : 1;
    if (ta.folded != tb.folded)
        return ta.folded < tb.folded ? -1 : 1;
    return 0;
}

bool checkNumericCollation()
{
    const QCollator collator = makeCollator();
    return collator.compare(QStringLiteral("file9"), QStringLiteral("file10")) < 0;
}

} // namespace

int CNaturalStringCompare::Compare(const QString &a, const QString &b)
{
    if (!HasNumericCollation())
        return CompareWithoutCollator(a, b);
    const int result = threadCollator().compare(a, b);
    if (result != 0)
        return result < 0 ? -1 : 1;
    return CompareCodePoints(a, b);
}

int CNaturalStringCompare::CompareWithoutCollator(const QString &a, const QString &b)
{
    if (a == b)
        return 0;
    const Tokens ta = tokenize(a);
    const Tokens tb = tokenize(b);
    const int common = qMin(ta.tokens.size(), tb.tokens.size());
    for (int i = 0; i < common; ++i) {
        const int result = compareTokens(ta, ta.tokens.at(i), tb, tb.tokens.at(i));
        if (result != 0)
            return result;
    }
    if (ta.tokens.size() != tb.tokens.size())
        return ta.tokens.size() < tb.tokens.size() ? -1 : 1;
    return CompareCodePoints(a, b);
}

bool CNaturalStringCompare::HasNumericCollation()
{
    static const bool numeric = checkNumericCollation();
    return numeric;
}

int CNaturalStringCompare::CompareCodePoints(const QString &a, const QString &b)
{
    const int common = qMin(a.size(), b.size());
    const QChar *pa = a.constData();
    const QChar *pb = b.constData();
    for (int i = 0; i < common; ++i) {
        const ushort ua = pa[i].unicode();
        const ushort ub = pb[i].unicode();
        if (ua != ub)
            return codePointRank(ua) < codePointRank(ub) ? -1 : 1;
    }
    if (a.size() == b.size())
        return 0;
    return a.size() < b.size() ? -1 : 1;
}

int CNaturalStringCompare::CompareDigitRuns(const QChar *a, int lengthA, const QChar *b, int lengthB)
{
    while (lengthA > 0 && a->digitValue() == 0) {
        ++a;
        --lengthA;
    }
    while (lengthB > 0 && b->digitValue() == 0) {
        ++b;
        --lengthB;
    }
    if (lengthA != lengthB)
        return lengthA < lengthB ? -1 : 1;
    for (int i = 0; i < lengthA; ++i) {
        const int da = a[i].digitValue();
        const int db = b[i].digitValue();
        if (da != db)
            return da < db ? -1 : 1;
    }
    return 0;
}

} // namespace Tovalin
