// The multi-channel slider's thumbnail strip: the pictures requested along
// the time axis while the pointer rests on the slider, the strip window that
// holds them above it, its show and hide animations, and the pointer
// handling that pins, resizes and closes it.
#include "timeslider/MultiTimeSlider.h"

#include "Button/PushButton.h"
#include "timeslider/ChartAxis.h"
#include "timeslider/MultiChartView.h"
#include "timeslider/ThumbnailWraper.h"
#include "timeslider/TimeRectSeries.h"
#include "timeslider/TimeSilderPictureLabel.h"
#include "timeslider/TimeSliderFilterPopup.h"

#include <QtCore/QEvent>
#include <QtCore/QPropertyAnimation>
#include <QtCore/QTimer>
#include <QtGui/QCursor>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QApplication>

namespace Tovalin {

namespace {

// Added to the picture height to get the strip's height; it is also the y of the labels and the
// depth of the zone where a press starts a resize.
constexpr int kStripSpacer = 21;
// Width over height of a picture. The cast in SetThumbnailHeight drops the fraction, so 100 gives
// 133 and 200 gives 266.
constexpr double kThumbnailRatio = 1.3333333333333333;

// Deleter of the shared pointers in m_mapThumbnails, so erasing an entry or clearing the map is
// enough to take a picture off the strip.
void deleteThumbnailLater(CTimeSilderPictureLabel *label)
{
    // A label may be dropped from inside its own click: let it return first.
    label->hide();
    label->deleteLater();
}

} // namespace

bool CMultiTimeSlider::thumbnailsWanted() const
{
    return !m_bSimplify && m_bSupport && m_nThumbnailHeight != 0;
}

void CMultiTimeSlider::restartHoverTimer(int msec)
{
    // Starting a running timer begins its wait again, so repeated calls push the request back
    // until they stop coming.
    if (thumbnailsWanted())
        m_pHoverTimer->start(msec);
}

void CMultiTimeSlider::RequestThumbnailLater()
{
    restartHoverTimer(1000);
}

void CMultiTimeSlider::SetThumbnailHeight(int height)
{
    m_nThumbnailHeight = height;
    m_nThumbnailWidth = static_cast<int>(height * kThumbnailRatio);
}

int CMultiTimeSlider::GetThumbnailHeight() const
{
    return m_nThumbnailHeight;
}

int CMultiTimeSlider::GetThumbnailWidth() const
{
    return m_nThumbnailWidth;
}

void CMultiTimeSlider::SetThumbnailSurpot(bool support)
{
    m_bSupport = support;
    if (m_pWraper)
        retranslate();
}

void CMultiTimeSlider::SetAllwaysShow(bool show)
{
    // Creates the strip if there is none, because the pin is state of the strip window; m_bReshow
    // carries it from one strip to the next.
    ThumbnailWraper()->SetPinned(show);
}

bool CMultiTimeSlider::IsAllwaysShow()
{
    return ThumbnailWraper()->IsPinned();
}

// Builds the strip on first use, transparent and hidden, for ShowThumbnails to fade in. m_pWraper
// is assigned before retranslate and the two animation getters run, because they read it.
// ClearThumbnails drops the strip and both animations together, so the next call starts afresh.
CThumbnailWraper *CMultiTimeSlider::ThumbnailWraper()
{
    if (!m_pWraper) {
        m_pWraper = new CThumbnailWraper(this);
        // The strip is part of the slider: its window keeps the activation.
        m_pWraper->setAttribute(Qt::WA_ShowWithoutActivating);
        m_pWraper->setFixedHeight(m_nThumbnailHeight + kStripSpacer);
        m_pWraper->setWindowOpacity(0.0);
        m_pWraper->hide();
        m_pWraper->SetPinned(m_bReshow);
        retranslate();
        ShowThumbnailAnimation();
        HideThumbnailAnimation();
    }
    return m_pWraper;
}

CThumbnailWraper *CMultiTimeSlider::CurrentThumbnailWraper() const
{
    return m_pWraper;
}

// Needs an existing strip, as m_pWraper becomes the target when the animation is created.
QPropertyAnimation *CMultiTimeSlider::ShowThumbnailAnimation()
{
    if (!m_pShowAnimation) {
        m_pShowAnimation = new QPropertyAnimation(m_pWraper, "windowOpacity", this);
        m_pShowAnimation->setEasingCurve(QEasingCurve::Linear);
        m_pShowAnimation->setDuration(300);
        m_pShowAnimation->setStartValue(0.0);
        m_pShowAnimation->setEndValue(1.0);
    }
    return m_pShowAnimation;
}

QPropertyAnimation *CMultiTimeSlider::HideThumbnailAnimation()
{
    if (!m_pHideAnimation) {
        m_pHideAnimation = new QPropertyAnimation(m_pWraper, "windowOpacity", this);
        m_pHideAnimation->setEasingCurve(QEasingCurve::Linear);
        m_pHideAnimation->setDuration(2000);
        m_pHideAnimation->setStartValue(1.0);
        // Of the 2000 ms, the first 200 dim the strip to 0.7, which holds until 1800 ms; the rest
        // fades it out.
        m_pHideAnimation->setKeyValueAt(0.1, 0.7);
        m_pHideAnimation->setKeyValueAt(0.9, 0.7);
        m_pHideAnimation->setEndValue(0.0);
        // The signal comes at the natural end, not on stop(), so a hide that ShowThumbnails
        // interrupts does not tear the strip down.
        connect(m_pHideAnimation, &QAbstractAnimation::finished, this, &CMultiTimeSlider::OnThumbnailsHided);
    }
    return m_pHideAnimation;
}

// Fills the strip from nothing. It is shown before the requests go out, since ShowThumbnail
// discards a picture while the strip is not visible and a host may answer from within the signal.
void CMultiTimeSlider::OnHoverTimerOut()
{
    m_setRequested.clear();
    m_mapThumbnails.clear();
    ShowThumbnails();
    TryRequestThumbnailsAfter(0);
}

void CMultiTimeSlider::ShowThumbnails()
{
    // m_bReshow lets a strip that was pinned when it was dropped come back even without time data.
    if (m_bSimplify || !(m_bHasTimeData || m_bReshow))
        return;
    CThumbnailWraper *wraper = ThumbnailWraper();
    MoveThumbnailWraper();
    // Both animations drive windowOpacity, so the hide must stop first. Starting from the present
    // opacity avoids a jump, for example 0.7 to 1.0 when a fading strip is caught.
    HideThumbnailAnimation()->stop();
    QPropertyAnimation *show = ShowThumbnailAnimation();
    show->stop();
    show->setStartValue(wraper->windowOpacity());
    show->start();
    // The application-wide event filter goes in with the strip, once; ClearThumbnails takes it
    // out.
    if (wraper->isHidden() && window()->isActiveWindow()) {
        wraper->show();
        if (!m_bFilterInstalled) {
            qApp->installEventFilter(this);
            m_bFilterInstalled = true;
        }
    }
}

void CMultiTimeSlider::HideThumbnails()
{
    if (!m_pWraper || m_pWraper->IsPinned())
        return;
    ShowThumbnailAnimation()->stop();
    QPropertyAnimation *hide = HideThumbnailAnimation();
    // Mouse moves outside the strip call this repeatedly, and restarting a running fade would hold
    // it back from its end.
    if (hide->state() == QAbstractAnimation::Running)
        return;
    hide->setStartValue(m_pWraper->windowOpacity());
    hide->start();
}

void CMultiTimeSlider::OnThumbnailsHided()
{
    ClearThumbnails();
}

// Returns the strip to its unbuilt state. The labels leave the map before the strip that holds
// them is released, and the pin is saved while the strip can still be asked. deleteLater is needed
// because this also runs from the hide animation's own finished signal. The animations go too, as
// they are bound to the old strip.
void CMultiTimeSlider::ClearThumbnails()
{
    m_setRequested.clear();
    m_mapThumbnails.clear();
    m_bSupport = true;
    if (m_bFilterInstalled) {
        qApp->removeEventFilter(this);
        m_bFilterInstalled = false;
    }
    m_bResizing = false;
    if (m_pWraper) {
        m_bReshow = m_pWraper->IsPinned();
        m_pWraper->hide();
        m_pWraper->deleteLater();
        m_pWraper = nullptr;
    }
    for (QPropertyAnimation **animation : {&m_pShowAnimation, &m_pHideAnimation}) {
        if (*animation) {
            (*animation)->stop();
            (*animation)->deleteLater();
            *animation = nullptr;
        }
    }
}

void CMultiTimeSlider::MoveThumbnailWraper()
{
    if (!m_pWraper)
        return;
    // The strip overlaps the slider's top by 5 pixels: with pictures 150 high it is 171 high and
    // starts 166 above the slider.
    m_pWraper->move(mapToGlobal(QPoint(0, 0)) - QPoint(0, m_pWraper->height() - 5));
    m_pWraper->setFixedWidth(width());
}

// Half a picture width is allowed beyond either edge of the chart, so a picture slides out
// gradually: at width 200 a centre at -100 passes and -101 fails. x is left unchanged on failure.
bool CMultiTimeSlider::GetValidePosX(int &x, qint64 time)
{
    const int pixel = m_pMultiView->HorizontalAxis()->ValueToPixel(ToChartTime(time));
    const int half = m_nThumbnailWidth / 2;
    if (pixel < -half || pixel > m_pMultiView->GetChartRect().width() + half)
        return false;
    x = pixel;
    return true;
}

// Returns the iterator to continue with, so the caller must not advance its own: an entry off the
// chart is erased and its successor comes back.
CMultiTimeSlider::ThumbnailMap::iterator CMultiTimeSlider::MoveThumbnail(ThumbnailMap::iterator it)
{
    if (it == m_mapThumbnails.end())
        return it;
    int x = 0;
    if (!GetValidePosX(x, it.key()))
        return m_mapThumbnails.erase(it);
    CTimeSilderPictureLabel *label = it.value().data();
    label->setFixedSize(m_nThumbnailWidth, m_nThumbnailHeight);
    // x is the centre of the picture: a label 200 wide for pixel 300 starts at 200.
    label->move(x - label->width() / 2, kStripSpacer);
    label->show();
    return ++it;
}

void CMultiTimeSlider::MoveThumbnails()
{
    if (m_nThumbnailHeight == 0 || !m_bSupport)
        return;
    for (auto it = m_mapThumbnails.begin(); it != m_mapThumbnails.end();)
        it = MoveThumbnail(it);
    // New requests wait while m_setRequested still holds a time, so panning does not pile them up.
    if (!m_setRequested.isEmpty())
        return;
    if (m_mapThumbnails.isEmpty()) {
        TryRequestThumbnailsAfter(0);
        return;
    }
    const CTimeSilderPictureLabel *first = m_mapThumbnails.first().data();
    const CTimeSilderPictureLabel *last = m_mapThumbnails.last().data();
    // The map is ordered by time, so first is leftmost and last rightmost. The searches begin one
    // picture width from their centres: labels 200 wide with left edges at 200 and 600 have
    // centres 300 and 700, so the searches start at 100 and 900.
    TryRequestThumbnailsBefore(first->x() - first->width() / 2);
    TryRequestThumbnailsAfter(static_cast<int>(last->x() + last->width() * 1.5));
}

void CMultiTimeSlider::OnMove()
{
    m_bRepaintPosted = false;
    if (!m_pWraper || m_pWraper->isHidden())
        return;
    // Pictures on the strip follow the axis; with none left, a new hover wait starts unless one is
    // running or answers are due.
    if (!m_mapThumbnails.isEmpty())
        MoveThumbnails();
    else if (m_setRequested.isEmpty() && !m_pHoverTimer->isActive())
        RequestThumbnailLater();
}

// Takes the earliest hit of the layers between x and the window's end. windowMax doubles as the
// mark for nothing found: with an end of 5000, layers answering 4200 and 4600 give 4200, while
// 5000 from both gives 0. The search runs in chart time and the result is converted back.
qint64 CMultiTimeSlider::GetFirstValideTimeAfter(int x)
{
    const QVector<CChartSeries *> layers = timeRectLayers();
    if (layers.isEmpty())
        return 0;
    const ChartAxis *axis = m_pMultiView->HorizontalAxis();
    const qint64 t = timeAtX(x);
    const qint64 windowMax = static_cast<qint64>(axis->m_dMaximum);
    qint64 best = windowMax;
    for (CChartSeries *layer : layers)
        best = qMin(best, static_cast<CTimeRectSeries *>(layer)->FindTimeAfter(t, windowMax));
    return best < windowMax ? FromChartTime(best) : 0;
}

// Mirror of GetFirstValideTimeAfter: the latest hit wins, and windowMin marks nothing found.
qint64 CMultiTimeSlider::GetFirstValideTimeBefore(int x)
{
    const QVector<CChartSeries *> layers = timeRectLayers();
    if (layers.isEmpty())
        return 0;
    const ChartAxis *axis = m_pMultiView->HorizontalAxis();
    const qint64 t = timeAtX(x);
    const qint64 windowMin = static_cast<qint64>(axis->m_dMinimum);
    qint64 best = windowMin;
    for (CChartSeries *layer : layers)
        best = qMax(best, static_cast<CTimeRectSeries *>(layer)->FindTimeBefore(t, windowMin));
    return best > windowMin ? FromChartTime(best) : 0;
}

void CMultiTimeSlider::requestThumbnail(qint64 time)
{
    // A time already shown or asked for is not asked again.
    if (m_setRequested.contains(time) || m_mapThumbnails.contains(time))
        return;
    // Recorded before the signal, because ShowThumbnail refuses a time that is not in the set and
    // the host may answer within the emit.
    m_setRequested.insert(time);
    emit SignalThumbnail(true, static_cast<time_t>(time));
}

// Steps from x to the right edge. A found time first moves x to its own pixel: with pictures 200
// wide and a hit at pixel 350, the search goes on from 550. Where nothing is found x still
// advances by one width; a width of 0 would keep it in place, hence the guard.
void CMultiTimeSlider::TryRequestThumbnailsAfter(int x)
{
    if (m_nThumbnailHeight == 0 || !m_bSupport || m_nThumbnailWidth <= 0 || x > width())
        return;
    do {
        const qint64 t = GetFirstValideTimeAfter(x);
        if (t > 0) {
            requestThumbnail(t);
            x = m_pMultiView->HorizontalAxis()->ValueToPixel(ToChartTime(t));
        }
        x += m_nThumbnailWidth;
    } while (x < width());
}

// The same walk leftwards: a hit at pixel 350 continues the search from 150, and x equal to 0
// still gets one pass.
void CMultiTimeSlider::TryRequestThumbnailsBefore(int x)
{
    if (m_nThumbnailHeight == 0 || !m_bSupport || m_nThumbnailWidth <= 0 || x < 0)
        return;
    do {
        const qint64 t = GetFirstValideTimeBefore(x);
        if (t > 0) {
            requestThumbnail(t);
            x = m_pMultiView->HorizontalAxis()->ValueToPixel(ToChartTime(t));
        }
        x -= m_nThumbnailWidth;
    } while (x > 0);
}

void CMultiTimeSlider::ShowThumbnail(qint64 time, const QPixmap &picture)
{
    // Removed first, so a picture that cannot be shown still counts as answered and does not block
    // later requests in MoveThumbnails.
    if (!m_setRequested.remove(time))
        return;
    if (!m_pWraper || !m_pWraper->isVisible() || m_nThumbnailHeight == 0)
        return;
    int x = 0;
    if (!GetValidePosX(x, time))
        return;
    auto it = m_mapThumbnails.find(time);
    if (it == m_mapThumbnails.end()) {
        auto *label = new CTimeSilderPictureLabel(0, 0, 0, 5, m_pWraper);
        // Keeps the pictures from covering the pin button.
        label->stackUnder(m_pWraper->PinButton());
        connect(label, &CPicLabel::SignalPicLabelClicked, this, &CMultiTimeSlider::OnThumbnailClicked);
        label->setFocusPolicy(Qt::StrongFocus);
        label->setFocusProxy(m_pWraper);
        label->setFixedSize(m_nThumbnailWidth, m_nThumbnailHeight);
        // OnThumbnailClicked reads this back to learn which time was clicked.
        label->setProperty("time_t", static_cast<qlonglong>(time));
        it = m_mapThumbnails.insert(time, QSharedPointer<CTimeSilderPictureLabel>(label, deleteThumbnailLater));
    }
    it.value()->PutPicture(picture);
    MoveThumbnail(it);
}

void CMultiTimeSlider::ShowThumbnail(const QPixmap &picture)
{
    // No single hover label exists: nothing to show the picture in.
    Q_UNUSED(picture)
}

const CMultiTimeSlider::ThumbnailMap &CMultiTimeSlider::GetThumbnails() const
{
    return m_mapThumbnails;
}

QList<qint64> CMultiTimeSlider::GetRequestedTimes() const
{
    return m_setRequested.values();
}

void CMultiTimeSlider::OnThumbnailClicked()
{
    auto *label = qobject_cast<CTimeSilderPictureLabel *>(sender());
    if (!label)
        return;
    const time_t t = static_cast<time_t>(label->property("time_t").toLongLong());
    emit SignalMouseClick(t);
    emit SignalMouseClick(0, t);
}

void CMultiTimeSlider::showEvent(QShowEvent *event)
{
    CTimeSlider::showEvent(event);
    QWidget *top = window();
    // After a move to another top-level window the strip is dropped, and m_bReshow keeps its pin.
    if (top != m_pLastWindow)
        ClearThumbnails();
    m_pLastWindow = top;
    if (m_pWraper && m_pWraper->IsPinned()) {
        m_pWraper->show();
        if (!m_bSimplify)
            MoveThumbnailWraper();
        return;
    }
    if (m_bReshow)
        QTimer::singleShot(100, this, &CMultiTimeSlider::ShowThumbnails);
    if (!m_bSimplify)
        MoveThumbnailWraper();
}

// A pinned strip is kept for showEvent to bring back; an unpinned one goes together with its event
// filter.
void CMultiTimeSlider::hideEvent(QHideEvent *event)
{
    CTimeSlider::hideEvent(event);
    if (m_pWraper && m_pWraper->IsPinned())
        m_pWraper->hide();
    else
        ClearThumbnails();
}

// While installed on qApp this sees the whole application's events. The press that starts a resize
// is the one consumed by the strip handling.
bool CMultiTimeSlider::eventFilter(QObject *watched, QEvent *event)
{
    if (thumbnailFilterEvent(watched, event))
        return true;
    return CTimeSlider::eventFilter(watched, event);
}

bool CMultiTimeSlider::thumbnailFilterEvent(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseMove:
        // Mouse events reach the filter for window objects as well as widgets; the type test
        // leaves out the former.
        if (m_pWraper && watched->isWidgetType())
            thumbnailMouseMove(static_cast<QMouseEvent *>(event)->globalPos());
        return false;
    case QEvent::MouseButtonPress:
        return m_pWraper && watched->isWidgetType() && thumbnailMousePress(static_cast<QMouseEvent *>(event));
    case QEvent::MouseButtonRelease:
        if (m_bResizing && watched->isWidgetType())
            thumbnailMouseRelease(static_cast<QMouseEvent *>(event)->globalPos());
        return false;
    case QEvent::ApplicationStateChange:
        if (watched == qApp)
            thumbnailApplicationState(static_cast<QApplicationStateChangeEvent *>(event)->applicationState());
        return false;
    case QEvent::Leave:
        if (m_pWraper)
            thumbnailLeave();
        return false;
    case QEvent::Move:
        // The strip is placed in screen coordinates, so it has to follow the window.
        if (watched == window() && m_pWraper && m_pWraper->isVisible())
            MoveThumbnailWraper();
        return false;
    default:
        return false;
    }
}

