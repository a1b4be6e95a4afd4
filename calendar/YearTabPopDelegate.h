// Internal header: not installed, not part of the library's interface.
#pragma once

#include "calendar/PopupCellDelegate.h"

namespace Tovalin {

class CYearTimeEditPopup;

// Paints a year cell the standard way, then lets the picker mark it.
class CYearTabPopDelegate : public CPopupCellDelegate
{
    Q_OBJECT
public:
    explicit CYearTabPopDelegate(CYearTimeEditPopup *owner);
    ~CYearTabPopDelegate() override;

protected:
    void markCell(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    CYearTimeEditPopup *m_owner;
};

} // namespace Tovalin
