#pragma once

#include "calendar/CalendarPopupFrame.h"
#include "foundation/Global.h"

#include <QtCore/QTime>
#include <QtWidgets/QWidget>

namespace Tovalin {

class CShadowWidget;
class CTimeListViewPopup;

// The hour, minute and second lists as a pop-up window under a time field.
class TOVALIN_EXPORT CSingleTimePopup : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int m_shadowIsShow READ shadowIsShow WRITE setShadowIsShow DESIGNABLE true SCRIPTABLE true STORED true)
public:
    explicit CSingleTimePopup(QWidget *parent = nullptr);
    ~CSingleTimePopup() override;

    void SetTimeListView(CTimeListViewPopup *list);
    CTimeListViewPopup *GetTimeListView() const { return m_list; }
    // Invalid times are ignored.
    void SetTime(const QTime &time);
    void SetTimeAlwaysChange(const QTime &time);
    void ClearTimeSelect();

    int shadowIsShow() const;
    void setShadowIsShow(int show);
    CShadowWidget *shadowWidget() const;

signals:
    void SignalTimeChanged(QTime iTime);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    CTimeListViewPopup *m_list = nullptr;
    CCalendarPopupFrame m_frame;
};

} // namespace Tovalin
