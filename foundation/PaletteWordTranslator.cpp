#include "foundation/PaletteWordTranslator.h"

#include "foundation/ColorUtils.h"

#include <QtCore/QHash>
#include <QtCore/QStringRef>

#include <cmath>
#include <vector>

namespace Tovalin {

namespace {

QColor colorOf(const QString &text)
{
    QColor color;
    color.setNamedColor(text);
    return color;
}

// The value is computed only when the word occurs.
template <typename Value>
void replaceIfPresent(QString &text, const QString &word, bool wholeWord, Value value)
{
    if (!word.isEmpty() && text.contains(word))
        CPaletteWordTranslator::ReplaceAll(text, word, value(), wholeWord);
}

// Per character: whether it may stand in a palette word or in a value
// written for one (or is blank, which the whole-word test looks across), and
// whether a mark name starts with it.
class Vocabulary
{
public:
    Vocabulary() : m_flags(0x10000, 0) {}
    void add(const QString &text)
    {
        for (const QChar c : text)
            m_flags[c.unicode()] |= kJoins;
    }
    void addFirst(const QChar c) { m_flags[c.unicode()] |= kStarts; }
    bool joins(ushort c) const { return (m_flags[c] & kJoins) || QChar::isSpace(c); }
    bool starts(ushort c) const { return m_flags[c] & kStarts; }

private:
    static constexpr quint8 kJoins = 1;
    static constexpr quint8 kStarts = 2;
    std::vector<quint8> m_flags;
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
    Vocabulary vocabulary;
    for (const auto &mark : m_markColors) {
        if (mark.first.isEmpty())
            return Substitute(text, wholeWord);
        vocabulary.add(mark.first);
        vocabulary.add(mark.second);
        vocabulary.addFirst(mark.first.at(0));
    }
    for (const auto &suffix : m_suffixColors)
        vocabulary.add(suffix.first);
    for (const auto &suffix : m_suffixOpacities)
        vocabulary.add(suffix.first);
    vocabulary.add(m_suffixReverse);
    vocabulary.add(QStringLiteral("+#0123456789abcdef"));

    QString result;
    result.reserve(text.size() + text.size() / 4);
    QHash<QStringRef, QString> substituted;
    const QChar *chars = text.constData();
    const int size = text.size();
    int copied = 0;
    int pieceStart = 0;
    bool mayHoldWord = false;
    for (int i = 0; i <= size; ++i) {
        if (i < size) {
            const ushort c = chars[i].unicode();
            mayHoldWord = mayHoldWord || vocabulary.starts(c);
            if (vocabulary.joins(c))
                continue;
        }
        const int pieceEnd = i < size ? i + 1 : size;
        if (mayHoldWord) {
            const QStringRef piece = text.midRef(pieceStart, pieceEnd - pieceStart);
            auto it = substituted.constFind(piece);
            if (it == substituted.constEnd())
                it = substituted.insert(piece, Substitute(piece.toString(), wholeWord));
            result.append(text.midRef(copied, pieceStart - copied));
            result.append(*it);
            copied = pieceEnd;
        }
        pieceStart = pieceEnd;
        mayHoldWord = false;
    }
    if (copied == 0)
        return text;
    result.append(text.midRef(copied));
    return result;
}

void CPaletteWordTranslator::ApplySteps(QString &text, bool wholeWord) const
{
    // Every word of a group starts with the group's prefix: when the prefix is
    // absent no word of the group is, and the text stays as it is, so the
    // group is skipped without changing the outcome.
    const QString &reverse = m_suffixReverse;
    const QString plus = QStringLiteral("+");

    for (const auto &a : m_markColors) {
        if (!text.contains(a.first))
            continue;
        const QColor baseColor = colorOf(a.second);

        // 1: A+Bc, B at opacity c over A.
        const QString overA = a.first + plus;
        if (text.contains(overA)) {
            for (const auto &b : m_markColors) {
                const QString stem = overA + b.first;
                if (!text.contains(stem))
                    continue;
                for (const auto &c : m_suffixOpacities) {
                    replaceIfPresent(text, stem + c.first, wholeWord, [&] {
                        return OverlapColorName(baseColor, colorOf(AlphaColorName(colorOf(b.second), c.second)));
                    });
                }
            }
        }
        // 2 and 3: over the reversed A.
        const QString overReversedA = a.first + reverse + plus;
        if (text.contains(overReversedA)) {
            const QColor reversed = colorOf(InvertColorName(baseColor));
            for (const auto &b : m_markColors) {
                const QString stem = overReversedA + b.first;
                if (!text.contains(stem))
                    continue;
                for (const auto &c : m_suffixOpacities) {
                    replaceIfPresent(text, stem + c.first, wholeWord, [&] {
                        return OverlapColorName(reversed, colorOf(AlphaColorName(colorOf(b.second), c.second)));
                    });
                }
            }
            for (const auto &b : m_markColors) {
                const QString stem = overReversedA + b.first;
                if (!text.contains(stem))
                    continue;
                for (const auto &s : m_suffixColors) {
                    replaceIfPresent(text, stem + s.first, wholeWord, [&] {
                        return OverlapColorName(reversed, colorOf(OverlapColorName(colorOf(b.second), colorOf(s.second))));
                    });
                }
            }
        }
    }

    // 4: Bcs, colour suffix s over B at opacity c.
    for (const auto &b : m_markColors) {
        if (!text.contains(b.first))
            continue;
        for (const auto &c : m_suffixOpacities) {
            const QString stem = b.first + c.first;
            if (!text.contains(stem))
                continue;
            for (const auto &s : m_suffixColors) {
                replaceIfPresent(text, stem + s.first, wholeWord, [&] {
                    return OverlapColorName(colorOf(AlphaColorName(colorOf(b.second), c.second)), colorOf(s.second));
                });
            }
        }
    }

    // 5 to 8: one suffix, the reversed mark, the bare mark.
    for (const auto &a : m_markColors) {
        if (!text.contains(a.first))
            continue;
        const QColor color = colorOf(a.second);
        for (const auto &s : m_suffixColors)
            replaceIfPresent(text, a.first + s.first, wholeWord, [&] { return OverlapColorName(color, colorOf(s.second)); });
        for (const auto &c : m_suffixOpacities)
            replaceIfPresent(text, a.first + c.first, wholeWord, [&] { return AlphaColorName(color, c.second); });
        replaceIfPresent(text, a.first + reverse, wholeWord, [&] { return InvertColorName(color); });
        replaceIfPresent(text, a.first, wholeWord, [&] { return a.second; });
    }
}

void CPaletteWordTranslator::ReplaceAll(QString &text, const QString &word, const QString &value, bool wholeWord)
{
    // An empty word would match everywhere; words are built from table keys.
    if (text.isEmpty() || word.isEmpty())
        return;
    QString result;
    int copied = 0;
    int from = 0;
    int found;
    while ((found = text.indexOf(word, from)) >= 0) {
        from = found + word.size();
        if (wholeWord && !IsWholeWord(text, found, word.size()))
            continue;
        if (result.isNull())
            result.reserve(text.size() + 16);
        result.append(text.midRef(copied, found - copied));
        result.append(value);
        copied = from;
    }
    if (copied == 0)
        return;
    result.append(text.midRef(copied));
    text = result;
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
