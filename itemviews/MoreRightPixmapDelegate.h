#pragma once

#include "foundation/Global.h"
#include "itemviews/TableDelegate.h"

namespace Tovalin {

// The table delegate with two more pixmaps per cell, RightPixmapRole and
// SecondRightPixmapRole, placed after the three ordinary ones, hit-tested
// after the button and with tooltips of their own
// (RightPixmapToolTipRole, SecondRightPixmapToolTipRole). Right-aligned
// ordinary pixmaps leave room for them.
class TOVALIN_EXPORT CMoreRightPixmapDelegate : public CTableDelegate
{
    Q_OBJECT
public:
    explicit CMoreRightPixmapDelegate(CAbstractItemView *view);
    ~CMoreRightPixmapDelegate() override;

    Q_INVOKABLE QRect GetItemPixmapRect(Tovalin::CItemDataRole role, const QStyleOptionViewItem &option,
                                        const QModelIndex &index, Qt::Alignment alignment) const override;

public slots:
    bool helpEvent(QHelpEvent *pEvent, QAbstractItemView *pView, const QStyleOptionViewItem &optionItem,
                   const QModelIndex &miIndex) override;

protected:
    void DrawMoreRightPixmap(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index,
                             Qt::Alignment alignment) const override;
    Tovalin::CItemDataRole CheckMousePos(const QPoint &pos, const QStyleOptionViewItem &option,
                                         const QModelIndex &index) const override;

private:
    bool showRightToolTip(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                          const QModelIndex &index, CItemDataRole pixmapRole, CItemDataRole tipRole) const;
};

} // namespace Tovalin
