/*
 * Holds seven icons and puts one of them into the button's icon slot as events arrive. The event
 * override handles press, release and hover with the three unchecked icons; UpdateButtonIcon
 * instead works the choice out from the enabled, checked and pointer state. Events then continue
 * to QToolButton, bypassing CToolButton's own event handling.
 */
#include "Button/IconStatusButton.h"

#include "foundation/MemberAccessors_p.h"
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

// The last argument runs in the setter, so after several setters the icon set last is the one on
// show, whatever the state.
TOVALIN_MEMBER_ACCESSORS(CIconStatusButton, QIcon, NormalIcon, SetNormalIcon, m_normalIcon, setIcon(value))
TOVALIN_MEMBER_ACCESSORS(CIconStatusButton, QIcon, HoverIcon, SetHoverIcon, m_hoverIcon, setIcon(value))
TOVALIN_MEMBER_ACCESSORS(CIconStatusButton, QIcon, SelectedIcon, SetSelectedIcon, m_selectedIcon, setIcon(value))
TOVALIN_MEMBER_ACCESSORS(CIconStatusButton, QIcon, DisabledIcon, SetDisabledIcon, m_disabledIcon, setIcon(value))
TOVALIN_MEMBER_ACCESSORS(CIconStatusButton, QIcon, CheckedNormalIcon, SetCheckedNormalIcon, m_checkedNormalIcon, setIcon(value))
TOVALIN_MEMBER_ACCESSORS(CIconStatusButton, QIcon, CheckedHoverIcon, SetCheckedHoverIcon, m_checkedHoverIcon, setIcon(value))
TOVALIN_MEMBER_ACCESSORS(CIconStatusButton, QIcon, CheckedDisabledIcon, SetCheckedDisabledIcon, m_checkedDisabledIcon, setIcon(value))

bool CIconStatusButton::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        setIcon(m_selectedIcon);
        break;
    case QEvent::MouseButtonRelease:
    case QEvent::HoverLeave:
        // A release shows the normal icon even with the pointer still over the button; the hover
        // icon returns at the next HoverEnter.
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

// Disabled is tested first and so outranks hover. An enabled, checked button under the pointer
// gets m_checkedHoverIcon.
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
