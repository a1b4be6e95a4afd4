#pragma once

#include "foundation/Global.h"
#include "widgets/ShadowDrawDelegate.h"

namespace Tovalin {

// Paints the tip's bubble, arrow included, into the tip's shadow frame so
// the shadow follows the bubble's outline. Its parent object is the tip.
class TOVALIN_EXPORT CToolTipShadowDrawDelegate : public CShadowDrawDelegate
{
    Q_OBJECT
public:
    explicit CToolTipShadowDrawDelegate(QObject *parent = nullptr);
    ~CToolTipShadowDrawDelegate() override;

    void setDirection(int direction);
    int direction() const;

    void draw(QPainter *painter, const QRect &rect) override;

private:
    int m_direction;
};

} // namespace Tovalin
