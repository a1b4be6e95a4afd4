#include "widgets/DesktopWidget.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>

namespace Tovalin {

CDesktopWidget::CDesktopWidget() = default;

CDesktopWidget::~CDesktopWidget() = default;

int CDesktopWidget::screenNumber(const QPoint &point)
{
    const QList<QScreen *> screens = QGuiApplication::screens();
    if (screens.isEmpty())
        return -1;
    const QList<QScreen *> siblings = screens.first()->virtualSiblings();
    for (QScreen *screen : siblings) {
        if (screen->geometry().contains(point))
            return screens.indexOf(screen);
    }
    // Screens outside the first screen's virtual desktop.
    if (screens.size() != siblings.size()) {
        for (int i = 1; i < screens.size(); ++i) {
            if (screens.at(i)->geometry().contains(point))
                return i;
        }
    }
    return -1;
}

} // namespace Tovalin
