#include "foundation/PaletteWordTranslator.h"

#include "foundation/ColorUtils.h"

#include <QtCore/QHash>
#include <QtCore/QStringRef>

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <vector>

namespace Tovalin {

namespace {

QColor colorOf(const QString &text)
{
    QColor color;
    color.setNamedColor(text);
    return color;
}

// Per character: whether it may stand in a palette word or in a value
// written for one (or is blank, which the whole-word test looks across).
class Vocabulary
{
public:
    void add(const QString &text)
    {
        for (const QChar c : text)
            set(c.unicode(), kJoins);
    }

    // Whether the character joins the piece around it.
    bool joins(ushort c) const { return flags(c) & kJoins; }

private:
    static constexpr quint8 kJoins = 1;

    void set(ushort c, quint8 flag)
    {
        if (c < m_latin.size()) {
            m_latin[c] |= flag;
            return;
        }
        for (auto &entry : m_others) {
            if (entry.first == c) {
                entry.second |= flag;
                return;
            }
        }
        m_others.emplace_back(c, flag);
    }
    quint8 flags(ushort c) const
    {
        const quint8 own = c < m_latin.size() ? m_latin[c] : othersFlags(c);
        return own | (QChar::isSpace(uint(c)) ? kJoins : 0);
    }
    quint8 othersFlags(ushort c) const
    {
        for (const auto &entry : m_others) {
            if (entry.first == c)
                return entry.second;
        }
        return 0;
    }

    std::array<quint8, 256> m_latin{};
    std::vector<std::pair<ushort, quint8>> m_others;
};

// Finds where mark names begin, left to right, with a shift table over
// pairs of characters (several names searched at once, Horspool's way): most
// positions are skipped without being compared.
class MarkFinder
{
public:
    explicit MarkFinder(const std::vector<const QString *> &marks)
        : m_marks(marks)
    {
        m_shortest = std::numeric_limits<int>::max();
        for (const QString *mark : m_marks)
            m_shortest = std::min(m_shortest, int(mark->size()));
        if (m_shortest < 2)
            return; // every position is compared
        const int most = std::min(m_shortest - 1, 255);
        m_shift.fill(quint8(most));
        for (const QString *mark : m_marks) {
            const QChar *chars = mark->constData();
            for (int j = 0; j + 2 <= m_shortest; ++j) {
                const int shift = std::min(m_shortest - 2 - j, most);
                quint8 &entry = m_shift[pairHash(chars[j].unicode(), chars[j + 1].unicode())];
                entry = quint8(std::min(int(entry), shift));
            }
        }
    }

    // The first position at or after from where a mark name begins, or -1.
    int next(const QChar *chars, int size, int from) const
    {
        if (m_shortest < 2) {
            for (int at = from; at < size; ++at) {
                if (markAt(chars, size, at))
                    return at;
            }
            return -1;
        }
        const ushort *units = reinterpret_cast<const ushort *>(chars);
        // The window [at, at + shortest) ends with the pair looked up: a name
        // beginning k characters later holds that pair k characters further
        // from its end, so the shift never passes a name.
        for (int at = from; at + m_shortest <= size;) {
            const int last = at + m_shortest - 1;
            const int shift = m_shift[pairHash(units[last - 1], units[last])];
            if (shift) {
                at += shift;
                continue;
            }
            if (markAt(chars, size, at))
                return at;
            ++at;
        }
        return -1;
    }

private:
    static size_t pairHash(ushort first, ushort second) { return ((size_t(first) << 5) ^ second) & 0xfff; }

    bool markAt(const QChar *chars, int size, int at) const
    {
        const int left = size - at;
        for (const QString *mark : m_marks) {
            const int length = mark->size();
            if (length <= left && std::equal(mark->constData(), mark->constData() + length, chars + at))
                return true;
        }
        return false;
    }

    const std::vector<const QString *> &m_marks;
    int m_shortest = 0;
    std::array<quint8, 4096> m_shift{};
};

// The substituted pieces of earlier long texts, per thread and word mode, as
// long as the tables they were substituted with hold: a result is a
// function of the piece and the tables alone. Long sheets share most of
// their pieces (the property sheet is part of the joined sheet, and a host
// that applies its theme again passes the same text).
class PieceCache
{
public:
    static PieceCache &forMode(bool wholeWord)
    {
        thread_local PieceCache caches[2];
        return caches[wholeWord ? 1 : 0];
    }

