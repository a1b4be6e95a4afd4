// Natural comparison of arbitrary texts, from arbitrary positions and ends:
// always ends without reading outside either text, and stays an order
// (nothing comes before itself, never both ways; the natural order calls
// only identical texts equal). Number reading leaves its outputs alone when
// there is no number.
#include "foundation/Initialization.h"
#include "fuzz/FuzzSupport.h"
#include "itemviews/NaturalStringCompare.h"
#include "itemviews/StandardItemModel.h"

#include <QtCore/QLocale>
#include <QtCore/QString>

#include <cstdint>
#include <cstring>

using Fuzz::check;
using namespace Tovalin;

namespace {

void quiet(QtMsgType, const QMessageLogContext &, const QString &) {}

// The bytes split at the first 0xFF into the two texts, read as UTF-8 or
// as raw UTF-16 (lone surrogates and all).
void texts(bool utf8, const uint8_t *data, size_t size, QString &a, QString &b)
{
    const char *begin = reinterpret_cast<const char *>(data);
    const size_t length = size;
    const void *cut = std::memchr(begin, 0xFF, length);
    const size_t first = cut ? size_t(static_cast<const char *>(cut) - begin) : length / 2;
    const size_t second = cut ? length - first - 1 : length - first;
    const char *secondBegin = begin + (cut ? first + 1 : first);
    if (utf8) {
        a = QString::fromUtf8(begin, int(first));
        b = QString::fromUtf8(secondBegin, int(second));
    } else {
        a = QString(reinterpret_cast<const QChar *>(begin), int(first / 2));
        b = QString(reinterpret_cast<const QChar *>(secondBegin), int(second / 2));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 5)
        return 0;
    static const bool init = [] {
        qInstallMessageHandler(quiet);
        InitGuiLocale(QLocale(QLocale::English, QLocale::UnitedStates));
        return true;
    }();
    (void)init;
    const int positionA = int(int8_t(data[1])) % 40;
    const int positionB = int(int8_t(data[2])) % 40;
    const int end = int(int8_t(data[3]));
    QString a;
    QString b;
    texts(data[0] & 1, data + 4, size - 4, a, b);

    const bool ab = CStandardItemModel::StringCompareByPos(a, b, positionA, positionB, end);
    const bool ba = CStandardItemModel::StringCompareByPos(b, a, positionB, positionA, end);
    if (positionA == positionB)
        check(!(ab && ba), "position comparison is asymmetric");
    check(!CStandardItemModel::StringCompareByPos(a, a, positionA, positionA, end),
          "nothing comes before itself by position");

    const int natural = CNaturalStringCompare::Compare(a, b);
    check(natural == -CNaturalStringCompare::Compare(b, a), "natural comparison is antisymmetric");
    check((natural == 0) == (a == b), "only identical texts are equal");
    const int own = CNaturalStringCompare::CompareWithoutCollator(a, b);
    check(own == -CNaturalStringCompare::CompareWithoutCollator(b, a), "own comparison is antisymmetric");
    check((own == 0) == (a == b), "only identical texts are equal by our own rules");
    check(!CStandardItemModel::CustomStringCompare(a, a, 1, 1), "nothing comes before itself");

    int number = -1;
    int length = -1;
    CStandardItemModel::AcquireNumber(a, positionA, number, length);
    check((number == -1) == (length == -1), "a number is read with its length");
    check(length == -1 || (length > 0 && positionA + length <= a.size()), "the number lies in the text");
    return 0;
}
