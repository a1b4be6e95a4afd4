#include "widgets/TextLimit.h"

#include <QtCore/QTextCodec>

namespace Tovalin {

namespace {

// Length of the code point starting at i (2 for a surrogate pair).
int codePointLength(const QString &text, int i)
{
    if (i + 1 < text.size() && text.at(i).isHighSurrogate() && text.at(i + 1).isLowSurrogate())
        return 2;
    return 1;
}

// End of a run of about `chunk` characters from i, not splitting a pair.
int runEnd(const QString &text, int i, int to, int chunk)
{
    int end = qMin(to, i + chunk);
    if (end < to && end > i + 1 && text.at(end - 1).isHighSurrogate() && text.at(end).isLowSurrogate())
        --end;
    return end;
}

// The longest prefix of text[from, to) that fits into budget bytes, found
// in one pass with a running byte count; budget is decreased accordingly.
// Runs of characters are counted at once; only the run where the budget
// ends is walked character by character. The walk's own state lags one
// run behind the probing one, so stateful codecs count right as well.
int fittingPrefixEnd(const QString &text, int from, int to, qint64 &budget, QTextCodec *codec)
{
    const int kRun = 256;
    QTextCodec::ConverterState probe(QTextCodec::IgnoreHeader);
    QTextCodec::ConverterState walk(QTextCodec::IgnoreHeader);
    int i = from;
    while (i < to) {
        const int end = runEnd(text, i, to, kRun);
        const qint64 bytes = codec->fromUnicode(text.constData() + i, end - i, &probe).size();
        if (bytes > budget)
            break;
        budget -= bytes;
        codec->fromUnicode(text.constData() + i, end - i, &walk);
        i = end;
    }
    while (i < to) {
        const int length = qMin(codePointLength(text, i), to - i);
        const qint64 bytes = codec->fromUnicode(text.constData() + i, length, &walk).size();
        if (bytes > budget)
            break;
        budget -= bytes;
        i += length;
    }
    return i;
}

// Bytes a codec puts before the text (a byte-order mark), which the
// header-less encoding of the walk below leaves out.
qint64 headerBytes(QTextCodec *codec)
{
    const QChar probe(QLatin1Char('a'));
    QTextCodec::ConverterState state(QTextCodec::IgnoreHeader);
    return qMax<qint64>(0, codec->fromUnicode(QString(probe)).size() - codec->fromUnicode(&probe, 1, &state).size());
}

TextLimitCut uncut(const QString &text, int cursor)
{
    TextLimitCut result;
    result.text = text;
    result.cursor = cursor;
    return result;
}

} // namespace

TextLimitCut CutToByteLimit(const QString &text, int cursor, int maxBytes, QTextCodec *codec)
{
    cursor = qBound(0, cursor, text.size());
    if (maxBytes < 0)
        return uncut(text, cursor);
    if (!codec)
        codec = QTextCodec::codecForMib(106); // UTF-8

    // Most calls find the text fitting: one encode answers them.
    if (codec->fromUnicode(text).size() <= maxBytes)
        return uncut(text, cursor);

    // The text after the cursor stays whole when it fits; the text before
    // it keeps the longest prefix that fits beside it.
    QTextCodec::ConverterState tailState(QTextCodec::IgnoreHeader);
    const QString tail = text.mid(cursor);
    const qint64 tailBytes = codec->fromUnicode(tail.constData(), tail.size(), &tailState).size();

    TextLimitCut result;
    result.cut = true;
    const qint64 available = maxBytes - headerBytes(codec);
    if (tailBytes <= available) {
        qint64 budget = available - tailBytes;
        const int keep = fittingPrefixEnd(text, 0, cursor, budget, codec);
        result.text = text.left(keep) + tail;
        result.cursor = keep;
    } else {
        qint64 budget = qMax<qint64>(0, available);
        const int keep = fittingPrefixEnd(text, cursor, text.size(), budget, codec);
        result.text = text.mid(cursor, keep - cursor);
        result.cursor = 0;
    }
    // A stateful codec may close its text with bytes that no part counted
    // (a return to ASCII): the whole result must fit, one code point less
    // at a time at the same place.
    while (!result.text.isEmpty() && codec->fromUnicode(result.text).size() > maxBytes) {
        if (result.cursor > 0) {
            const bool pair = result.cursor > 1 && result.text.at(result.cursor - 1).isLowSurrogate()
                              && result.text.at(result.cursor - 2).isHighSurrogate();
            const int length = pair ? 2 : 1;
            result.text.remove(result.cursor - length, length);
            result.cursor -= length;
        } else {
            const int size = result.text.size();
            const bool pair = size > 1 && result.text.at(size - 1).isLowSurrogate()
                              && result.text.at(size - 2).isHighSurrogate();
            result.text.chop(pair ? 2 : 1);
        }
    }
    return result;
}

TextLimitCut CutToLength(const QString &text, int cursor, int maxLength)
{
    cursor = qBound(0, cursor, text.size());
    if (maxLength < 0 || text.size() <= maxLength)
        return uncut(text, cursor);

    TextLimitCut result;
    result.cut = true;
    const int excess = text.size() - maxLength;
    int before = qMin(excess, cursor);
    // Never leave half of a surrogate pair at the cut.
    int start = cursor - before;
    if (start > 0 && text.at(start - 1).isHighSurrogate() && text.at(start).isLowSurrogate())
        --start;
    result.text = text.left(start) + text.mid(cursor);
    result.cursor = start;
    if (result.text.size() > maxLength) {
        int end = maxLength;
        if (end > 0 && result.text.at(end - 1).isHighSurrogate())
            --end;
        result.text.truncate(end);
        result.cursor = qMin(result.cursor, end);
    }
    return result;
}

} // namespace Tovalin
