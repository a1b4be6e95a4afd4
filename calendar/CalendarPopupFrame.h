#pragma once

#include <QtCore/Qt>

class QMouseEvent;
class QWidget;

namespace Tovalin {

class CShadowWidget;

// The window form the calendar pop-ups share: frameless, rounded by a mask,
// with a shadow window of its own that follows the pop-up and dies with it.
class CCalendarPopupFrame
{
public:
    CCalendarPopupFrame() = default;
    ~CCalendarPopupFrame();
    CCalendarPopupFrame(const CCalendarPopupFrame &) = delete;
    CCalendarPopupFrame &operator=(const CCalendarPopupFrame &) = delete;

    // Call once the pop-up's content is in place; shadowType is the shadow
    // window's type (Qt::Tool or Qt::Popup).
    void Init(QWidget *popup, Qt::WindowType shadowType);
    void ApplyMask();

    int ShadowIsShow() const { return m_shadowIsShow != 0 ? 1 : 0; }
    void SetShadowIsShow(int show);

    // Marks a press outside the pop-up as one Qt must not replay to the
    // widget underneath; true for such a press.
    bool MarkPressOutside(QMouseEvent *event);

    CShadowWidget *shadow() const { return m_shadow; }

private:
    QWidget *m_popup = nullptr;
    CShadowWidget *m_shadow = nullptr;
    int m_shadowIsShow = 1;
};

} // namespace Tovalin
