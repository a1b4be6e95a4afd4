/*
 * Draws a scrolling, zoomable time scale whose middle stands for the current time, and turns
 * drags, flings, wheel steps and clicks into times. Positions follow from m_iCurrentTime, in
 * milliseconds, and the pair m_fUnitWidth and m_fUnitTime: moving changes the first, zooming the
 * pair. Scale and delegates are rendered into a cached pixmap, rebuilt when m_bDirty is set or the
 * size or pixel ratio has changed. Slide and zoom share m_animationTimer, so one is ended before
 * the other starts, while a fling runs on m_movingTimer.
 */
#include "timeslider/AnimationProgressBar.h"

#include "timeslider/AbstractDelegate.h"

#include <QtGui/QCursor>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QWheelEvent>

#include <algorithm>
#include <cmath>

namespace Tovalin {

namespace {

const int kLevelCount = 6;
// Seconds per unit, coarsest first, indexed by level. Neighbours must divide to the matching entry
// of kZoomRatios (1800 / 600 = 3), and three units must divide a day evenly, or the simplified
// labels would not restart at local midnight.
const float kUnitTimes[kLevelCount] = {7200, 3600, 1800, 600, 300, 60};
// Span ratio from a level to the next finer one.
const float kZoomRatios[kLevelCount - 1] = {2, 2, 3, 2, 5};

const int kSampleInterval = 150;
const double kMinimumSlideSpeed = 0.02; // pixels per ms
// Also in pixels per ms. OnMovingTimeOut() ends a fling once its speed falls below this.
const double kFlingThreshold = 0.012;
const double kFastFling = 0.36;
const double kLinearSlowDown = 0.012;
// Both windows are in ms: how long the pointer may rest before the release and still fling, and
// how long a movement may last to count as a flick.
const qint64 kReleaseWindow = 70;
const qint64 kFlickWindow = 200;
const int kWheelStep = 120;
const qint64 kDay = 86400;

qint64 nowMs()
{
    return QDateTime::currentMSecsSinceEpoch();
}

// The remainder in 0 .. m - 1, also for times before the epoch.
qint64 positiveMod(qint64 value, qint64 m)
{
    const qint64 r = value % m;
    return r < 0 ? r + m : r;
}

QString labelText(qint64 utcSeconds)
{
    return QDateTime::fromMSecsSinceEpoch(utcSeconds * 1000).toString(QStringLiteral("hh:mm"));
}

} // namespace

CAnimationProgressBar::CAnimationProgressBar(QWidget *parent)
    : QWidget(parent)
{
    // Lets hosts queue the click signal.
    qRegisterMetaType<time_t>("time_t");
    // Comes first because the zone offset is looked up for this time.
    m_iCurrentTime = nowMs();
    UpdateTimeSpecOffset();
    // Unit width and time are known before the first resize, so times can
    // be set and mapped on a bar that was never shown.
    m_fBaseUnitWidth = width() / m_fUnitCount;
    m_iTickHeight = height() / 4;
    m_fUnitTime = kUnitTimes[m_iCurrentLevel];
    m_fUnitWidth = m_fBaseUnitWidth;

    // This timer gets no slot here: StartSliding() and StartScaling() each connect their own step
    // and drop the previous one. The timers are set up before SetTimeRange(), which may already
    // start a slide.
    m_animationTimer.setInterval(m_iAnimationInterval);
    m_movingTimer.setInterval(m_iAnimationInterval);
    m_sampleTimer.setInterval(kSampleInterval);
    connect(&m_movingTimer, &QTimer::timeout, this, &CAnimationProgressBar::OnMovingTimeOut);
    connect(&m_sampleTimer, &QTimer::timeout, this, &CAnimationProgressBar::OnSampleVelocity);

    // Times are handed out as unsigned seconds in several places. This default range stays inside
    // what 32 bits can hold, from 1970 to early 2106.
    SetTimeRange(QDateTime(QDate(1971, 1, 1), QTime(0, 0)), QDateTime(QDate(2105, 1, 1), QTime(0, 0)));
}

CAnimationProgressBar::~CAnimationProgressBar()
{
    // The delegates die with the QObject part; they must not call back into this part then.
    for (CAbstractDelegate *delegate : qAsConst(m_vecDelegates))
        disconnect(delegate, nullptr, this, nullptr);
    m_vecDelegates.clear();
}

// ---- range and time --------------------------------------------------------

void CAnimationProgressBar::SetTimeRange(const QDateTime &begin, const QDateTime &end)
{
    // An empty or reversed range is ignored, and the old one stays in force.
    if (!begin.isValid() || !end.isValid() || !(begin < end))
        return;
    m_iRangeBegin = begin.toMSecsSinceEpoch();
    m_iRangeEnd = end.toMSecsSinceEpoch();
    if (m_iCurrentTime < m_iRangeBegin || m_iCurrentTime > m_iRangeEnd)
        SetCurrentDateTime(begin, true, 1000, KeepDuration);
}

void CAnimationProgressBar::GetTimeRange(QDateTime &begin, QDateTime &end) const
{
    begin = QDateTime::fromMSecsSinceEpoch(m_iRangeBegin / 1000 * 1000);
    end = QDateTime::fromMSecsSinceEpoch(m_iRangeEnd / 1000 * 1000);
}

QDateTime CAnimationProgressBar::GetCurrentDateTime() const
{
    return QDateTime::fromMSecsSinceEpoch(GetCurrentUTCTime() * 1000);
}

// Cut to whole seconds. The position of a time is measured from this value, while moving works on
// the full milliseconds so that small steps add up.
qint64 CAnimationProgressBar::GetCurrentUTCTime() const
{
    return m_iCurrentTime / 1000;
}

QDateTime CAnimationProgressBar::GetBarLeftDateTime() const
{
    // The span belongs to m_iCurrentLevel, which during a zoom is the coarser of the two levels.
    return QDateTime::fromMSecsSinceEpoch((GetCurrentUTCTime() - m_arrSpans[m_iCurrentLevel] / 2) * 1000);
}

QDateTime CAnimationProgressBar::GetBarRightDateTime() const
{
    return QDateTime::fromMSecsSinceEpoch((GetCurrentUTCTime() + m_arrSpans[m_iCurrentLevel] / 2) * 1000);
}

QDateTime CAnimationProgressBar::GetAvailableDateTime(const QDateTime &dateTime) const
{
    const qint64 t = dateTime.toMSecsSinceEpoch() / 1000;
    if (t < m_iRangeBegin / 1000)
        return QDateTime::fromMSecsSinceEpoch(m_iRangeBegin / 1000 * 1000);
    if (t > m_iRangeEnd / 1000)
        return QDateTime::fromMSecsSinceEpoch(m_iRangeEnd / 1000 * 1000);
    return dateTime;
}

// Compares whole seconds, whereas the QDateTime overload compares milliseconds. The argument's
// type picks the overload.
bool CAnimationProgressBar::IsDatetimeValid(const qint64 &utcSeconds) const
{
    return m_iRangeBegin / 1000 <= utcSeconds && utcSeconds <= m_iRangeEnd / 1000;
}

bool CAnimationProgressBar::IsDatetimeValid(const QDateTime &dateTime) const
{
    const qint64 ms = dateTime.toMSecsSinceEpoch();
    return m_iRangeBegin <= ms && ms <= m_iRangeEnd;
}

void CAnimationProgressBar::UpdateTimeSpecOffset()
{
    // The offset at the shown time, so the scale's local boundaries hold
    // across a daylight-saving change between now and that time.
    m_iTimeZoneOffset = QDateTime::fromMSecsSinceEpoch(m_iCurrentTime).offsetFromUtc();
}

// ---- levels and units ------------------------------------------------------

CAnimationProgressBar::TotalValue CAnimationProgressBar::GetCurrentLevel() const
{
    return TotalValue(m_iCurrentLevel);
}

void CAnimationProgressBar::SetCurrentLevel(TotalValue level)
{
    if (level < Level24Hours || level > Level12Minutes)
        return;
    // Must run before the level is set: ending a zoom writes that zoom's own target into
    // m_iCurrentLevel and would overwrite the new value.
    StopAllAnimation();
    m_iCurrentLevel = level;
    CalculateUnit();
    update();
    emit SignalLevelChanged(level);
}

void CAnimationProgressBar::ChangekUnitScaleCount(float count)
{
    // Written as a negation so that NaN is refused too, since every comparison with it is false.
    if (!(count >= 1))
        return; // a count below 1 would leave no unit to divide by
    m_fUnitCount = count;
    // Seconds shown across the whole bar per level: 12 units of 7200 s make 86400 s, a full day.
    for (int level = 0; level < kLevelCount; ++level)
        m_arrSpans[level] = int(kUnitTimes[level]) * int(count);
    m_fBaseUnitWidth = width() / m_fUnitCount;
    // During a zoom the animated width is left alone; the next step recomputes it from the new
    // count.
    if (!m_bScaling)
        m_fUnitWidth = m_fBaseUnitWidth;
    m_bDirty = true;
}

float CAnimationProgressBar::UnitScaleLength() const
{
    return m_fUnitWidth;
}

float CAnimationProgressBar::UnitTimeLength() const
{
    return m_fUnitTime;
}

bool CAnimationProgressBar::IsSimplifyMode() const
{
    return m_bSimplifyMode;
}

bool CAnimationProgressBar::isScaling() const
{
    return m_bScaling;
}

// Derives the unit's time and width from the level and, while zooming, from the progress p. The
// unit stays that of the coarser level throughout and only its width changes, between base and
// ratio * base. At the wide end a 7200 s unit is 2 * base wide, exactly two 3600 s units of width
// base, so changing the level there makes no visible jump.
void CAnimationProgressBar::CalculateUnit()
{
    m_fUnitTime = kUnitTimes[m_iCurrentLevel];
    const float base = width() / m_fUnitCount;
    if (!m_bScaling) {
        m_fUnitWidth = base;
    } else {
        if (m_iCurrentLevel < kLevelCount - 1)
            m_fZoomRatio = kZoomRatios[m_iCurrentLevel];
        const float ratio = m_fZoomRatio;
        const float p = float(m_iScaleElapsed) / float(m_iScaleDuration);
        // Zooming in grows the width from base to ratio * base, zooming out shrinks it back. With
        // ratio 3 and p = 0.25 the first gives 1.5 * base and the second 2.5 * base. Both branches
        // agree when p becomes 1 - p, which ScaleByStep() relies on to reverse a running zoom.
        if (m_iScaleFromLevel < m_iScaleToLevel)
            m_fUnitWidth = base * ((ratio - 1) * p + 1);
        else
            m_fUnitWidth = ((ratio - (ratio - 1) * p) / ratio) * (ratio * width() / m_fUnitCount);
    }
    m_bDirty = true;
    update();
}

// ---- appearance ------------------------------------------------------------

void CAnimationProgressBar::SetScalable(bool scalable)
{
    m_bScalable = scalable;
}

void CAnimationProgressBar::SetSimplifyMode(bool simplify)
{
    m_bSimplifyMode = simplify;
    Redraw();
}

void CAnimationProgressBar::SetMiddleLineVisible(bool visible)
{
    if (m_bMiddleLineVisible == visible)
        return;
    m_bMiddleLineVisible = visible;
    Redraw();
}

void CAnimationProgressBar::SetBackgroundColor(const QColor &color)
{
    m_colorBackground = color;
}

void CAnimationProgressBar::SetMiddleLineColor(const QColor &color)
{
    m_colorMiddleLine = color;
}

// A bare update() would just copy the cached picture to the screen again. Setting the flag makes
// the next paint event render scale and delegates anew.
void CAnimationProgressBar::Redraw()
{
    m_bDirty = true;
    update();
}

// ---- mapping ---------------------------------------------------------------

float CAnimationProgressBar::XPosAtUTCSeconds(uint utcSeconds) const
{
    // The subtraction is done in signed 64 bits, as unsigned seconds would wrap for times left of
    // the middle. Times more than 12 hours away, or off the bar, give -1.
    const qint64 d = qint64(utcSeconds) - GetCurrentUTCTime();
    if (d < -43200 || d > 43200)
        return -1.0f;
    const float x = VisualXPosAtUTCSeconds(utcSeconds);
    if (x < 0 || x > width())
        return -1.0f;
    return x;
}

// The position without any visibility limit, so it may be negative or beyond the width. With 60
// pixels per 3600 s, a time 1800 s ahead lies 30 pixels right of the middle.
float CAnimationProgressBar::VisualXPosAtUTCSeconds(uint utcSeconds) const
{
    const qint64 d = qint64(utcSeconds) - GetCurrentUTCTime();
    return float(d) * m_fUnitWidth / m_fUnitTime + width() / 2;
}

// The inverse mapping, done in milliseconds so that the fraction of the current second counts.
// Without a width, the answer is the current time.
uint CAnimationProgressBar::UTCSecondsAtXPos(float x) const
{
    if (m_fUnitWidth <= 0)
        return uint(GetCurrentUTCTime());
    const double offsetMs = double(x - width() / 2) * m_fUnitTime / m_fUnitWidth * 1000;
    return uint((m_iCurrentTime + qint64(offsetMs)) / 1000);
}

// ---- delegates -------------------------------------------------------------

void CAnimationProgressBar::InsertDelegate(CAbstractDelegate *delegate, int index)
{
    if (!delegate) {
        qWarning("CAnimationProgressBar::InsertDelegate: null delegate");
        return;
    }
    // Taking the bar as parent also means the bar will delete the delegate. A delegate may be
    // inserted more than once: it then has several entries and is painted once for each, but the
    // unique connection reports its destruction a single time.
    delegate->SetAnimationProgressBar(this);
    connect(delegate, &QObject::destroyed, this, &CAnimationProgressBar::OnDelegateDestroyed,
            Qt::UniqueConnection);
    // Any index outside the list appends. The order matters: painting and click handling both run
    // from the front, so the delegate painted first, beneath the others, is also asked first.
    if (index < 0 || index > m_vecDelegates.size())
        index = m_vecDelegates.size();
    m_vecDelegates.insert(index, delegate);
    Redraw();
}

void CAnimationProgressBar::RemoveDelegate(CAbstractDelegate *delegate)
{
    // Only a delegate in the list is deleted; a foreign pointer is left alone.
    if (!delegate || !m_vecDelegates.contains(delegate))
        return;
    // Every entry goes; the delegate itself is deleted once.
    m_vecDelegates.removeAll(delegate);
    // Cut before the delete, so that destroyed() does not come back into OnDelegateDestroyed() for
    // entries already gone.
    disconnect(delegate, nullptr, this, nullptr);
    delete delegate;
    Redraw();
}

void CAnimationProgressBar::RemoveAllDelegate()
{
    // A delegate inserted twice has two entries but may be deleted only once, so the distinct
    // pointers are collected first. The member list is emptied before the deletes and never holds
    // a dead pointer while they run.
    QVector<CAbstractDelegate *> held;
    for (CAbstractDelegate *delegate : qAsConst(m_vecDelegates))
        if (!held.contains(delegate))
            held.append(delegate);
    m_vecDelegates.clear();
    for (CAbstractDelegate *delegate : qAsConst(held)) {
        disconnect(delegate, nullptr, this, nullptr);
        delete delegate;
    }
    Redraw();
}

QVector<CAbstractDelegate *> CAnimationProgressBar::Delegate() const
{
    return m_vecDelegates;
}

// Reached when a delegate is deleted from elsewhere. Without this, the list would keep a dangling
// pointer for the next paint or click.
void CAnimationProgressBar::OnDelegateDestroyed(QObject *object)
{
    // Only the address is compared: the object is no delegate any more.
    m_vecDelegates.erase(std::remove_if(m_vecDelegates.begin(), m_vecDelegates.end(),
                                        [object](CAbstractDelegate *d) { return static_cast<QObject *>(d) == object; }),
                         m_vecDelegates.end());
    Redraw();
}

// ---- events ----------------------------------------------------------------

void CAnimationProgressBar::enterEvent(QEvent *event)
{
    emit SignalEnter();
    QWidget::enterEvent(event);
}

void CAnimationProgressBar::leaveEvent(QEvent *event)
{
    emit SignalLeave();
    QWidget::leaveEvent(event);
}

void CAnimationProgressBar::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_picture = QPixmap();
    m_fBaseUnitWidth = width() / m_fUnitCount;
    m_iTickHeight = height() / 4;
    CalculateUnit();
}

