/*
 * Paints a cell in two layers: the base delegate draws the content, then the colour of the row's
 * state is filled over it. The state comes from three row numbers that the views set beforehand,
 * where -1 matches no row.
 */
#include "itemviews/FreezeTableDelegate.h"

#include "foundation/TableProperty.h"

#include <QtGui/QPainter>

namespace Tovalin {

CFreezeTableDelegate::CFreezeTableDelegate(CAbstractItemView *view)
    : CMoreRightPixmapDelegate(view)
{
}

CFreezeTableDelegate::~CFreezeTableDelegate() = default;

void CFreezeTableDelegate::setHoverRow(int row)
{
    m_hoverRow = row;
}

int CFreezeTableDelegate::hoverRow() const
{
    return m_hoverRow;
}

void CFreezeTableDelegate::setPressedRow(int row)
{
    m_pressedRow = row;
}

int CFreezeTableDelegate::pressedRow() const
{
    return m_pressedRow;
}

void CFreezeTableDelegate::setSelectedRow(int row)
{
    m_selectedRow = row;
}

int CFreezeTableDelegate::selectedRow() const
{
    return m_selectedRow;
}

void CFreezeTableDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    if (!painter)
        return;
    QStyleOptionViewItem filled = option;
    initStyleOption(&filled, index);

    painter->save();
    // Cells with a decoration get the option untouched; the others lose all state flags but the
    // enabled one.
    if (index.data(Qt::DecorationRole).isValid()) {
        CMoreRightPixmapDelegate::paint(painter, option, index);
    } else {
        // The row colours below stand for Qt's selection and hover.
        QStyleOptionViewItem plain = filled;
        plain.state = QStyle::State_Enabled;
        CMoreRightPixmapDelegate::paint(painter, plain, index);
    }
    painter->restore();

    const CTableProperty &property = CTableProperty::Instance();
    QColor fill;
    // The first match wins: a row both selected and hovered gets the select colour, and a disabled
    // cell the normal colour whatever its row.
    if (!(filled.state & QStyle::State_Enabled))
        fill = property.m_normalColor;
    else if (index.row() == m_selectedRow)
        fill = property.m_selectColor;
    else if (index.row() == m_pressedRow)
        fill = property.m_pressColor;
    else if (index.row() == m_hoverRow)
        fill = property.m_hoverColor;
    // A row in no state leaves the colour invalid and the cell as drawn. An opaque colour would
    // cover the text.
    if (fill.isValid())
        painter->fillRect(filled.rect, fill);
}

} // namespace Tovalin
