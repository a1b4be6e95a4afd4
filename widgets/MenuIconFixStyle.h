#pragma once

#include "foundation/Global.h"

#include <QtWidgets/QProxyStyle>

namespace Tovalin {

// The style of the library's menus: the application's kind of style with
// 24-pixel menu icons. It runs over an instance of its own of the
// application style's kind, so the application style is never adopted,
// re-proxied or deleted by a menu.
class TOVALIN_EXPORT CMenuIconFixStyle : public QProxyStyle
{
    Q_OBJECT
public:
    CMenuIconFixStyle();
    ~CMenuIconFixStyle() override;

    int pixelMetric(PixelMetric metric, const QStyleOption *option = nullptr,
                    const QWidget *widget = nullptr) const override;
};

} // namespace Tovalin