void CAnimationProgressBar::paintEvent(QPaintEvent *)
{
    const qreal ratio = devicePixelRatioF();
    // The picture is held in device pixels but painted in widget coordinates: an 800 x 60 bar at
    // ratio 2 gets 1600 x 120 pixels, while delegates still draw in 800 x 60.
    const QSize pixels = (QSizeF(size()) * ratio).toSize();
    if (m_picture.size() != pixels || !qFuzzyCompare(m_picture.devicePixelRatio(), ratio)) {
        // A null pixmap cannot be painted on, so an empty bar still gets one pixel.
        m_picture = QPixmap(pixels.isEmpty() ? QSize(1, 1) : pixels);
        m_picture.setDevicePixelRatio(ratio);
        m_bDirty = true;
    }
    if (m_bDirty) {
        // Cleared before drawing, so a Redraw() requested from within a delegate's Paint() stays
        // pending for the next paint event.
        m_bDirty = false;
        QPainter painter(&m_picture);
        painter.fillRect(QRect(0, 0, width(), height()), QBrush(m_colorBackground, Qt::SolidPattern));
        DrawScale(painter);
        for (CAbstractDelegate *delegate : qAsConst(m_vecDelegates)) {
            // Keeps one delegate's pen, transform or clip from leaking into the next one or into
            // the middle line.
            painter.save();
            delegate->Paint(painter);
            painter.restore();
        }
        if (m_bMiddleLineVisible) {
            QPen pen = painter.pen();
            pen.setColor(m_colorMiddleLine);
            pen.setWidth(2);
            painter.setPen(pen);
            painter.drawLine(width() / 2, 0, width() / 2, height());
        }
    }
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_picture);
}

