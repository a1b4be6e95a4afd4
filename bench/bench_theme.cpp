// The theme engine at start-up sizes: palette words over a style sheet of
// about 1 MB (against a 100 KB slice, and against one plain replace),
// registering a 64 MB bundle (against reading it, with its peak memory), and
// where one start-up on the sample bundle spends its time, with the floors
// it cannot go below.
#include "BenchSupport.h"

#include "foundation/Initialization.h"
#include "foundation/PropertyStyleSheet.h"
#include "foundation/StyleSheetManager.h"

#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QLibraryInfo>
#include <QtCore/QProcess>
#include <QtCore/QResource>
#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTemporaryFile>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

#include <cstdio>
#include <vector>

namespace {

// A field of /proc/self/status in kB (VmRSS, VmHWM), or -1.
qint64 statusKb(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray prefix = QByteArray(field) + ':';
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

// Lets VmHWM start again from the current resident size.
bool resetPeak()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    return clear.open(QIODevice::WriteOnly) && clear.write("5") == 1;
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        std::fprintf(stderr, "could not write %s\n", qPrintable(path));
}

// A bundle of about megabytes MB of uncompressed SVG-like text in which the
// default brand and neutral colours recur, built with Qt's resource compiler.
QString makeBundle(const QTemporaryDir &dir, int megabytes)
{
    const QString root = dir.filePath(QStringLiteral("bundle"));
    QByteArray qrc = "<!DOCTYPE RCC><RCC version=\"1.0\"><qresource prefix=\"/\">\n";
    auto add = [&](const QString &alias, const QByteArray &bytes) {
        writeFile(root + QLatin1Char('/') + alias, bytes);
        qrc += "<file alias=\"" + alias.toUtf8() + "\">" + (root + QLatin1Char('/') + alias).toUtf8() + "</file>\n";
    };
    add(QStringLiteral("mark/mark.ini"), "[markColor]\nbrand=#E72528\nneutral=#000000\n");
    add(QStringLiteral("qss/Tovalin/Bench.qss"), "QLabel { color: brand; }\n");
    const QByteArray line = "<path fill=\"#E72528\" stroke=\"#000000\" d=\"M0 0h24v24H0z\" opacity=\"0.5\"/>\n";
    const QByteArray blob = line.repeated(1024 * 1024 / line.size());
    for (int i = 0; i < megabytes; ++i)
        add(QStringLiteral("data/blob%1.svg").arg(i), blob);
    qrc += "</qresource></RCC>\n";
    const QString qrcPath = dir.filePath(QStringLiteral("bench.qrc"));
    writeFile(qrcPath, qrc);

    const QString rcc = QLibraryInfo::location(QLibraryInfo::BinariesPath) + QStringLiteral("/rcc");
    const QString out = dir.filePath(QStringLiteral("bench.rcc"));
    QProcess process;
    process.start(rcc, {QStringLiteral("--binary"), QStringLiteral("--no-compress"), QStringLiteral("-o"), out, qrcPath});
    if (!process.waitForFinished(120000) || process.exitCode() != 0) {
        std::fprintf(stderr, "rcc failed: %s\n", process.readAllStandardError().constData());
        return QString();
    }
    return out;
}

void benchPaletteWords()
{
    QString sheet;
    if (!Tovalin::InitResource(QStringLiteral(TOVALIN_SAMPLE_BUNDLE), sheet, false) || sheet.isEmpty()) {
        std::fprintf(stderr, "the sample bundle did not register\n");
        return;
    }
    const Tovalin::CStyleSheetManager &manager = Tovalin::CStyleSheetManager::Instance();
    std::printf("tables: %d marks, %d opacity suffixes, %d colour suffixes; sample sheet %d characters\n",
                int(manager.markColors().size()), int(manager.suffixOpacities().size()),
                int(manager.suffixColors().size()), sheet.size());

    QString large;
    for (int copy = 0; large.size() < 1024 * 1024; ++copy)
        large += QStringLiteral("/* copy %1 */\n").arg(copy) + sheet;
    const QString slice = large.left(100 * 1024);

    QString result;
    // Many rounds: a few milliseconds each, easily disturbed on a busy machine.
    constexpr int rounds = 25;
    const double full = Bench::bestMs([&] { result = Tovalin::TransStyleSheetMark(large, false); }, rounds);
    const double small = Bench::bestMs([&] { result = Tovalin::TransStyleSheetMark(slice, false); }, rounds);
    const double baseline = Bench::bestMs([&] {
        result = large;
        result.replace(QStringLiteral("brand"), QStringLiteral("#e72528"));
    }, rounds);
    Bench::report(QStringLiteral("palette words, 1 MB against 100 KB"), full, QStringLiteral("100 KB"), small, 12);
    Bench::report(QStringLiteral("palette words over 1 MB"), full, QStringLiteral("one QString::replace"), baseline, 50);
    Tovalin::UninitResource();
}

void benchRegistration()
{
    QTemporaryDir dir;
    const QString bundle = makeBundle(dir, 64);
    if (bundle.isEmpty())
        return;
    const double megabytes = QFileInfo(bundle).size() / (1024.0 * 1024.0);

    QByteArray bytes;
    const double read = Bench::bestMs([&] {
        QFile file(bundle);
        if (file.open(QIODevice::ReadOnly))
            bytes = file.readAll();
    });
    bytes.clear();
    bytes.squeeze();

    QString sheet;
    const double init = Bench::bestMs([&] {
        if (!Tovalin::InitResource(bundle, sheet, false))
            std::fprintf(stderr, "the 64 MB bundle did not register\n");
    });
    Tovalin::UninitResource();
    Bench::report(QStringLiteral("registering a %1 MB bundle").arg(megabytes, 0, 'f', 0), init,
                  QStringLiteral("QFile::readAll"), read, 4);

    // Peak resident memory of one registration above what was resident before.
    const qint64 before = statusKb("VmRSS");
    if (!resetPeak() || before < 0) {
        std::printf("peak memory: not measurable here\n");
        return;
    }
    Tovalin::InitResource(bundle, sheet, false);
    const qint64 peak = statusKb("VmHWM");
    Tovalin::UninitResource();
    const double peakMb = (peak - before) / 1024.0;
    std::printf("peak memory of one registration: %.1f MB for a %.1f MB bundle\n", peakMb, megabytes);
    // Reported in the table's columns: MB in place of ms.
    Bench::report(QStringLiteral("peak memory of registering (MB)"), peakMb, QStringLiteral("bundle size (MB)"),
                  megabytes, 2.5);
}

// Qt's parse and first polish of a style sheet, best of rounds that each
// start from an application without one.
double parseMs(const QString &styleSheet, int rounds)
{
    double best = -1;
    for (int i = 0; i < rounds; ++i) {
        qApp->setStyleSheet(QString());
        QElapsedTimer timer;
        timer.start();
        qApp->setStyleSheet(styleSheet);
        QWidget probe;
        probe.ensurePolished();
        const double ms = timer.nsecsElapsed() / 1e6;
        best = best < 0 ? ms : std::min(best, ms);
    }
    qApp->setStyleSheet(QString());
    return best;
}

// The stages of InitResourceWithMark + TransStyleSheetMark on the sample
// bundle, each timed alone in the engine's order, and the floors below which
// no theme engine on Qt's resource and settings classes can go.
void benchStartUpStages()
{
    const QString bundle = QStringLiteral(TOVALIN_SAMPLE_BUNDLE);
    QString joined;
    if (!Tovalin::InitResourceWithMark(bundle, {}, joined, false)) {
        std::fprintf(stderr, "the sample bundle did not register\n");
        return;
    }
    Tovalin::CStyleSheetManager &manager = Tovalin::CStyleSheetManager::Instance();
    const QString finalSheet = Tovalin::TransStyleSheetMark(joined, true);
    constexpr int rounds = 50;
    const double parse = parseMs(finalSheet, rounds);

    QString result;
    const double engine = Bench::bestMs([&] {
        QString sheet;
        Tovalin::InitResourceWithMark(bundle, {}, sheet, false);
        result = Tovalin::TransStyleSheetMark(sheet, true);
    }, rounds);
    // A host recolouring at every call: no piece substituted before fits.
    int round = 0;
    const double recoloured = Bench::bestMs([&] {
        QString sheet;
        const QColor brand = QColor::fromHsv(round++ * 7 % 360, 200, 220);
        Tovalin::InitResourceWithMark(bundle, {{QStringLiteral("brand"), brand}}, sheet, false);
        result = Tovalin::TransStyleSheetMark(sheet, true);
    }, rounds);
    Tovalin::InitResourceWithMark(bundle, {}, joined, false);
    // The bundle file stays registered beneath the rewritten copy meanwhile.
    const double registration = Bench::bestMs([&] {
        QResource::registerResource(bundle);
        QResource::unregisterResource(bundle);
    }, rounds);
    const double markTable = Bench::bestMs([&] { manager.LoadMarkIni(); }, rounds);
    const double sheets = Bench::bestMs([&] { manager.LoadStyleSheetDir(result); }, rounds);
    const double properties = Bench::bestMs([&] { Tovalin::LoadPropertyStyleSheet(); }, rounds);
    const double substitution = Bench::bestMs([&] { result = Tovalin::TransStyleSheetMark(joined, true); }, rounds);
    const double rest = std::max(0.0, engine - registration - markTable - sheets - properties - substitution);

    struct Stage
    {
        const char *name;
        double ms;
    };
    const std::vector<Stage> stages{{"registration", registration}, {"mark table", markTable},
                                    {"style sheets joined", sheets}, {"Property.qss", properties},
                                    {"substitution", substitution}, {"colour rewrite and the rest", rest}};
    std::printf("engine per call %.3f ms (Qt's parse %.3f ms):", engine, parse);
    for (const Stage &stage : stages)
        std::printf(" %s %.3f ms (%.0f%%);", stage.name, stage.ms, engine > 0 ? 100 * stage.ms / engine : 0.0);
    std::printf("\n");

    // A new mark table goes through QSettings, which must read a private
    // copy (it would answer a same-sized table at the same path from its cache).
    QByteArray iniBytes;
    {
        QFile ini(QStringLiteral(":/mark/mark.ini"));
        if (ini.open(QIODevice::ReadOnly))
            iniBytes = ini.readAll();
    }
    const double settings = Bench::bestMs([&] {
        QTemporaryFile copy;
        if (!copy.open() || copy.write(iniBytes) != iniBytes.size() || !copy.flush())
            return;
        const QSettings table(copy.fileName(), QSettings::IniFormat);
        for (const QString &key : table.allKeys())
            result = table.value(key).toString();
    }, rounds);
    Bench::inform(QStringLiteral("theme engine recoloured at every call (InitResourceWithMark + TransStyleSheetMark)"),
                  recoloured, QStringLiteral("Qt's parse of the final text"), parse);
    Bench::inform(QStringLiteral("floor: the sample bundle file registered and unregistered"), registration,
                  QStringLiteral("Qt's parse of the final text"), parse);
    Bench::inform(QStringLiteral("floor: a new mark table read through QSettings from a private copy"), settings,
                  QStringLiteral("Qt's parse of the final text"), parse);
    Tovalin::UninitResource();
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    benchStartUpStages();
    benchPaletteWords();
    benchRegistration();
    return 0;
}
