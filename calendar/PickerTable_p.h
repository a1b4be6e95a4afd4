// Internal header: not installed, not part of the library's interface.
#pragma once

#include <QtGui/QColor>

class QFrame;
class QGridLayout;
class QMargins;
class QPainter;
class QSize;
class QStyleOptionViewItem;
class QTableWidget;
class QTableWidgetItem;
class QString;

namespace Tovalin {

class CNewTableWidget;

// The picker's frame: no frame line, a grid ("gridLayout") without spacing
// inside margins, and a new table ("tableWidget") for the caller to place.
QGridLayout *SetUpPickerFrame(QFrame *frame, const QMargins &margins, CNewTableWidget *&table);

// A picker of count numbers, step apart from 0, six to a row, filling the
// frame; frame and table keep size.
CNewTableWidget *SetUpNumberPicker(QFrame *frame, const QMargins &margins, int count, int step, const QSize &size);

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