void CAnimationProgressBar::DrawScale(QPainter &painter)
{
    painter.setPen(Qt::white);
    painter.setFont(font());
    const qint64 U = qint64(m_fUnitTime);
    if (U <= 0 || m_fUnitWidth <= 0)
        return;
    // The unit tick at or left of the middle line, where both walks start.
    const qint64 current = GetCurrentUTCTime();
    // Seconds since the last unit boundary on the local clock. At 10:25 with 3600 s units this is
    // 1500, so the walk starts at the 10:00 tick; with 60 pixels per unit that tick is 25 pixels
    // left of the middle.
    const qint64 off = positiveMod(positiveMod(m_iTimeZoneOffset + current, kDay), U);
    const float x0 = width() / 2 - off * m_fUnitWidth / U;
    const qint64 t0 = current - off;
    // A label's box is 34 x 10 under the tick, or as large as the font
    // needs for "hh:mm", centred on the tick alike.
    const QFontMetrics metrics(painter.font());
    const QSize labelBox(qMax(34, metrics.horizontalAdvance(QStringLiteral("00:00")) + 2), qMax(10, metrics.height()));
    if (m_bScaling)
        DrawZoomingScale(painter, x0, t0, labelBox);
    else
        DrawSteadyScale(painter, x0, t0, labelBox);
}

