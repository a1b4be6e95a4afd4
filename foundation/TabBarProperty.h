#pragma once

#include "foundation/Global.h"
#include "foundation/UiSingleton.h"

#include <QtWidgets/QWidget>

namespace Tovalin {
class CTabBarProperty;
}
// Declared before the class: the base below would otherwise instantiate the
// template without the export attribute.
TOVALIN_DECLARE_SINGLETON(Tovalin::CTabBarProperty)

namespace Tovalin {

// Metrics of the tab bars and tab widgets.
// A hidden widget filled from the theme's property sheet; widgets read the
// public members through Instance() each time they build their look.
class TOVALIN_EXPORT CTabBarProperty : public QWidget, public CUiSingleton<CTabBarProperty>
{
    Q_OBJECT
    Q_PROPERTY(int m_stackFrameBorder MEMBER m_stackFrameBorder DESIGNABLE true SCRIPTABLE true STORED true)
    Q_PROPERTY(int m_tabTextPadding MEMBER m_tabTextPadding DESIGNABLE true SCRIPTABLE true STORED true)
    Q_PROPERTY(int m_tabCloseWidth MEMBER m_tabCloseWidth DESIGNABLE true SCRIPTABLE true STORED true)

public:
    CTabBarProperty();
    ~CTabBarProperty() override;

    int m_stackFrameBorder = 0;
    int m_tabTextPadding = 0;
    int m_tabCloseWidth = 0;
};

} // namespace Tovalin
