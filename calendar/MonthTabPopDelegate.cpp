#include "calendar/MonthTabPopDelegate.h"

#include "calendar/MonthTimeEditPopup.h"

namespace Tovalin {

CMonthTabPopDelegate::CMonthTabPopDelegate(CMonthTimeEditPopup *owner)
    : QStyledItemDelegate(owner)
    , m_owner(owner)
{
}

CMonthTabPopDelegate::~CMonthTabPopDelegate() = default;

void CMonthTabPopDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                 const QModelIndex &index) const
{
    QStyledItemDelegate::paint(painter, option, index);
    QStyleOptionViewItem copy(option);
    initStyleOption(&copy, index);
    m_owner->paintCell(painter, copy, index);
}

} // namespace Tovalin
