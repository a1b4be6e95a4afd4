#pragma once

#include "Button/RadioGroup.h"

namespace Tovalin {

// A radio group under its own type, so style sheets give it its own look.
class TOVALIN_EXPORT CRadioIconGroup : public CRadioGroup
{
    Q_OBJECT

public:
    explicit CRadioIconGroup(QWidget *parent = nullptr);
};

} // namespace Tovalin
