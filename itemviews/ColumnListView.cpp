/*
 * Gives the inherited list view a class of its own, without adding behaviour.
 */
#include "itemviews/ColumnListView.h"

namespace Tovalin {

CColumnListView::CColumnListView(QWidget *parent)
    : CCustomStateListView(parent)
{
}

CColumnListView::~CColumnListView() = default;

} // namespace Tovalin
