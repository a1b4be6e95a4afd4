#pragma once

#include "foundation/Global.h"
#include "itemviews/ItemDataRole.h"
#include "itemviews/StyleOptionViewItemV5.h"

#include <QtCore/QModelIndex>
#include <QtGui/QFont>
#include <QtWidgets/QStyledItemDelegate>

class QAbstractItemView;
class QHoverEvent;
class QMouseEvent;

namespace Tovalin {

// The base of the library's delegates. Views call its hooks by name through
// the meta-object system, so a derived delegate plugs in by declaring slots of
// the same names and parameter lists (the most derived one is found first):
//
//     Tovalin::CItemDataRole OnMouseEvent(QMouseEvent *, QAbstractItemView *,
//                                         const QStyleOptionViewItem &, const QModelIndex &);
//
// The base reports that nothing was hit and ignores hovering. After Qt's row
// painting the views call PaintOther, which draws the row's grid line.
class TOVALIN_EXPORT CAbstractItemViewDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit CAbstractItemViewDelegate(QObject *parent = nullptr);
    ~CAbstractItemViewDelegate() override;

    // The second painting pass of a row: the grid line along the bottom edge
    // of option.rect while option.showGridLine is on.
    virtual void PaintOther(QPainter *painter, const CStyleOptionViewItemV5 &option, const QModelIndex &index) const;

    // Wraps every line of text to width pixels and drops empty lines.
    static void ReconstructMultiLineToolTip(QString &text, const QFont &font, int width);
    // Cuts one line into lines of at least width pixels each (the last one
    // may be shorter), only between whole characters as the reader sees them.
    static void ConvertToSpecialString(QString &line, const QFont &font, int width);

    // An option filled for index without painting.
    Q_INVOKABLE QStyleOptionViewItem initItemViewOption(QStyleOptionViewItem option, QModelIndex index);

public slots:
    Tovalin::CItemDataRole OnMouseEvent(QMouseEvent *event, QAbstractItemView *view,
                                        const QStyleOptionViewItem &option, const QModelIndex &index);
    void OnHoverEvent(QHoverEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                      const QModelIndex &index);
    // Cell tooltips (the tooltip role, else the display text), wrapped to 270 pixels.
    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override;

private:
    void DrawGridLine(QPainter *painter, const CStyleOptionViewItemV5 &option) const;
};

} // namespace Tovalin
