#include "itemviews/MoreRightPixmapDelegate.h"

#include "itemviews/AbstractItemView.h"

#include <QtGui/QHelpEvent>
#include <QtGui/QPainter>
#include <QtGui/QPixmap>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QToolTip>

namespace Tovalin {

namespace {

const int kToolTipWidth = 270;

QPixmap pixmapOf(const QModelIndex &index, int role)
{
    return index.data(role).value<QPixmap>();
}

// The direction the ordinary pixmaps are laid out in, so both groups agree.
bool rightToLeft(const QStyleOptionViewItem &option)
{
    return (option.widget ? option.widget->layoutDirection() : option.direction) == Qt::RightToLeft;
}

} // namespace

CMoreRightPixmapDelegate::CMoreRightPixmapDelegate(CAbstractItemView *view)
    : CTableDelegate(view)
{
}

CMoreRightPixmapDelegate::~CMoreRightPixmapDelegate() = default;

QRect CMoreRightPixmapDelegate::GetItemPixmapRect(CItemDataRole role, const QStyleOptionViewItem &option,
                                                  const QModelIndex &index, Qt::Alignment alignment) const
{
    const bool rtl = rightToLeft(option);
    const int margin = PixmapMargin();
    const QPixmap first = pixmapOf(index, RightPixmapRole);
    const QPixmap second = pixmapOf(index, SecondRightPixmapRole);

    if (role == PixmapRole || role == SecondPixmapRole || role == ThirdPixmapRole) {
        if (!(alignment & Qt::AlignRight))
            return CTableDelegate::GetItemPixmapRect(role, option, index, alignment);
        // Right-aligned pixmaps stop short of the right ones.
        int reserved = 0;
        if (!first.isNull())
            reserved += first.width() + margin;
        if (!second.isNull())
            reserved += second.width() + margin;
        QStyleOptionViewItem narrowed = option;
        if (rtl)
            narrowed.rect.setLeft(narrowed.rect.left() + reserved);
        else
            narrowed.rect.setRight(narrowed.rect.right() - reserved);
        return CTableDelegate::GetItemPixmapRect(role, narrowed, index, alignment);
    }
    if (role != RightPixmapRole && role != SecondRightPixmapRole)
        return CTableDelegate::GetItemPixmapRect(role, option, index, alignment);

    QRect last;
    for (CItemDataRole main : {ThirdPixmapRole, SecondPixmapRole, PixmapRole}) {
        last = GetItemPixmapRect(main, option, index, alignment);
        if (!last.isNull())
            break;
    }
    const QRect &cell = option.rect;
    int x;
    if (rtl)
        x = last.isNull() ? cell.x() + cell.width() : qMin(last.left(), cell.x() + cell.width());
    else
        x = last.isNull() ? cell.x() : qMax(last.right(), cell.x());
    auto place = [&](const QPixmap &pixmap) {
        const int left = rtl ? x - margin - pixmap.width() : x + margin;
        const QRect rect(left, cell.top() + (cell.height() - pixmap.height()) / 2, pixmap.width(), pixmap.height());
        x = rtl ? rect.left() : rect.right();
        return rect;
    };
    QRect firstRect;
    if (!first.isNull())
        firstRect = place(first);
    if (role == RightPixmapRole)
        return firstRect;
    return second.isNull() ? QRect() : place(second);
}

void CMoreRightPixmapDelegate::DrawMoreRightPixmap(QPainter *painter, const QStyleOptionViewItem &option,
                                                   const QModelIndex &index, Qt::Alignment alignment) const
{
    if (!painter)
        return;
    // Drawn whatever the cell's state: they are not part of the hover group.
    for (CItemDataRole role : {RightPixmapRole, SecondRightPixmapRole}) {
        const QPixmap pixmap = pixmapOf(index, role);
        if (!pixmap.isNull())
            painter->drawPixmap(GetItemPixmapRect(role, option, index, alignment), pixmap);
    }
}

CItemDataRole CMoreRightPixmapDelegate::CheckMousePos(const QPoint &pos, const QStyleOptionViewItem &option,
                                                      const QModelIndex &index) const
{
    const CItemDataRole hit = CTableDelegate::CheckMousePos(pos, option, index);
    if (hit != NoDataRole)
        return hit;
    if (GetItemPixmapRect(SecondRightPixmapRole, option, index, ItemPixmapAlignment(option, index)).contains(pos))
        return SecondRightPixmapRole;
    if (GetButtonRect(ButtonTextRole, option, index).contains(pos))
        return ButtonTextRole;
    return NoDataRole;
}

bool CMoreRightPixmapDelegate::showRightToolTip(QHelpEvent *event, QAbstractItemView *view,
                                                const QStyleOptionViewItem &option, const QModelIndex &index,
                                                CItemDataRole pixmapRole, CItemDataRole tipRole) const
{
    const QVariant tip = index.data(tipRole);
    if (!tip.isValid() || !tip.canConvert<QString>())
        return false;
    const QRect rect = GetItemPixmapRect(pixmapRole, option, index, ItemPixmapAlignment(option, index));
    const int x = event->pos().x();
    if (rect.isNull() || x < rect.left() || x > rect.right())
        return false;
    QString text = tip.toString();
    ReconstructMultiLineToolTip(text, QToolTip::font(), kToolTipWidth);
    QToolTip::showText(event->globalPos(), text, view,
                       QRect(rect.x(), rect.top(), rect.right() - rect.x(), rect.height()));
    return true;
}

bool CMoreRightPixmapDelegate::helpEvent(QHelpEvent *pEvent, QAbstractItemView *pView,
                                         const QStyleOptionViewItem &optionItem, const QModelIndex &miIndex)
{
    if (!pEvent || !pView)
        return false;
    if (pEvent->type() == QEvent::ToolTip
        && (showRightToolTip(pEvent, pView, optionItem, miIndex, RightPixmapRole, RightPixmapToolTipRole)
            || showRightToolTip(pEvent, pView, optionItem, miIndex, SecondRightPixmapRole,
                                SecondRightPixmapToolTipRole)))
        return true;
    return CTableDelegate::helpEvent(pEvent, pView, optionItem, miIndex);
}

} // namespace Tovalin
