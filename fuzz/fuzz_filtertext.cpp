// Typed filter texts of any characters, turned into the filtered view's
// pattern and tested against arbitrary cells: always ends, and a text
// without "*", "?" or "[" accepts a row exactly when its space-separated
// words occur, in order and regardless of case, inside one of its cells.
// Case is compared where every character has one simple lower case (also
// its case fold): the engine lowers a pattern by text, cells by character.
#include "fuzz/FuzzSupport.h"
#include "itemviews/SortFilterProxyModel.h"

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVector>

#include <cstdint>

using Fuzz::check;
using namespace Tovalin;

namespace {

void quiet(QtMsgType, const QMessageLogContext &, const QString &) {}

QString lowered(const QString &text)
{
    QString out = text;
    for (QChar &c : out)
        c = c.toLower();
    return out;
}

// One lower case per character, the same by character, by text and as the
// case fold.
bool simpleCase(const QString &text)
{
    for (const QChar c : text) {
        if (c.toLower() != c.toCaseFolded())
            return false;
    }
    return text.toLower() == lowered(text);
}

// The words of the typed text (empty ones included) found one after the
// other inside the cell.
bool wordsInOrder(const QString &typed, const QString &cell)
{
    const QString text = lowered(cell);
    int from = 0;
    for (const QString &word : lowered(typed).split(QLatin1Char(' '))) {
        const int at = text.indexOf(word, from);
        if (at < 0)
            return false;
        from = at + word.size();
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 2 || size > 2048)
        return 0;
    static const bool init = [] {
        qInstallMessageHandler(quiet);
        return true;
    }();
    (void)init;
    // Pieces split at 0xFF: the typed text first, then the cells; UTF-8 or
    // raw UTF-16 (lone surrogates and all) by the first byte.
    const bool utf8 = data[0] & 1;
    QVector<QString> pieces;
    size_t begin = 1;
    for (size_t i = 1; i <= size; ++i) {
        if (i < size && data[i] != 0xFF)
            continue;
        const char *bytes = reinterpret_cast<const char *>(data + begin);
        const int length = int(i - begin);
        pieces << (utf8 ? QString::fromUtf8(bytes, length)
                        : QString(reinterpret_cast<const QChar *>(bytes), length / 2));
        begin = i + 1;
    }
    const QString typed = pieces.takeFirst();
    if (pieces.isEmpty())
        pieces << QString();

    CSortFilterProxyModel::ContentRule rule;
    rule.mode = CSortFilterProxyModel::RegExpFilter;
    rule.columns = pieces.size();
    rule.pattern = CSortFilterProxyModel::TypedTextPattern(typed);
    check(rule.pattern.isValid(), "a typed text always makes a valid pattern");
    const bool accepted = rule.Accepts([&](int column) { return pieces.at(column); });

    bool plain = !typed.contains(QLatin1Char('*')) && !typed.contains(QLatin1Char('?'))
                 && !typed.contains(QLatin1Char('[')) && simpleCase(typed);
    for (const QString &cell : pieces)
        plain = plain && simpleCase(cell);
    if (plain) {
        bool expected = false;
        for (const QString &cell : pieces)
            expected = expected || wordsInOrder(typed, cell);
        check(accepted == expected, "plain words match where they occur in order in one cell");
    }
    return 0;
}
