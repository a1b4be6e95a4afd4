/*
 * Hands the marking of a year cell back to the owning pop-up; its paintCell is virtual, so a
 * subclass of the pop-up can change the mark.
 */
#include "calendar/YearTabPopDelegate.h"

#include "calendar/YearTimeEditPopup.h"

namespace Tovalin {

CYearTabPopDelegate::CYearTabPopDelegate(CYearTimeEditPopup *owner)
    : CPopupCellDelegate(owner)
    , m_owner(owner)
{
}

CYearTabPopDelegate::~CYearTabPopDelegate() = default;

void CYearTabPopDelegate::markCell(QPainter *painter, const QStyleOptionViewItem &option,
                                      const QModelIndex &index) const
{
    m_owner->paintCell(painter, option, index);
}

} // namespace Tovalin
