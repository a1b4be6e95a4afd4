#include "calendar/YearTabPopDelegate.h"

#include "calendar/YearTimeEditPopup.h"

namespace Tovalin {

CYearTabPopDelegate::CYearTabPopDelegate(CYearTimeEditPopup *owner)
    : QStyledItemDelegate(owner)
    , m_owner(owner)
{
}

CYearTabPopDelegate::~CYearTabPopDelegate() = default;

void CYearTabPopDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                 const QModelIndex &index) const
{
    QStyledItemDelegate::paint(painter, option, index);
    QStyleOptionViewItem copy(option);
    initStyleOption(&copy, index);
    m_owner->paintCell(painter, copy, index);
}

} // namespace Tovalin
