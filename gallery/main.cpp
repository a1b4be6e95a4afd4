#include "GalleryWindow.h"

#include <QtCore/QCommandLineParser>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtWidgets/QApplication>

#include <cstdio>

namespace {

// Renders every page into DIR/NN-title.png; returns the number written.
int writeScreenshots(Gallery::GalleryWindow &window, const QString &dirPath)
{
    QDir().mkpath(dirPath);
    int written = 0;
    for (int i = 0; i < window.pageCount(); ++i) {
        window.showPage(i);
        QApplication::processEvents();
        QString title = window.pageTitle(i);
        title.replace(QRegExp(QStringLiteral("[^A-Za-z0-9]+")), QStringLiteral("-"));
        const QString file = QDir(dirPath).filePath(
            QStringLiteral("%1-%2.png").arg(i + 1, 2, 10, QLatin1Char('0')).arg(title));
        if (window.grab().save(file))
            ++written;
        else
            std::fprintf(stderr, "could not write %s\n", qPrintable(file));
    }
    return written;
}

} // namespace

int main(int argc, char *argv[])
{
    // --screenshot runs without a display.
    for (int i = 1; i < argc; ++i) {
        if (qstrcmp(argv[i], "--screenshot") == 0 && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("tovalin-gallery"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Shows every widget of the Tovalin library."));
    parser.addHelpOption();
    QCommandLineOption screenshot(QStringLiteral("screenshot"),
                                  QStringLiteral("Render every page to a PNG in <dir> and exit."),
                                  QStringLiteral("dir"));
    QCommandLineOption bundle(QStringLiteral("bundle"),
                              QStringLiteral("Theme bundle to register (default: the sample bundle)."),
                              QStringLiteral("rcc"), QStringLiteral(TOVALIN_SAMPLE_BUNDLE));
    QCommandLineOption rightToLeft(QStringLiteral("rtl"), QStringLiteral("Start in right-to-left reading direction."));
    QCommandLineOption brand(QStringLiteral("brand"), QStringLiteral("Start with this brand colour (for example #0aa36b)."),
                             QStringLiteral("color"));
    parser.addOption(screenshot);
    parser.addOption(brand);
    parser.addOption(bundle);
    parser.addOption(rightToLeft);
    parser.process(app);

    Gallery::GalleryWindow window(parser.value(bundle));
    if (parser.isSet(rightToLeft))
        window.setRightToLeft(true);
    if (parser.isSet(brand)) {
        const QColor colour(parser.value(brand));
        if (!colour.isValid()) {
            std::fprintf(stderr, "not a colour: %s\n", qPrintable(parser.value(brand)));
            return 2;
        }
        window.setBrand(colour);
    }
    window.show();

    if (parser.isSet(screenshot)) {
        const int written = writeScreenshots(window, parser.value(screenshot));
        std::printf("%d pages written to %s\n", written, qPrintable(QFileInfo(parser.value(screenshot)).absoluteFilePath()));
        return written == window.pageCount() ? 0 : 1;
    }
    return app.exec();
}
