#pragma once

#include "foundation/Global.h"

#include <QtGui/QColor>
#include <QtWidgets/QStyleOptionViewItem>

namespace Tovalin {

// A row's view-item option with the view's grid-line switch and colour, handed
// to a delegate's second painting pass. Views set version to 5 and both
// fields from their own settings.
struct TOVALIN_EXPORT CStyleOptionViewItemV5 : public QStyleOptionViewItem
{
    explicit CStyleOptionViewItemV5(const QStyleOptionViewItem &other);

    bool showGridLine = true;
    QColor gridLineColor = QColor(214, 214, 214);
};

} // namespace Tovalin
