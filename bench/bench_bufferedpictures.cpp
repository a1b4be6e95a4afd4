// 2,000 captures of 640 x 480 in a buffered picture area scrolled from top
// to bottom one row at a time, against reading the files it read with
// QImageReader in a loop; and the longest the event loop waits during that
// scroll, against the time one file takes to decode.
//
// An optional first argument gives another picture count (for profiling).
#include "BenchSupport.h"

#include "pictures/PicLabel.h"
#include "pictures/PicLabelBufferArea.h"
#include "pictures/PicLabelBufferList.h"

#include <QtCore/QAbstractEventDispatcher>
#include <QtCore/QResource>
#include <QtCore/QSet>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtGui/QImageReader>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QScrollBar>

#include <algorithm>
#include <cstdio>
#include <ctime>

namespace {

const int kPictures = 2000;
const double kScrollGoal = 1.5;
const double kGapGoal = 2.0;

QList<QString> writeCaptures(const QTemporaryDir &dir, int count)
{
    QList<QString> paths;
    QImage image(640, 480, QImage::Format_RGB32);
    for (int i = 0; i < count; ++i) {
        image.fill(QColor::fromHsv((i * 7) % 360, 120, 180));
        QPainter painter(&image);
        painter.fillRect(QRect(100 + i % 300, 200, 200, 120), QColor(40, 40, 40));
        painter.end();
        const QString path = dir.filePath(QStringLiteral("capture%1.jpg").arg(i));
        image.save(path, "JPEG", 85);
        paths << path;
    }
    return paths;
}

void dropPlatformNotes(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.startsWith(QLatin1String("This plugin does not support")))
        return;
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

// Shows the paths in a fresh area and scrolls it to the end a row at a time,
// running the event loop after each step as a host's would. Returns the
// files the cells read.
QSet<QString> scrollThrough(const QList<QString> &paths)
{
    Tovalin::CPicLabelBufferArea area(520, 600, 95, 95);
    auto *list = new Tovalin::CPicLabelBufferList(520, 600, 95, 95);
    area.SetPicLabelList(list);
    area.show();
    QApplication::processEvents();
    list->AddAndShowPics(paths);
    QScrollBar *bar = area.verticalScrollBar();
    while (bar->value() < bar->maximum()) {
        bar->setValue(bar->value() + bar->singleStep());
        QApplication::processEvents();
    }
    QSet<QString> read;
    QList<Tovalin::CPicBaseLabel *> cells;
    list->GetPicLabels(&cells);
    for (Tovalin::CPicBaseLabel *cell : qAsConst(cells))
        if (!cell->GetPath().isEmpty())
            read.insert(cell->GetPath());
    return read;
}

// The baseline: the same files read with QImageReader in a loop.
void decodeEach(const QList<QString> &paths, const QSet<QString> &read)
{
    for (const QString &path : paths) {
        if (!read.contains(path))
            continue;
        QImageReader reader(path);
        const QImage image = reader.read();
        if (image.isNull())
            std::fprintf(stderr, "unreadable %s\n", qPrintable(path));
    }
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    qInstallMessageHandler(dropPlatformNotes);
    // The cells' placeholder and badge frames, as a host has them.
    QResource::registerResource(QStringLiteral(TOVALIN_SAMPLE_BUNDLE));
    const int count = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : kPictures;
    QTemporaryDir dir;
    const QList<QString> paths = writeCaptures(dir, count);

    QSet<QString> read;
    const double ours = Bench::bestMs([&] { read = scrollThrough(paths); }, 1);

    const double theirs = Bench::bestMs([&] { decodeEach(paths, read); }, 1);
    const QString name = count == kPictures ? QStringLiteral("2,000") : QString::number(count);
    Bench::report(name + QStringLiteral(" captures of 640 x 480 scrolled top to bottom by rows in a buffered area"),
                  ours, QStringLiteral("QImageReader reading the %1 files it read").arg(read.size()), theirs,
                  kScrollGoal);

    // The same scroll again, stamping every run of the event loop (the
    // dispatcher wakes for each): the longest stretch between two runs
    // against one file's decode. Both in processor time, so another
    // program taking the processor on a busy machine counts as no wait.
    std::clock_t last = 0;
    std::clock_t longest = 0;
    const QMetaObject::Connection stamp = QObject::connect(
        QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::awake, [&] {
            const std::clock_t now = std::clock();
            longest = std::max(longest, now - last);
            last = now;
        });
    last = std::clock();
    scrollThrough(paths);
    QObject::disconnect(stamp);

    const std::clock_t decodeStart = std::clock();
    decodeEach(paths, read);
    const double decodeMs = double(std::clock() - decodeStart) * 1000.0 / CLOCKS_PER_SEC;
    const double oneDecode = read.isEmpty() ? 0 : decodeMs / read.size();
    Bench::report(QStringLiteral("longest gap between processed events while scrolling %1 captures").arg(name),
                  double(longest) * 1000.0 / CLOCKS_PER_SEC, QStringLiteral("QImageReader decoding one file"),
                  oneDecode, kGapGoal);
    return 0;
}
