#pragma once

#include "foundation/Global.h"

#include <QtWidgets/QStyledItemDelegate>

namespace Tovalin {

// Rows of CTabListView: an icon centred in the 48-pixel strip, the text 52
// pixels in, a marker at the left edge of the selected row; rows 40 high.
class TOVALIN_EXPORT CTabItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    enum Role { TextRole = 257, IconRole = 258, SelectedIconRole = 259 };

    explicit CTabItemDelegate(QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};

} // namespace Tovalin
