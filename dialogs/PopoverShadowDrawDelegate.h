#pragma once

#include "foundation/Global.h"
#include "widgets/ShadowDrawDelegate.h"

#include <QtGui/QColor>

namespace Tovalin {

// Paints a popover's bubble, arrow included, as the panel of its shadow
// frame, so the shadow follows the arrow. It paints only while its parent is
// a CPopoverDialog.
class TOVALIN_EXPORT CPopoverShadowDrawDelegate : public CShadowDrawDelegate
{
    Q_OBJECT

public:
    explicit CPopoverShadowDrawDelegate(QObject *parent = nullptr, const QColor &color = QColor());
    ~CPopoverShadowDrawDelegate() override;

    void setColor(const QColor &color);
    QColor color() const;

    void draw(QPainter *painter, const QRect &rect) override;

private:
    QColor m_color;
};

} // namespace Tovalin
