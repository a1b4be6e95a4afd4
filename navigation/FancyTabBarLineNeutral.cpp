/*
 * Adds no behaviour to CFancyTabBarPanel; the constructor only passes the parent.
 */
#include "navigation/FancyTabBarLineNeutral.h"

namespace Tovalin {

CFancyTabBarLineNeutral::CFancyTabBarLineNeutral(QWidget *parent)
    : CFancyTabBarPanel(parent)
{
}

} // namespace Tovalin
