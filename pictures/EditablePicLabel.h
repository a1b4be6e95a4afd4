#pragma once

#include "pictures/PicLabel.h"

#include <QtCore/QList>
#include <QtGui/QPolygon>

namespace Tovalin {

// A picture cell the user draws on free-hand in red with the left button.
class TOVALIN_EXPORT CEditablePicLabel : public CPicLabel
{
    Q_OBJECT

public:
    explicit CEditablePicLabel(QWidget *parent = nullptr);
    ~CEditablePicLabel() override;

    QList<QPolygon> GetLines() const { return m_lstLines; }
    QPolygon GetCurrentLine() const { return m_polyCurrent; }

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    // Under a pixmap cursor the point moves to the tip of the pen image.
    QPoint strokePoint(const QPoint &pos) const;

    bool m_bDrawing = false;
    QPoint m_ptLast;
    QPoint m_ptCurrent;
    QPolygon m_polyCurrent;
    QList<QPolygon> m_lstLines;
};

} // namespace Tovalin
