/*
 * Walks from a tree row up towards the root, painting one indentation cell per level. The row's
 * own cell goes to the caller's callback and the cells above it to the view's style.
 */
#include "itemviews/BranchWalk.h"

#include <QtGui/QPainter>
#include <QtWidgets/QTreeView>

namespace Tovalin {

void CBranchWalk::Paint(const QTreeView *view, QPainter *painter, const QRect &rect, const QModelIndex &index,
                        int offset, QStyleOptionViewItem option, QStyle::State flags, bool hovered,
                        const OwnCell &ownCell)
{
    if (!view || !painter || !view->model()) {
        qWarning("CBranchWalk::Paint: no view, painter or model");
        return;
    }
    const QAbstractItemModel *model = view->model();
    const bool reverse = view->isRightToLeft();
    const int indent = view->indentation();
    // Without root decoration the top level has no branch cell, so the walk stops one level
    // earlier.
    const int outer = view->rootIsDecorated() ? 0 : 1;
    int level = 0;
    for (QModelIndex parent = index.parent(); parent.isValid() && parent != view->rootIndex();
         parent = parent.parent())
        ++level;
    // Starts just past the content side of rect and steps outwards. For a left-to-right row at
    // level 2 with decorated roots, a rect 60 wide from x = 0 and an indent of 20, the own cell
    // lands at x = 40 and its ancestors' at 20 and 0.
    QRect primitive(reverse ? rect.left() : rect.right() + 1, rect.top(), indent, rect.height());
    QModelIndex current = index.parent();
    QModelIndex ancestor = current.parent();

    const QPoint oldOrigin = painter->brushOrigin();
    // Ties brush patterns to the scrolled content; the old origin is put back at the end.
    if (view->verticalScrollMode() == QAbstractItemView::ScrollPerPixel)
        painter->setBrushOrigin(QPoint(0, offset));
    if (level >= outer) {
        if (!reverse)
            primitive.moveLeft(primitive.left() - indent);
        if (ownCell)
            ownCell(option, primitive);
    }
    for (--level; level >= outer; --level) {
        primitive.moveLeft(reverse ? primitive.left() + indent : primitive.left() - indent);
        option.rect = primitive;
        // Starts afresh from flags, so a sibling mark from the level below does not carry over.
        option.state = flags;
        // The guide continues when the ancestor at this level is not the last row under its
        // parent: row 1 of 3 has a sibling to come, row 2 does not.
        if (model->rowCount(ancestor) - 1 > current.row())
            option.state |= QStyle::State_Sibling;
        option.state.setFlag(QStyle::State_MouseOver, hovered);
        view->style()->drawPrimitive(QStyle::PE_IndicatorBranch, &option, painter, view);
        current = ancestor;
        ancestor = current.parent();
    }
    painter->setBrushOrigin(oldOrigin);
}

} // namespace Tovalin
