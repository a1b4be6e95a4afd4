#include "itemviews/TreeViewWithRightPixmapDelegate.h"

namespace Tovalin {

CTreeViewWithRightPixmapDelegate::CTreeViewWithRightPixmapDelegate(CAbstractItemView *view)
    : CTableDelegate(view)
{
}

CTreeViewWithRightPixmapDelegate::~CTreeViewWithRightPixmapDelegate() = default;

// The cell geometry mirrors left alignment in a right-to-left row, so both
// answers put the pixmaps at the row's right end.
Qt::Alignment CTreeViewWithRightPixmapDelegate::ItemPixmapAlignment(const QStyleOptionViewItem &option,
                                                                    const QModelIndex &) const
{
    return option.direction == Qt::RightToLeft ? Qt::AlignLeft : Qt::AlignRight;
}

QStyle::StateFlag CTreeViewWithRightPixmapDelegate::ItemPixmapShowStateFlag(const QModelIndex &) const
{
    return QStyle::State_MouseOver;
}

} // namespace Tovalin
