// Internal header: not installed, not part of the library's interface.
#pragma once

#include <QtWidgets/QStyledItemDelegate>

namespace Tovalin {

// Paints a pop-up picker's cell the standard way, then hands the filled-in
// option to the picker to mark the cell (the month and year pickers alike).
class CPopupCellDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    ~CPopupCellDelegate() override;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

protected:
    explicit CPopupCellDelegate(QObject *owner);

    virtual void markCell(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const = 0;
};

} // namespace Tovalin
