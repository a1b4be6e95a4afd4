// Internal header: not installed, not part of the library's interface.
#pragma once

#include <QtCore/QModelIndex>
#include <QtCore/QRect>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOptionViewItem>

#include <functional>

class QPainter;
class QTreeView;

namespace Tovalin {

// The branch part of a tree row as Qt's tree view lays it out: the row's own
// cell beside its content, then one cell for each level up to the root with
// the guide the style draws while siblings are still to come. The views draw
// their own cell each in their way; the walk up the levels is this one.
class CBranchWalk
{
public:
    // rect is what the tree view hands to drawBranches, offset its vertical
    // offset; every cell takes flags, and the hover state when hovered. The
    // row's own cell is painted by ownCell, which may change the option the
    // cells above it are drawn with.
    using OwnCell = std::function<void(QStyleOptionViewItem &option, const QRect &cell)>;
    static void Paint(const QTreeView *view, QPainter *painter, const QRect &rect, const QModelIndex &index,
                      int offset, QStyleOptionViewItem option, QStyle::State flags, bool hovered,
                      const OwnCell &ownCell);
};

} // namespace Tovalin
