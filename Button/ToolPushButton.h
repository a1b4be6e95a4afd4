#pragma once

#include "foundation/Global.h"

#include <QtWidgets/QToolButton>

namespace Tovalin {

// A plain tool button under its own type, so style sheets give it its own look.
class TOVALIN_EXPORT CToolPushButton : public QToolButton
{
    Q_OBJECT

public:
    explicit CToolPushButton(QWidget *parent = nullptr);
};

} // namespace Tovalin
