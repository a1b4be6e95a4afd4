/*
 * Builds a pager button as a child of the given parent; placing and connecting it is left to the
 * caller.
 */
#include "navigation/PagingButtons_p.h"

#include "Button/IconPushButton.h"

namespace Tovalin {

CIconPushButton *CreatePagingButton(QWidget *parent, const QString &objectName)
{
    auto *button = new CIconPushButton(parent);
    button->setObjectName(objectName);
    button->setFocusPolicy(Qt::NoFocus);
    button->setIconSize(QSize(24, 24));
    return button;
}

} // namespace Tovalin
