// Internal header: not installed, not part of the library's interface.
#pragma once

#include <QtWidgets/QStyleOptionViewItem>

class QAbstractItemModel;
class QModelIndex;
class QObject;
class QWidget;

namespace Tovalin {

// The editors a table cell's editor roles ask for: a box of choices, a date
// and time field, a date field or a line edit with the cell's pattern and
// length. The table delegate opens, fills and reads them through these.
class CTableCellEditors
{
public:
    // The editor for the cell, marked as made here; the inner edit of a date
    // field reports its focus to dateFilter.
    static QWidget *Create(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index,
                           QObject *dateFilter);

    // Fills a choice or date editor from the cell: false for a cell that asks
    // for neither, which the item delegate fills.
    static bool Load(QWidget *editor, const QModelIndex &index);

    enum Stored {
        PlainCell,   // neither choices nor a date: the item delegate writes it
        ChoiceStored,
        Handled      // a date written, or an editor not of the cell's kind
    };
    static Stored Store(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index);

    // Whether the widget is an editor made by Create.
    static bool IsMade(const QWidget *widget);

    // The date field an inner edit belongs to, or null.
    static QWidget *DateFieldOf(QObject *inner);
};

} // namespace Tovalin
