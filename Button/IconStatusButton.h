#pragma once

#include "Button/ToolButton.h"

#include <QtGui/QIcon>

namespace Tovalin {

// A tool button that swaps its icon by state: selected while pressed,
// hover icon under the pointer, normal otherwise. Every setter shows its
// icon at once.
class TOVALIN_EXPORT CIconStatusButton : public CToolButton
{
    Q_OBJECT
    Q_PROPERTY(QIcon m_normalIcon READ NormalIcon WRITE SetNormalIcon)
    Q_PROPERTY(QIcon m_hoverIcon READ HoverIcon WRITE SetHoverIcon)
    Q_PROPERTY(QIcon m_selectedIcon READ SelectedIcon WRITE SetSelectedIcon)
    Q_PROPERTY(QIcon m_disabledIcon READ DisabledIcon WRITE SetDisabledIcon)

public:
    explicit CIconStatusButton(QWidget *parent = nullptr);

    QIcon NormalIcon() const;
    void SetNormalIcon(const QIcon &icon);
    QIcon HoverIcon() const;
    void SetHoverIcon(const QIcon &icon);
    QIcon SelectedIcon() const;
    void SetSelectedIcon(const QIcon &icon);
    QIcon DisabledIcon() const;
    void SetDisabledIcon(const QIcon &icon);
    QIcon CheckedNormalIcon() const;
    void SetCheckedNormalIcon(const QIcon &icon);
    QIcon CheckedHoverIcon() const;
    void SetCheckedHoverIcon(const QIcon &icon);
    QIcon CheckedDisabledIcon() const;
    void SetCheckedDisabledIcon(const QIcon &icon);

protected:
    bool event(QEvent *event) override;
    // Shows the icon of the current state (for subclasses).
    void UpdateButtonIcon();

private:
    QIcon m_hoverIcon;
    QIcon m_normalIcon;
    QIcon m_selectedIcon;
    QIcon m_disabledIcon;
    QIcon m_checkedNormalIcon;
    QIcon m_checkedHoverIcon;
    QIcon m_checkedDisabledIcon;
};

} // namespace Tovalin
