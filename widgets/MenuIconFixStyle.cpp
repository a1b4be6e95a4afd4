#include "widgets/MenuIconFixStyle.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QStyleFactory>

namespace Tovalin {

namespace {

// A fresh style of the application style's kind, or null (the proxy then
// makes the platform's default style itself).
QStyle *styleLikeTheApplication()
{
    const QStyle *style = QApplication::style();
    if (const auto *proxy = qobject_cast<const QProxyStyle *>(style))
        style = proxy->baseStyle();
    if (!style)
        return nullptr;
    const QString key = style->objectName();
    return key.isEmpty() ? nullptr : QStyleFactory::create(key);
}

} // namespace

CMenuIconFixStyle::CMenuIconFixStyle()
    : QProxyStyle(styleLikeTheApplication())
{
}

CMenuIconFixStyle::~CMenuIconFixStyle() = default;

int CMenuIconFixStyle::pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const
{
    if (metric == QStyle::PM_SmallIconSize)
        return 24;
    return QProxyStyle::pixelMetric(metric, option, widget);
}

} // namespace Tovalin
