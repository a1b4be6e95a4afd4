/*
 * Passes the parent on to CRadioGroup, which supplies all the behaviour.
 */
#include "Button/RadioIconGroup.h"

namespace Tovalin {

CRadioIconGroup::CRadioIconGroup(QWidget *parent)
    : CRadioGroup(parent)
{
}

} // namespace Tovalin
