/*
 * Places a widget in its layout cell, computing the position itself only when it is centred
 * horizontally and has a parent. The size is settled first, since both coordinates depend on it.
 */
#include "foundation/WidgetItem.h"

#include <QtWidgets/QWidget>

namespace Tovalin {

CWidgetItem::CWidgetItem(QWidget *widget, Qt::Alignment alignment)
    : QWidgetItem(widget)
    , m_alignment(alignment)
{
}

CWidgetItem::~CWidgetItem() = default;

void CWidgetItem::setGeometry(const QRect &rect)
{
    if (isEmpty())
        return;
    QWidget *parent = wid->parentWidget();
    if (!(m_alignment & Qt::AlignHCenter) || !parent) {
        // The base item was built without the alignment, so it does not apply m_alignment here.
        QWidgetItem::setGeometry(rect);
        return;
    }

    QSize size = rect.size().boundedTo(maximumSize());
    if (m_alignment & (Qt::AlignHorizontal_Mask | Qt::AlignVertical_Mask)) {
        QSize preferred = sizeHint();
        const QSizePolicy policy = wid->sizePolicy();
        const QSize natural = wid->sizeHint().expandedTo(wid->minimumSize());
        // The item's own hint is zero in an ignored direction, which would collapse the widget.
        if (policy.horizontalPolicy() == QSizePolicy::Ignored)
            preferred.setWidth(natural.width());
        if (policy.verticalPolicy() == QSizePolicy::Ignored)
            preferred.setHeight(natural.height());
        if (m_alignment & Qt::AlignHorizontal_Mask)
            size.setWidth(qMin(size.width(), preferred.width()));
        if (m_alignment & Qt::AlignVertical_Mask) {
            // Uses the width already reduced above, so the width must be settled first.
            const int height = hasHeightForWidth() ? heightForWidth(size.width()) : preferred.height();
            size.setHeight(qMin(size.height(), height));
        }
    }

    // In a parent 400 wide the centre is 199, so a widget 100 wide starts at 149, or at 180 if its
    // cell begins there.
    const int x = qMax(parent->rect().center().x() - size.width() / 2, rect.x());
    int y;
    if (m_alignment & Qt::AlignBottom)
        y = rect.y() + rect.height() - size.height();
    else if (m_alignment & Qt::AlignTop)
        y = rect.y();
    else
        y = rect.y() + (rect.height() - size.height()) / 2;
    wid->setGeometry(x, y, size.width(), size.height());
}

} // namespace Tovalin
