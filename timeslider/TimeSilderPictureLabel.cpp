/*
 * Paints a fixed-size picture with a frame and an indicator on the frame's bottom edge. Enter and
 * leave events only flip the hover flag and ask for a repaint; paintEvent then draws the highlight
 * over the normal look.
 */
#include "timeslider/TimeSilderPictureLabel.h"

#include <QtGui/QPainter>

namespace Tovalin {

namespace {
constexpr int kSide = 200;

// Centres the indicator on the line bottomMargin above the label's lower edge, so half of it hangs
// below the frame. A 20 x 10 indicator on a 200 x 200 label with margin 30 lands at x 90, y 165.
QRect indicatorRect(const QWidget *label, const QPixmap &indicator, int bottomMargin)
{
    const int w = indicator.width();
    const int h = indicator.height();
    return QRect(label->width() / 2 - w / 2, label->height() - h / 2 - bottomMargin, w, h);
}
} // namespace

CTimeSilderPictureLabel::CTimeSilderPictureLabel(int left, int top, int right, int bottom, QWidget *parent)
    : CPicLabel(left, top, right, bottom, parent)
    , m_pixIndicator(QStringLiteral(":/Quellex/RemotePlayback/Images/PlayBack/img_palyback_thumbnail_indicator_nor.png"))
    , m_pixIndicatorFocus(
          QStringLiteral(":/Quellex/RemotePlayback/Images/PlayBack/img_palyback_thumbnail_indicator_focus.png"))
{
    setFixedSize(kSide, kSide);
}

// Loads no indicator images, so paintEvent draws just the frames.
CTimeSilderPictureLabel::CTimeSilderPictureLabel(QWidget *parent)
    : CPicLabel(parent)
{
    setFixedSize(kSide, kSide);
}

CTimeSilderPictureLabel::~CTimeSilderPictureLabel() = default;

void CTimeSilderPictureLabel::enterEvent(QEvent *)
{
    m_bHovered = true;
    update();
}

void CTimeSilderPictureLabel::leaveEvent(QEvent *)
{
    m_bHovered = false;
    update();
}

void CTimeSilderPictureLabel::paintEvent(QPaintEvent *event)
{
    CPicLabel::paintEvent(event);
    const int bottom = m_iBottomMargin;
    QPainter painter(this);
    painter.save();
    painter.setPen(QColor(41, 41, 41));
    painter.drawRect(0, 0, width() - 1, height() - bottom - 1);
    if (!m_pixIndicator.isNull())
        painter.drawPixmap(indicatorRect(this, m_pixIndicator, bottom), m_pixIndicator);
    painter.restore();
    if (m_bHovered) {
        painter.save();
        painter.setPen(QPen(QColor(250, 50, 57), 2));
        // Inset by one pixel, so the two-pixel pen is not cut off at the widget's edge.
        painter.drawRect(1, 1, width() - 3, height() - 3 - bottom);
        if (!m_pixIndicatorFocus.isNull())
            painter.drawPixmap(indicatorRect(this, m_pixIndicatorFocus, bottom), m_pixIndicatorFocus);
        painter.restore();
    }
}

} // namespace Tovalin
