#pragma once

#include <QtGui/QColor>

class QPainter;
class QStyleOptionViewItem;
class QTableWidget;
class QTableWidgetItem;
class QString;

namespace Tovalin {

// The common look of the pickers' tables: no focus, no scroll bars, no grid,
// hidden fixed headers, one width and height for every column and row.
void SetUpPickerTable(QTableWidget *table, int defaultSection, int columnWidth, int rowHeight);

// Fills the table with count numbers, first, first + step, ..., centred, six
// to a row.
void FillPickerNumbers(QTableWidget *table, int count, int step);

// Clears the selection, then makes current, row by row, the first cell whose
// text is text.
void SelectPickerText(QTableWidget *table, const QString &text);

// Draws the item's number in the brand colour with a dot under it.
void PaintPickerMark(QPainter *painter, const QStyleOptionViewItem &option, QTableWidgetItem *item,
                     const QColor &brand);

// The theme's brand colour, resolved once.
QColor PickerBrandColor();

} // namespace Tovalin
