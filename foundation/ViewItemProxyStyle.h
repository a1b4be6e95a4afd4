#pragma once

#include "foundation/FrameFoucsProxyStyle.h"
#include "foundation/Global.h"

namespace Tovalin {

// The item-view style: no focus rectangle, a themed drop indicator for drag
// and drop, and a check-box indicator widened by a set number of pixels.
class TOVALIN_EXPORT ViewItemProxyStyle : public FrameFoucsProxyStyle
{
    Q_OBJECT
public:
    ~ViewItemProxyStyle() override;

    void setCheckOffset(int offset);
    int checkOffset() const { return m_nCheckOffset; }

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption *option = nullptr,
                    const QWidget *widget = nullptr) const override;

private:
    int m_nCheckOffset = 0;
};

} // namespace Tovalin
