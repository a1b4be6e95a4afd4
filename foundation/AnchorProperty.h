#pragma once

#include "foundation/Global.h"
#include "foundation/UiSingleton.h"

#include <QtGui/QColor>
#include <QtWidgets/QWidget>

namespace Tovalin {
class CAnchorProperty;
}
// Declared before the class: the base below would otherwise instantiate the
// template without the export attribute.
TOVALIN_DECLARE_SINGLETON(Tovalin::CAnchorProperty)

namespace Tovalin {

// Colours of the anchor bar and its anchors.
// A hidden widget filled from the theme's property sheet; widgets read the
// public members through Instance() each time they build their look.
class TOVALIN_EXPORT CAnchorProperty : public QWidget, public CUiSingleton<CAnchorProperty>
{
    Q_OBJECT
    Q_PROPERTY(QColor m_anchorBarLineColor MEMBER m_anchorBarLineColor DESIGNABLE true SCRIPTABLE true STORED true)
    Q_PROPERTY(QColor m_anchorCircleBrushColor MEMBER m_anchorCircleBrushColor DESIGNABLE true SCRIPTABLE true STORED true)
    Q_PROPERTY(QColor m_anchorSelectCircleBrushColor MEMBER m_anchorSelectCircleBrushColor DESIGNABLE true SCRIPTABLE true STORED true)
    Q_PROPERTY(QColor m_anchorBackGroundColor MEMBER m_anchorBackGroundColor DESIGNABLE true SCRIPTABLE true STORED true)
    Q_PROPERTY(QColor m_anchorBgHoverColor MEMBER m_anchorBgHoverColor DESIGNABLE true SCRIPTABLE true STORED true)
    Q_PROPERTY(QColor m_anchorBgPressColor MEMBER m_anchorBgPressColor DESIGNABLE true SCRIPTABLE true STORED true)
    Q_PROPERTY(QColor m_anchorSelectTextColor MEMBER m_anchorSelectTextColor DESIGNABLE true SCRIPTABLE true STORED true)
    Q_PROPERTY(QColor m_disableTextColor MEMBER m_disableTextColor DESIGNABLE true SCRIPTABLE true STORED true)
    Q_PROPERTY(QColor m_textColor MEMBER m_textColor DESIGNABLE true SCRIPTABLE true STORED true)

public:
    CAnchorProperty();
    ~CAnchorProperty() override;

    QColor m_anchorBarLineColor;
    QColor m_anchorCircleBrushColor;
    QColor m_anchorSelectCircleBrushColor;
    QColor m_anchorBackGroundColor;
    QColor m_anchorBgHoverColor;
    QColor m_anchorBgPressColor;
    QColor m_anchorSelectTextColor;
    QColor m_disableTextColor;
    QColor m_textColor;
};

} // namespace Tovalin
