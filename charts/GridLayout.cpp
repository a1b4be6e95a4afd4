/*
 * AppendWidget puts a widget at row 0 in the current column, then advances the column.
 */
#include "charts/GridLayout.h"

namespace Tovalin {

CGridLayout::CGridLayout(QWidget *parent)
    : QGridLayout(parent)
    , m_iRow(0)
    , m_iColumn(0)
{
}

CGridLayout::~CGridLayout() = default;

void CGridLayout::AppendWidget(QWidget *widget)
{
    addWidget(widget, m_iRow, m_iColumn);
    ++m_iColumn;
}

} // namespace Tovalin