// Zero when the time falls on a multiple of modulus counted from local midnight, which is how the
// simplified look picks its ticks. The choice depends on the clock and not on a tick's place on
// the bar, so labels stay with their times while the scale scrolls.
qint64 CAnimationProgressBar::LocalRemainder(qint64 utcSeconds, qint64 modulus) const
{
    return modulus > 0 ? positiveMod(positiveMod(m_iTimeZoneOffset + utcSeconds, kDay), modulus) : 0;
}

void CAnimationProgressBar::DrawScaleTick(QPainter &painter, float x) const
{
    // Cut to a whole pixel here and in DrawScaleLabel() alike, so a label stays centred on its
    // tick.
    const int xi = int(x);
    painter.drawLine(xi, 0, xi, m_iTickHeight);
}

void CAnimationProgressBar::DrawScaleLabel(QPainter &painter, float x, qint64 utcSeconds, const QSize &box) const
{
    const int xi = int(x);
    painter.drawText(QRect(xi - box.width() / 2, m_iTickHeight, box.width(), box.height()), Qt::AlignCenter,
                     labelText(utcSeconds));
}

// At rest: a tick per unit, each labelled (every third in the simplified
// look), walking out from the middle both ways.
void CAnimationProgressBar::DrawSteadyScale(QPainter &painter, float x0, qint64 t0, const QSize &labelBox) const
{
    const float stepWidth = m_fUnitWidth;
    const qint64 stepTime = qint64(m_fUnitTime);
    auto mark = [&](float x, qint64 t) {
        DrawScaleTick(painter, x);
        if (!m_bSimplifyMode || LocalRemainder(t, 3 * stepTime) == 0)
            DrawScaleLabel(painter, x, t, labelBox);
    };
    float x = x0;
    qint64 t = t0;
    // With 12 units this marks 7 ticks leftwards, the start included, and the loop below 7 more
    // rightwards. The outermost may lie past the edge, which keeps a label that is only partly in
    // view.
    for (int i = 0; i < m_fUnitCount * 0.5f + 1; ++i) {
        mark(x, t);
        x -= stepWidth;
        t -= stepTime;
    }
    x = x0;
    t = t0;
    for (int i = 0; i <= m_fUnitCount * 0.5f; ++i) {
        x += stepWidth;
        t += stepTime;
        mark(x, t);
    }
}

