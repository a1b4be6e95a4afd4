#pragma once

#include "navigation/FancyTabBarPanel.h"

namespace Tovalin {

// The panel under its own type selector, for the line look.
class TOVALIN_EXPORT CFancyTabBarLine : public CFancyTabBarPanel
{
    Q_OBJECT
public:
    explicit CFancyTabBarLine(QWidget *parent = nullptr);
};

} // namespace Tovalin