// The pointer over the strip: the resize cursor on its top band, the strip
// kept while the pointer is over it or the slider, and resized by a drag.
void CMultiTimeSlider::thumbnailMouseMove(const QPoint &global)
{
    if (m_pFilterPopup->isVisible() && m_pFilterPopup->geometry().contains(global)) {
        m_pWraper->setCursor(Qt::ArrowCursor);
        return;
    }
    const QPoint local = m_pWraper->mapFromGlobal(global);
    const bool inTopBand = local.x() >= 0 && local.x() < m_pWraper->width() && local.y() >= 13 && local.y() <= 21;
    m_pWraper->setCursor(inTopBand || m_bResizing ? Qt::SplitVCursor : Qt::ArrowCursor);
    // In strip coordinates, the strip below its first 13 rows plus the slider: a strip 171 high
    // over a slider 100 high gives y from 13 to 270.
    const QRect area(0, 13, m_pWraper->width(), m_pWraper->height() - 13 + height());
    if (area.contains(local)) {
        if (m_pHideAnimation && m_pHideAnimation->state() == QAbstractAnimation::Running)
            ShowThumbnails();
    } else if (!m_bResizing && m_ptPress == QPoint(0, 0)) {
        HideThumbnails();
    }
    if (m_bResizing)
        resizeThumbnailStrip(global);
}

