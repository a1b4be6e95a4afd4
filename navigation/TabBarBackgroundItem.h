#pragma once

#include "foundation/Global.h"

#include <QtWidgets/QGraphicsObject>

namespace Tovalin {

// The invisible strip under a scene tab bar's tabs; takes drops after the
// last tab.
class TOVALIN_EXPORT CTabBarBackgroundItem : public QGraphicsObject
{
    Q_OBJECT
public:
    CTabBarBackgroundItem(double width, double height, QGraphicsItem *parent = nullptr);

    void SetWidth(double width);
    double Width() const { return m_width; }
    double Height() const { return m_height; }

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

signals:
    void SignalDragEnter();
    void SignalDrop(int iDragItemIndex);

protected:
    void dragMoveEvent(QGraphicsSceneDragDropEvent *event) override;
    void dropEvent(QGraphicsSceneDragDropEvent *event) override;

private:
    // Drops this close to the bar's start are refused.
    bool InDeadZone(const QPointF &pos) const;

    double m_width;
    double m_height;
};

} // namespace Tovalin
