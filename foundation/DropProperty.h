#pragma once

#include "foundation/Global.h"
#include "foundation/UiSingleton.h"

#include <QtGui/QColor>
#include <QtWidgets/QWidget>

namespace Tovalin {
class CDropProperty;
}
// Declared before the class: the base below would otherwise instantiate the
// template without the export attribute.
TOVALIN_DECLARE_SINGLETON(Tovalin::CDropProperty)

namespace Tovalin {

// Metrics and arrow colours shared by every pop-up list and drop-down panel.
// A hidden widget filled from the theme's property sheet; widgets read the
// public members through Instance() each time they build their look.
class TOVALIN_EXPORT CDropProperty : public QWidget, public CUiSingleton<CDropProperty>
{
    Q_OBJECT
    Q_PROPERTY(int m_dropMargin MEMBER m_dropMargin DESIGNABLE true SCRIPTABLE true STORED true)
    Q_PROPERTY(int m_dropRadius MEMBER m_dropRadius DESIGNABLE true SCRIPTABLE true STORED true)
    Q_PROPERTY(int m_dropItemHeight MEMBER m_dropItemHeight DESIGNABLE true SCRIPTABLE true STORED true)
    Q_PROPERTY(QColor m_dropArrowHoverColor MEMBER m_dropArrowHoverColor DESIGNABLE true SCRIPTABLE true STORED true)
    Q_PROPERTY(QColor m_dropArrowPressColor MEMBER m_dropArrowPressColor DESIGNABLE true SCRIPTABLE true STORED true)

public:
    CDropProperty();
    ~CDropProperty() override;

    int m_dropMargin = 0;
    int m_dropRadius = 0;
    int m_dropItemHeight = 0;
    QColor m_dropArrowHoverColor;
    QColor m_dropArrowPressColor;
};

} // namespace Tovalin
