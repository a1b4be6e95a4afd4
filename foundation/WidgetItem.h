#pragma once

#include "foundation/Global.h"

#include <QtWidgets/QLayoutItem>

namespace Tovalin {

// A widget item that, when horizontally centred, centres its widget on the
// parent widget rather than on its own cell (a title centred on the whole
// bar), though never left of its cell. The layout still gives it the whole cell.
class TOVALIN_EXPORT CWidgetItem : public QWidgetItem
{
public:
    CWidgetItem(QWidget *widget, Qt::Alignment alignment);
    ~CWidgetItem() override;

    void setGeometry(const QRect &rect) override;

private:
    Qt::Alignment m_alignment;
};

} // namespace Tovalin
