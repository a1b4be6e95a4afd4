// 2,000 captures of 640 x 480 in a buffered picture area scrolled from top
// to bottom one row at a time, against reading the files it read with
// QImageReader in a loop.
#include "BenchSupport.h"

#include "pictures/PicLabel.h"
#include "pictures/PicLabelBufferArea.h"
#include "pictures/PicLabelBufferList.h"

#include <QtCore/QSet>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtGui/QImageReader>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QScrollBar>

#include <cstdio>

namespace {

const int kPictures = 2000;
const double kGoal = 1.5;

QList<QString> writeCaptures(const QTemporaryDir &dir)
{
    QList<QString> paths;
    QImage image(640, 480, QImage::Format_RGB32);
    for (int i = 0; i < kPictures; ++i) {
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

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    qInstallMessageHandler(dropPlatformNotes);
    QTemporaryDir dir;
    const QList<QString> paths = writeCaptures(dir);

    QSet<QString> read;
    const double ours = Bench::bestMs(
        [&] {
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
            QList<Tovalin::CPicBaseLabel *> cells;
            list->GetPicLabels(&cells);
            for (Tovalin::CPicBaseLabel *cell : qAsConst(cells))
                if (!cell->GetPath().isEmpty())
                    read.insert(cell->GetPath());
        },
        1);

    const double theirs = Bench::bestMs(
        [&] {
            for (const QString &path : paths) {
                if (!read.contains(path))
                    continue;
                QImageReader reader(path);
                const QImage image = reader.read();
                if (image.isNull())
                    std::fprintf(stderr, "unreadable %s\n", qPrintable(path));
            }
        },
        1);
    Bench::report(QStringLiteral("2,000 captures of 640 x 480 scrolled top to bottom by rows in a buffered area"),
                  ours, QStringLiteral("QImageReader reading the %1 files it read").arg(read.size()), theirs,
                  kGoal);
    return 0;
}
