#pragma once

#include "Button/RadioIconGroup.h"

namespace Tovalin {

// A radio group under its own type, so style sheets give it its own look.
class TOVALIN_EXPORT CRadioIconLightGroup : public CRadioIconGroup
{
    Q_OBJECT

public:
    explicit CRadioIconLightGroup(QWidget *parent = nullptr);
};

} // namespace Tovalin
