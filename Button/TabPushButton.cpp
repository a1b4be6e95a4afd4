/*
 * Passes the parent on to CPushButton and adds no behaviour.
 */
#include "Button/TabPushButton.h"

namespace Tovalin {

CTabPushButton::CTabPushButton(QWidget *parent)
    : CPushButton(parent)
{
}

} // namespace Tovalin
