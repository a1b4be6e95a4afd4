// Wrapping arbitrary text for cell tooltips: always ends, keeps every
// character in order, cuts only between graphemes and leaves no empty line.
#include "fuzz/FuzzSupport.h"
#include "itemviews/AbstractItemViewDelegate.h"

#include <QtCore/QTextBoundaryFinder>
#include <QtGui/QFont>
#include <QtWidgets/QApplication>

#include <cstdint>

using Fuzz::check;
using namespace Tovalin;

namespace {

bool cutsAtGraphemes(const QString &original, const QStringList &lines)
{
    if (original.isEmpty())
        return lines == QStringList{QString()};
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, original);
    int position = 0;
    for (const QString &line : lines) {
        position += line.size();
        finder.setPosition(position);
        if (!finder.isAtBoundary())
            return false;
    }
    return position == original.size();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Lives for the whole run; font metrics need it.
    new QApplication(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 2)
        return 0;
    const int width = 1 + int(data[0]) * 2;
    QFont font;
    font.setPixelSize(8 + data[1] % 24);
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data + 2), int(size - 2));

    // One line: the segments put back together are the line itself.
    QString line = text;
    line.replace(QLatin1Char('\n'), QLatin1Char(' '));
    QString wrapped = line;
    CAbstractItemViewDelegate::ConvertToSpecialString(wrapped, font, width);
    const QStringList segments = wrapped.split(QLatin1Char('\n'));
    check(segments.join(QString()) == line, "the segments keep every character in order");
    check(line.isEmpty() || !segments.contains(QString()), "no segment is empty");
    check(cutsAtGraphemes(line, segments), "segments end where graphemes end");

    // Several lines: empty ones go, the others keep their characters.
    QString tip = text;
    CAbstractItemViewDelegate::ReconstructMultiLineToolTip(tip, font, width);
    check(!tip.startsWith(QLatin1Char('\n')) && !tip.endsWith(QLatin1Char('\n'))
              && !tip.contains(QStringLiteral("\n\n")),
          "the tooltip has no empty line");
    QString kept = text;
    kept.remove(QLatin1Char('\n'));
    QString shown = tip;
    shown.remove(QLatin1Char('\n'));
    check(kept == shown, "the tooltip keeps every character in order");
    return 0;
}
