/*
 * Applies its whole difference from CTreeView once, in the constructor, and overrides none of its
 * behaviour.
 */
#include "fields/ComboBoxTreeView.h"

#include <QtWidgets/QHeaderView>

namespace Tovalin {

CComboBoxTreeView::CComboBoxTreeView(QWidget *parent)
    : CTreeView(parent)
{
    setRootIsDecorated(false);
    showGridLine(false);
    header()->hide();
}

CComboBoxTreeView::~CComboBoxTreeView() = default;

} // namespace Tovalin