// The strip's height follows the pointer: 100 to 200, or closed when the
// pointer comes down to the spacer.
void CMultiTimeSlider::resizeThumbnailStrip(const QPoint &global)
{
    // Distance of the pointer above the slider's top edge: 250 becomes 200, 60 becomes 100 and 15
    // becomes 0, which stops further requests.
    int h = mapToGlobal(QPoint(0, 0)).y() - global.y();
    if (h > 200)
        h = 200;
    else if (h < 100)
        h = h > kStripSpacer ? 100 : 0;
    if (m_nThumbnailHeight != h) {
        // MoveThumbnailWraper reads the strip's height and MoveThumbnails the picture size, so
        // both are set first.
        m_pWraper->setFixedHeight(h + kStripSpacer);
        SetThumbnailHeight(h);
        MoveThumbnailWraper();
        MoveThumbnails();
    }
}

// A left press on the strip's top spacer starts a resize and is taken.
bool CMultiTimeSlider::thumbnailMousePress(const QMouseEvent *mouse)
{
    if (mouse->button() != Qt::LeftButton)
        return false;
    // A press in the filter pop-up belongs to it even where it lies over the strip.
    if (m_pFilterPopup->isVisible() && m_pFilterPopup->geometry().contains(mouse->globalPos()))
        return false;
    const QPoint local = m_pWraper->mapFromGlobal(mouse->globalPos());
    if (local.x() >= 0 && local.x() < m_pWraper->width() && local.y() >= 0 && local.y() < kStripSpacer) {
        m_bResizing = true;
        return true;
    }
    return false;
}

