// Internal header: not installed, not part of the library's interface.
#pragma once

#include <QtWidgets/QStyledItemDelegate>

namespace Tovalin {

class CYearTimeEditPopup;

// Paints a year cell the standard way, then lets the picker mark it.
class CYearTabPopDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit CYearTabPopDelegate(CYearTimeEditPopup *owner);
    ~CYearTabPopDelegate() override;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    CYearTimeEditPopup *m_owner;
};

} // namespace Tovalin
