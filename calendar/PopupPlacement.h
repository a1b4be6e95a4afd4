#pragma once

#include "foundation/Global.h"

#include <QtCore/QRect>
#include <QtCore/QVector>

class QWidget;

namespace Tovalin {

// Where a pop-up of size opens next to a field (global rectangle): below it
// at margin, above it when the screen has no room below, pushed in at the
// screen's right and left edges. The screen is the one holding the field's
// centre, or the nearest one when no screen holds it. Only the top-left
// corner of the result is meaningful.
TOVALIN_EXPORT QRect PopupRectOnScreens(const QRect &fieldRect, const QSize &size, int margin,
                                        const QVector<QRect> &screens);

// The same for a pop-up widget on the application's screens, with the
// theme's drop margin; the pop-up's layout is activated first so its size
// is current.
TOVALIN_EXPORT QRect GetPopupRect(const QRect &fieldRect, QWidget *popup);

// Moves the pop-up next to the field by GetPopupRect and shows it.
TOVALIN_EXPORT void OpenFieldPopup(QWidget *field, QWidget *popup);

} // namespace Tovalin