    // Drops everything unless the tables are those of the pieces held.
    void keepFor(const std::map<QString, QString> &marks, const std::map<QString, QString> &suffixColors,
                 const std::map<QString, double> &opacities, const QString &reverse)
    {
        if (m_valid && m_marks == marks && m_suffixColors == suffixColors && m_opacities == opacities
            && m_reverse == reverse)
            return;
        m_marks = marks;
        m_suffixColors = suffixColors;
        m_opacities = opacities;
        m_reverse = reverse;
        m_pieces.clear();
        m_valid = true;
    }

    const QString *find(const QString &piece) const
    {
        const auto it = m_pieces.constFind(piece);
        return it == m_pieces.constEnd() ? nullptr : &*it;
    }
    void insert(const QString &piece, const QString &result)
    {
        // Bounded: texts that share nothing must not pile up.
        constexpr int kMostPieces = 4096;
        if (m_pieces.size() >= kMostPieces)
            m_pieces.clear();
        m_pieces.insert(piece, result);
    }

private:
    std::map<QString, QString> m_marks;
    std::map<QString, QString> m_suffixColors;
    std::map<QString, double> m_opacities;
    QString m_reverse;
    QHash<QString, QString> m_pieces;
    bool m_valid = false;
};

// Whether anything was replaced.
bool replaceAll(QString &text, const QString &word, const QString &value, bool wholeWord)
{
    // An empty word would match everywhere; words are built from table keys.
    if (text.isEmpty() || word.isEmpty())
        return false;
    QString result;
    int copied = 0;
    int from = 0;
    int found;
    while ((found = text.indexOf(word, from)) >= 0) {
        from = found + word.size();
        if (wholeWord && !CPaletteWordTranslator::IsWholeWord(text, found, word.size()))
            continue;
        if (result.isNull())
            result.reserve(text.size() + 16);
        result.append(text.midRef(copied, found - copied));
        result.append(value);
        copied = from;
    }
    if (copied == 0)
        return false;
    result.append(text.midRef(copied));
    text = result;
    return true;
}

// Where one mark name occurs in a text (overlapping occurrences too), kept
// current while words that start with it are replaced.
class MarkOccurrences
{
public:
    using Tails = std::initializer_list<const QString *>;

    MarkOccurrences(QString &text, const QString &mark, int &changes)
        : m_text(text), m_mark(mark), m_changes(changes)
    {
        find();
    }

    // Whether the mark occurs followed by the tails, in order.
    bool followedBy(Tails tails) const
    {
        for (const int position : m_positions) {
            if (matchesAt(position, tails))
                return true;
        }
        return false;
    }

    // Replaces every occurrence of the word made of the mark and the tails;
    // the value is computed only when the word occurs.
    template <typename Value>
    void replace(Tails tails, bool wholeWord, Value value)
    {
        if (!followedBy(tails))
            return;
        QString word = m_mark;
        for (const QString *tail : tails)
            word += *tail;
        if (word.isEmpty())
            return;
        if (replaceAll(m_text, word, value(), wholeWord)) {
            ++m_changes;
            find();
        }
    }

private:
    void find()
    {
        m_positions.clear();
        // An empty name occurs everywhere, as QString::contains has it.
        if (m_mark.isEmpty()) {
            for (int at = 0; at <= m_text.size(); ++at)
                m_positions.push_back(at);
            return;
        }
        for (int at = m_text.indexOf(m_mark); at >= 0; at = m_text.indexOf(m_mark, at + 1))
            m_positions.push_back(at);
    }

    bool matchesAt(int position, Tails tails) const
    {
        int at = position + m_mark.size();
        for (const QString *tail : tails) {
            if (at + tail->size() > m_text.size()
                || !std::equal(tail->constData(), tail->constData() + tail->size(), m_text.constData() + at))
                return false;
            at += tail->size();
        }
        return true;
    }

