/*
 * Passes the parent on to CRadioIconGroup and adds no behaviour.
 */
#include "Button/RadioIconLightGroup.h"

namespace Tovalin {

CRadioIconLightGroup::CRadioIconLightGroup(QWidget *parent)
    : CRadioIconGroup(parent)
{
}

} // namespace Tovalin
