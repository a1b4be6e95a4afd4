#pragma once

#include "foundation/Global.h"

#include <QtGui/QCursor>
#include <QtGui/QPixmap>
#include <QtWidgets/QGraphicsView>

namespace Tovalin {

// The view of one day's time line. While locked it drops mouse moves, enter
// and leave, so nothing can be drawn, moved or resized, but clicks still select.
class TOVALIN_EXPORT CGraphicsView : public QGraphicsView
{
    Q_OBJECT
    Q_PROPERTY(QPixmap m_pmBackground READ background WRITE setBackground)

public:
    explicit CGraphicsView(QGraphicsScene *scene, QWidget *parent = nullptr);
    ~CGraphicsView() override;

    QPixmap background() const { return m_pmBackground; }
    void setBackground(const QPixmap &pixmap);

    bool m_locked = true;
    // Shown where the mouse is over no segment.
    QCursor m_emptyCursor;

protected:
    bool event(QEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    QPixmap m_pmBackground;
};

} // namespace Tovalin
