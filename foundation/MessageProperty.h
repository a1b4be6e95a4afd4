#pragma once

#include "foundation/Global.h"
#include "foundation/UiSingleton.h"

#include <QtGui/QColor>
#include <QtWidgets/QWidget>

namespace Tovalin {
class CMessageProperty;
}
// Declared before the class: the base below would otherwise instantiate the
// template without the export attribute.
TOVALIN_DECLARE_SINGLETON(Tovalin::CMessageProperty)

namespace Tovalin {

// Border and background colours of the alert bar per message level.
// A hidden widget filled from the theme's property sheet; widgets read the
// public members through Instance() each time they build their look.
class TOVALIN_EXPORT CMessageProperty : public QWidget, public CUiSingleton<CMessageProperty>
{
    Q_OBJECT
    Q_PROPERTY(int m_alertBorderWidth MEMBER m_alertBorderWidth DESIGNABLE true SCRIPTABLE true STORED true)
    Q_PROPERTY(QColor m_alertSuccessBorder MEMBER m_alertSuccessBorder DESIGNABLE true SCRIPTABLE true STORED true)
    Q_PROPERTY(QColor m_alertUrgentBorder MEMBER m_alertUrgentBorder DESIGNABLE true SCRIPTABLE true STORED true)
    Q_PROPERTY(QColor m_alertWarnningBorder MEMBER m_alertWarnningBorder DESIGNABLE true SCRIPTABLE true STORED true)
    Q_PROPERTY(QColor m_alertInfoBorder MEMBER m_alertInfoBorder DESIGNABLE true SCRIPTABLE true STORED true)
    Q_PROPERTY(QColor m_alertSuccessBg MEMBER m_alertSuccessBg DESIGNABLE true SCRIPTABLE true STORED true)
    Q_PROPERTY(QColor m_alertUrgentBg MEMBER m_alertUrgentBg DESIGNABLE true SCRIPTABLE true STORED true)
    Q_PROPERTY(QColor m_alertWarnningBg MEMBER m_alertWarnningBg DESIGNABLE true SCRIPTABLE true STORED true)
    Q_PROPERTY(QColor m_alertInfoBg MEMBER m_alertInfoBg DESIGNABLE true SCRIPTABLE true STORED true)

public:
    CMessageProperty();
    ~CMessageProperty() override;

    int m_alertBorderWidth = 0;
    QColor m_alertSuccessBorder;
    QColor m_alertUrgentBorder;
    QColor m_alertWarnningBorder;
    QColor m_alertInfoBorder;
    QColor m_alertSuccessBg;
    QColor m_alertUrgentBg;
    QColor m_alertWarnningBg;
    QColor m_alertInfoBg;
};

} // namespace Tovalin
