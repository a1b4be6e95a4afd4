#pragma once

#include "Button/RadioGroup.h"

namespace Tovalin {

// A radio group under its own type, so style sheets give it its own look.
class TOVALIN_EXPORT CRadioNeutralGroup : public CRadioGroup
{
    Q_OBJECT

public:
    explicit CRadioNeutralGroup(QWidget *parent = nullptr);
};

} // namespace Tovalin
