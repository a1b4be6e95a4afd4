// Internal header: not installed, not part of the library's interface.
#pragma once

#include "calendar/PopupCellDelegate.h"

namespace Tovalin {

class CMonthTimeEditPopup;

// Paints a month cell the standard way, then lets the picker mark it.
class CMonthTabPopDelegate : public CPopupCellDelegate
{
    Q_OBJECT
public:
    explicit CMonthTabPopDelegate(CMonthTimeEditPopup *owner);
    ~CMonthTabPopDelegate() override;

protected:
    void markCell(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    CMonthTimeEditPopup *m_owner;
};

} // namespace Tovalin
