#include "navigation/TabBar.h"

#include "foundation/TabBarProperty.h"
#include "widgets/ToolTip.h"

#include <QtGui/QFontMetricsF>
#include <QtGui/QHelpEvent>
#include <QtGui/QWheelEvent>

namespace Tovalin {

CTabBar::CTabBar(QWidget *parent)
    : QTabBar(parent)
{
    setExpanding(false);
    setElideMode(Qt::ElideNone);
}

QSize CTabBar::tabSizeHint(int index) const
{
    QSize size = QTabBar::tabSizeHint(index);
    size.setHeight(m_tabHeight);
    if (!m_autoWidth) {
        size.setWidth(m_tabWidth);
        return size;
    }
    const QFontMetricsF metrics(font());
#if QT_VERSION >= QT_VERSION_CHECK(5, 11, 0)
    const qreal text = metrics.horizontalAdvance(tabText(index));
#else
    const qreal text = metrics.width(tabText(index));
#endif
    const CTabBarProperty &property = CTabBarProperty::Instance();
    // A close button sits inside the tab: its room is added, or it would
    // cover the end of the caption.
    const int closeRoom = tabsClosable() ? property.m_tabCloseWidth : 0;
    const qreal wanted = text + 2 * property.m_tabTextPadding + closeRoom;
    size.setWidth(int(qMin(qreal(m_tabWidth), wanted)));
    return size;
}

bool CTabBar::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        // QTabBar would show the tab's tip in QToolTip's plain look.
        const auto *help = static_cast<QHelpEvent *>(event);
        const int index = tabAt(help->pos());
        const QString tip = index >= 0 ? tabToolTip(index) : QString();
        if (tip.isEmpty()) {
            CToolTip::hideTipImmediately();
            event->ignore();
            return false;
        }
        // A bubble pointing at the tab it names (below it for a bar at the
        // top of the screen); it closes once the pointer leaves that tab.
        const QRect tab(mapToGlobal(tabRect(index).topLeft()), tabRect(index).size());
        CToolTip::showText(tip, tab, tab);
        return true;
    }
    return QTabBar::event(event);
}

void CTabBar::wheelEvent(QWheelEvent *event)
{
    event->accept();
}

} // namespace Tovalin
