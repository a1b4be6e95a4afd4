#pragma once

#include "foundation/Global.h"
#include "itemviews/TextDelegate.h"

namespace Tovalin {

// The text row painter with a check box at the leading edge of checkable rows
// and a 24 x 24 SVG icon (the path in PixmapRole) at the trailing end. The box
// pushes the text away; the icon only narrows the width the text may take.
class TOVALIN_EXPORT CComplexDelegate : public CTextDelegate
{
    Q_OBJECT
public:
    explicit CComplexDelegate(QAbstractItemView *view);
    ~CComplexDelegate() override;

    void setTextPadding(int left, int right) override;

protected:
    void drawText(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    virtual void drawCheckBox(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const;
    virtual void drawIcon(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const;

    int m_baseLeftTextPadding = 8;
    int m_baseRightTextPadding = 8;
};

} // namespace Tovalin
