#pragma once

#include "foundation/Global.h"
#include "itemviews/CustomStateListView.h"

namespace Tovalin {

// One column of a CColumnView; the column view tells its lists apart from
// its other children by this class.
class TOVALIN_EXPORT CColumnListView : public CCustomStateListView
{
    Q_OBJECT
public:
    explicit CColumnListView(QWidget *parent = nullptr);
    ~CColumnListView() override;
};

} // namespace Tovalin
