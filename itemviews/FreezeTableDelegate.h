#pragma once

#include "foundation/Global.h"
#include "itemviews/MoreRightPixmapDelegate.h"

namespace Tovalin {

// The cell delegate of the frozen-column table: Qt's own selection and hover
// looks are left out, and the row states the table keeps (hovered, pressed,
// selected) are laid over each cell in the table's colours. The setters only
// store; the table repaints.
class TOVALIN_EXPORT CFreezeTableDelegate : public CMoreRightPixmapDelegate
{
    Q_OBJECT
public:
    explicit CFreezeTableDelegate(CAbstractItemView *view);
    ~CFreezeTableDelegate() override;

    void setHoverRow(int row);
    int hoverRow() const;
    void setPressedRow(int row);
    int pressedRow() const;
    void setSelectedRow(int row);
    int selectedRow() const;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    int m_hoverRow = -1;
    int m_pressedRow = -1;
    int m_selectedRow = -1;
};

} // namespace Tovalin
