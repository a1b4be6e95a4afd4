// The right-to-left flip on arbitrary text: no crash or hang, and the
// one-pass flip agrees with a plain reading of the rules that rescans the
// changed text from the current position at every step.
#include "foundation/StyleSheetManager.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

using namespace Tovalin;

namespace {

// The decoded text is capped and copied; referenceFlip changes the copy, TransLayoutDirection the
// text, and both must end up identical. The cap bounds the reference, which searches the remaining
// text for all five patterns at each step.
constexpr int kMaxText = 4096;

void referenceFlip(QString &text)
{
    const QStringList from{"-left", "-right", "text-align: left", "text-align: right", "sub-page:"};
    // Parallel to from: entry i replaces entry i there, so both lists must keep the same order and
    // length.
    const QStringList to{"-right", "-left", "text-align: right", "text-align: left", "add-page:"};
    const QString stop = QStringLiteral("/*stop_tld*/");
    const QString start = QStringLiteral("/*start_tld*/");
    int position = 0;
    for (;;) {
        int occurrence = -1;
        int index = -1;
        for (int i = 0; i < from.size(); ++i) {
            const int at = text.indexOf(from.at(i), position);
            if (at >= 0 && (occurrence < 0 || at < occurrence)) {
                occurrence = at;
                index = i;
            }
        }
        if (occurrence < 0)
            return;
        const int stopAt = text.indexOf(stop, position);
        if (stopAt >= 0 && stopAt < occurrence) {
            const int startAt = text.indexOf(start, stopAt + stop.size());
            if (startAt < 0)
                return;
            position = startAt + start.size();
            continue;
        }
        text.replace(occurrence, from.at(index).size(), to.at(index));
        // Resuming behind the replacement keeps a fresh "-right" from being found and flipped
        // back.
        position = occurrence + to.at(index).size();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), int(size));
    text.truncate(kMaxText);
    QString expected = text;
    referenceFlip(expected);
    TransLayoutDirection(text);
    if (text != expected) {
        std::fprintf(stderr, "flip differs from the plain reading for \"%s\"\n", expected.toUtf8().constData());
        std::abort();
    }
    return 0;
}
