#pragma once

#include "foundation/Global.h"
#include "foundation/UiSingleton.h"

#include <QtGui/QColor>
#include <QtWidgets/QWidget>

namespace Tovalin {
class CCalendarProperty;
}
// Declared before the class: the base below would otherwise instantiate the
// template without the export attribute.
TOVALIN_DECLARE_SINGLETON(Tovalin::CCalendarProperty)

namespace Tovalin {

// Colours and pop-up offsets of the calendar widgets.
// A hidden widget filled from the theme's property sheet; widgets read the
// public members through Instance() each time they build their look.
class TOVALIN_EXPORT CCalendarProperty : public QWidget, public CUiSingleton<CCalendarProperty>
{
    Q_OBJECT
    Q_PROPERTY(int m_monthPopupoffset MEMBER m_monthPopupoffset DESIGNABLE true SCRIPTABLE true STORED true)
    Q_PROPERTY(int m_yearPopupoffset MEMBER m_yearPopupoffset DESIGNABLE true SCRIPTABLE true STORED true)
    Q_PROPERTY(QColor m_weekTextColor MEMBER m_weekTextColor DESIGNABLE true SCRIPTABLE true STORED true)
    Q_PROPERTY(QColor m_weekBgColor MEMBER m_weekBgColor DESIGNABLE true SCRIPTABLE true STORED true)
    Q_PROPERTY(QColor m_disableTextColor MEMBER m_disableTextColor DESIGNABLE true SCRIPTABLE true STORED true)
    Q_PROPERTY(QColor m_disableBgColor MEMBER m_disableBgColor DESIGNABLE true SCRIPTABLE true STORED true)
    Q_PROPERTY(QColor m_selectBgColor MEMBER m_selectBgColor DESIGNABLE true SCRIPTABLE true STORED true)
    Q_PROPERTY(QColor m_selectTextColor MEMBER m_selectTextColor DESIGNABLE true SCRIPTABLE true STORED true)
    Q_PROPERTY(QColor m_todayTextColor MEMBER m_todayTextColor DESIGNABLE true SCRIPTABLE true STORED true)
    Q_PROPERTY(QColor m_hoverColor MEMBER m_hoverColor DESIGNABLE true SCRIPTABLE true STORED true)
    Q_PROPERTY(QColor m_Popupframebackground MEMBER m_Popupframebackground DESIGNABLE true SCRIPTABLE true STORED true)
    Q_PROPERTY(QColor m_CalendarWidgetBackgroundColor MEMBER m_CalendarWidgetBackgroundColor DESIGNABLE true SCRIPTABLE true STORED true)
    Q_PROPERTY(QColor m_curRoundColor MEMBER m_curRoundColor DESIGNABLE true SCRIPTABLE true STORED true)

public:
    CCalendarProperty();
    ~CCalendarProperty() override;

    int m_monthPopupoffset = 0;
    int m_yearPopupoffset = 0;
    QColor m_weekTextColor;
    QColor m_weekBgColor;
    QColor m_disableTextColor;
    QColor m_disableBgColor;
    QColor m_selectBgColor;
    QColor m_selectTextColor;
    QColor m_todayTextColor;
    QColor m_hoverColor;
    QColor m_Popupframebackground;
    QColor m_CalendarWidgetBackgroundColor;
    QColor m_curRoundColor;
};

} // namespace Tovalin
