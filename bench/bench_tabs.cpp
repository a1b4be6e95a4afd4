// A scene tab bar filled with many tabs, narrowed and asked for its overflow
// menu, against a QTabBar with scroll buttons doing the same and listing its
// tabs in a QMenu once.
#include "BenchSupport.h"

#include "navigation/ArrowItem.h"
#include "navigation/TabScene.h"
#include "navigation/TabView.h"
#include "widgets/Menu.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>
#include <QtWidgets/QTabBar>

#include <cstdio>

namespace {

// Puts both bars through one sequence: show at 800 pixels, add the tabs, select the first, narrow
// to 400, open a menu. Each timed run builds its bar from nothing and destroys it again, so
// construction and teardown count on both sides. Events are processed after showing, narrowing and
// opening the menu, so that the work these steps post falls inside the measured time.
const int kTabs = 500;
const double kGoal = 1.5;

QString tabText(int i)
{
    return QStringLiteral("Camera %1").arg(i);
}

double sceneBar()
{
    return Bench::bestMs([] {
        // Declared before the view, so the view is destroyed first and never outlives its scene.
        Tovalin::CTabScene scene;
        Tovalin::CTabView view(&scene);
        view.resize(800, 41);
        view.show();
        QApplication::processEvents();
        for (int i = 0; i < kTabs; ++i)
            scene.AddTab(tabText(i));
        scene.SetCurrentIndex(0);
        view.resize(400, 41);
        QApplication::processEvents();
        Tovalin::CMenu *menu = scene.OverflowMenu();
        // popup returns at once, where exec would block the run until an entry is chosen.
        menu->popup(view.mapToGlobal(QPoint(0, 41)));
        QApplication::processEvents();
        // The menu is expected to list every tab, not just those that no longer fit. A mismatch is
        // printed and the run goes on.
        if (menu->actions().size() != kTabs)
            std::fprintf(stderr, "bench_tabs: the menu lists %d tabs\n", menu->actions().size());
        menu->hide();
    });
}

double qtTabBar()
{
    return Bench::bestMs([] {
        QTabBar bar;
        bar.setUsesScrollButtons(true);
        bar.resize(800, 41);
        bar.show();
        QApplication::processEvents();
        for (int i = 0; i < kTabs; ++i)
            bar.addTab(tabText(i));
        bar.setCurrentIndex(0);
        bar.resize(400, 41);
        QApplication::processEvents();
        // QTabBar offers no such menu, so it is filled by hand with one action per tab, inside the
        // timed part.
        QMenu menu;
        for (int i = 0; i < bar.count(); ++i)
            menu.addAction(bar.tabText(i));
        menu.popup(bar.mapToGlobal(QPoint(0, 41)));
        QApplication::processEvents();
        menu.hide();
    });
}

// An installed handler replaces Qt's own output, so whatever is not dropped has to be printed
// here; qFormatLogMessage keeps the usual message pattern.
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
    const double theirs = qtTabBar();
    const double ours = sceneBar();
    Bench::report(QStringLiteral("500 tabs added to a shown 800-pixel scene bar, narrowed to 400, overflow menu opened"),
                  ours, QStringLiteral("QTabBar with scroll buttons and a QMenu of its tabs"), theirs, kGoal);
    return 0;
}
