// Loads the installed Qt Designer plugin as Designer does and checks that it
// offers the push button and the label with the headers a form includes.
#include <QtCore/QCoreApplication>
#include <QtCore/QPluginLoader>
#include <QtUiPlugin/QDesignerCustomWidgetCollectionInterface>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

#include <cstdio>

// Exit code 2 means the path argument is missing, 1 that a check failed, 0 that the plugin passed.
int main(int argc, char *argv[])
{
    // Widgets need a QApplication, and createWidget() below builds a real one.
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "plugin check: give the plugin's path\n");
        return 2;
    }
    QPluginLoader loader(QString::fromLocal8Bit(argv[1]));
    // instance() loads the library and gives null on failure; the cast passes null on, so one test
    // covers a failed load and a foreign interface.
    auto *plugins = qobject_cast<QDesignerCustomWidgetCollectionInterface *>(loader.instance());
    if (!plugins) {
        std::fprintf(stderr, "plugin check: %s\n", qPrintable(loader.errorString()));
        return 1;
    }
    const QList<QDesignerCustomWidgetInterface *> widgets = plugins->customWidgets();
    // The size is tested first, which keeps at(0) and at(1) in range.
    if (widgets.size() != 2 || widgets.at(0)->includeFile() != QLatin1String("Button/PushButton.h")
        || widgets.at(1)->includeFile() != QLatin1String("Label/Label.h")) {
        std::fprintf(stderr, "plugin check: unexpected widget entries\n");
        return 1;
    }
    // Without a parent the button belongs to the scoped pointer, which destroys it before the
    // application object.
    QScopedPointer<QWidget> button(widgets.at(0)->createWidget(nullptr));
    if (!button || qstrcmp(button->metaObject()->className(), "Tovalin::CPushButton") != 0)
        return 1;
    std::printf("plugin check: the installed plugin offers %s and %s\n", qPrintable(widgets.at(0)->name()),
                qPrintable(widgets.at(1)->name()));
    return 0;
}
