/*
 * Lays two push buttons side by side without gaps and keeps the outer size in step with them. The
 * height drives the right half, which resizeEvent makes square, and the two halves' widths then
 * drive the fixed width that paintEvent sets.
 */
#include "Button/ComboButton.h"

#include "Button/PushButton.h"

#include <QtGui/QResizeEvent>
#include <QtWidgets/QHBoxLayout>

namespace Tovalin {

CComboButton::CComboButton(QWidget *parent)
    : QFrame(parent, Qt::WindowFlags())
    , m_leftButton(new CPushButton(this))
    , m_rightButton(new CPushButton(this))
{
    setContentsMargins(0, 0, 0, 0);
    m_leftButton->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_leftButton->setExpand(true, 0, 192);
    // The layout below holds this button, and a held button is otherwise left to its layout
    // instead of sizing itself.
    m_leftButton->setLayoutExpand(true);
    m_leftButton->setObjectName(QStringLiteral("m_ComboButton_left"));
    m_rightButton->setObjectName(QStringLiteral("m_ComboButton_right"));
    auto *layout = new QHBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setDirection(QBoxLayout::LeftToRight);
    layout->addWidget(m_leftButton, 0);
    layout->addWidget(m_rightButton, 0);
}

void CComboButton::SetLText(const QString &text)
{
    m_leftButton->setText(text);
}

void CComboButton::LoadRIcon(const QIcon &icon)
{
    m_rightButton->setIcon(icon);
}

CPushButton *CComboButton::GetLButton() const
{
    return m_leftButton;
}

CPushButton *CComboButton::GetRButton() const
{
    return m_rightButton;
}

void CComboButton::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    const QSize size = event->size();
    // At 200 x 32 the right half becomes 32 x 32; a size no wider than high leaves it as it was.
    if (size.isValid() && size.width() > size.height() && size.height() > 2 * lineWidth())
        m_rightButton->setFixedSize(size.height(), size.height());
}

void CComboButton::paintEvent(QPaintEvent *)
{
    // Halves of 100 and 32 give 132. Once the sum stops changing, setting it again causes no
    // further resize.
    setFixedWidth(m_leftButton->width() + m_rightButton->width());
}

} // namespace Tovalin
