#include "calendar/PopupPlacement.h"

#include "foundation/DropProperty.h"

#include <QtCore/QtDebug>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtWidgets/QLayout>
#include <QtWidgets/QWidget>

#include <climits>

namespace Tovalin {

namespace {

int distanceTo(const QRect &rect, const QPoint &point)
{
    const int dx = point.x() < rect.left() ? rect.left() - point.x()
                                           : (point.x() > rect.right() ? point.x() - rect.right() : 0);
    const int dy = point.y() < rect.top() ? rect.top() - point.y()
                                          : (point.y() > rect.bottom() ? point.y() - rect.bottom() : 0);
    return dx + dy;
}

// The screen holding point, else the nearest one; -1 only without screens.
int screenFor(const QVector<QRect> &screens, const QPoint &point)
{
    int best = -1;
    int bestDistance = INT_MAX;
    for (int i = 0; i < screens.size(); ++i) {
        const int distance = distanceTo(screens.at(i), point);
        if (distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    return best;
}

} // namespace

QRect PopupRectOnScreens(const QRect &fieldRect, const QSize &size, int margin, const QVector<QRect> &screens)
{
    QRect result(fieldRect.bottomLeft(), size);
    const int index = screenFor(screens, fieldRect.center());
    if (index < 0) {
        result.moveTop(fieldRect.bottom() + margin);
        return result;
    }
    const QRect screen = screens.at(index);
    if (fieldRect.bottom() + margin + size.height() > screen.bottom()) {
        // The room above is judged without the margin; the placement keeps it.
        if (fieldRect.top() - size.height() >= screen.top())
            result.setY(fieldRect.top() - margin - size.height());
    } else {
        result.setY(fieldRect.bottom() + margin);
    }
    const int x = qMax(fieldRect.x(), screen.x());
    if (x + size.width() > screen.right())
        result.setX(screen.right() - size.width());
    else
        result.setX(x);
    return result;
}

QRect GetPopupRect(const QRect &fieldRect, QWidget *popup)
{
    if (!popup) {
        qWarning("GetPopupRect: null pop-up");
        return QRect();
    }
    if (popup->layout())
        popup->layout()->activate();
    QVector<QRect> screens;
    const QList<QScreen *> all = QGuiApplication::screens();
    for (QScreen *screen : all)
        screens.append(screen->geometry());
    return PopupRectOnScreens(fieldRect, popup->rect().size(), CDropProperty::Instance().m_dropMargin, screens);
}

void OpenFieldPopup(QWidget *field, QWidget *popup)
{
    if (!field || !popup) {
        qWarning("OpenFieldPopup: null field or pop-up");
        return;
    }
    const QRect fieldRect(field->mapToGlobal(QPoint(0, 0)), field->size());
    popup->move(GetPopupRect(fieldRect, popup).topLeft());
    popup->show();
}

} // namespace Tovalin
