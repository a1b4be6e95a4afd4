#include "calendar/PopupCellDelegate.h"

namespace Tovalin {

CPopupCellDelegate::CPopupCellDelegate(QObject *owner)
    : QStyledItemDelegate(owner)
{
}

CPopupCellDelegate::~CPopupCellDelegate() = default;

void CPopupCellDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyledItemDelegate::paint(painter, option, index);
    QStyleOptionViewItem copy(option);
    initStyleOption(&copy, index);
    markCell(painter, copy, index);
}

} // namespace Tovalin