// While zooming: the finer level's ticks fade in between the coarse ones;
// in the simplified look the labels of the level being left fade out and
// those of the level being reached fade in.
void CAnimationProgressBar::DrawZoomingScale(QPainter &painter, float x0, qint64 t0, const QSize &labelBox) const
{
    const int ratio = int(m_fZoomRatio);
    const float subWidth = m_fUnitWidth / ratio;
    const qint64 subTime = qint64(m_fUnitTime / ratio);
    // Follows from the width alone: 0 at the base width, 1 at ratio times it. With ratio 3 and a
    // unit twice the base width it is 0.5. Zooming out runs through the same values backwards.
    const float fineOpacity = ratio > 1 ? (m_fUnitWidth - m_fBaseUnitWidth) / ((ratio - 1) * m_fBaseUnitWidth) : 1.0f;
    auto mark = [&](int i, float x, qint64 t) {
        // The walk starts on a coarse tick, so every ratio-th step from there is coarse again in
        // both directions.
        const bool coarse = i % ratio == 0;
        painter.setOpacity(coarse ? 1.0 : qBound(0.0f, fineOpacity, 1.0f));
        DrawScaleTick(painter, x);
        if (!m_bSimplifyMode) {
            DrawScaleLabel(painter, x, t, labelBox);
            return;
        }
        if (!SimplifiedLabelShows(t))
            return;
        if (coarse)
            painter.setOpacity(SimplifiedLabelOpacity(t));
        DrawScaleLabel(painter, x, t, labelBox);
    };
    float x = x0;
    qint64 t = t0;
    // Steps are counted for the narrowest case, when the coarse unit is at its base width: 12
    // units with ratio 2 need 12 fine steps to reach the edge. Later in a zoom-in the last ones
    // run off the bar.
    for (int i = 0; i < m_fUnitCount * 0.5f * ratio; ++i) {
        mark(i, x, t);
        x -= subWidth;
        t -= subTime;
    }
    x = x0;
    t = t0;
    // Starts at 1 because the middle tick is already drawn.
    for (int i = 1; i < m_fUnitCount * 0.5f * ratio; ++i) {
        x += subWidth;
        t += subTime;
        mark(i, x, t);
    }
    painter.setOpacity(1.0);
}

// The simplified look labels every third tick of the finer of the two levels.
bool CAnimationProgressBar::SimplifiedLabelShows(qint64 utcSeconds) const
{
    // A higher level index is finer. Every label of the coarser level also passes this test, since
    // three coarse units are a multiple of three fine ones.
    const int finer = qMax(m_iScaleFromLevel, m_iScaleToLevel);
    return LocalRemainder(utcSeconds, 3 * qint64(kUnitTimes[finer])) == 0;
}

// A coarse tick's label: fading out when only the level being left labels
// it, fading in when only the level being reached does, else whole.
qreal CAnimationProgressBar::SimplifiedLabelOpacity(qint64 utcSeconds) const
{
    const float progress = float(m_iScaleElapsed) / float(m_iScaleDuration);
    // From 1800 s to 600 s units, 00:30 has a coarse tick but a label only in the finer level
    // (every 30 minutes against every 90), so it fades in. 01:30 is labelled by both and stays
    // whole.
    const bool onFrom = LocalRemainder(utcSeconds, 3 * qint64(kUnitTimes[m_iScaleFromLevel])) == 0;
    const bool onTo = LocalRemainder(utcSeconds, 3 * qint64(kUnitTimes[m_iScaleToLevel])) == 0;
    if (onFrom && !onTo)
        return 1.0 - progress;
    if (onTo && !onFrom)
        return progress;
    return 1.0;
}

// ---- moving ----------------------------------------------------------------

