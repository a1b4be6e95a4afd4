/*
 * Declares a Qt widget that keeps its playback state in plain members and advances it from timers.
 * Scaling, sliding and moving each have a flag, a start and a stop method and a timeout slot, with
 * progress kept in members from one tick to the next. Ticks arrive through the event loop, so
 * nothing moves while the widget's thread is blocked. Public calls take and return times or x
 * positions, and signals tell the host about clicks, drags, zooming and the pointer entering or
 * leaving.
 */
#pragma once

#include "foundation/Global.h"

#include <QtCore/QDateTime>
#include <QtCore/QTimer>
#include <QtCore/QVector>
#include <QtGui/QColor>
#include <QtGui/QPixmap>
#include <QtWidgets/QWidget>

#include <ctime>

namespace Tovalin {

class CAbstractDelegate;

// A zoomable, draggable playback time bar whose centre shows the current
// time. The wheel zooms through six spans from 24 hours to 12 minutes with a
// short animation; drags move the scale and quick drags fling it; the host
// jumps or slides to times. Overlays plug in as CAbstractDelegate objects.
// Times crossing the interface are seconds since the epoch; the current
// time is held in milliseconds.
class TOVALIN_EXPORT CAnimationProgressBar : public QWidget
{
    Q_OBJECT
public:
    // The values 0 to 5 follow the order of the six entries in m_arrSpans, from 86400 seconds (24
    // hours) down to 720 (12 minutes). Adding or reordering a level means changing both.
    enum TotalValue {
        Level24Hours = 0,
        Level12Hours = 1,
        Level6Hours = 2,
        Level2Hours = 3,
        Level1Hour = 4,
        Level12Minutes = 5,
    };
    Q_ENUM(TotalValue)

    // How a slide requested through SetCurrentDateTime runs.
    enum AnimationType {
        KeepDuration = 0, // the requested duration, never slower than the minimum speed
        MinimumSpeed = 1, // always at the minimum speed
    };
    Q_ENUM(AnimationType)

    explicit CAnimationProgressBar(QWidget *parent = nullptr);
    ~CAnimationProgressBar() override;

    void SetTimeRange(const QDateTime &begin, const QDateTime &end);
    void GetTimeRange(QDateTime &begin, QDateTime &end) const;
    QDateTime GetCurrentDateTime() const;
    qint64 GetCurrentUTCTime() const;
    QDateTime GetBarLeftDateTime() const;
    QDateTime GetBarRightDateTime() const;

    TotalValue GetCurrentLevel() const;
    void SetCurrentLevel(TotalValue level);
    void ChangekUnitScaleCount(float count);
    float UnitScaleLength() const;
    float UnitTimeLength() const;
    bool IsSimplifyMode() const;
    bool isScaling() const;

    void SetScalable(bool scalable);
    void SetSimplifyMode(bool simplify);
    void SetMiddleLineVisible(bool visible);
    void SetBackgroundColor(const QColor &color);
    void SetMiddleLineColor(const QColor &color);
    void Redraw();

    float XPosAtUTCSeconds(uint utcSeconds) const;
    float VisualXPosAtUTCSeconds(uint utcSeconds) const;
    uint UTCSecondsAtXPos(float x) const;

    void InsertDelegate(CAbstractDelegate *delegate, int index);
    void RemoveDelegate(CAbstractDelegate *delegate);
    void RemoveAllDelegate();
    // Returns the vector by value, so a caller can walk its copy while delegates are inserted or
    // removed. The delegate objects themselves are shared, not copied.
    QVector<CAbstractDelegate *> Delegate() const;

    void SetCurrentDateTime(const QDateTime &dateTime, bool animated = false, int duration = 1000,
                            AnimationType type = KeepDuration);
    void MoveByOffsetX(float dx);
    void ScaleByStep(int step);
    void StopAllAnimation();

signals:
    void SignalClickedAtTime(time_t utc_time);
    void SignalDragAtTime(uint utc_time);
    void SignalStopAtTime(QDateTime date_time);
    void SignalMovingAtAtTime(uint utc_time);
    // The parameter type carries its full scope because string-based connections compare type
    // names as text, and a shorter spelling would not match.
    void SignalLevelChanged(Tovalin::CAnimationProgressBar::TotalValue level);
    void SignalEnter();
    void SignalLeave();
    void SignalScalingStarted();
    void SignalScalingEnded();
    void SignalScaling();

protected:
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

