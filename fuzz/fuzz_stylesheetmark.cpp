// Palette-word substitution on arbitrary tables and style sheets: no crash
// or hang, and the piecewise engine gives exactly what the plain one gives.
//
// Input: table lines up to the first empty line, then the style sheet.
//   m NAME VALUE   mark colour        s NAME VALUE   colour suffix
//   o NAME NUMBER  opacity suffix     r NAME         reverse suffix
// The first byte's low bit picks whole-word mode.
#include "foundation/PaletteWordTranslator.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

using namespace Tovalin;

namespace {

void quiet(QtMsgType, const QMessageLogContext &, const QString &) {}

constexpr int kMaxEntries = 12;
constexpr int kMaxSheet = 4096;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const bool installed = (qInstallMessageHandler(quiet), true);
    Q_UNUSED(installed);
    if (size == 0)
        return 0;
    const bool wholeWord = data[0] & 1;
    const QString input = QString::fromUtf8(reinterpret_cast<const char *>(data) + 1, int(size - 1));

    std::map<QString, QString> marks{{"brand", "#E72528"}, {"neutral", "#000000"}};
    std::map<QString, QString> suffixColors{{"-hover", "#33FFFFFF"}};
    std::map<QString, double> opacities{{"1", 0.85}, {"5", 0.15}};
    QString reverse = QStringLiteral("-f");

    const int split = input.indexOf(QLatin1String("\n\n"));
    const QString header = split < 0 ? QString() : input.left(split);
    QString sheet = split < 0 ? input : input.mid(split + 2);
    sheet.truncate(kMaxSheet);
    int entries = 0;
    for (const QString &line : header.split(QLatin1Char('\n'))) {
        if (++entries > kMaxEntries)
            break;
        const QStringList parts = line.split(QLatin1Char(' '));
        if (parts.size() < 2 || parts.at(0).size() != 1)
            continue;
        const QString name = parts.at(1);
        const QString value = parts.mid(2).join(QLatin1Char(' '));
        switch (parts.at(0).at(0).toLatin1()) {
        case 'm': marks[name] = value; break;
        case 's': suffixColors[name] = value; break;
        case 'o': opacities[name] = value.toDouble(); break;
        case 'r': reverse = name; break;
        default: break;
        }
    }

    const CPaletteWordTranslator translator(marks, suffixColors, opacities, reverse);
    const QString piecewise = translator.TranslatePiecewise(sheet, wholeWord);
    const QString plain = translator.Substitute(sheet, wholeWord);
    if (piecewise != plain) {
        std::fprintf(stderr, "piecewise and plain substitution differ for \"%s\"\n", sheet.toUtf8().constData());
        std::abort();
    }
    return 0;
}
