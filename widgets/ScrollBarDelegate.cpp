/*
 * Lays two CScrollBar widgets over a scroll area in place of its own bars, which are switched off
 * but go on holding range and value. Values travel both ways through signals, while changeRange
 * copies range and page step one way, from the area's bar to the overlay. The area's enter, leave
 * and resize events arrive through an event filter and lead to showing, hiding or laying out the
 * overlays. Settings per orientation sit in arrays addressed through index(), and the margin and
 * size setters only store their value, which shows at the next layout.
 */
#include "widgets/ScrollBarDelegate.h"

#include "widgets/ScrollBar.h"

#include <QtCore/QDebug>
#include <QtCore/QEvent>
#include <QtWidgets/QAbstractScrollArea>
#include <QtWidgets/QScrollBar>

namespace Tovalin {

namespace {

const int kAreaSingleStep = 50;

} // namespace

CScrollBarDelegate::CScrollBarDelegate(QAbstractScrollArea *area)
    : QWidget(area)
    , m_area(area)
{
    // The delegate shows nothing itself; as a child widget it is deleted with the area and hears
    // of its layout direction changes.
    setFixedSize(0, 0);
    if (!area) {
        qWarning() << "CScrollBarDelegate::CScrollBarDelegate: area == NULL";
        return;
    }
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    m_verScrollBar = new CScrollBar(Qt::Vertical, area);
    initScrollBar(m_verScrollBar, area->verticalScrollBar());
    connect(area->verticalScrollBar(), &QScrollBar::rangeChanged, this,
            &CScrollBarDelegate::onVerScrollBarRangeChanged);

    m_horScrollBar = new CScrollBar(Qt::Horizontal, area);
    initScrollBar(m_horScrollBar, area->horizontalScrollBar());
    connect(area->horizontalScrollBar(), &QScrollBar::rangeChanged, this,
            &CScrollBarDelegate::onHorScrollBarRangeChanged);

    area->verticalScrollBar()->setSingleStep(kAreaSingleStep);
    area->horizontalScrollBar()->setSingleStep(kAreaSingleStep);
    // The overlay bars step like the area, so a wheel turn over a bar
    // scrolls as far as one over the content.
    m_verScrollBar->setSingleStep(kAreaSingleStep);
    m_horScrollBar->setSingleStep(kAreaSingleStep);

    area->installEventFilter(this);
    // rangeChanged reports later changes only, so a range the area already has must be copied
    // here.
    changeRange();
}

CScrollBarDelegate::~CScrollBarDelegate() = default;

void CScrollBarDelegate::initScrollBar(CScrollBar *overlay, QScrollBar *areaBar)
{
    overlay->installEventFilter(this);
    // The two connections do not loop, because a scroll bar emits valueChanged only when its value
    // really changes.
    connect(areaBar, &QScrollBar::valueChanged, overlay, &QScrollBar::setValue);
    connect(overlay, &QScrollBar::valueChanged, areaBar, &QScrollBar::setValue);
    overlay->hide();
}

int CScrollBarDelegate::index(Qt::Orientation orientation)
{
    return orientation == Qt::Horizontal ? 0 : 1;
}

QScrollBar *CScrollBarDelegate::areaBar(Qt::Orientation orientation) const
{
    if (!m_area)
        return nullptr;
    return orientation == Qt::Horizontal ? m_area->horizontalScrollBar() : m_area->verticalScrollBar();
}

CScrollBar *CScrollBarDelegate::overlayBar(Qt::Orientation orientation) const
{
    return orientation == Qt::Horizontal ? m_horScrollBar : m_verScrollBar;
}

bool CScrollBarDelegate::isNeeded(Qt::Orientation orientation) const
{
    const QScrollBar *bar = areaBar(orientation);
    // Asks the area's bar, whose range stays current although the bar is switched off. Equal ends,
    // such as 0 to 0, mean the content fits.
    return bar && bar->maximum() > bar->minimum() && !bar->sizeHint().isEmpty();
}

// Whether the bar of this orientation claims the corner where both bars meet.
bool CScrollBarDelegate::takesCorner(Qt::Orientation orientation) const
{
    // Hover plays no part, so the other bar keeps its length while the pointer comes and goes.
    return overlayBar(orientation) && isNeeded(orientation) && !m_hidden[index(orientation)];
}

void CScrollBarDelegate::setScrollBarAlwaysShow(bool alwaysShow)
{
    m_scrollBarAlwaysShow = alwaysShow;
    isShowScrollBar();
}

bool CScrollBarDelegate::scrollBarAlwaysShow() const
{
    return m_scrollBarAlwaysShow;
}

void CScrollBarDelegate::hideScrollBar(Qt::Orientation orientation)
{
    // The mark outlasts hover and range changes until showScrollBar clears it, and it wins over
    // the always-show setting.
    m_hidden[index(orientation)] = true;
    isShowScrollBar();
}

void CScrollBarDelegate::showScrollBar(Qt::Orientation orientation)
{
    m_hidden[index(orientation)] = false;
    isShowScrollBar();
}

// Takes effect at the next delegateResize, for instance when the area is resized or the pointer
// enters it.
void CScrollBarDelegate::setHeadMargin(Qt::Orientation orientation, int margin)
{
    m_headMargin[index(orientation)] = margin;
}

void CScrollBarDelegate::setTailMargin(Qt::Orientation orientation, int margin)
{
    m_tailMargin[index(orientation)] = margin;
}

// For the horizontal bar this is the gap to the bottom edge; right-to-left, the vertical bar
// measures it from the left edge.
void CScrollBarDelegate::setRigthMargin(Qt::Orientation orientation, int margin)
{
    m_rightMargin[index(orientation)] = margin;
}

int CScrollBarDelegate::headMargin(Qt::Orientation orientation) const
{
    return m_headMargin[index(orientation)];
}

int CScrollBarDelegate::tailMargin(Qt::Orientation orientation) const
{
    return m_tailMargin[index(orientation)];
}

int CScrollBarDelegate::rightMargin(Qt::Orientation orientation) const
{
    return m_rightMargin[index(orientation)];
}

void CScrollBarDelegate::setStep(Qt::Orientation orientation, int step)
{
    QScrollBar *own = areaBar(orientation);
    CScrollBar *overlay = overlayBar(orientation);
    // Nothing is set if either bar is missing, so the two steps cannot drift apart.
    if (!own || !overlay)
        return;
    overlay->setSingleStep(step);
    own->setSingleStep(step);
}

void CScrollBarDelegate::setHorWidth(int width)
{
    m_horWidth = width;
}

void CScrollBarDelegate::setHorHeight(int height)
{
    m_horHeight = height;
}

void CScrollBarDelegate::setVerWidth(int width)
{
    m_verWidth = width;
}

void CScrollBarDelegate::setVerHeight(int height)
{
    m_verHeight = height;
}

int CScrollBarDelegate::horWidth() const
{
    return m_horWidth;
}

int CScrollBarDelegate::horHeight() const
{
    return m_horHeight;
}

int CScrollBarDelegate::verWidth() const
{
    return m_verWidth;
}

int CScrollBarDelegate::verHeight() const
{
    return m_verHeight;
}

CScrollBar *CScrollBarDelegate::verScrollBar() const
{
    return m_verScrollBar;
}

CScrollBar *CScrollBarDelegate::horScrollBar() const
{
    return m_horScrollBar;
}

void CScrollBarDelegate::onVerScrollBarRangeChanged(int, int)
{
    // A new range can make a bar needed or needless, which also decides the corner, so visibility
    // and layout are worked out again.
    changeRange();
    isShowScrollBar();
}

void CScrollBarDelegate::onHorScrollBarRangeChanged(int, int)
{
    changeRange();
    isShowScrollBar();
}

bool CScrollBarDelegate::event(QEvent *event)
{
    if (event->type() == QEvent::LayoutDirectionChange)
        delegateResize();
    return QWidget::event(event);
}

bool CScrollBarDelegate::eventFilter(QObject *watched, QEvent *event)
{
    if (m_area && watched == m_area) {
        switch (event->type()) {
        case QEvent::Enter:
            delegateEnter();
            break;
        case QEvent::Leave:
            delegateLeave();
            break;
        case QEvent::Resize:
            delegateResize();
            break;
        default:
            break;
        }
    } else if (event->type() == QEvent::Resize && watched
               && (watched == m_verScrollBar || watched == m_horScrollBar)) {
        // Layout resizes the overlays and so leads here; changeRange does not lay out again, which
        // keeps this from recursing.
        changeRange();
    }
    // The base filter returns false, so the watched widgets still handle the events themselves.
    return QWidget::eventFilter(watched, event);
}

void CScrollBarDelegate::isShowScrollBar()
{
    for (Qt::Orientation orientation : {Qt::Vertical, Qt::Horizontal}) {
        CScrollBar *bar = overlayBar(orientation);
        if (!bar)
            continue;
        // With the pointer inside, a range of 0 to 300 shows the bar and 0 to 0 hides it, even
        // under always-show.
        const bool show = (m_entered || m_scrollBarAlwaysShow) && isNeeded(orientation)
                          && !m_hidden[index(orientation)];
        bar->setVisible(show);
    }
    delegateResize();
}

void CScrollBarDelegate::isHideScrollBar()
{
    if (m_scrollBarAlwaysShow)
        return;
    if (m_verScrollBar)
        m_verScrollBar->hide();
    if (m_horScrollBar)
        m_horScrollBar->hide();
}

void CScrollBarDelegate::delegateEnter()
{
    // Remembered so that a range change while the pointer stays inside can still bring up a bar.
    m_entered = true;
    isShowScrollBar();
}

void CScrollBarDelegate::delegateLeave()
{
    m_entered = false;
    isHideScrollBar();
}

void CScrollBarDelegate::delegateResize()
{
    if (!m_area)
        return;
    const int width = m_area->width();
    const int height = m_area->height();
    const bool rightToLeft = m_area->layoutDirection() == Qt::RightToLeft;
    // Setting either length switches both bars to their stored lengths, so the two belong
    // together.
    const bool followArea = m_horWidth == 0 && m_verHeight == 0;
    const int v = index(Qt::Vertical);
    const int h = index(Qt::Horizontal);

    if (m_verScrollBar) {
        // In an area 200 wide, a margin of 2 and a bar width of 8 put the bar at 190, or at 2
        // right-to-left.
        const int x = rightToLeft ? m_rightMargin[v] : width - m_rightMargin[v] - m_verWidth;
        int tail = m_tailMargin[v];
        // The larger of tail margin and crossing bar counts, not their sum: margin 4 and bar
        // height 8 give 8, so a height of 100 with head margin 2 leaves 90.
        if (takesCorner(Qt::Horizontal))
            tail = qMax(tail, m_horHeight);
        const int length = followArea ? height - m_headMargin[v] - tail : m_verHeight;
        m_verScrollBar->setGeometry(x, m_headMargin[v], m_verWidth, qMax(0, length));
        // The viewport is a sibling widget and would cover a bar stacked below it.
        m_verScrollBar->raise();
    }

    if (m_horScrollBar) {
        const int y = height - m_rightMargin[h] - m_horHeight;
        int tail = m_tailMargin[h];
        if (takesCorner(Qt::Vertical))
            tail = qMax(tail, m_verWidth);
        int x = 0;
        int length = 0;
        if (followArea) {
            length = width - m_headMargin[h] - tail;
            // Right-to-left the vertical bar stands at the left, so the tail is kept free there:
            // width 200 and tail 8 give x 8 and length 192.
            x = rightToLeft ? tail : m_headMargin[h];
        } else {
            length = m_horWidth;
            // Right-to-left, a bar of fixed length starts at the right end,
            // its head margin away from it, and never leaves the area.
            x = rightToLeft ? qMax(0, width - m_headMargin[h] - length) : m_headMargin[h];
        }
        m_horScrollBar->setGeometry(x, y, qMax(0, length), m_horHeight);
        m_horScrollBar->raise();
    }

    // Resizing can change the page step alone, for which QScrollBar emits no rangeChanged, so it
    // is fetched here.
    changeRange();
}

void CScrollBarDelegate::changeRange()
{
    for (Qt::Orientation orientation : {Qt::Vertical, Qt::Horizontal}) {
        CScrollBar *overlay = overlayBar(orientation);
        const QScrollBar *own = areaBar(orientation);
        if (!overlay || !own)
            continue;
        // If the overlay must clamp its value to the new range, the valueChanged connection passes
        // the result to the area's bar.
        overlay->setRange(own->minimum(), own->maximum());
        overlay->setPageStep(own->pageStep());
    }
}

} // namespace Tovalin
