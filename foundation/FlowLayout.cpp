#include "foundation/FlowLayout.h"

#include <QtWidgets/QWidget>

namespace Tovalin {

CFlowLayout::CFlowLayout(QWidget *parent, int margin, int hSpacing, int vSpacing)
    : QLayout(parent)
    , m_nHorizontalSpacing(hSpacing)
    , m_nVerticalSpacing(vSpacing)
{
    setContentsMargins(margin, margin, margin, margin);
}

CFlowLayout::CFlowLayout(int margin, int hSpacing, int vSpacing)
    : m_nHorizontalSpacing(hSpacing)
    , m_nVerticalSpacing(vSpacing)
{
    setContentsMargins(margin, margin, margin, margin);
}

CFlowLayout::~CFlowLayout()
{
    while (QLayoutItem *item = takeAt(0))
        delete item;
}

void CFlowLayout::addItem(QLayoutItem *item)
{
    if (!item)
        return;
    m_items.append(item);
}

int CFlowLayout::horizontalSpacing() const
{
    return m_nHorizontalSpacing >= 0 ? m_nHorizontalSpacing
                                     : smartSpacing(QStyle::PM_LayoutHorizontalSpacing);
}

int CFlowLayout::verticalSpacing() const
{
    return m_nVerticalSpacing >= 0 ? m_nVerticalSpacing
                                   : smartSpacing(QStyle::PM_LayoutVerticalSpacing);
}

void CFlowLayout::setLastItemRight(bool right)
{
    m_bLastItemRight = right;
}

Qt::Orientations CFlowLayout::expandingDirections() const
{
    return {};
}

bool CFlowLayout::hasHeightForWidth() const
{
    return true;
}

int CFlowLayout::heightForWidth(int width) const
{
    return doLayout(QRect(0, 0, width, 0), true);
}

int CFlowLayout::count() const
{
    return m_items.size();
}

QLayoutItem *CFlowLayout::itemAt(int index) const
{
    return m_items.value(index);
}

QLayoutItem *CFlowLayout::takeAt(int index)
{
    if (index < 0 || index >= m_items.size())
        return nullptr;
    return m_items.takeAt(index);
}

QSize CFlowLayout::minimumSize() const
{
    // From (0, 0) and with each side's own margin: an invalid start would make an
    // empty layout one pixel smaller than its margins, and margin() is -1 for
    // uneven margins.
    QSize size(0, 0);
    for (const QLayoutItem *item : m_items)
        size = size.expandedTo(item->minimumSize());
    const QMargins margins = contentsMargins();
    return size + QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
}

void CFlowLayout::setGeometry(const QRect &rect)
{
    QLayout::setGeometry(rect);
    doLayout(rect, false);
}

QSize CFlowLayout::sizeHint() const
{
    return minimumSize();
}

int CFlowLayout::doLayout(const QRect &rect, bool testOnly) const
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    getContentsMargins(&left, &top, &right, &bottom);
    const QRect effective = rect.adjusted(left, top, -right, -bottom);
    int x = effective.x();
    int y = effective.y();
    int lineHeight = 0;

    for (int i = 0; i < m_items.size(); ++i) {
        QLayoutItem *item = m_items.at(i);
        int spaceX = horizontalSpacing();
        int spaceY = verticalSpacing();
        if (const QWidget *widget = item->widget()) {
            if (spaceX < 0)
                spaceX = widget->style()->layoutSpacing(QSizePolicy::PushButton,
                                                        QSizePolicy::PushButton, Qt::Horizontal);
            if (spaceY < 0)
                spaceY = widget->style()->layoutSpacing(QSizePolicy::PushButton,
                                                        QSizePolicy::PushButton, Qt::Vertical);
        }
        // Items without a widget have no style to ask: they sit flush.
        spaceX = qMax(0, spaceX);
        spaceY = qMax(0, spaceY);

        const QSize hint = item->sizeHint();
        int nextX = x + hint.width() + spaceX;
        // The first item of a row stays on it, however wide.
        if (nextX - spaceX > effective.right() && lineHeight > 0) {
            x = effective.x();
            y = y + lineHeight + spaceY;
            nextX = x + hint.width() + spaceX;
            lineHeight = 0;
        }

        int itemLeft = x;
        if (m_bLastItemRight && i == m_items.size() - 1)
            itemLeft = rect.right() - right - hint.width();
        if (!testOnly)
            item->setGeometry(QRect(QPoint(itemLeft, y), hint));

        x = nextX;
        lineHeight = qMax(lineHeight, hint.height());
    }
    return y + lineHeight - rect.y() + bottom;
}

int CFlowLayout::smartSpacing(QStyle::PixelMetric metric) const
{
    QObject *owner = parent();
    if (!owner)
        return -1;
    if (owner->isWidgetType()) {
        QWidget *widget = static_cast<QWidget *>(owner);
        return widget->style()->pixelMetric(metric, nullptr, widget);
    }
    if (const QLayout *layout = qobject_cast<const QLayout *>(owner))
        return layout->spacing();
    return -1;
}

} // namespace Tovalin
