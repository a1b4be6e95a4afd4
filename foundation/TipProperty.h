#pragma once

#include "foundation/Global.h"
#include "foundation/UiSingleton.h"

#include <QtGui/QColor>
#include <QtWidgets/QWidget>

namespace Tovalin {
class CTipProperty;
}
// Declared before the class: the base below would otherwise instantiate the
// template without the export attribute.
TOVALIN_DECLARE_SINGLETON(Tovalin::CTipProperty)

namespace Tovalin {

// Background and bubble geometry of the tool tip.
// A hidden widget filled from the theme's property sheet; widgets read the
// public members through Instance() each time they build their look.
class TOVALIN_EXPORT CTipProperty : public QWidget, public CUiSingleton<CTipProperty>
{
    Q_OBJECT
    Q_PROPERTY(QColor m_tooltipBgcolor MEMBER m_tooltipBgcolor DESIGNABLE true SCRIPTABLE true STORED true)
    Q_PROPERTY(int m_tooltipMaxWidth MEMBER m_tooltipMaxWidth DESIGNABLE true SCRIPTABLE true STORED true)
    Q_PROPERTY(int m_tooltipTrigleHeight MEMBER m_tooltipTrigleHeight DESIGNABLE true SCRIPTABLE true STORED true)
    Q_PROPERTY(int m_tooltipTrigleWidth MEMBER m_tooltipTrigleWidth DESIGNABLE true SCRIPTABLE true STORED true)
    Q_PROPERTY(int m_tooltipTrigleLRPadding MEMBER m_tooltipTrigleLRPadding DESIGNABLE true SCRIPTABLE true STORED true)
    Q_PROPERTY(int m_tooltipTrigleTBPadding MEMBER m_tooltipTrigleTBPadding DESIGNABLE true SCRIPTABLE true STORED true)
    Q_PROPERTY(int m_tooltipRadius MEMBER m_tooltipRadius DESIGNABLE true SCRIPTABLE true STORED true)
    Q_PROPERTY(int m_tooltipPaddingWidget MEMBER m_tooltipPaddingWidget DESIGNABLE true SCRIPTABLE true STORED true)

public:
    CTipProperty();
    ~CTipProperty() override;

    QColor m_tooltipBgcolor;
    int m_tooltipMaxWidth = 0;
    int m_tooltipTrigleHeight = 0;
    int m_tooltipTrigleWidth = 0;
    int m_tooltipTrigleLRPadding = 0;
    int m_tooltipTrigleTBPadding = 0;
    int m_tooltipRadius = 0;
    int m_tooltipPaddingWidget = 0;
};

} // namespace Tovalin
