#include "foundation/FrameFoucsProxyStyle.h"

#include <QtCore/QDebug>

namespace Tovalin {

FrameFoucsProxyStyle::~FrameFoucsProxyStyle() = default;

void FrameFoucsProxyStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option,
                                         QPainter *painter, const QWidget *widget) const
{
    if (element == PE_FrameFocusRect)
        return;
    // The application's style would paint through it.
    if (!painter) {
        qWarning() << "FrameFoucsProxyStyle::drawPrimitive: painter == NULL";
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

} // namespace Tovalin
