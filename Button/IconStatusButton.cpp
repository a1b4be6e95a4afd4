#include "Button/IconStatusButton.h"

#include "widgets/ForbiddenCursorGuard.h"

#include <QtCore/QEvent>

namespace Tovalin {

CIconStatusButton::CIconStatusButton(QWidget *parent)
    : CToolButton(parent)
{
    // This kind handles its own events in place of the tool button's: no
    // forbidden pointer while disabled, as there is no library tooltip.
    delete findChild<CForbiddenCursorGuard *>(QString(), Qt::FindDirectChildrenOnly);
}

#define TOVALIN_STATUS_ICON(Name, member) \
    QIcon CIconStatusButton::Name() const { return member; } \
    void CIconStatusButton::Set##Name(const QIcon &icon) \
    { \
        member = icon; \
        setIcon(icon); \
    }

TOVALIN_STATUS_ICON(NormalIcon, m_normalIcon)
TOVALIN_STATUS_ICON(HoverIcon, m_hoverIcon)
TOVALIN_STATUS_ICON(SelectedIcon, m_selectedIcon)
TOVALIN_STATUS_ICON(DisabledIcon, m_disabledIcon)
TOVALIN_STATUS_ICON(CheckedNormalIcon, m_checkedNormalIcon)
TOVALIN_STATUS_ICON(CheckedHoverIcon, m_checkedHoverIcon)
TOVALIN_STATUS_ICON(CheckedDisabledIcon, m_checkedDisabledIcon)

#undef TOVALIN_STATUS_ICON

bool CIconStatusButton::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        setIcon(m_selectedIcon);
        break;
    case QEvent::MouseButtonRelease:
    case QEvent::HoverLeave:
        setIcon(m_normalIcon);
        break;
    case QEvent::HoverEnter:
        setIcon(m_hoverIcon);
        break;
    default:
        break;
    }
    // The plain tool-button handling: no library tooltip for this kind.
    return QToolButton::event(event);
}

void CIconStatusButton::UpdateButtonIcon()
{
    const bool checked = isChecked();
    if (!isEnabled())
        setIcon(checked ? m_checkedDisabledIcon : m_disabledIcon);
    else if (underMouse())
        setIcon(checked ? m_checkedHoverIcon : m_hoverIcon);
    else
        setIcon(checked ? m_checkedNormalIcon : m_normalIcon);
}

} // namespace Tovalin
