#pragma once

#include "foundation/Global.h"

#include <QtCore/QElapsedTimer>
#include <QtWidgets/QScrollArea>

namespace Tovalin {

class CScrollBarDelegate;

// A scroll area with the library's overlay scroll bars that one finger can
// drag on a touch screen. The content follows the finger; when it is lifted
// the content glides on by the distance a constant deceleration gives from
// the drag's speed. The glide jumps to its end; SignalDistance tells a host
// what it needs to animate it.
class TOVALIN_EXPORT CScrollArea : public QScrollArea
{
    Q_OBJECT
public:
    explicit CScrollArea(QWidget *parent = nullptr);
    ~CScrollArea() override;

    // Deceleration of the glide in pixels per square millisecond; its sign
    // is ignored, 0 switches the glide off.
    void setAcceleration(double acceleration);
    double acceleration() const;

    void setScrollBarAlwaysShow(bool alwaysShow);
    // Hides both overlay bars for good.
    void hideScrollBar();
    void setVerMarginRigth(int margin);
    CScrollBarDelegate *scrollBarDelegate() const;

signals:
    // Every event the area receives, before it handles it.
    void SignalEvent(const QEvent *e);
    // A vertical glide: distance in pixels, speed in tenths of a pixel per
    // millisecond, duration in milliseconds.
    void SignalDistance(int iDis, int iSpeed, int iTime);
    // A touch began, at this vertical scroll value.
    void SignalStart(int istart);

protected:
    bool event(QEvent *e) override;
    bool viewportEvent(QEvent *e) override;
    // Glide after a drag of (dx, dy) pixels that took ms milliseconds.
    void InertiaSliding(int dx, int dy, int ms);

private:
    void followTouch(const QEvent *e);

    QElapsedTimer m_dragClock;
    double m_acceleration = -0.004;
    int m_startHorValue = 0;
    int m_startVerValue = 0;
    CScrollBarDelegate *m_delegate;
};

} // namespace Tovalin
