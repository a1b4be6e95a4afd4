/*
 * Combines a tips calendar and a pop-up frame in one window: calendar calls go to m_tipsWidget,
 * shadow settings to m_frame.
 */
#pragma once

#include "calendar/CalendarPopupFrame.h"
#include "foundation/Global.h"

#include <QtWidgets/QWidget>

namespace Tovalin {

class CalendarTipsWidget;
class CShadowWidget;

// The named-dates calendar as a rounded, shadowed pop-up under its field.
class TOVALIN_EXPORT CalendarTipsPopWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int m_shadowIsShow READ shadowIsShow WRITE setShadowIsShow DESIGNABLE true SCRIPTABLE true STORED true)
public:
    // The second argument is not read.
    explicit CalendarTipsPopWidget(QWidget *parent = nullptr, int unused = 0);
    ~CalendarTipsPopWidget() override;

    CalendarTipsWidget *GetTipsWidget() const { return m_tipsWidget; }
    // Can be called again to fit the window to the content; it needs m_tipsWidget to be set.
    void SetContent();
    int shadowIsShow() const;
    void setShadowIsShow(int show);
    void SetFirstDayOfWeek(Qt::DayOfWeek day);
    CShadowWidget *shadowWidget() const;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    // A child of this window, created in the constructor and deleted by Qt with it.
    CalendarTipsWidget *m_tipsWidget = nullptr;
    CCalendarPopupFrame m_frame;
};

} // namespace Tovalin
