#include "GalleryTheme.h"

#include "foundation/Initialization.h"
#include "foundation/StyleKind.h"
#include "foundation/StyleSheetManager.h"

#include <QtWidgets/QApplication>

namespace Gallery {

bool applyTheme(const QString &bundlePath, const QColor &brand, bool rightToLeft)
{
    // Registering again with the new brand colour recolours the bundle's own
    // images as well; the style sheet comes back with its palette words.
    QMap<QString, QColor> colors;
    if (brand.isValid())
        colors.insert(Tovalin::STYLE_BRAND, brand);
    QString styleSheet;
    if (!Tovalin::InitResourceWithMark(bundlePath, colors, styleSheet, rightToLeft))
        return false;
    Tovalin::SetReadDirection(rightToLeft ? Tovalin::ReadRightToLeft : Tovalin::ReadLeftToRight);
    qApp->setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    qApp->setStyleSheet(Tovalin::TransStyleSheetMark(styleSheet, true));
    return true;
}

} // namespace Gallery
