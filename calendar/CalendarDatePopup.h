/*
 * Adds pop-up behaviour to the week panel: a frame helper handles the shadow and the mask and is
 * told of each press before the panel handles it.
 */
#pragma once

#include "calendar/CalendarDateWidget.h"
#include "calendar/CalendarPopupFrame.h"
#include "foundation/Global.h"

namespace Tovalin {

// The week panel as a pop-up window under its field; confirming hides it.
class TOVALIN_EXPORT CCalendarDatePopup : public CCalendarDateWidget
{
    Q_OBJECT
    Q_PROPERTY(int m_shadowIsShow READ shadowIsShow WRITE setShadowIsShow DESIGNABLE true SCRIPTABLE true STORED true)
public:
    explicit CCalendarDatePopup(QWidget *parent = nullptr);
    ~CCalendarDatePopup() override;

    int shadowIsShow() const;
    void setShadowIsShow(int show);
    CShadowWidget *shadowWidget() const;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private slots:
    // Runs after the panel has emitted the chosen date; hiding clears the selection.
    void OnClickedConfirmBtn();

private:
    CCalendarPopupFrame m_frame;
};

} // namespace Tovalin
