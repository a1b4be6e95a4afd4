/*
 * Keeps a row layout with a spacer at each end and inserts tool buttons between them. Which spacer
 * expands decides the end the buttons gather at; the other keeps a fixed 27 pixels.
 */
#include "Button/FancyButton.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QToolButton>

namespace Tovalin {

CFancyButton::CFancyButton(QWidget *parent)
    : QPushButton(parent)
{
    SetAlignDirectin(AlignRightEnd);
}

void CFancyButton::SetAlignDirectin(const CFancyButton::AlignDirection &direction)
{
    // A widget accepts only one layout, so the old one must go first. Its spacers go with it, but
    // the tool buttons do not; on the first call the pointer is null.
    delete m_layout;
    m_layout = new QHBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    const bool atRight = direction == AlignRightEnd;
    m_layout->addItem(new QSpacerItem(27, 10, atRight ? QSizePolicy::Expanding : QSizePolicy::Fixed,
                                      QSizePolicy::Fixed));
    m_layout->addItem(new QSpacerItem(27, 10, atRight ? QSizePolicy::Fixed : QSizePolicy::Expanding,
                                      QSizePolicy::Fixed));
}

QToolButton *CFancyButton::AddButton(const QString &text, const QIcon &icon)
{
    auto *button = new QToolButton(this);
    button->setIconSize(QSize(16, 16));
    button->setIcon(icon);
    button->setText(text);
    button->setFixedSize(27, 27);
    button->setStyleSheet(QStringLiteral("QToolButton{border:none;background-color: transparent;}"));
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    // Index 1 is just behind the leading spacer: adding A, then B gives spacer, B, A, spacer.
    m_layout->insertWidget(1, button, 0, Qt::Alignment());
    return button;
}

} // namespace Tovalin