    QString &m_text;
    const QString &m_mark;
    int &m_changes;
    std::vector<int> m_positions;
};

} // namespace

CPaletteWordTranslator::CPaletteWordTranslator(const std::map<QString, QString> &markColors,
                                               const std::map<QString, QString> &suffixColors,
                                               const std::map<QString, double> &suffixOpacities,
                                               const QString &suffixReverse)
    : m_markColors(markColors)
    , m_suffixColors(suffixColors)
    , m_suffixOpacities(suffixOpacities)
    , m_suffixReverse(suffixReverse)
{
}

QString CPaletteWordTranslator::Substitute(const QString &text, bool wholeWord) const
{
    QString result = text;
    ApplySteps(result, wholeWord);
    return result;
}

QString CPaletteWordTranslator::Translate(const QString &text, bool wholeWord) const
{
    // Widget fragments are short: the plain steps cost less than setting up pieces.
    constexpr int kPiecewiseFrom = 2048;
    return text.size() < kPiecewiseFrom ? Substitute(text, wholeWord) : TranslatePiecewise(text, wholeWord);
}

QString CPaletteWordTranslator::TranslatePiecewise(const QString &text, bool wholeWord) const
{
    if (text.isEmpty() || m_markColors.empty())
        return text;

    // A separator is a character that no word holds and no value writes: no
    // word occurrence spans one, no replacement creates or removes one, and
    // the whole-word test stops at one (it looks no further than the first
    // non-blank character after the word). So the pieces that end at a
    // separator are substituted independently, and equal pieces alike.
    std::vector<const QString *> marks;
    marks.reserve(m_markColors.size());
    for (const auto &mark : m_markColors) {
        if (mark.first.isEmpty())
            return Substitute(text, wholeWord);
        marks.push_back(&mark.first);
    }
    Vocabulary vocabulary;
    for (const auto &mark : m_markColors) {
        vocabulary.add(mark.first);
        vocabulary.add(mark.second);
    }
    for (const auto &suffix : m_suffixColors)
        vocabulary.add(suffix.first);
    for (const auto &suffix : m_suffixOpacities)
        vocabulary.add(suffix.first);
    vocabulary.add(m_suffixReverse);
    vocabulary.add(QStringLiteral("+#0123456789abcdef"));
    const MarkFinder finder(marks);
    PieceCache &cache = PieceCache::forMode(wholeWord);
    cache.keepFor(m_markColors, m_suffixColors, m_suffixOpacities, m_suffixReverse);

    // Every word starts with a mark name, so a piece in which no mark name
    // occurs stays as it is. Names never span a separator: a name found lies
    // inside one piece, which runs from after the separator before it up to
    // and including the separator after it.
    QString result;
    QHash<QStringRef, QString> substituted;
    const QChar *chars = text.constData();
    const int size = text.size();
    int copied = 0;
    int pieceEnd = 0; // end of the last piece looked at
    for (int at = finder.next(chars, size, 0); at >= 0; at = finder.next(chars, size, pieceEnd)) {
        // The piece before ends with its separator, if it has one.
        int pieceStart = at;
        while (pieceStart > pieceEnd && vocabulary.joins(chars[pieceStart - 1].unicode()))
            --pieceStart;
        pieceEnd = at;
        while (pieceEnd < size && vocabulary.joins(chars[pieceEnd].unicode()))
            ++pieceEnd;
        if (pieceEnd < size)
            ++pieceEnd; // the separator belongs to the piece
        const QStringRef piece = text.midRef(pieceStart, pieceEnd - pieceStart);
        auto it = substituted.constFind(piece);
        if (it == substituted.constEnd()) {
            const QString key = piece.toString();
            const QString *known = cache.find(key);
            const QString value = known ? *known : Substitute(key, wholeWord);
            if (!known)
                cache.insert(key, value);
            it = substituted.insert(piece, value);
        }
        if (*it != piece) {
            if (result.isNull())
                result.reserve(size + size / 4);
            result.append(chars + copied, pieceStart - copied);
            result.append(*it);
            copied = pieceEnd;
        }
        if (pieceEnd == size)
            break;
    }
    if (copied == 0)
        return text;
    result.append(chars + copied, size - copied);
    return result;
}

void CPaletteWordTranslator::ApplySteps(QString &text, bool wholeWord) const
{
    // Every word starts with a mark name. Each step group is searched from
    // where its mark occurs: a word "mark" + tails occurs exactly where the
    // mark occurs followed by those tails, so the words are built only when
    // present and the text is scanned once per mark and change, not once per
    // word. A replacement may change any position: the mark is looked up anew.
    const QString &reverse = m_suffixReverse;
    const QString plus = QStringLiteral("+");

    // Which marks occur, looked up once and again only after a replacement.
    int changes = 0;
    int presentAt = -1;
    std::vector<char> present(m_markColors.size());
    const auto occurs = [&](size_t index) {
        if (presentAt != changes) {
            // One walk over the (short) text in place of a search per mark.
            std::fill(present.begin(), present.end(), 0);
            const QChar *chars = text.constData();
            const int size = text.size();
            size_t i = 0;
            for (const auto &mark : m_markColors) {
                const QString &name = mark.first;
                const int length = name.size();
                if (length == 0) {
                    present[i++] = 1;
                    continue;
                }
                const QChar first = name.at(0);
                for (int at = 0; at + length <= size; ++at) {
                    if (chars[at] == first && std::equal(name.constData() + 1, name.constData() + length, chars + at + 1)) {
                        present[i] = 1;
                        break;
                    }
                }
                ++i;
            }
            presentAt = changes;
        }
        return present[index] != 0;
    };

    size_t index = 0;
    for (const auto &a : m_markColors) {
        if (!occurs(index++))
            continue;
        MarkOccurrences occurrences(text, a.first, changes);
        const QColor baseColor = colorOf(a.second);

        // 1: A+Bc, B at opacity c over A.
        if (occurrences.followedBy({&plus})) {
            for (const auto &b : m_markColors) {
                if (!occurrences.followedBy({&plus, &b.first}))
                    continue;
                for (const auto &c : m_suffixOpacities) {
                    occurrences.replace({&plus, &b.first, &c.first}, wholeWord, [&] {
                        return OverlapColorName(baseColor, colorOf(AlphaColorName(colorOf(b.second), c.second)));
                    });
                }
            }
        }
        // 2 and 3: over the reversed A.
        if (occurrences.followedBy({&reverse, &plus})) {
            const QColor reversed = colorOf(InvertColorName(baseColor));
            for (const auto &b : m_markColors) {
                if (!occurrences.followedBy({&reverse, &plus, &b.first}))
                    continue;
                for (const auto &c : m_suffixOpacities) {
                    occurrences.replace({&reverse, &plus, &b.first, &c.first}, wholeWord, [&] {
                        return OverlapColorName(reversed, colorOf(AlphaColorName(colorOf(b.second), c.second)));
                    });
                }
            }
            for (const auto &b : m_markColors) {
                if (!occurrences.followedBy({&reverse, &plus, &b.first}))
                    continue;
                for (const auto &s : m_suffixColors) {
                    occurrences.replace({&reverse, &plus, &b.first, &s.first}, wholeWord, [&] {
                        return OverlapColorName(reversed, colorOf(OverlapColorName(colorOf(b.second), colorOf(s.second))));
                    });
                }
            }
        }
    }

    // 4: Bcs, colour suffix s over B at opacity c.
    index = 0;
    for (const auto &b : m_markColors) {
        if (!occurs(index++))
            continue;
        MarkOccurrences occurrences(text, b.first, changes);
        for (const auto &c : m_suffixOpacities) {
            if (!occurrences.followedBy({&c.first}))
                continue;
            for (const auto &s : m_suffixColors) {
                occurrences.replace({&c.first, &s.first}, wholeWord, [&] {
                    return OverlapColorName(colorOf(AlphaColorName(colorOf(b.second), c.second)), colorOf(s.second));
                });
            }
        }
    }

    // 5 to 8: one suffix, the reversed mark, the bare mark.
    index = 0;
    for (const auto &a : m_markColors) {
        if (!occurs(index++))
            continue;
        MarkOccurrences occurrences(text, a.first, changes);
        const QColor color = colorOf(a.second);
        for (const auto &s : m_suffixColors)
            occurrences.replace({&s.first}, wholeWord, [&] { return OverlapColorName(color, colorOf(s.second)); });
        for (const auto &c : m_suffixOpacities)
            occurrences.replace({&c.first}, wholeWord, [&] { return AlphaColorName(color, c.second); });
        occurrences.replace({&reverse}, wholeWord, [&] { return InvertColorName(color); });
        occurrences.replace({}, wholeWord, [&] { return a.second; });
    }
}

void CPaletteWordTranslator::ReplaceAll(QString &text, const QString &word, const QString &value, bool wholeWord)
{
    replaceAll(text, word, value, wholeWord);
}

bool CPaletteWordTranslator::IsWholeWord(const QString &text, int position, int length)
{
    // Whole when the text up to the next "," (or else the next ";") is blank:
    // that is, the first non-blank character after the word is "," or ";".
    if (position < 0 || length < 0 || position > text.size() - length)
        return false;
    for (int i = position + length; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isSpace())
            continue;
        return c == QLatin1Char(',') || c == QLatin1Char(';');
    }
    return false;
}

QString CPaletteWordTranslator::AlphaColorName(const QColor &color, double opacity)
{
    // Out-of-range opacities still reach setAlpha, which limits (and reports)
    // them; the bound only keeps the conversion to int defined.
    double alpha = std::isnan(opacity) ? 0.0 : opacity * 255.0;
    alpha = qBound(-1e9, alpha, 1e9);
    QColor result = color;
    result.setAlpha(int(alpha));
    return result.name(QColor::HexArgb);
}

QString CPaletteWordTranslator::InvertColorName(const QColor &color)
{
    return QColor(255 - color.red(), 255 - color.green(), 255 - color.blue(), 255).name(QColor::HexArgb);
}

QString CPaletteWordTranslator::OverlapColorName(const QColor &base, const QColor &top)
{
    return ColorOverlap(base, top).name(QColor::HexArgb);
}

} // namespace Tovalin
