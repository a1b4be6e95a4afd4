/*
 * Puts the sample theme on the application for a test, takes it off again, and inspects painted
 * pixels. Both apply functions register the bundle first and set the recoloured sheet last, so a
 * refused bundle leaves the application's sheet as it was.
 */
#include "common/LookSupport.h"

#include "common/TestSupport.h"
#include "foundation/Initialization.h"
#include "foundation/StyleKind.h"
#include "foundation/StyleSheetManager.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

#include <cstdlib>

namespace Tovalin {
namespace Test {

namespace {

// Registers the sample bundle and hands back its sheet, palette words and all.
bool registerSample(const QColor &brand, bool rightToLeft, QString &sheet)
{
    QMap<QString, QColor> colors;
    if (brand.isValid())
        colors.insert(STYLE_BRAND, brand);
    return InitResourceWithMark(sampleBundlePath(), colors, sheet, rightToLeft);
}

} // namespace

bool applySampleTheme(const QColor &brand, bool rightToLeft)
{
    QString sheet;
    if (!registerSample(brand, rightToLeft, sheet))
        return false;
    qApp->setStyleSheet(TransStyleSheetMark(sheet, true));
    return true;
}

void clearSampleTheme()
{
    qApp->setStyleSheet(QString());
    UninitResource();
}

bool applyReadmeTheme(const QColor &brand, bool rightToLeft)
{
    QString sheet;
    if (!registerSample(brand, rightToLeft, sheet))
        return false;
    SetReadDirection(rightToLeft ? ReadRightToLeft : ReadLeftToRight);
    qApp->setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    qApp->setStyleSheet(TransStyleSheetMark(sheet, true));
    return true;
}

QImage grabbed(QWidget *widget)
{
    // Pending layout and style events are handled first, or the picture could show the widget as
    // it was before them.
    QApplication::processEvents();
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

bool nearColor(const QColor &a, const QColor &b, int tolerance)
{
    // The differences are added up: (10, 20, 30) and (20, 40, 40) are 10 + 20 + 10 = 40 apart and
    // still match at a tolerance of 40.
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue())
        <= tolerance;
}

bool holdsColor(const QImage &image, const QRect &area, const QColor &color, int tolerance)
{
    // Clipping keeps pixel() inside the image; an area wholly outside it leaves nothing to scan
    // and gives false.
    const QRect inside = area & image.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            if (nearColor(QColor(image.pixel(x, y)), color, tolerance))
                return true;
    return false;
}

} // namespace Test
} // namespace Tovalin
