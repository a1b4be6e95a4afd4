/*
 * Hands the parent to CFancyTabBarPanel, which supplies all the behaviour.
 */
#include "navigation/FancyTabBarLine.h"

namespace Tovalin {

CFancyTabBarLine::CFancyTabBarLine(QWidget *parent)
    : CFancyTabBarPanel(parent)
{
}

} // namespace Tovalin