void CAnimationProgressBar::SetCurrentDateTime(const QDateTime &dateTime, bool animated, int duration,
                                               AnimationType type)
{
    // The user's drag or fling wins: a time set meanwhile is dropped, not queued.
    if (m_bDragging || m_bMoving)
        return;
    // The shown time is compared in whole seconds.
    if (!dateTime.isValid() || dateTime == GetCurrentDateTime())
        return;
    const QDateTime target = IsDatetimeValid(dateTime) ? dateTime : GetAvailableDateTime(dateTime);
    // A running slide first lands on its own target and reports it; the new move starts from
    // there.
    if (m_bSliding)
        StopSliding();
    // Only an animated move needs the timer the zoom is using. A plain jump changes the time alone
    // and lets the zoom go on.
    if (animated && m_bScaling)
        StopScaling();
    if (animated) {
        UpdateTimeSpecOffset();
        StartSliding(target, duration, type);
    } else {
        m_iCurrentTime = target.toMSecsSinceEpoch();
        UpdateTimeSpecOffset();
        Redraw();
    }
    emit SignalStopAtTime(target);
}

// Positive dx pulls the scale to the right and so goes back in time. With 60 pixels per 3600 s
// unit, 10 pixels take off 600,000 ms, ten minutes.
void CAnimationProgressBar::MoveByOffsetX(float dx)
{
    if (m_fUnitWidth <= 0)
        return; // no width yet: a pixel spans no time
    m_iCurrentTime -= qint64(double(m_fUnitTime) * dx * 1000 / m_fUnitWidth);
    if (m_iCurrentTime < m_iRangeBegin)
        SetCurrentDateTime(QDateTime::fromMSecsSinceEpoch(m_iRangeBegin), false, 1000, KeepDuration);
    else if (m_iCurrentTime > m_iRangeEnd)
        SetCurrentDateTime(QDateTime::fromMSecsSinceEpoch(m_iRangeEnd), false, 1000, KeepDuration);
    else
        Redraw();
}

void CAnimationProgressBar::StartSliding(const QDateTime &target, int duration, AnimationType type)
{
    m_bSliding = true;
    m_uiSlideTarget = uint(target.toMSecsSinceEpoch() / 1000);
    m_iSlideElapsed = 0;
    const qint64 d = qint64(m_uiSlideTarget) - GetCurrentUTCTime();
    // Division truncates toward zero, so the remainder keeps the sign of d: -90000 s gives -1 day
    // and -3600 s.
    const qint64 days = d / kDay;
    qint64 r = d - days * kDay;
    if (r == 0) {
        // Whole days: jump all but one, so one day is left to slide.
        m_iCurrentTime += (days <= 0 ? days + 1 : days - 1) * kDay * 1000;
        r = d > 0 ? kDay : -kDay;
    }
    const double p = m_fUnitWidth > 0 ? double(r) * m_fUnitWidth / m_fUnitTime : 0.0;
    // The time in ms the distance takes at minimum speed, used whenever the requested duration
    // would be slower than that. 10 pixels in 1000 ms is only 0.01 pixels per ms, so the slide
    // takes about 500 ms instead; 30 pixels in 1000 ms keeps its duration.
    const int slowest = int(std::fabs(p) / kMinimumSlideSpeed);
    if (type == KeepDuration && duration > 0 && std::fabs(p / duration) >= kMinimumSlideSpeed)
        m_iSlideDuration = duration;
    else
        m_iSlideDuration = slowest;
    disconnect(&m_animationTimer, &QTimer::timeout, this, nullptr);
    connect(&m_animationTimer, &QTimer::timeout, this, &CAnimationProgressBar::OnSlideAnimationTimeOut);
    m_animationTimer.start();
}

void CAnimationProgressBar::OnSlideAnimationTimeOut()
{
    m_iSlideElapsed += m_animationTimer.interval();
    const int remaining = m_iSlideDuration - m_iSlideElapsed;
    // Too little time is left for another full step, so the slide ends here. This also keeps the
    // divisor below above zero as long as the interval is positive.
    if (remaining < m_animationTimer.interval()) {
        StopSliding();
        return;
    }
    // The distance still to go is measured afresh at each step, so rounding does not pile up. With
    // 100 pixels and 200 ms left, a 20 ms step covers 10 pixels. The sign is flipped because a
    // later target needs a negative dx.
    const double q = double(qint64(m_uiSlideTarget) - GetCurrentUTCTime()) * m_fUnitWidth / m_fUnitTime;
    MoveByOffsetX(float(-(m_animationTimer.interval() * q) / remaining));
}

void CAnimationProgressBar::StopSliding()
{
    if (!m_bSliding)
        return;
    // Cleared before the signal below, so a handler that sets a new time does not end this slide
    // again.
    m_bSliding = false;
    m_animationTimer.stop();
    disconnect(&m_animationTimer, &QTimer::timeout, this, nullptr);
    m_iSlideDuration = 0;
    m_iSlideElapsed = 0;
    // Lands exactly on the target and reports it, also when the steps already
    // reached its second (a plain jump to the shown second would do nothing).
    const QDateTime target = QDateTime::fromMSecsSinceEpoch(qint64(m_uiSlideTarget) * 1000);
    m_uiSlideTarget = 0;
    m_iCurrentTime = target.toMSecsSinceEpoch();
    UpdateTimeSpecOffset();
    Redraw();
    emit SignalStopAtTime(target);
}

