#include "widgets/FancyLineEditPrivate.h"

#include "Button/IconButton.h"
#include "widgets/FancyLineEdit.h"

#include <QtCore/QEvent>

namespace Tovalin {

CFancyLineEditPrivate::CFancyLineEditPrivate(CFancyLineEdit *parent)
    : QObject(parent)
    , m_lineEdit(parent)
{
    for (int side = 0; side < 2; ++side) {
        auto *button = new CIconButton(parent);
        button->setCursor(Qt::ArrowCursor);
        button->SetOpenAnimation(false);
        button->hide();
        button->installEventFilter(this);
        m_iconButton[side] = button;
    }
}

int CFancyLineEditPrivate::sideOf(const QObject *button) const
{
    for (int side = 0; side < 2; ++side) {
        if (button && m_iconButton[side] == button)
            return side;
    }
    return -1;
}

bool CFancyLineEditPrivate::eventFilter(QObject *watched, QEvent *event)
{
    const int side = sideOf(watched);
    if (side < 0 || event->type() != QEvent::FocusIn || !m_menuTabFocusTrigger[side] || !m_menu[side])
        return QObject::eventFilter(watched, event);
    m_lineEdit->setFocus(Qt::OtherFocusReason);
    CIconButton *button = m_iconButton[side];
    m_menu[side]->exec(button->mapToGlobal(button->rect().center()));
    return true;
}

} // namespace Tovalin
