#pragma once

#include "foundation/Global.h"

#include <QtWidgets/QTableWidget>

namespace Tovalin {

// A plain table widget under the library's own class name, so style sheets
// can select the picker tables by type.
class TOVALIN_EXPORT CNewTableWidget : public QTableWidget
{
    Q_OBJECT
public:
    explicit CNewTableWidget(QWidget *parent = nullptr);
    ~CNewTableWidget() override;
};

} // namespace Tovalin
