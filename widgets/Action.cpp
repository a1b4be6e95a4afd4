#include "widgets/Action.h"

#include <QtWidgets/QMenu>
#include <QtWidgets/QToolButton>

namespace Tovalin {

CAction::CAction(const QIcon &icon, const QString &text, QObject *parent)
    : QAction(icon, text, parent)
{
    init();
}

CAction::CAction(const QString &text, QObject *parent)
    : QAction(text, parent)
{
    init();
}

CAction::CAction(QObject *parent)
    : QAction(parent)
{
    init();
}

CAction::~CAction()
{
    ClearLinkButton();
}

void CAction::init()
{
    connect(this, &QAction::changed, this, &CAction::OnChanged);
}

void CAction::SetLinkButton(QToolButton *button)
{
    ClearLinkButton();
    m_linkButton = button;
    if (button)
        connect(button, &QToolButton::clicked, this, &QAction::trigger);
    OnChanged();
}

QToolButton *CAction::GetLinkButton() const
{
    return m_linkButton.data();
}

void CAction::ClearLinkButton()
{
    if (m_linkButton)
        disconnect(m_linkButton.data(), nullptr, this, nullptr);
    m_linkButton = nullptr;
}

void CAction::OnChanged()
{
    if (QToolButton *button = m_linkButton.data()) {
        button->setText(text());
        button->setIcon(icon());
        button->setToolTip(toolTip());
        button->setStatusTip(statusTip());
        button->setWhatsThis(whatsThis());
        button->setCheckable(isCheckable());
        button->setChecked(isChecked());
        button->setEnabled(isEnabled());
        button->setVisible(isVisible());
    }
    if (!(isVisible() && isEnabled()) && menu())
        menu()->hide();
}

} // namespace Tovalin
