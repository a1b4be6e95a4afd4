#pragma once

#include "itemviews/TreeView.h"

namespace Tovalin {

// The tree view in the look of a drop-down list: no root decoration, no grid
// lines, no header.
class TOVALIN_EXPORT CComboBoxTreeView : public CTreeView
{
    Q_OBJECT
public:
    explicit CComboBoxTreeView(QWidget *parent = nullptr);
    ~CComboBoxTreeView() override;
};

} // namespace Tovalin
