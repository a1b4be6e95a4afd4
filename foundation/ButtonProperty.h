#pragma once

#include "foundation/Global.h"
#include "foundation/UiSingleton.h"

#include <QtGui/QColor>
#include <QtWidgets/QWidget>

namespace Tovalin {
class CButtonProperty;
}
// Declared before the class: the base below would otherwise instantiate the
// template without the export attribute.
TOVALIN_DECLARE_SINGLETON(Tovalin::CButtonProperty)

namespace Tovalin {

// Colours of the link button.
// A hidden widget filled from the theme's property sheet; widgets read the
// public members through Instance() each time they build their look.
class TOVALIN_EXPORT CButtonProperty : public QWidget, public CUiSingleton<CButtonProperty>
{
    Q_OBJECT
    Q_PROPERTY(QColor m_linkButtonDefaultColor MEMBER m_linkButtonDefaultColor DESIGNABLE true SCRIPTABLE true STORED true)
    Q_PROPERTY(QColor m_linkButtonDefaultPressColor MEMBER m_linkButtonDefaultPressColor DESIGNABLE true SCRIPTABLE true STORED true)
    Q_PROPERTY(QColor m_linkButtonInfoColor MEMBER m_linkButtonInfoColor DESIGNABLE true SCRIPTABLE true STORED true)
    Q_PROPERTY(QColor m_linkButtonInfoPressColor MEMBER m_linkButtonInfoPressColor DESIGNABLE true SCRIPTABLE true STORED true)
    Q_PROPERTY(QColor m_linkButtonVisitedColor MEMBER m_linkButtonVisitedColor DESIGNABLE true SCRIPTABLE true STORED true)

public:
    CButtonProperty();
    ~CButtonProperty() override;

    QColor m_linkButtonDefaultColor;
    QColor m_linkButtonDefaultPressColor;
    QColor m_linkButtonInfoColor;
    QColor m_linkButtonInfoPressColor;
    QColor m_linkButtonVisitedColor;
};

} // namespace Tovalin
