/*
 * Adds no behaviour to QTableWidget; the constructor only forwards the parent.
 */
#include "itemviews/NewTableWidget.h"

namespace Tovalin {

CNewTableWidget::CNewTableWidget(QWidget *parent)
    : QTableWidget(parent)
{
}

CNewTableWidget::~CNewTableWidget() = default;

} // namespace Tovalin
