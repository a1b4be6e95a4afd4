#pragma once

#include "foundation/Global.h"
#include "itemviews/TableDelegate.h"

namespace Tovalin {

// A tree delegate that shows a row's pixmaps at the row's right end, and only
// while the pointer is over the row.
class TOVALIN_EXPORT CTreeViewWithRightPixmapDelegate : public CTableDelegate
{
    Q_OBJECT
public:
    explicit CTreeViewWithRightPixmapDelegate(CAbstractItemView *view);
    ~CTreeViewWithRightPixmapDelegate() override;

protected:
    Qt::Alignment ItemPixmapAlignment(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QStyle::StateFlag ItemPixmapShowStateFlag(const QModelIndex &index) const override;
};

} // namespace Tovalin
