#pragma once

#include "foundation/Global.h"
#include "foundation/UiSingleton.h"

#include <QtGui/QColor>
#include <QtWidgets/QWidget>

namespace Tovalin {
class CCrumbProperty;
}
// Declared before the class: the base below would otherwise instantiate the
// template without the export attribute.
TOVALIN_DECLARE_SINGLETON(Tovalin::CCrumbProperty)

namespace Tovalin {

// Colours of the breadcrumb title.
// A hidden widget filled from the theme's property sheet; widgets read the
// public members through Instance() each time they build their look.
class TOVALIN_EXPORT CCrumbProperty : public QWidget, public CUiSingleton<CCrumbProperty>
{
    Q_OBJECT
    Q_PROPERTY(QColor m_crumbDefaultColor MEMBER m_crumbDefaultColor DESIGNABLE true SCRIPTABLE true STORED true)
    Q_PROPERTY(QColor m_crumbDefaultPressColor MEMBER m_crumbDefaultPressColor DESIGNABLE true SCRIPTABLE true STORED true)

public:
    CCrumbProperty();
    ~CCrumbProperty() override;

    QColor m_crumbDefaultColor;
    QColor m_crumbDefaultPressColor;
};

} // namespace Tovalin