    void CalculateUnit();
    void DrawScale(QPainter &painter);
    void StartScaling();
    void StopScaling();
    void StartSliding(const QDateTime &target, int duration, AnimationType type);
    void StopSliding();
    void StartMovingX();
    void StopMovingX();
    QDateTime GetAvailableDateTime(const QDateTime &dateTime) const;
    bool IsDatetimeValid(const qint64 &utcSeconds) const;
    bool IsDatetimeValid(const QDateTime &dateTime) const;
    void UpdateTimeSpecOffset();

private:
    qint64 LocalRemainder(qint64 utcSeconds, qint64 modulus) const;
    void DrawScaleTick(QPainter &painter, float x) const;
    void DrawScaleLabel(QPainter &painter, float x, qint64 utcSeconds, const QSize &box) const;
    void DrawSteadyScale(QPainter &painter, float x0, qint64 t0, const QSize &labelBox) const;
    void DrawZoomingScale(QPainter &painter, float x0, qint64 t0, const QSize &labelBox) const;
    bool SimplifiedLabelShows(qint64 utcSeconds) const;
    qreal SimplifiedLabelOpacity(qint64 utcSeconds) const;

private slots:
    void OnScaleAnimationTimeOut();
    void OnSlideAnimationTimeOut();
    void OnMovingTimeOut();
    void OnSampleVelocity();
    // Takes the argument of QObject::destroyed, which is emitted from the base destructor. The
    // derived part of the object is gone by then, so the pointer is good for comparing with the
    // list but not for delegate calls.
    void OnDelegateDestroyed(QObject *object);

protected:
    // DragNone is 2, so m_iDragSide has to start from it explicitly; a zero would read as
    // DragLeft.
    enum DragSide { DragLeft = 0, DragRight = 1, DragNone = 2 };

    // The default 12 divides all six spans into whole seconds: 86400 / 12 is 7200 and 720 / 12 is
    // 60.
    float m_fUnitCount = 12.0f;
    int m_arrSpans[6] = {86400, 43200, 21600, 7200, 3600, 720};
    bool m_bScalable = true;
    bool m_bMiddleLineVisible = true;
    bool m_bSimplifyMode = false;
    bool m_bDirty = true;
    bool m_bScaling = false;
    bool m_bMoving = false;
    bool m_bSliding = false;
    bool m_bDragging = false;
    bool m_bMovingInterrupted = false;
    int m_iDragSide = DragNone;
    int m_iAnimationInterval = 30;
    int m_iCurrentLevel = Level24Hours;
    int m_iScaleFromLevel = Level24Hours;
    int m_iScaleToLevel = Level24Hours;
    int m_iScaleDuration = 800;
    int m_iScaleElapsed = 0;
    int m_iSlideDuration = 0;
    int m_iSlideElapsed = 0;
    int m_iTickHeight = 0;
    int m_iTimeZoneOffset = 0;
    int m_iSampleX = 0;
    // A uint holds present-day epoch seconds but not milliseconds, which pass its limit about 50
    // days after the epoch. Scaling to the unit of m_iCurrentTime needs 64-bit arithmetic.
    uint m_uiSlideTarget = 0;
    float m_fBaseUnitWidth = 0;
    float m_fUnitWidth = 0;
    float m_fUnitTime = 0;
    // Neighbouring spans do not share one ratio: 86400 / 43200 is 2, but 21600 / 7200 is 3 and
    // 3600 / 720 is 5.
    float m_fZoomRatio = 2;
    float m_fLastPointerX = 0;
    qint64 m_iCurrentTime = 0;
    qint64 m_iPressTime = 0;
    qint64 m_iLastMoveTime = 0;
    qint64 m_iRangeBegin = 0;
    qint64 m_iRangeEnd = 0;
    double m_dVelocity = 0;
    QTimer m_animationTimer;
    QTimer m_movingTimer;
    QTimer m_sampleTimer;
    // Raw pointers: clearing or destroying the vector does not delete the delegates.
    QVector<CAbstractDelegate *> m_vecDelegates;
    QPixmap m_picture;
    QColor m_colorBackground = Qt::black;
    QColor m_colorMiddleLine = Qt::red;
};

} // namespace Tovalin
