/*
 * Passes the parent on to CRadioGroup, which supplies all the behaviour.
 */
#include "Button/RadioNeutralGroup.h"

namespace Tovalin {

CRadioNeutralGroup::CRadioNeutralGroup(QWidget *parent)
    : CRadioGroup(parent)
{
}

} // namespace Tovalin