// ---- zoom ------------------------------------------------------------------

void CAnimationProgressBar::ScaleByStep(int step)
{
    // Positive goes to the finer level, negative to the coarser; zero counts as positive.
    const int dir = step < 0 ? -1 : 1;
    if (!m_bScaling) {
        const int next = m_iCurrentLevel + dir;
        if (next < 0 || next >= kLevelCount)
            return;
        // A slide shares the timer: it ends first, so no flag stays set without its step.
        StopSliding();
        m_iScaleFromLevel = m_iCurrentLevel;
        m_iScaleToLevel = next;
        // The coarser level serves as the current one for the whole zoom, because CalculateUnit()
        // stretches its unit and reads the ratio at its index. StopScaling() puts the real target
        // in place.
        m_iCurrentLevel = qMin(m_iScaleFromLevel, m_iScaleToLevel);
        StartScaling();
        return;
    }
    // A step against the running zoom turns it round where it stands: a quarter of the way in
    // becomes three quarters of the way back, at the same width. A step in the same direction is
    // ignored until the zoom is over.
    if (m_iScaleFromLevel - m_iScaleToLevel == dir) {
        std::swap(m_iScaleFromLevel, m_iScaleToLevel);
        m_iScaleElapsed = m_iScaleDuration - m_iScaleElapsed;
    }
}

void CAnimationProgressBar::StartScaling()
{
    m_bScaling = true;
    m_iScaleElapsed = 0;
    disconnect(&m_animationTimer, &QTimer::timeout, this, nullptr);
    connect(&m_animationTimer, &QTimer::timeout, this, &CAnimationProgressBar::OnScaleAnimationTimeOut);
    m_animationTimer.start();
    emit SignalScalingStarted();
}

void CAnimationProgressBar::OnScaleAnimationTimeOut()
{
    m_iScaleElapsed += m_animationTimer.interval();
    if (m_iScaleElapsed > m_iScaleDuration)
        StopScaling();
    else
        CalculateUnit();
    emit SignalScaling();
}

void CAnimationProgressBar::StopScaling()
{
    if (!m_bScaling)
        return;
    m_bScaling = false;
    // Goes straight to the target level, also when the zoom is cut short. The flag is already
    // cleared, so CalculateUnit() returns to the base width for that level.
    m_iCurrentLevel = m_iScaleToLevel;
    m_animationTimer.stop();
    disconnect(&m_animationTimer, &QTimer::timeout, this, nullptr);
    CalculateUnit();
    emit SignalScalingEnded();
    emit SignalLevelChanged(TotalValue(m_iCurrentLevel));
}

void CAnimationProgressBar::StopAllAnimation()
{
    // A zoom jumps to its target level and a slide to its target time, each with its signals; a
    // fling just stops where it is and reports nothing.
    StopScaling();
    StopMovingX();
    StopSliding();
}

// ---- mouse -----------------------------------------------------------------

void CAnimationProgressBar::mousePressEvent(QMouseEvent *event)
{
    // With m_bDragging left unset, the moves and the release that follow this press have no effect
    // either.
    if (m_bScaling || m_bSliding)
        return;
    if (m_bMoving) {
        // Remembered until the release, so that a press which merely catches a fling reports a
        // stop there and not a click.
        m_bMovingInterrupted = true;
        m_bMoving = false;
        m_movingTimer.stop();
        m_dVelocity = 0;
    }
    m_bDragging = true;
    m_fLastPointerX = event->pos().x();
    m_dVelocity = 0;
    m_iSampleX = QCursor::pos().x();
    m_iPressTime = nowMs();
    // Zero means no move since the press; the release uses this to tell a click from a drag.
    m_iLastMoveTime = 0;
    m_iDragSide = DragNone;
    setCursor(Qt::ArrowCursor);
}

void CAnimationProgressBar::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_bDragging)
        return;
    const float x = event->pos().x();
    const float dx = x - m_fLastPointerX;
    m_fLastPointerX = x;
    MoveByOffsetX(dx);
    m_iLastMoveTime = nowMs();
    // Tells whether the pointer is right of the bar's left edge, not which way it travels. The
    // first move after a press always differs from DragNone, so the flick's clock and start
    // position are taken when motion begins, not at the press.
    const int side = event->pos().x() > 0 ? DragRight : DragLeft;
    if (side != m_iDragSide) {
        m_iPressTime = m_iLastMoveTime;
        m_iDragSide = side;
        m_dVelocity = 0;
        m_iSampleX = QCursor::pos().x();
        m_sampleTimer.start();
    } else if (!m_sampleTimer.isActive()) {
        m_sampleTimer.start();
    }
    emit SignalDragAtTime(uint(GetCurrentUTCTime()));
}

void CAnimationProgressBar::OnSampleVelocity()
{
    if (!m_bDragging)
        return;
    const int x = QCursor::pos().x();
    // Pixels per ms over one sampling period: 30 pixels in 150 ms give 0.2. A pointer at rest
    // gives 0, so an earlier speed does not survive a pause. Screen coordinates are used here and
    // for m_iSampleX, so the two can be subtracted.
    m_dVelocity = x != m_iSampleX ? double(x - m_iSampleX) / kSampleInterval : 0.0;
    m_iSampleX = x;
}

