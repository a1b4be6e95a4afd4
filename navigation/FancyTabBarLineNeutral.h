#pragma once

#include "navigation/FancyTabBarPanel.h"

namespace Tovalin {

// The panel under its own type selector, for the neutral line look.
class TOVALIN_EXPORT CFancyTabBarLineNeutral : public CFancyTabBarPanel
{
    Q_OBJECT
public:
    explicit CFancyTabBarLineNeutral(QWidget *parent = nullptr);
};

} // namespace Tovalin
