#pragma once

#include <QtGui/QColor>
#include <QtGui/QImage>
#include <QtCore/QRect>

class QWidget;

namespace Tovalin {
namespace Test {

// The README's theme set-up: registers the sample bundle with the brand
// colour (an invalid one keeps the bundle's own colours) and gives the
// application the recoloured style sheet. False when the bundle is refused.
bool applySampleTheme(const QColor &brand = QColor(), bool rightToLeft = false);
// applySampleTheme, and the reading and layout direction to go with it.
bool applyReadmeTheme(const QColor &brand, bool rightToLeft = false);
// Takes the application's sheet away and unregisters the bundle again.
void clearSampleTheme();

// The widget as it paints now, after pending events, as opaque pixels.
QImage grabbed(QWidget *widget);

// Colours within tolerance of each other (sum of the channel differences).
bool nearColor(const QColor &a, const QColor &b, int tolerance = 40);
// Whether some pixel of area is near color.
bool holdsColor(const QImage &image, const QRect &area, const QColor &color, int tolerance = 40);

} // namespace Test
} // namespace Tovalin
