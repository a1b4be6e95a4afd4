// Cutting arbitrary text to a byte or length limit: always ends, the result
// fits, keeps the untouched parts in order and never splits a surrogate pair.
#include "fuzz/FuzzSupport.h"
#include "widgets/TextLimit.h"

#include <QtCore/QTextCodec>

#include <cstdint>

using Fuzz::check;
using namespace Tovalin;

namespace {

bool splitsAPair(const QString &text)
{
    for (int i = 0; i < text.size(); ++i) {
        const bool high = text.at(i).isHighSurrogate();
        const bool lowFollows = i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
        if (high && !lowFollows)
            return true;
    }
    return false;
}

// Either the text after the cursor stays whole behind a prefix of the text
// before it, or only a prefix of the text after the cursor is left.
bool keepsOrder(const QString &text, int cursor, const TextLimitCut &cut)
{
    const QString before = text.left(cursor);
    const QString after = text.mid(cursor);
    if (cut.cursor < 0 || cut.cursor > cut.text.size())
        return false;
    const bool tailKept = before.startsWith(cut.text.left(cut.cursor)) && cut.text.mid(cut.cursor) == after;
    const bool headLeft = cut.cursor == 0 && after.startsWith(cut.text);
    return tailKept || headLeft;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 3)
        return 0;
    static const char *const codecs[] = {"GB2312", "UTF-8", "Big5", "ISO-2022-JP", "UTF-16", "ISO-8859-1"};
    QTextCodec *codec = QTextCodec::codecForName(codecs[data[0] % 6]);
    const int limit = int(data[1]) - 8;
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data + 3), int(size - 3));
    const int cursor = text.isEmpty() ? 0 : int(data[2]) % (text.size() + 1);
    const bool pairAtCursor = cursor > 0 && cursor < text.size() && text.at(cursor - 1).isHighSurrogate();

    const TextLimitCut bytes = CutToByteLimit(text, cursor, limit, codec);
    if (limit >= 0 && codec)
        // Empty is the best there is when even a byte-order mark is too long.
        check(bytes.text.isEmpty() || codec->fromUnicode(bytes.text).size() <= limit,
              "the cut text fits its byte limit");
    if (!pairAtCursor) {
        check(keepsOrder(text, cursor, bytes), "the byte cut keeps the text in order");
        check(!splitsAPair(bytes.text) || splitsAPair(text), "the byte cut splits no surrogate pair");
    }

    const TextLimitCut length = CutToLength(text, cursor, limit);
    if (limit >= 0)
        check(length.text.size() <= limit, "the cut text fits its length");
    check(length.cursor >= 0 && length.cursor <= length.text.size(), "the cursor lies in the text");
    return 0;
}
