/*
 * Draws a bubble whose body and arrow are rebuilt from the current size and direction at each
 * paint, and places it beside a target rectangle. The direction drives three things that must
 * agree: the margin kept free for the arrow, the arrow's outline and the position. On show the
 * bubble is fitted to its content, and a resize places it again, since the position depends on its
 * own size. The shadow delegate asks for the same outlines, so both drawings match.
 */
#include "dialogs/PopoverDialog.h"

#include "dialogs/PopoverShadowDrawDelegate.h"
#include "widgets/ShadowWidget.h"

#include <QtGui/QPainter>
#include <QtWidgets/QLayout>

namespace Tovalin {

namespace {

const int kGap = 2;         // between target and bubble
const int kArrowDepth = 6;
const int kArrowHalf = 5;   // half the arrow's base
const int kArrowInset = 14; // arrow tip from the near corner
const int kNearArrowMin = 28; // narrower sides centre the arrow
const int kWidestBubble = 320; // wider content wraps

// Takes an int because an enum variable can hold a value outside the list. The test relies on the
// directions running without gaps from 0 to 11.
bool isDirection(int direction)
{
    return direction >= CPopoverDialog::BottomLeft && direction <= CPopoverDialog::LeftBottom;
}

} // namespace

CPopoverDialog::CPopoverDialog(QWidget *parent, PopoverDirection direction)
    : CBaseDialog(parent)
    , m_direction(direction)
{
    HideTitle();
    setWindowFlags(Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    setFocusPolicy(Qt::NoFocus);
    setFixedSize(320, 176);
    // Recording the starting size marks it as the bubble's own, so fitToContent may replace it; a
    // different size set by the host is kept.
    m_fittedSize = size();
    setAutoFillBackground(false);
    setAttribute(Qt::WA_TranslucentBackground);

    if (CShadowWidget *shadow = GetShadowWidget()) {
        m_shadowDelegate = new CPopoverShadowDrawDelegate(this);
        shadow->hide();
    }
    if (parent)
        m_targetRect = QRectF(parent->mapToGlobal(QPoint(0, 0)), QSizeF(parent->size()));
}

CPopoverDialog::~CPopoverDialog() = default;

void CPopoverDialog::setPopoverDirection(PopoverDirection direction)
{
    m_direction = direction;
    // For a visible bubble this runs paintEvent at once, which shifts the content margins to the
    // arrow's new side before the move.
    repaint();
    moveToPosition();
}

CPopoverDialog::PopoverDirection CPopoverDialog::popoverDirection() const
{
    return m_direction;
}

void CPopoverDialog::setTargetRect(const QRectF &rect)
{
    m_targetRect = rect;
    moveToPosition();
}

QRectF CPopoverDialog::targetRect() const
{
    return m_targetRect;
}

void CPopoverDialog::setTargetElementRect(const QRectF &rect)
{
    m_targetRect = rect;
    move(int(rect.x()), int(rect.y()));
}

void CPopoverDialog::setContentMargin(int margin)
{
    // Stored only; the next fit or outline request applies it.
    m_contentMargin = margin;
}

void CPopoverDialog::setBackGroundColor(const QColor &color)
{
    m_backGroundColor = color;
    // The delegate keeps its own copy of the colour, so both must change together.
    if (m_shadowDelegate)
        m_shadowDelegate->setColor(color);
    update();
}

QColor CPopoverDialog::backGroundColor() const
{
    return m_backGroundColor;
}

void CPopoverDialog::setShadowIsShow(int show)
{
    SetShadowFlag(show);
    CShadowWidget *shadow = GetShadowWidget();
    // Without a shadow widget or its delegate, only the base flag changes.
    if (!shadow || !m_shadowDelegate)
        return;
    if (show != 0) {
        shadow->setShadowMode(CShadowWidget::ShadowSet1);
        shadow->setPanelColor(QColor());
        shadow->setDrawDelegate(m_shadowDelegate);
        m_shadowDelegate->setColor(m_backGroundColor);
        shadow->setAutoShow(true);
    } else {
        shadow->setAutoShow(false);
    }
}

// The arrow sits on the side facing the target, so a bubble below it needs room at the top. An
// unknown direction reserves nothing.
QMargins CPopoverDialog::arrowSpace() const
{
    switch (m_direction) {
    case BottomLeft:
    case BottomCenter:
    case BottomRight:
        return QMargins(0, kArrowDepth, 0, 0);
    case RightBottom:
    case RightCenter:
    case RightTop:
        return QMargins(kArrowDepth, 0, 0, 0);
    case TopRight:
    case TopCenter:
    case TopLeft:
        return QMargins(0, 0, 0, kArrowDepth);
    case LeftTop:
    case LeftCenter:
    case LeftBottom:
        return QMargins(0, 0, kArrowDepth, 0);
    }
    return QMargins();
}

void CPopoverDialog::applyContentMargins()
{
    // With the default margin of 16 and BottomLeft, the top margin becomes 16 + 6 = 22 and the
    // other three stay 16.
    const QMargins arrow = arrowSpace();
    const int m = m_contentMargin;
    setContentsMargins(m + arrow.left(), m + arrow.top(), m + arrow.right(), m + arrow.bottom());
}

// Until the host sizes it, the bubble takes its content's size, up to 320
// pixels wide (the content wraps beyond), so that no text is cut and no band
// stays empty. A size the host gave stays.
void CPopoverDialog::fitToContent()
{
    if (size() != m_fittedSize)
        return;
    // The margins go in first because the layout's total sizes include them.
    applyContentMargins();
    QLayout *box = layout();
    if (!box)
        return;
    box->activate();
    QSize size = sizeHint();
    if (size.width() > kWidestBubble)
        size.setWidth(kWidestBubble);
    if (box->hasHeightForWidth()) {
        // Wrapping text: the narrowest width that needs no more lines than
        // the widest bubble does.
        const int height = box->totalHeightForWidth(kWidestBubble);
        int narrow = qBound(1, box->totalMinimumSize().width(), kWidestBubble);
        int wide = kWidestBubble;
        // Binary search: wide is known to meet the height, and narrow moves past widths that
        // don't. If the height is met from width 250 up and narrow starts at 100, 210 fails and
        // narrow becomes 211, then 265 fits and wide becomes 265, until both meet at 250. It
        // relies on the height not growing with the width.
        while (narrow < wide) {
            const int middle = (narrow + wide) / 2;
            if (box->totalHeightForWidth(middle) <= height)
                wide = middle;
            else
                narrow = middle + 1;
        }
        size = QSize(wide, height);
    }
    if (size.isValid() && size != this->size()) {
        // Remembered so that the next show still sees this size as the bubble's own and can refit
        // changed content.
        m_fittedSize = size;
        setFixedSize(size); // placed again by the resize
    }
}

// Runs counter-clockwise from the top edge, just right of the top-left corner, with a quarter
// circle of radius r at each corner. For BottomLeft at 320 by 176 the body spans y from 6 to 176,
// leaving the strip above for the arrow. It can't be const because it also renews the content
// margins.
QPainterPath CPopoverDialog::getRectanglePath()
{
    applyContentMargins();
    const QMargins arrow = arrowSpace();

    const qreal W = width(), H = height(), r = m_radius, d = 2 * r;
    const qreal l = arrow.left(), t = arrow.top(), rr = arrow.right(), b = arrow.bottom();
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    path.moveTo(r + l, t);
    path.arcTo(QRectF(l, t, d, d), 90, 90);
    path.lineTo(l, H - r - b);
    path.arcTo(QRectF(l, H - b - d, d, d), 180, 90);
    path.lineTo(W - r - rr, H - b);
    path.arcTo(QRectF(W - rr - d, H - b - d, d, d), 270, 90);
    path.lineTo(W - rr, r + t);
    path.arcTo(QRectF(W - rr - d, t, d, d), 0, 90);
    path.lineTo(r + l, t);
    return path;
}

// Puts the tip on the widget's edge and the base on the body's, 5 pixels to each side of the tip.
// For BottomLeft at width 320 the points are (14, 0), (9, 6) and (19, 6); for BottomRight the tip
// is at 320 - 14 = 306. At width 28 or less the insets from both ends would meet or cross, so the
// tip is W / 2.
QPainterPath CPopoverDialog::getTrianglePath() const
{
    const int W = width(), H = height();
    const bool wide = W > kNearArrowMin, tall = H > kNearArrowMin;
    const int a = kArrowDepth, h = kArrowHalf, n = kArrowInset;
    QPolygonF points;
    switch (m_direction) {
    case BottomLeft:
    case BottomCenter:
    case BottomRight: {
        const int tip = m_direction == BottomLeft && wide ? n : m_direction == BottomRight && wide ? W - n : W / 2;
        points << QPointF(tip, 0) << QPointF(tip - h, a) << QPointF(tip + h, a);
        break;
    }
    case RightBottom:
    case RightCenter:
    case RightTop: {
        const int tip = m_direction == RightBottom && tall ? H - n : m_direction == RightTop && tall ? n : H / 2;
        points << QPointF(0, tip) << QPointF(a, tip - h) << QPointF(a, tip + h);
        break;
    }
    case TopRight:
    case TopCenter:
    case TopLeft: {
        const int tip = m_direction == TopRight && wide ? W - n : m_direction == TopLeft && wide ? n : W / 2;
        points << QPointF(tip, H) << QPointF(tip - h, H - a) << QPointF(tip + h, H - a);
        break;
    }
    case LeftTop:
    case LeftCenter:
    case LeftBottom: {
        const int tip = m_direction == LeftTop && tall ? n : m_direction == LeftBottom && tall ? H - n : H / 2;
        points << QPointF(W, tip) << QPointF(W - a, tip - h) << QPointF(W - a, tip + h);
        break;
    }
    }
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    // An unknown direction matched no case, so the bubble has no arrow.
    if (points.isEmpty())
        return path;
    points << points.first();
    path.addPolygon(points);
    return path;
}

// With a target at (500, 300) of 40 by 20 and a bubble of 320 by 176, BottomCenter gives left 500
// - (320 - 40) / 2 = 360 and top 300 + 20 + 2 = 322; TopCenter gives top 300 - 176 - 2 = 122. An
// unknown direction leaves the bubble where it is.
void CPopoverDialog::moveToPosition()
{
    if (!isDirection(m_direction))
        return;
    const qreal x = m_targetRect.x(), y = m_targetRect.y(), w = m_targetRect.width(), h = m_targetRect.height();
    const qreal W = width(), H = height();
    qreal left = 0, top = 0;
    switch (m_direction) {
    case BottomLeft: left = x; top = y + h + kGap; break;
    case BottomCenter: left = x - (W - w) / 2; top = y + h + kGap; break;
    case BottomRight: left = x + w - W; top = y + h + kGap; break;
    case RightBottom: left = x + w + kGap; top = y + h - H; break;
    case RightCenter: left = x + w + kGap; top = y + (h - H) / 2; break;
    case RightTop: left = x + w + kGap; top = y; break;
    case TopRight: left = x + w - W; top = y - H - kGap; break;
    case TopCenter: left = x - (W - w) / 2; top = y - H - kGap; break;
    case TopLeft: left = x; top = y - H - kGap; break;
    case LeftTop: left = x - W - kGap; top = y; break;
    case LeftCenter: left = x - W - kGap; top = y + (h - H) / 2; break;
    case LeftBottom: left = x - W - kGap; top = y + h - H; break;
    }
    move(int(left), int(top));
}

bool CPopoverDialog::eventFilter(QObject *watched, QEvent *event)
{
    return CBaseDialog::eventFilter(watched, event);
}

void CPopoverDialog::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    m_rectanglePath = getRectanglePath();
    m_trianglePath = getTrianglePath();
    // Without a colour from the style sheet the bubble takes the window colour.
    const QColor fill = m_backGroundColor.isValid() ? m_backGroundColor : palette().color(QPalette::Window);
    const QPen pen = painter.pen();
    painter.fillPath(m_rectanglePath, fill);
    painter.fillPath(m_trianglePath, fill);
    painter.setPen(pen);
}

void CPopoverDialog::resizeEvent(QResizeEvent *event)
{
    moveToPosition();
    CBaseDialog::resizeEvent(event);
}

void CPopoverDialog::showEvent(QShowEvent *event)
{
    fitToContent();
    QDialog::showEvent(event);
    GetSetUpUiWidget()->activateWindow();
}

} // namespace Tovalin
