#pragma once

#include "foundation/Global.h"

#include <QtWidgets/QDesktopWidget>

class QPoint;

namespace Tovalin {

// The desktop, with a screen lookup that needs no desktop instance.
class TOVALIN_EXPORT CDesktopWidget : public QDesktopWidget
{
    Q_OBJECT
public:
    CDesktopWidget();
    ~CDesktopWidget() override;

    // Index into QGuiApplication::screens() of the screen holding point;
    // -1 when none does.
    static int screenNumber(const QPoint &point);
};

} // namespace Tovalin
