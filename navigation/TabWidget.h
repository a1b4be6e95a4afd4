#pragma once

#include "foundation/Global.h"

#include <QtWidgets/QTabWidget>

namespace Tovalin {

// A QTabWidget whose tabs get the fixed height and width of CTabBar.
class TOVALIN_EXPORT CTabWidget : public QTabWidget
{
    Q_OBJECT
public:
    explicit CTabWidget(QWidget *parent = nullptr);
};

} // namespace Tovalin
