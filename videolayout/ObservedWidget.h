#pragma once

#include "foundation/Global.h"
#include "widgets/Widget.h"

#include <QtCore/QLineF>
#include <QtCore/QPointF>
#include <QtGui/QColor>

namespace Tovalin {

// A 170 x 170 dial on which the user shapes a camera's field of view as a
// circular sector around the camera picture: a left-button drag turns it and,
// nearer to or farther from the centre, shrinks or grows it; the wheel opens
// or closes it. Direction and angle are degrees counter-clockwise from
// 3 o'clock; outside the widget the radius is in dial units of 6.8 pixels.
class TOVALIN_EXPORT CObservedWidget : public CWidget
{
    Q_OBJECT
public:
    explicit CObservedWidget(QWidget *parent = nullptr);
    ~CObservedWidget() override;

    // None of these repaints.
    void SetColor(QColor color);
    void SetCenterIcon(bool centerIcon);
    void SetShowFrame(bool showFrame);

public slots:
    // Stored as given (dRadius in units), without clamping; the same sector again does nothing.
    void OnDrawObservedArea(int iDirection, int iAngle, double dRadius);

signals:
    void SignalParamChange(int iDirection, int iAngle, double dRadius);

protected:
    void changeEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void retranslate();
    void emitParams();

    int m_iDirection = 0;
    int m_iAngle = 0;
    double m_dRadius = 0.0;
    QColor m_color = Qt::red;
    bool m_bPressed = false;
    int m_iDirectionOffset = 0;
    QLineF m_lineLast;
    QPointF m_ptCenter;
    QLineF m_lineReference;
    bool m_bCenterIcon = true;
    bool m_bShowFrame = true;
};

} // namespace Tovalin
