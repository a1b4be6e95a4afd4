#pragma once

#include "foundation/Global.h"

#include <QtCore/QRect>
#include <QtCore/QVector>

#include <functional>
#include <QtWidgets/QSlider>

class QPainter;
class QStyleOptionSlider;

namespace Tovalin {

// The themed slider: the style draws groove and handle, then a circular
// handle is painted on top (a small disc at rest, a larger one with a centre
// dot while hovered). A press on the groove jumps the handle to the pointer;
// the release reports whether the value changed since the press.
class TOVALIN_EXPORT CSlider : public QSlider
{
    Q_OBJECT
public:
    explicit CSlider(QWidget *parent = nullptr);
    CSlider(Qt::Orientation orientation, QWidget *parent);
    ~CSlider() override;

    void SetToolTipVisible(bool visible);

signals:
    void SignalValueChangedReleased(int iValue);
    void SignalPressed();
    void SignalReleased();

protected:
    bool event(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void enterEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

    int GetPick(const QPoint &pt) const;
    int PixelPosToRangeValue(int pos) const;
    void paintHnadle(QPainter *painter);

    // The circular handle centred on c: 14 px at rest, 20 px with the centre
    // dot when large. Shared by every slider of the family.
    static void paintCircleHandle(QPainter *painter, const QPoint &c, Qt::Orientation orientation,
                                  bool large);
    // Sub-controls groove and handle; sunken and active handle when the
    // slider is down or (with trackingCounts) tracking is on.
    void drawStyleSlider(QPainter *painter, QStyleOptionSlider &option, bool trackingCounts) const;
    // Tick marks on both sides of the groove, one per interval step, then
    // the style's slider and the circular handle.
    void paintTickedSlider(QPainter *painter, int interval, bool hover);

    // Of count rising stops, stopAt(i) for i = 0 .. count - 1, the one
    // nearest to v (a halfway value goes up); -1 without stops.
    static int NearestStop(qint64 count, const std::function<qint64(qint64)> &stopAt, int v);

protected slots:
    virtual void OnShowToolTip(int iValue);

protected:
    bool m_bShowToolTip = false;
    int m_iPressValue = -1;
    bool m_bHover = false;
    QRect m_rectHandle;
};

} // namespace Tovalin
