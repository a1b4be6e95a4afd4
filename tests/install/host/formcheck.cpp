// Loads a Designer form of the library's widgets through QUiLoader, which
// finds the installed Designer plugin on Qt's plugin path (QT_PLUGIN_PATH),
// and checks that each widget is created as the library's own class, not as
// the Qt base class a form falls back on.
#include <QtCore/QFile>
#include <QtUiTools/QUiLoader>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

#include <cstdio>
#include <memory>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "form check: give the form's path\n");
        return 2;
    }
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "form check: cannot read %s\n", argv[1]);
        return 2;
    }
    QUiLoader loader;
    const std::unique_ptr<QWidget> form(loader.load(&file));
    if (!form) {
        std::fprintf(stderr, "form check: %s\n", qPrintable(loader.errorString()));
        return 1;
    }
    int failures = 0;
    const char *const classes[] = {"Tovalin::CPushButton", "Tovalin::CLabel"};
    for (const char *className : classes) {
        bool found = false;
        for (const QWidget *widget : form->findChildren<QWidget *>()) {
            if (qstrcmp(widget->metaObject()->className(), className) == 0)
                found = true;
        }
        if (!found) {
            std::fprintf(stderr, "form check: the form holds no %s (plugin paths: %s)\n", className,
                         qPrintable(loader.pluginPaths().join(QLatin1Char(':'))));
            ++failures;
        }
    }
    if (failures)
        return 1;
    std::printf("form check: QUiLoader created Tovalin::CPushButton and Tovalin::CLabel from the installed plugin\n");
    return 0;
}
