/*
 * Paints a tab row from the three item roles, laying down the fill and the selection marker first,
 * then the text, then the icon. sizeHint returns the same row height that paint uses to centre the
 * icon and size the marker, so both depend on one constant.
 */
#include "navigation/TabItemDelegate.h"

#include <QtGui/QIcon>
#include <QtGui/QPainter>

namespace Tovalin {

namespace {
const int kRowHeight = 40;
const int kStripWidth = 48;
const int kTextIndent = 52;
const int kIconExtent = 24;
} // namespace

CTabItemDelegate::CTabItemDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{
}

void CTabItemDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    painter->save();
    QPen pen = painter->pen();
    pen.setColor(QColor(QStringLiteral("#666666")));
    const bool selected = option.state & QStyle::State_Selected;
    if (selected || (option.state & QStyle::State_MouseOver))
        painter->fillRect(option.rect, QColor(QStringLiteral("#EBEBEB")));
    if (selected) {
        painter->fillRect(QRect(0, option.rect.top(), 2, kRowHeight), QColor(QStringLiteral("#666666")));
        pen.setColor(QColor(QStringLiteral("#333333")));
    }
    painter->setPen(pen);
    painter->drawText(option.rect.adjusted(kTextIndent, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                      index.data(TextRole).toString());

    const QString path = index.data(selected ? SelectedIconRole : IconRole).toString();
    const QPixmap pixmap = QIcon(path).pixmap(kIconExtent, QIcon::Normal, QIcon::Off);
    if (!pixmap.isNull()) {
        // Dividing by the device pixel ratio gives the size in painter units. A 48-pixel pixmap of
        // ratio 2 counts as 24, so it is drawn at x (48 - 24) / 2 = 12 and 8 below the row's top.
        const QSize size = pixmap.size() / pixmap.devicePixelRatio();
        painter->drawPixmap((kStripWidth - size.width()) / 2, option.rect.top() + (kRowHeight - size.height()) / 2,
                            pixmap);
    }
    painter->restore();
}

QSize CTabItemDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    return QSize(QStyledItemDelegate::sizeHint(option, index).width(), kRowHeight);
}

} // namespace Tovalin
