#pragma once

#include "foundation/Global.h"

#include <QtCore/QString>

namespace Tovalin {

// Natural order of texts: digit runs compare by value ("file9" before
// "file10"), letters without regard to case, and texts that still compare
// equal but differ are ordered by code points, so the order is strict and
// sorts are deterministic. Compare uses the GUI locale's numeric collator,
// one per thread, and falls back to CompareWithoutCollator where the
// platform's collation has no numeric mode.
class TOVALIN_EXPORT CNaturalStringCompare
{
public:
    // Negative, zero or positive; zero only for identical texts.
    static int Compare(const QString &a, const QString &b);
    // The same order by rules of our own: decimal digits of any script are
    // numbers, runs of equal value are equal (leading zeros and the script of
    // the digits decide only at the end, by code points), marks and format
    // characters are skipped, other characters compare case-folded, with
    // punctuation and symbols before numbers and letters after them.
    static int CompareWithoutCollator(const QString &a, const QString &b);
    // Whether the GUI locale's collator orders numbers by value (checked once).
    static bool HasNumericCollation();
    // Code point order (UTF-16 code unit order would put supplementary
    // characters before U+E000..U+FFFF).
    static int CompareCodePoints(const QString &a, const QString &b);
    // Digit runs by value at any length: leading zeros stripped, then the
    // number of digits, then the digits. Zero for equal values. Every
    // character is taken as a decimal digit (QChar::digitValue).
    static int CompareDigitRuns(const QChar *a, int lengthA, const QChar *b, int lengthB);
};

} // namespace Tovalin
