#pragma once

#include "foundation/Global.h"
#include "foundation/UiSingleton.h"

#include <QtCore/QSize>
#include <QtGui/QColor>
#include <QtWidgets/QWidget>

namespace Tovalin {
class CShadowProperty;
}
// Declared before the class: the base below would otherwise instantiate the
// template without the export attribute.
TOVALIN_DECLARE_SINGLETON(Tovalin::CShadowProperty)

namespace Tovalin {

// The two blurred layers of the shadow frame behind pop-ups and dialogs.
// A hidden widget filled from the theme's property sheet; widgets read the
// public members through Instance() each time they build their look.
class TOVALIN_EXPORT CShadowProperty : public QWidget, public CUiSingleton<CShadowProperty>
{
    Q_OBJECT
    Q_PROPERTY(QColor m_shadowBeginColor MEMBER m_shadowBeginColor DESIGNABLE true SCRIPTABLE true STORED true)
    Q_PROPERTY(QColor m_shadowEndColor MEMBER m_shadowEndColor DESIGNABLE true SCRIPTABLE true STORED true)
    Q_PROPERTY(int m_shadow1TopBlur MEMBER m_shadow1TopBlur DESIGNABLE true SCRIPTABLE true STORED true)
    Q_PROPERTY(int m_shadow1BottomBlur MEMBER m_shadow1BottomBlur DESIGNABLE true SCRIPTABLE true STORED true)
    Q_PROPERTY(QSize m_shadow1TopOffset MEMBER m_shadow1TopOffset DESIGNABLE true SCRIPTABLE true STORED true)
    Q_PROPERTY(QSize m_shadow1BottomOffset MEMBER m_shadow1BottomOffset DESIGNABLE true SCRIPTABLE true STORED true)
    Q_PROPERTY(int m_shadow2TopBlur MEMBER m_shadow2TopBlur DESIGNABLE true SCRIPTABLE true STORED true)
    Q_PROPERTY(int m_shadow2BottomBlur MEMBER m_shadow2BottomBlur DESIGNABLE true SCRIPTABLE true STORED true)
    Q_PROPERTY(QSize m_shadow2TopOffset MEMBER m_shadow2TopOffset DESIGNABLE true SCRIPTABLE true STORED true)
    Q_PROPERTY(QSize m_shadow2BottomOffset MEMBER m_shadow2BottomOffset DESIGNABLE true SCRIPTABLE true STORED true)
    Q_PROPERTY(int m_shadowIsShow MEMBER m_shadowIsShow DESIGNABLE true SCRIPTABLE true STORED true)

public:
    CShadowProperty();
    ~CShadowProperty() override;

    QColor m_shadowBeginColor;
    QColor m_shadowEndColor;
    int m_shadow1TopBlur = 0;
    int m_shadow1BottomBlur = 0;
    QSize m_shadow1TopOffset;
    QSize m_shadow1BottomOffset;
    int m_shadow2TopBlur = 0;
    int m_shadow2BottomBlur = 0;
    QSize m_shadow2TopOffset;
    QSize m_shadow2BottomOffset;
    int m_shadowIsShow = 0;
};

} // namespace Tovalin
