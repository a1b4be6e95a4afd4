#pragma once

#include "dialogs/BaseDialog.h"

#include <QtCore/QRectF>
#include <QtCore/QSize>
#include <QtGui/QColor>
#include <QtGui/QPainterPath>

namespace Tovalin {

class CPopoverShadowDrawDelegate;

// A speech-bubble pop-up: a rounded body with a small arrow pointing at a
// target rectangle (global coordinates), in one of twelve places around it.
// The host fills the content frame; the bubble keeps its content clear of
// the arrow.
class TOVALIN_EXPORT CPopoverDialog : public CBaseDialog
{
    Q_OBJECT
    Q_PROPERTY(QColor m_backGroundColor READ backGroundColor WRITE setBackGroundColor)
    Q_PROPERTY(int m_shadowIsShow READ shadowIsShow WRITE setShadowIsShow)

public:
    // Side of the target the bubble takes, and how it lines up with it.
    enum PopoverDirection {
        BottomLeft = 0,    // below, left edges aligned
        BottomCenter = 1,  // below, centred
        BottomRight = 2,   // below, right edges aligned
        RightBottom = 3,   // right of, bottom edges aligned
        RightCenter = 4,   // right of, centred
        RightTop = 5,      // right of, top edges aligned
        TopRight = 6,      // above, right edges aligned
        TopCenter = 7,     // above, centred
        TopLeft = 8,       // above, left edges aligned
        LeftTop = 9,       // left of, top edges aligned
        LeftCenter = 10,   // left of, centred
        LeftBottom = 11    // left of, bottom edges aligned
    };
    Q_ENUM(PopoverDirection)

    explicit CPopoverDialog(QWidget *parent = nullptr, PopoverDirection direction = BottomCenter);
    ~CPopoverDialog() override;

    void setPopoverDirection(PopoverDirection direction);
    PopoverDirection popoverDirection() const;
    void setTargetRect(const QRectF &rect);
    QRectF targetRect() const;
    // Puts the bubble's top-left corner on the rectangle's, whatever the direction.
    void setTargetElementRect(const QRectF &rect);
    void setContentMargin(int margin);

    void setBackGroundColor(const QColor &color);
    QColor backGroundColor() const;
    void setShadowIsShow(int show);

    QPainterPath getRectanglePath();
    QPainterPath getTrianglePath() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void moveToPosition();

private:
    QMargins arrowSpace() const;
    void applyContentMargins();
    void fitToContent();

    int m_radius = 2;
    PopoverDirection m_direction;
    QRectF m_targetRect;
    CPopoverShadowDrawDelegate *m_shadowDelegate = nullptr;
    QPainterPath m_rectanglePath;
    QPainterPath m_trianglePath;
    int m_contentMargin = 16;
    QColor m_backGroundColor;
    QSize m_fittedSize; // the size the bubble last took from its content
};

} // namespace Tovalin