void CAnimationProgressBar::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_bDragging) {
        // Cleared before any signal goes out, since SetCurrentDateTime() ignores calls during a
        // drag and a handler may want to set the time.
        m_bDragging = false;
        m_sampleTimer.stop();
        if (m_iCurrentTime >= m_iRangeBegin && m_iCurrentTime <= m_iRangeEnd) {
            if (m_iLastMoveTime != 0) {
                // Needs the press and move times, so it runs before they are reset below. If no
                // fling starts, the drag is over and its end is reported now; otherwise
                // OnMovingTimeOut() reports it later.
                StartMovingX();
                if (!m_bMoving) {
                    emit SignalStopAtTime(GetCurrentDateTime());
                    emit SignalClickedAtTime(time_t(GetCurrentUTCTime()));
                }
            } else if (m_bMovingInterrupted) {
                emit SignalStopAtTime(GetCurrentDateTime());
            } else {
                bool taken = false;
                // Delegate() returns a copy of the list, so a handler that inserts a delegate does
                // not disturb this loop. The first one to take the click keeps it from the rest
                // and from the bar.
                for (CAbstractDelegate *delegate : Delegate()) {
                    if (delegate->OnClicked(event->pos())) {
                        taken = true;
                        break;
                    }
                }
                if (!taken && m_fUnitWidth > 0) {
                    const double offsetMs = double(m_fLastPointerX - width() / 2) * m_fUnitTime / m_fUnitWidth * 1000;
                    // Kept in signed 64 bits, unlike the result of UTCSecondsAtXPos(), so a time
                    // before the epoch stays negative and is judged correctly against the range.
                    const qint64 t = (m_iCurrentTime + qint64(offsetMs)) / 1000;
                    if (IsDatetimeValid(t))
                        emit SignalClickedAtTime(time_t(t));
                }
            }
        }
        m_fLastPointerX = 0;
        m_iDragSide = DragNone;
        m_iSampleX = 0;
        m_iPressTime = 0;
        m_iLastMoveTime = 0;
        m_bMovingInterrupted = false;
    }
    m_sampleTimer.stop();
    setCursor(Qt::ArrowCursor);
}

// Decides on release whether the scale keeps rolling. A pointer that rested more than 70 ms does
// not fling; otherwise the last sampled speed counts if high enough. A flick too short for a
// useful sample is judged by its average speed: 24 pixels in 80 ms give 0.3.
void CAnimationProgressBar::StartMovingX()
{
    if (m_bMoving)
        return;
    const qint64 now = nowMs();
    bool fling = false;
    if (now - m_iLastMoveTime > kReleaseWindow) {
        m_dVelocity = 0;
    } else if (std::fabs(m_dVelocity) >= kFlingThreshold) {
        fling = true;
    } else if (now - m_iPressTime > kFlickWindow) {
        m_dVelocity = 0;
    } else {
        // At least a millisecond: the release may share the press's one.
        const qint64 elapsed = qMax<qint64>(1, now - m_iPressTime);
        m_dVelocity = double(QCursor::pos().x() - m_iSampleX) / double(elapsed);
        fling = std::fabs(m_dVelocity) > kFlingThreshold;
        if (!fling)
            m_dVelocity = 0;
    }
    if (fling) {
        m_bMoving = true;
        m_movingTimer.start();
    }
}

void CAnimationProgressBar::OnMovingTimeOut()
{
    // Only whole pixels are moved, ten times the speed cut to an integer: 0.36 moves 3 pixels, and
    // below 0.1 the scale stands still while the speed runs out.
    MoveByOffsetX(float(int(m_dVelocity * 10)));
    emit SignalMovingAtAtTime(uint(GetCurrentUTCTime()));
    if (std::fabs(m_dVelocity) < kFlingThreshold) {
        m_bMoving = false;
        m_movingTimer.stop();
        m_dVelocity = 0;
        emit SignalStopAtTime(GetCurrentDateTime());
        emit SignalClickedAtTime(time_t(GetCurrentUTCTime()));
        return;
    }
    // Fast flings lose a thirtieth of their speed per step, slower ones a fixed amount. That
    // amount equals the stop threshold checked above, so the subtraction cannot carry the speed
    // past zero and reverse the roll.
    if (std::fabs(m_dVelocity) > kFastFling)
        m_dVelocity -= m_dVelocity / 30;
    else
        m_dVelocity += m_dVelocity > 0 ? -kLinearSlowDown : kLinearSlowDown;
}

void CAnimationProgressBar::StopMovingX()
{
    if (!m_bMoving)
        return;
    m_bMoving = false;
    m_movingTimer.stop();
    m_dVelocity = 0;
}

void CAnimationProgressBar::wheelEvent(QWheelEvent *event)
{
    // A running zoom is not refused here, because a step the other way may reverse it.
    if (!m_bScalable || m_bMoving || m_bSliding)
        return;
    // One notch is 120. Smaller deltas divide to 0 and two notches in one event give 2; both are
    // ignored, so one event zooms by at most one level.
    const int steps = event->angleDelta().y() / kWheelStep;
    if (steps == 1 || steps == -1)
        ScaleByStep(steps);
}

} // namespace Tovalin
