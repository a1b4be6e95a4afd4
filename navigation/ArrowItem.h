#pragma once

#include "foundation/Global.h"

#include <QtGui/QPixmap>
#include <QtWidgets/QGraphicsObject>

namespace Tovalin {

// The overflow arrow of a scene tab bar: asks for the menu of all tabs, and a
// press while that menu is open only closes it.
class TOVALIN_EXPORT CArrowItem : public QGraphicsObject
{
    Q_OBJECT
public:
    explicit CArrowItem(QGraphicsItem *parent = nullptr);

    void ResetMenuShown() { m_bMenuShown = false; }

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

    // Given by the scene's layouts.
    QPixmap m_pmArrow;
    QPixmap m_pmSel;
    QPixmap m_pmHover;
    QPixmap m_pmUnSel;

signals:
    void SignalArrowClicked();

public slots:
    void OnMenuHide();

protected:
    void hoverEnterEvent(QGraphicsSceneHoverEvent *event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent *event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;

private:
    bool m_bPressed = false;
    bool m_bSelected = false;
    bool m_bMenuShown = false;
    bool m_bMenuJustHidden = false;
    bool m_bHovered = false;
};

} // namespace Tovalin
