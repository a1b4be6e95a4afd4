#pragma once

#include "foundation/Global.h"

#include <QtGui/QColor>
#include <QtGui/QFont>
#include <QtGui/QIcon>
#include <QtGui/QPixmap>
#include <QtWidgets/QGraphicsObject>

class QMimeData;

namespace Tovalin {

class CTabScene;

// One tab of a scene tab bar: background, icon, text, close box, separator
// line and drop indicator. In a column it spans the scene's width and is 44
// high; in a row its width follows its text in the scene's font.
class TOVALIN_EXPORT CTabItem : public QGraphicsObject
{
    Q_OBJECT
public:
    CTabItem(const QIcon &icon, const QString &text, QGraphicsItem *parent = nullptr);

    void SetSelected(bool bSelected);
    bool IsSelected() const { return m_bSelected; }
    void SetCloseBtnVisible(bool bVisible) { m_bCloseVisible = bVisible; }
    void SetDropIndicator(bool bOn);
    bool DropIndicator() const { return m_bDropIndicator; }
    bool DropInFront() const { return m_bDropFront; }

    QString Text() const { return m_strText; }
    QIcon Icon() const { return m_icon; }
    QString Tips() const { return m_strTips; }

    // The close box in item coordinates, as the next paint places it.
    QRectF CloseRect() const;

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

    // Written directly by the scene.
    bool m_bFixed = false;
    QString m_strTips;
    QPixmap m_pmSel;
    QPixmap m_pmUnSel;
    QPixmap m_pmClose;
    QPixmap m_pmCloseHover;
    QPixmap m_pmTabLine;
    QColor m_colorText = QColor(QStringLiteral("#999999"));
    QColor m_colorSelText = QColor(QStringLiteral("#ffffff"));
    Qt::LayoutDirection m_direction = Qt::LeftToRight;

signals:
    void SignalItemSelected();
    void SignalCloseTabItem();
    void SignalDragDropItem(int iDragItemIndex, bool bPutFront);

protected:
    void dragEnterEvent(QGraphicsSceneDragDropEvent *event) override;
    void dragLeaveEvent(QGraphicsSceneDragDropEvent *event) override;
    void dragMoveEvent(QGraphicsSceneDragDropEvent *event) override;
    void dropEvent(QGraphicsSceneDragDropEvent *event) override;
    void hoverMoveEvent(QGraphicsSceneHoverEvent *event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent *event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;

private:
    bool IsVertical() const;
    QFont TextFont() const;

    QString m_strText;
    QIcon m_icon;
    bool m_bSelected = false;
    bool m_bDropIndicator = false;
    bool m_bDropFront = false;
    bool m_bCloseHovered = false;
    QRectF m_rectClose;
    bool m_bCloseVisible = true;
    // Text advance per font: the layouts ask for the width many times.
    mutable QFont m_widthFont;
    mutable int m_textWidth = -1;
};

// Whether drag data carries a tab: only then is the rest of it read.
TOVALIN_EXPORT bool IsTabDragData(const QMimeData *data);

} // namespace Tovalin
