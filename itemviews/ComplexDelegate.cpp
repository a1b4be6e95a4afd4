#include "itemviews/ComplexDelegate.h"

#include "foundation/SvgUtils.h"
#include "itemviews/DropListView.h"
#include "itemviews/ItemDataRole.h"

#include <QtGui/QPainter>
#include <QtGui/QPixmapCache>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QApplication>

namespace Tovalin {

namespace {

const int kIconSize = 24;
const int kIconGap = 4;

QStyle *styleFor(const QStyleOptionViewItem &option)
{
    return option.widget ? option.widget->style() : QApplication::style();
}

// Rows of a checkable drop list are check boxes whatever their own flags:
// the list toggles them itself.
bool hasCheckBox(const QStyleOptionViewItem &option, const QModelIndex &index)
{
    if (index.flags() & Qt::ItemIsUserCheckable)
        return true;
    const auto *list = qobject_cast<const CDropListView *>(option.widget);
    return list && list->isCheckable();
}

// The icon in white on the selected row's fill. The drawn pixels are
// whitened rather than the icon's fills: a line icon's unfilled shapes
// would turn into white discs.
QPixmap whitened(const QPixmap &pixmap)
{
    QPixmap white = pixmap;
    QPainter painter(&white);
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(QRect(QPoint(0, 0), white.size() / white.devicePixelRatio()), Qt::white);
    return white;
}

// Parsing and rendering the file cost far more than painting the row: the
// icon is made once per file, size, ratio and look and kept in Qt's pixmap
// cache, as QIcon keeps the pixmaps it renders. A file rewritten in place
// shows its new picture once the cache lets the old one go.
QPixmap iconPixmap(const QString &path, const QSize &size, double ratio, bool selected)
{
    const QString key = QStringLiteral("Tovalin::CComplexDelegate %1 %2x%3 %4 %5")
                            .arg(path)
                            .arg(size.width())
                            .arg(size.height())
                            .arg(ratio)
                            .arg(selected ? 1 : 0);
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap))
        return pixmap;
    pixmap = GetSvgImageByDPR(path, size, ratio);
    if (selected && !pixmap.isNull())
        pixmap = whitened(pixmap);
    if (!pixmap.isNull())
        QPixmapCache::insert(key, pixmap);
    return pixmap;
}

} // namespace

CComplexDelegate::CComplexDelegate(QAbstractItemView *view)
    : CTextDelegate(view)
    , m_baseLeftTextPadding(m_leftTextPadding)
    , m_baseRightTextPadding(m_rightTextPadding)
{
}

CComplexDelegate::~CComplexDelegate() = default;

void CComplexDelegate::setTextPadding(int left, int right)
{
    m_baseLeftTextPadding = left;
    m_baseRightTextPadding = right;
    CTextDelegate::setTextPadding(left, right);
}

void CComplexDelegate::drawText(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyle *style = styleFor(option);
    if (!style)
        return;
    QStyleOptionViewItem copy = option;
    int checkOffset = 0;
    if (hasCheckBox(option, index)) {
        // The style places and draws an indicator only for an option that has one.
        copy.features |= QStyleOptionViewItem::HasCheckIndicator;
        copy.checkState = Qt::CheckState(index.data(Qt::CheckStateRole).toInt());
        const QRect box = style->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &copy, copy.widget);
        drawCheckBox(painter, copy, index);
        checkOffset = box.width() / 2 + m_baseLeftTextPadding + 2;
    }
    int iconOffset = 0;
    if (index.data(PixmapRole).isValid()) {
        drawIcon(painter, copy, index);
        iconOffset = kIconSize;
    }
    // The paddings are working values, recomputed for every row.
    auto self = const_cast<CComplexDelegate *>(this);
    self->m_leftTextPadding = m_baseLeftTextPadding + checkOffset;
    self->m_rightTextPadding = m_baseRightTextPadding + iconOffset;
    elideToView(copy, m_leftTextPadding, m_rightTextPadding);
    CTextDelegate::drawText(painter, copy, index);
}

void CComplexDelegate::drawCheckBox(QPainter *painter, const QStyleOptionViewItem &option,
                                    const QModelIndex &index) const
{
    QStyle *style = styleFor(option);
    if (!style)
        return;
    QStyleOptionViewItem box = option;
    box.rect = style->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, option.widget);
    box.state &= ~QStyle::State_HasFocus;
    switch (index.data(Qt::CheckStateRole).toInt()) {
    case 0: box.state |= QStyle::State_Off; break;
    case 1: box.state |= QStyle::State_NoChange; break;
    case 2: box.state |= QStyle::State_On; break;
    default: break;
    }
    style->drawPrimitive(QStyle::PE_IndicatorItemViewItemCheck, &box, painter, option.widget);
}

void CComplexDelegate::drawIcon(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyle *style = styleFor(option);
    if (!style)
        return;
    QStyleOptionViewItem filled = option;
    initStyleOption(&filled, index);
    const QString path = index.data(PixmapRole).toString();
    const double ratio = option.widget ? option.widget->devicePixelRatioF() : qApp->devicePixelRatio();
    const QSize size(kIconSize, kIconSize);
    const QPixmap pixmap = iconPixmap(path, size, ratio, index.row() == m_selectedRow);
    if (pixmap.isNull())
        return;
    const QSize logical = pixmap.size() / pixmap.devicePixelRatio();
    const QRect &row = option.rect;
    const int top = row.y() + row.height() / 2 - logical.height() / 2;
    QRect rect;
    if (option.direction == Qt::RightToLeft)
        rect = QRect(row.left() + kIconGap, top, logical.width(), logical.height());
    else
        rect = QRect(row.right() - kIconGap - logical.width(), top, logical.width(), logical.height());
    style->drawItemPixmap(painter, rect, Qt::AlignVCenter, pixmap);
}

} // namespace Tovalin
