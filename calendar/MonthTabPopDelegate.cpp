#include "calendar/MonthTabPopDelegate.h"

#include "calendar/MonthTimeEditPopup.h"

namespace Tovalin {

CMonthTabPopDelegate::CMonthTabPopDelegate(CMonthTimeEditPopup *owner)
    : CPopupCellDelegate(owner)
    , m_owner(owner)
{
}

CMonthTabPopDelegate::~CMonthTabPopDelegate() = default;

void CMonthTabPopDelegate::markCell(QPainter *painter, const QStyleOptionViewItem &option,
                                      const QModelIndex &index) const
{
    m_owner->paintCell(painter, option, index);
}

} // namespace Tovalin
