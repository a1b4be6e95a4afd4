#pragma once

#include "foundation/Global.h"
#include "foundation/UiSingleton.h"

#include <QtWidgets/QWidget>

namespace Tovalin {
class CSearchProperty;
}
// Declared before the class: the base below would otherwise instantiate the
// template without the export attribute.
TOVALIN_DECLARE_SINGLETON(Tovalin::CSearchProperty)

namespace Tovalin {

// Metrics of the search lines.
// A hidden widget filled from the theme's property sheet; widgets read the
// public members through Instance() each time they build their look.
class TOVALIN_EXPORT CSearchProperty : public QWidget, public CUiSingleton<CSearchProperty>
{
    Q_OBJECT
    Q_PROPERTY(int m_iconMargin MEMBER m_iconMargin DESIGNABLE true SCRIPTABLE true STORED true)
    Q_PROPERTY(int m_buttonWidth MEMBER m_buttonWidth DESIGNABLE true SCRIPTABLE true STORED true)

public:
    CSearchProperty();
    ~CSearchProperty() override;

    int m_iconMargin = 0;
    int m_buttonWidth = 0;
};

} // namespace Tovalin
