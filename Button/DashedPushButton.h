#pragma once

#include "Button/IconTextPushButton.h"

namespace Tovalin {

// An icon-and-text button with a dashed border drawn over its own look; the
// corners stay open and the dashes grow with the device pixel ratio.
class TOVALIN_EXPORT CDashedPushButton : public CIconTextPushButton
{
    Q_OBJECT

public:
    explicit CDashedPushButton(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace Tovalin
