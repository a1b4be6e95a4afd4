#pragma once

#include "foundation/Global.h"

#include <QtWidgets/QProxyStyle>

namespace Tovalin {

// The application's style without the dotted focus rectangle (views and
// calendars show their current item by colour instead).
class TOVALIN_EXPORT FrameFoucsProxyStyle : public QProxyStyle
{
    Q_OBJECT
public:
    ~FrameFoucsProxyStyle() override;

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
};

} // namespace Tovalin
