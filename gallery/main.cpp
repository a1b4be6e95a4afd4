/*
 * Runs the gallery either as an interactive window or as a batch job that renders its pages to PNG
 * files. main() reads the options, builds one GalleryWindow, applies reading direction and brand
 * colour to it, and then enters the event loop or calls writeScreenshots(). That function shows
 * the pages one after another, grabs each at full height, opens the pop-ups if asked, and tallies
 * the results in a Written. Its failed count decides the exit status.
 */
#include "GalleryPage.h"
#include "GalleryWindow.h"
#include "PopupWriter.h"

#include <QtCore/QCommandLineParser>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtWidgets/QApplication>

#include <cstdio>

namespace {

// A run of other characters becomes one dash: "Toast: Success" gives "Toast-Success". Letters
// beyond A to Z count as such too, so two translated names can come out alike; the numbers in the
// file names keep them apart.
QString fileWord(QString text)
{
    return text.replace(QRegExp(QStringLiteral("[^A-Za-z0-9]+")), QStringLiteral("-"));
}

bool save(const QPixmap &picture, const QString &file)
{
    if (picture.save(file))
        return true;
    std::fprintf(stderr, "could not write %s\n", qPrintable(file));
    return false;
}

// The window as it stands, grown for the picture to the height of a page
// that scrolls in it, so the set shows each page whole; the window returns
// to its size afterwards.
QPixmap grabWholePage(Gallery::GalleryWindow &window, int index)
{
    QWidget *page = window.page(index);
    // Without a page, extra stays 0 and the window is grabbed as it is. Otherwise extra is the
    // height the page lacks: a hint of 900 in a viewport of 600 gives 300, and the window grows by
    // that much.
    QWidget *viewport = page ? page->parentWidget() : nullptr;
    const int extra = viewport ? qMax(page->sizeHint().height(), page->minimumSizeHint().height()) - viewport->height() : 0;
    if (extra <= 0)
        return window.grab();
    const QSize size = window.size();
    window.resize(size.width(), size.height() + extra);
    // Nested layouts take on the new size through events, so these must run before the grab. The
    // second pass below settles the old size before pop-ups open over the window.
    QApplication::processEvents();
    const QPixmap picture = window.grab();
    window.resize(size);
    QApplication::processEvents();
    return picture;
}

struct Written
{
    int pages = 0;
    int popups = 0;
    int failed = 0;
};

// Renders every page into DIR/NN-title.png and, with popups, each pop-up the
// page declares into DIR/NN-title-popup-K-name.png.
Written writeScreenshots(Gallery::GalleryWindow &window, const QString &dirPath, bool popups)
{
    QDir().mkpath(dirPath);
    Written written;
    for (int i = 0; i < window.pageCount(); ++i) {
        window.showPage(i);
        QApplication::processEvents();
        // Numbers start at 1 and are padded to two digits, so index 0 titled "Push buttons" gives
        // the stem "01-Push-buttons", and its second pop-up "hover menu" adds
        // "-popup-2-hover-menu.png".
        const QString stem = QDir(dirPath).filePath(
            QStringLiteral("%1-%2").arg(i + 1, 2, 10, QLatin1Char('0')).arg(fileWord(window.pageTitle(i))));
        if (save(grabWholePage(window, i), stem + QStringLiteral(".png")))
            ++written.pages;
        else
            ++written.failed;
        if (!popups)
            continue;
        const QVector<Gallery::PagePopup> list = Gallery::pagePopups(window.page(i));
        for (int k = 0; k < list.size(); ++k) {
            const Gallery::PopupShot shot = Gallery::shootPopup(list.at(k), &window);
            const QString file = stem + QStringLiteral("-popup-%1-%2.png").arg(k + 1).arg(fileWord(list.at(k).name));
            // A pop-up that did not open counts as failed, like a file that could not be written,
            // and the run goes on with the next one.
            if (!shot.opened()) {
                std::fprintf(stderr, "%s: \"%s\" did not open\n", qPrintable(window.pageTitle(i)),
                             qPrintable(list.at(k).name));
                ++written.failed;
            } else if (save(shot.picture, file)) {
                ++written.popups;
            } else {
                ++written.failed;
            }
        }
    }
    return written;
}

} // namespace

int main(int argc, char *argv[])
{
    // --screenshot runs without a display.
    for (int i = 1; i < argc; ++i) {
        // Qt picks the platform plugin while QApplication is constructed, so the variable has to
        // be set before that. A platform already named in the environment is kept.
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
    QCommandLineOption popups(QStringLiteral("popups"),
                              QStringLiteral("With --screenshot, also open each page's pop-ups and write each one."));
    parser.addOption(screenshot);
    parser.addOption(popups);
    parser.addOption(brand);
    parser.addOption(bundle);
    parser.addOption(rightToLeft);
    parser.process(app);

    if (parser.isSet(popups) && !parser.isSet(screenshot)) {
        std::fprintf(stderr, "--popups needs --screenshot DIR\n");
        return 2;
    }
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
        const Written written = writeScreenshots(window, parser.value(screenshot), parser.isSet(popups));
        std::printf("%d pages and %d pop-ups written to %s\n", written.pages, written.popups,
                    qPrintable(QFileInfo(parser.value(screenshot)).absoluteFilePath()));
        // Status 1 means that at least one picture is missing; bad arguments have returned 2
        // before this point.
        return written.failed == 0 ? 0 : 1;
    }
    return app.exec();
}
