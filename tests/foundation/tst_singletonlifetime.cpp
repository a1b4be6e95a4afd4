// A widget singleton must be gone before the application object is, and
// the process must exit cleanly (also under the sanitizers).
#include "foundation/UiSingleton.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

#include <cstdio>

using namespace Tovalin;

namespace {

// Both flags live outside the widget, since they are read after it and the application object are
// gone.
bool s_destroyedWhileApplicationAlive = false;
bool s_destroyed = false;

class WidgetSingleton : public QWidget, public CUiSingleton<WidgetSingleton>
{
public:
    ~WidgetSingleton() override
    {
        s_destroyed = true;
        // instance() turns null in the course of the application's destruction, so a widget
        // destroyed early in that teardown still counts as in time.
        s_destroyedWhileApplicationAlive = QApplication::instance() != nullptr;
    }
};

class ObjectSingleton : public QObject, public CUiSingleton<ObjectSingleton>
{
};

} // namespace

int main(int argc, char *argv[])
{
    {
        // The inner scope destroys the application before the flags are checked.
        QApplication app(argc, argv);
        WidgetSingleton &widget = WidgetSingleton::Instance();
        widget.setWindowTitle(QStringLiteral("hidden"));
        ObjectSingleton::Instance().setObjectName(QStringLiteral("object"));
        if (&WidgetSingleton::Instance() != &widget) {
            std::fprintf(stderr, "FAIL: second Instance() gave another widget\n");
            return 1;
        }
    }
    // The two flags tell the failures apart: 0 and 0 means the widget was not destroyed at all, 1
    // and 0 that it was destroyed too late.
    if (!s_destroyed || !s_destroyedWhileApplicationAlive) {
        std::fprintf(stderr, "FAIL: widget singleton destroyed=%d before application=%d\n", s_destroyed,
                     s_destroyedWhileApplicationAlive);
        return 1;
    }
    std::printf("PASS: widget singleton destroyed before the application object\n");
    return 0;
}