void CMultiTimeSlider::thumbnailMouseRelease(const QPoint &global)
{
    m_bResizing = false;
    if (m_pWraper) {
        const QPoint local = m_pWraper->mapFromGlobal(global);
        if (!(local.y() >= 13 && local.y() <= 21))
            m_pWraper->setCursor(Qt::ArrowCursor);
    }
    // The drag may have changed the picture width, and with it the spacing of the times, so the
    // strip is filled anew.
    OnHoverTimerOut();
}

// Away from the application a pinned strip hides and comes back with it;
// an unpinned one closes.
void CMultiTimeSlider::thumbnailApplicationState(Qt::ApplicationState state)
{
    if (state == Qt::ApplicationInactive || state == Qt::ApplicationHidden) {
        if (m_pWraper && m_pWraper->IsPinned())
            m_pWraper->hide();
        else
            ClearThumbnails();
    } else if (state == Qt::ApplicationActive) {
        if (m_pWraper && m_pWraper->IsPinned() && isVisible() && window()->isVisible())
            m_pWraper->show();
    }
}

// A Leave event carries no position and also comes when the pointer passes between slider and
// strip, so the cursor's place over the two together decides.
void CMultiTimeSlider::thumbnailLeave()
{
    const QRect area(0, 0, m_pWraper->width(), m_pWraper->height() + height());
    const QPoint local = m_pWraper->mapFromGlobal(QCursor::pos());
    const bool stays = (m_bResizing || area.contains(local)) && 0 < local.y() && local.y() < area.height() + 5;
    if (!stays)
        HideThumbnails();
}

// The strip's notice while the camera gives no thumbnails.
void CMultiTimeSlider::retranslate()
{
    if (m_pWraper)
        m_pWraper->SetText(m_bSupport ? QString() : tr("The camera not support thumbnail!"));
}

void CMultiTimeSlider::changeEvent(QEvent *event)
{
    CTimeSlider::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

} // namespace Tovalin
