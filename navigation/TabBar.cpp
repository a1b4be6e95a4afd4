#include "navigation/TabBar.h"

#include "foundation/TabBarProperty.h"

#include <QtGui/QFontMetricsF>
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

void CTabBar::wheelEvent(QWheelEvent *event)
{
    event->accept();
}

} // namespace Tovalin
