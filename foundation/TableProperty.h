#pragma once

#include "foundation/Global.h"
#include "foundation/UiSingleton.h"

#include <QtCore/QString>
#include <QtGui/QColor>
#include <QtWidgets/QWidget>

namespace Tovalin {
class CTableProperty;
}
// Declared before the class: the base below would otherwise instantiate the
// template without the export attribute.
TOVALIN_DECLARE_SINGLETON(Tovalin::CTableProperty)

namespace Tovalin {

// Colours, metrics and header images of the table and item views.
// A hidden widget filled from the theme's property sheet; widgets read the
// public members through Instance() each time they build their look.
class TOVALIN_EXPORT CTableProperty : public QWidget, public CUiSingleton<CTableProperty>
{
    Q_OBJECT
    Q_PROPERTY(QColor m_TableSpliterColor MEMBER m_TableSpliterColor DESIGNABLE true SCRIPTABLE true STORED true)
    Q_PROPERTY(QColor m_normalColor MEMBER m_normalColor DESIGNABLE true SCRIPTABLE true STORED true)
    Q_PROPERTY(QColor m_hoverColor MEMBER m_hoverColor DESIGNABLE true SCRIPTABLE true STORED true)
    Q_PROPERTY(QColor m_pressColor MEMBER m_pressColor DESIGNABLE true SCRIPTABLE true STORED true)
    Q_PROPERTY(QColor m_selectColor MEMBER m_selectColor DESIGNABLE true SCRIPTABLE true STORED true)
    Q_PROPERTY(QString m_selectAllUpImage MEMBER m_selectAllUpImage DESIGNABLE true SCRIPTABLE true STORED true)
    Q_PROPERTY(QString m_selectAllDownImage MEMBER m_selectAllDownImage DESIGNABLE true SCRIPTABLE true STORED true)
    Q_PROPERTY(QColor m_ChildTableColor MEMBER m_ChildTableColor DESIGNABLE true SCRIPTABLE true STORED true)
    Q_PROPERTY(int m_ChildTabelMargin MEMBER m_ChildTabelMargin DESIGNABLE true SCRIPTABLE true STORED true)
    Q_PROPERTY(QColor m_GridlineColor MEMBER m_GridlineColor DESIGNABLE true SCRIPTABLE true STORED true)
    Q_PROPERTY(QColor m_IconBGHoverColor MEMBER m_IconBGHoverColor DESIGNABLE true SCRIPTABLE true STORED true)
    Q_PROPERTY(QColor m_IconBGPressColor MEMBER m_IconBGPressColor DESIGNABLE true SCRIPTABLE true STORED true)
    Q_PROPERTY(QColor m_TextForegroundColor MEMBER m_TextForegroundColor DESIGNABLE true SCRIPTABLE true STORED true)
    Q_PROPERTY(QColor m_HeaderForegroundColor MEMBER m_HeaderForegroundColor DESIGNABLE true SCRIPTABLE true STORED true)

public:
    CTableProperty();
    ~CTableProperty() override;

    QString selectAllUpImage() const { return m_selectAllUpImage; }
    QString selectAllDownImage() const { return m_selectAllDownImage; }

    QColor m_TableSpliterColor;
    QColor m_normalColor;
    QColor m_hoverColor;
    QColor m_pressColor;
    QColor m_selectColor;
    QString m_selectAllUpImage;
    QString m_selectAllDownImage;
    QColor m_ChildTableColor;
    int m_ChildTabelMargin = 0;
    QColor m_GridlineColor;
    QColor m_IconBGHoverColor;
    QColor m_IconBGPressColor;
    QColor m_TextForegroundColor;
    QColor m_HeaderForegroundColor;
};

} // namespace Tovalin
