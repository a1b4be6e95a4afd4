/*
 * Animates a block that sweeps along a rounded track. Start puts m_iPos half a block beyond the
 * edge where the sweep begins and runs the timer; each onTimeout moves it two pixels, wraps it
 * past the far edge and asks for a repaint. paintEvent draws the track and then the block, solid
 * or as a gradient. In gradient mode it also refreshes m_iBlockWidth, which onTimeout uses for its
 * wrap limits.
 */
#include "charts/BusyProgressBarWidget.h"

#include <QtGui/QLinearGradient>
#include <QtGui/QPainter>

namespace Tovalin {

namespace {
const int kTrackBox = 24;
const int kStep = 2;
const int kInterval = 10;
} // namespace

CBusyProgressBarWidget::CBusyProgressBarWidget(QWidget *parent)
    : CFrame(parent)
    , m_eModel(BusyGradient)
    , m_iHeight(8)
    , m_eRadius(CIconTextProgressBar::RadiusRound)
    , m_iPos(0)
    , m_iBlockWidth(20)
{
    m_timer.setInterval(kInterval);
    connect(&m_timer, &QTimer::timeout, this, &CBusyProgressBarWidget::onTimeout);
}

CBusyProgressBarWidget::~CBusyProgressBarWidget() = default;

void CBusyProgressBarWidget::SetParams(int height, CIconTextProgressBar::ProgressBarRadius radius)
{
    m_iHeight = height;
    m_eRadius = radius;
}

void CBusyProgressBarWidget::Start()
{
    // The gradient block is half the track: size it now so the first sweep
    // already runs over the whole range.
    if (m_eModel == BusyGradient)
        m_iBlockWidth = width() / 2;
    // With a width of 200 and a block of 100, the sweep starts at -50, or at 250 in a
    // right-to-left layout.
    if (layoutDirection() == Qt::RightToLeft)
        m_iPos = width() + m_iBlockWidth / 2;
    else
        m_iPos = -(m_iBlockWidth / 2);
    m_timer.start(kInterval);
}

void CBusyProgressBarWidget::Stop()
{
    m_timer.stop();
}

void CBusyProgressBarWidget::SetModel(BusyProgressBarModel model)
{
    m_eModel = model;
    update();
}

BusyProgressBarModel CBusyProgressBarWidget::GetModel() const { return m_eModel; }
void CBusyProgressBarWidget::SetBusyColor(const QColor &color) { m_ProgressBarBusyColor = color; update(); }
void CBusyProgressBarWidget::SetBusyBgColor(const QColor &color) { m_ProgressBarBusyBgColor = color; update(); }
int CBusyProgressBarWidget::GetBlockCentre() const { return m_iPos; }
int CBusyProgressBarWidget::GetBlockWidth() const { return m_iBlockWidth; }
bool CBusyProgressBarWidget::IsRunning() const { return m_timer.isActive(); }

void CBusyProgressBarWidget::onTimeout()
{
    const int half = m_iBlockWidth / 2;
    if (layoutDirection() == Qt::RightToLeft) {
        m_iPos -= kStep;
        if (m_iPos <= -half)
            m_iPos = width() + half;
    } else {
        m_iPos += kStep;
        // In the same case the centre runs from -50 to 250 in 150 ticks, then jumps back to -50.
        if (m_iPos >= width() + half)
            m_iPos = -half;
    }
    update();
}

void CBusyProgressBarWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);

    const int radius = CIconTextProgressBar::radiusFor(m_eRadius, m_iHeight);
    // The track is centred in a box 24 pixels high: a height of 8 gives top = 8, a height of 4
    // gives 10.
    const int top = (kTrackBox - m_iHeight) / 2;
    const int trackWidth = width();
    painter.setBrush(m_ProgressBarBusyBgColor);
    painter.drawRoundedRect(QRect(0, top, trackWidth, m_iHeight), radius, radius);

    if (m_eModel == BusySolid) {
        painter.setBrush(m_ProgressBarBusyColor);
        painter.drawRoundedRect(QRect(m_iPos - m_iBlockWidth / 2, top, 2 * m_iBlockWidth, m_iHeight), radius, radius);
        return;
    }

    // Measured again at each paint, so the block stays half the track after a resize.
    m_iBlockWidth = trackWidth / 2;
    const int half = m_iBlockWidth / 2;
    // Both ends of the gradient have the track's colour, so the block fades into the track without
    // a visible edge.
    QLinearGradient gradient(m_iPos - half, 0, m_iPos + half, 0);
    gradient.setColorAt(0.0, m_ProgressBarBusyBgColor);
    gradient.setColorAt(0.5, m_ProgressBarBusyColor);
    gradient.setColorAt(1.0, m_ProgressBarBusyBgColor);
    painter.setBrush(gradient);

    QRect block(m_iPos - half, top, m_iBlockWidth, m_iHeight);
    // Near an end the block is cut at the track and gets rounded corners to match it. With width
    // 200 and half 50, a centre of 20 leaves 0 to 69 of the block.
    if (m_iPos < half) {
        block.setLeft(0);
        painter.drawRoundedRect(block, radius, radius);
    } else if (m_iPos > trackWidth - half) {
        block.setWidth(trackWidth - block.left());
        painter.drawRoundedRect(block, radius, radius);
    } else {
        painter.drawRect(block);
    }
}

} // namespace Tovalin
