#pragma once

#include "foundation/Global.h"
#include "foundation/UiSingleton.h"

#include <QtGui/QColor>
#include <QtWidgets/QWidget>

namespace Tovalin {
class CViewItemProperty;
}
// Declared before the class: the base below would otherwise instantiate the
// template without the export attribute.
TOVALIN_DECLARE_SINGLETON(Tovalin::CViewItemProperty)

namespace Tovalin {

// Arrow metrics and separator colour of pop-up list rows.
// A hidden widget filled from the theme's property sheet; widgets read the
// public members through Instance() each time they build their look.
class TOVALIN_EXPORT CViewItemProperty : public QWidget, public CUiSingleton<CViewItemProperty>
{
    Q_OBJECT
    Q_PROPERTY(int m_arrowWidth MEMBER m_arrowWidth DESIGNABLE true SCRIPTABLE true STORED true)
    Q_PROPERTY(int m_arrowPadding MEMBER m_arrowPadding DESIGNABLE true SCRIPTABLE true STORED true)
    Q_PROPERTY(QColor m_dropLineColor MEMBER m_dropLineColor DESIGNABLE true SCRIPTABLE true STORED true)

public:
    CViewItemProperty();
    ~CViewItemProperty() override;

    int m_arrowWidth = 0;
    int m_arrowPadding = 0;
    QColor m_dropLineColor;
};

} // namespace Tovalin
