// Registers the installed sample bundle and shows a themed widget offscreen.
#include "foundation/StyleKind.h"

#include <QtCore/QResource>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>

#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (!QResource::registerResource(QStringLiteral(TOVALIN_SAMPLE_BUNDLE))) {
        std::fprintf(stderr, "host: cannot register %s\n", TOVALIN_SAMPLE_BUNDLE);
        return 1;
    }
    QLabel label(Tovalin::STYLE_BRAND);
    label.show();
    app.processEvents();
    std::printf("host: showed a widget themed by %s\n", TOVALIN_SAMPLE_BUNDLE);
    return label.isVisible() ? 0 : 1;
}
