/*
 * Installs a CTabBar during construction, before a page can be added.
 */
#include "navigation/TabWidget.h"

#include "navigation/TabBar.h"

namespace Tovalin {

CTabWidget::CTabWidget(QWidget *parent)
    : QTabWidget(parent)
{
    setTabBar(new CTabBar(this));
}

} // namespace Tovalin
