#pragma once

#include "foundation/Global.h"

#include <QtCore/QList>
#include <QtGui/QPolygon>
#include <QtWidgets/QLabel>

namespace Tovalin {

// A label the user draws on: each left-button drag leaves a red freehand
// stroke over the label's text or picture. A new picture (OnPreviewChanged)
// discards the finished strokes.
class TOVALIN_EXPORT CPaintableLabel : public QLabel
{
    Q_OBJECT
public:
    explicit CPaintableLabel(QWidget *parent = nullptr);
    ~CPaintableLabel() override;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private slots:
    void OnPreviewChanged();

private:
    bool m_drawing;
    QPoint m_lastPoint;
    QPoint m_currentPoint;
    QPolygon m_stroke;
    QList<QPolygon> m_strokes;
};

} // namespace Tovalin
