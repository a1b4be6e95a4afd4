/*
 * Compares texts in natural order, either through a per-thread numeric collator or through rules
 * coded here. Compare picks the path by a check made once, and both paths end in CompareCodePoints
 * when their own rules find no difference. The fallback walks both texts with a Reader each,
 * handling digit runs as units and other characters one by one by class and then folded value.
 */
#include "itemviews/NaturalStringCompare.h"

#include "foundation/Initialization.h"

#include <QtCore/QCollator>

namespace Tovalin {

namespace {

// Used for the working collators and for the check alike, so the check judges the same settings
// that Compare runs with.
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
    // Built on a thread's first comparison and kept, so a later change of the GUI locale does not
    // reach it.
    static thread_local QCollator collator = makeCollator();
    return collator;
}

// Where a code unit stands in code point order: surrogates move above the
// rest of the basic plane.
inline int codePointRank(ushort unit)
{
    // U+E000..U+FFFF move down to 0xD800..0xF7FF and surrogates up to 0xF800..0xFFFF, so the two
    // ranges swap without overlapping.
    if (unit >= 0xE000)
        return unit - 0x800;
    if (unit >= 0xD800)
        return unit + 0x2000;
    return unit;
}

inline bool isAsciiLetter(uint ucs4)
{
    // Setting bit 0x20 maps 'A' (0x41) to 'a' (0x61); neighbours such as '@' and '[' become 0x60
    // and 0x7B, just outside the range.
    return (ucs4 | 0x20) >= 'a' && (ucs4 | 0x20) <= 'z';
}

// Ranks 0 and 2 leave 1 for digits, which the caller assigns itself; it must test for digits
// first, since an ASCII digit would get 0 here.
int classOf(uint ucs4)
{
    if (ucs4 < 0x80)
        return isAsciiLetter(ucs4) ? 2 : 0;
    switch (QChar::category(ucs4)) {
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

uint folded(uint ucs4)
{
    if (ucs4 < 0x80)
        return isAsciiLetter(ucs4) ? (ucs4 | 0x20) : ucs4;
    return QChar::toCaseFolded(ucs4);
}

bool skipped(uint ucs4)
{
    if (ucs4 < 0x80)
        return false;
    return QChar::isMark(ucs4) || QChar::category(ucs4) == QChar::Other_Format;
}

// Value of a decimal digit of any script, else -1.
int digitOf(uint ucs4)
{
    if (ucs4 < 0x80)
        return ucs4 >= '0' && ucs4 <= '9' ? int(ucs4 - '0') : -1;
    // The category test matters: superscript two is Number_Other and so does not count as a digit.
    return QChar::category(ucs4) == QChar::Number_DecimalDigit ? QChar::digitValue(ucs4) : -1;
}

// Reads a text code point by code point, passing over marks and format
// characters, which the fallback order ignores.
class Reader
{
public:
    // Keeps a raw pointer into the text, which must therefore outlive the reader and stay
    // unchanged.
    explicit Reader(const QString &text) : m_data(text.constData()), m_size(text.size()) { settle(); }

    bool atEnd() const { return m_position >= m_size; }
    int position() const { return m_position; }
    // Takes a position in UTF-16 units, as given by position(), not a count of characters.
    void seek(int position)
    {
        m_position = position;
        settle();
    }
    uint current() const { return m_current; }
    void next()
    {
        m_position += m_length;
        settle();
    }

private:
    void read()
    {
        const ushort unit = m_data[m_position].unicode();
        m_current = unit;
        m_length = 1;
        // An unpaired surrogate fails this test and is read as a single unit of its own.
        if (QChar::isHighSurrogate(unit) && m_position + 1 < m_size && m_data[m_position + 1].isLowSurrogate()) {
            m_current = QChar::surrogateToUcs4(unit, m_data[m_position + 1].unicode());
            m_length = 2;
        }
    }
    // Leaves the reader on a character that counts or at the end. At the end the current value is
    // 0, which is no digit, and the length 0 keeps next() in place.
    void settle()
    {
        while (m_position < m_size) {
            read();
            if (!skipped(m_current))
                return;
            m_position += m_length;
        }
        m_current = 0;
        m_length = 0;
    }

    const QChar *m_data;
    int m_size;
    int m_position = 0;
    uint m_current = 0;
    int m_length = 0;
};

// Passes over a digit run: its digits after leading zeros, where they start
// and where the run ends.
struct Run
{
    int significant = 0;
    int firstSignificant = 0;
    int end = 0;
};

// For "007a" from position 0 this gives significant 1, firstSignificant 2 and end 3. A run of
// zeros alone has significant 0, so "0" and "000" are equal in value.
Run scanRun(Reader &reader)
{
    Run run;
    bool leading = true;
    run.firstSignificant = reader.position();
    while (!reader.atEnd()) {
        const int digit = digitOf(reader.current());
        if (digit < 0)
            break;
        // Only zeros before the first other digit are dropped; "100" keeps three significant
        // digits.
        if (leading && digit == 0) {
            reader.next();
            run.firstSignificant = reader.position();
            continue;
        }
        leading = false;
        ++run.significant;
        reader.next();
    }
    run.end = reader.position();
    return run;
}

// Runs of equal length compare digit by digit.
int compareRunDigits(Reader &a, const Run &runA, Reader &b, const Run &runB)
{
    a.seek(runA.firstSignificant);
    b.seek(runB.firstSignificant);
    for (int i = 0; i < runA.significant; ++i) {
        const int da = digitOf(a.current());
        const int db = digitOf(b.current());
        if (da != db)
            return da < db ? -1 : 1;
        a.next();
        b.next();
    }
    return 0;
}

bool checkNumericCollation()
{
    const QCollator collator = makeCollator();
    // Plain character order would put "file10" first because '1' is below '9'; only a working
    // numeric mode gives a negative result.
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
    // Texts the collator holds equal, such as ones differing only in case, still need a fixed
    // order.
    return CompareCodePoints(a, b);
}

int CNaturalStringCompare::CompareWithoutCollator(const QString &a, const QString &b)
{
    if (a == b)
        return 0;
    Reader ra(a);
    Reader rb(b);
    while (!ra.atEnd() && !rb.atEnd()) {
        const uint ca = ra.current();
        const uint cb = rb.current();
        const bool digitA = digitOf(ca) >= 0;
        const bool digitB = digitOf(cb) >= 0;
        if (digitA && digitB) {
            const Run runA = scanRun(ra);
            const Run runB = scanRun(rb);
            // More significant digits mean a larger number, so 9 against 10 is settled by 1 < 2
            // without computing a value that could overflow.
            if (runA.significant != runB.significant)
                return runA.significant < runB.significant ? -1 : 1;
            const int digits = compareRunDigits(ra, runA, rb, runB);
            if (digits != 0)
                return digits;
            // Each reader goes on behind its own run: for "007" and "7" that is 3 and 1 units from
            // the start.
            ra.seek(runA.end);
            rb.seek(runB.end);
            continue;
        }
        const int classA = digitA ? 1 : classOf(ca);
        const int classB = digitB ? 1 : classOf(cb);
        if (classA != classB)
            return classA < classB ? -1 : 1;
        const uint foldedA = folded(ca);
        const uint foldedB = folded(cb);
        if (foldedA != foldedB)
            return foldedA < foldedB ? -1 : 1;
        ra.next();
        rb.next();
    }
    // If only one text has characters left, the shorter one comes first; trailing marks do not
    // count as left over.
    if (ra.atEnd() != rb.atEnd())
        return ra.atEnd() ? -1 : 1;
    // The texts differ, yet only in what the rules ignore. For "a07" and "a7" the '0' against '7'
    // decides, so "a07" comes first.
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
    // With a common beginning, the prefix sorts first.
    return a.size() < b.size() ? -1 : 1;
}

int CNaturalStringCompare::CompareDigitRuns(const QChar *a, int lengthA, const QChar *b, int lengthB)
{
    // The length test comes before the read, so an empty run is not dereferenced; a run of zeros
    // shrinks to length 0.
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
    // At equal length the first differing digit decides, as in 129 against 130.
    for (int i = 0; i < lengthA; ++i) {
        const int da = a[i].digitValue();
        const int db = b[i].digitValue();
        if (da != db)
            return da < db ? -1 : 1;
    }
    return 0;
}

} // namespace Tovalin
