/*
 * Declares the window form of the base calendar, with a shadow frame and its own press, resize,
 * show and confirm handling.
 */
#pragma once

#include "calendar/BeginEndCalendarWidget.h"
#include "calendar/CalendarPopupFrame.h"
#include "foundation/Global.h"

namespace Tovalin {

class CShadowWidget;

// The begin and end calendar as a pop-up window under its field;
// confirming hides it.
class TOVALIN_EXPORT CBeginEndCalendarTimePopup : public CBeginEndCalendarWidget
{
    Q_OBJECT
    Q_PROPERTY(int m_shadowIsShow READ shadowIsShow WRITE setShadowIsShow DESIGNABLE true SCRIPTABLE true STORED true)
public:
    explicit CBeginEndCalendarTimePopup(bool withTime, QWidget *parent = nullptr);
    ~CBeginEndCalendarTimePopup() override;

    int shadowIsShow() const;
    void setShadowIsShow(int show);
    CShadowWidget *shadowWidget() const;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private slots:
    void OnClickedConfirmBtn();

private:
    // Held by value, so its header is included above, while CShadowWidget appears only as a
    // pointer and needs just a forward declaration.
    CCalendarPopupFrame m_frame;
};

} // namespace Tovalin
