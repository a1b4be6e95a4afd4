// A host as a user writes one: register the installed sample bundle with a
// theme colour, apply the style sheet and show a themed button offscreen.
#include "Button/PushButton.h"
#include "foundation/Initialization.h"
#include "foundation/StyleKind.h"
#include "foundation/StyleSheetManager.h"
#include "ui_form.h"

#include <QtWidgets/QApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QString styleSheet;
    const QMap<QString, QColor> colors{{Tovalin::STYLE_BRAND, QColor(QStringLiteral("#1677ff"))}};
    if (!Tovalin::InitResourceWithMark(QStringLiteral(TOVALIN_SAMPLE_BUNDLE), colors, styleSheet, false)) {
        std::fprintf(stderr, "host: cannot register %s\n", TOVALIN_SAMPLE_BUNDLE);
        return 1;
    }
    app.setStyleSheet(Tovalin::TransStyleSheetMark(styleSheet, true));
    if (Tovalin::GetMarkColor(Tovalin::STYLE_BRAND) != QColor(QStringLiteral("#1677ff"))) {
        std::fprintf(stderr, "host: the brand colour did not reach the theme\n");
        return 1;
    }

    Tovalin::CPushButton button(QStringLiteral("Themed"));
    button.show();
    app.processEvents();
    if (!button.isVisible() || button.grab().isNull())
        return 1;
    // A Designer form of the library's widgets, through uic.
    QWidget form;
    Ui::HostForm ui;
    ui.setupUi(&form);
    form.show();
    app.processEvents();
    if (ui.tovalin__CPushButton->text() != QLatin1String("PushButton") || form.grab().isNull())
        return 1;
    std::printf("host: showed a themed CPushButton and a Designer form from the installed package\n");
    Tovalin::UninitResource();
    return 0;
}
