#pragma once

// Library-internal: what the shadow frame takes from the theme, in one place.

#include <QtCore/QString>

class QGraphicsEffect;
class QWidget;

namespace Tovalin {
namespace ShadowStyle {

// Blur radii of a shadow set (0 or 1); other sets have none.
struct Blurs
{
    int top = 0;
    int bottom = 0;
};
Blurs ShadowBlurs(int mode);

// The two-layer shadow effect of a set, parented to widget; null for other sets.
QGraphicsEffect *CreateShadowEffect(int mode, QWidget *widget);
bool IsShadowEffect(const QGraphicsEffect *effect);

// Palette words of text replaced by the theme's colours.
QString TransMark(const QString &text, bool wholeWord);

} // namespace ShadowStyle
} // namespace Tovalin
