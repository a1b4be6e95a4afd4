#pragma once

#include "calendar/CalendarPopupFrame.h"
#include "foundation/Global.h"
#include "calendar/CalendarTimeWidget.h"

#include <QtCore/QDateTime>

namespace Tovalin {

class CShadowWidget;

// The calendar-and-time panel as a pop-up window under its field;
// confirming hides it and reports the panel's date-time.
class TOVALIN_EXPORT CComplexCalendarTimePopup : public CCalendarTimeWidget
{
    Q_OBJECT
    Q_PROPERTY(int m_shadowIsShow READ shadowIsShow WRITE setShadowIsShow DESIGNABLE true SCRIPTABLE true STORED true)
public:
    explicit CComplexCalendarTimePopup(QWidget *parent = nullptr);
    ~CComplexCalendarTimePopup() override;

    int shadowIsShow() const;
    void setShadowIsShow(int show);
    CShadowWidget *shadowWidget() const;
    bool isListOpen() const { return m_listOpen; }

signals:
    void ConfirmBtnClicked(QDateTime dt);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private slots:
    void OnClickedConfirmBtn();
    void IsPopUp(bool isPopup);

private:
    bool m_listOpen = false;
    CCalendarPopupFrame m_frame;
};

} // namespace Tovalin
