/*
 * Draws an on/off switch and slides its thumb with a timer. A left release flips the state at once
 * and emits the signals; onTimeout() then moves the thumb until it reaches the end for that state.
 * The property colours are the source, while m_background (off) and m_checkedColor (on) hold the
 * track colour in use, picked by the pointer handlers, the slide and takeColours(). The thumb's
 * centre m_nX and the flag m_bAnimating tie these paths together: a sliding thumb is not placed by
 * anyone else, apart from the clamp in paintEvent().
 */
#include "Button/SwitchControl.h"

#include "foundation/MemberAccessors_p.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

namespace Tovalin {

namespace {
// Any other value gets the large size, so the size hints are valid for every type.
QSize sizeOfType(int type)
{
    switch (type) {
    case SIZETYPE_MEDIUM:
        return QSize(40, 20);
    case SIZETYPE_SMALL:
        return QSize(32, 16);
    default:
        return QSize(48, 24);
    }
}
} // namespace

CSwitchControl::CSwitchControl(QWidget *parent)
    : CFrame(parent, Qt::WindowFlags())
{
    connect(&m_timer, &QTimer::timeout, this, &CSwitchControl::onTimeout);
}

CSwitchControl::~CSwitchControl() = default;

void CSwitchControl::setSizetype(SIZETYPE type)
{
    // Stored before the size calls, because they can resize the widget and resizeEvent() calls
    // back here with m_sizeType. Stored later, the old size would be applied again.
    m_sizeType = type;
    if (type != SIZETYPE_LARGE && type != SIZETYPE_MEDIUM && type != SIZETYPE_SMALL)
        return;
    const QSize size = sizeOfType(type);
    // Equal minimum and maximum fix the size, so layouts cannot stretch the track.
    setMinimumSize(size);
    setMaximumSize(size);
    m_nHeight = static_cast<qint16>(size.height());
    m_radius = size.height() / 2.0;
    m_thumbRadius = m_radius;
    // A sliding thumb keeps its place; a resting one stays at the end of its
    // state (an "on" switch must not show its thumb on the left).
    if (!m_bAnimating)
        placeThumbAtEnd();
}

// m_nX is the centre of the thumb, half a height from either end: in the large size 12 for off and
// 48 - 12 = 36 for on.
void CSwitchControl::placeThumbAtEnd()
{
    m_nX = m_bToggled ? width() - m_nHeight / 2 : m_nHeight / 2;
}

void CSwitchControl::setToggle(bool on)
{
    // During a slide the argument is not taken, and the signal reports the state the thumb is
    // sliding to.
    if (!m_bAnimating) {
        m_bToggled = on;
        placeThumbAtEnd();
    }
    emit toggled(m_bToggled);
    update();
}

bool CSwitchControl::isToggled() const
{
    return m_bToggled;
}

void CSwitchControl::setCloseOpenTime(int time)
{
    m_closeOpenTime = time;
}

int CSwitchControl::CloseOpenTime() const
{
    return m_closeOpenTime;
}

QSize CSwitchControl::sizeHint() const
{
    return minimumSizeHint();
}

QSize CSwitchControl::minimumSizeHint() const
{
    return sizeOfType(m_sizeType);
}

// Sets the track colour in use, not the property, so the next pointer event, slide or style change
// may replace it.
void CSwitchControl::setBackgroundColor(QColor colour)
{
    m_background = colour;
}

void CSwitchControl::setCheckedColor(QColor colour)
{
    m_checkedColor = colour;
}

void CSwitchControl::mousePressEvent(QMouseEvent *event)
{
    if (!isEnabled() || !(event->buttons() & Qt::LeftButton)) {
        event->ignore();
        return;
    }
    event->accept();
    m_bPressed = true;
    // Only the colour of the present state is visible, so only that one changes.
    if (m_bToggled)
        m_checkedColor = m_propertybackgroundColorClickPress;
    else
        m_background = m_propertybackgroundColorPress;
    update();
}

void CSwitchControl::mouseReleaseEvent(QMouseEvent *event)
{
    if (!isEnabled() || event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    event->accept();
    m_bPressed = false;
    // Flipped before the signals, so that handlers calling isToggled() get the new state.
    m_bToggled = !m_bToggled;
    emit toggled(m_bToggled);
    emit clicked(m_bToggled);
    // A second click during a slide keeps m_nX, so the thumb turns round where it is. A full large
    // slide takes 24 steps of one pixel, about 240 ms.
    m_bAnimating = true;
    m_timer.start(10);
}

void CSwitchControl::enterEvent(QEvent *event)
{
    m_bHovered = true;
    if (m_bToggled)
        m_checkedColor = m_propertybackgroundColorClickHover;
    else
        m_background = m_propertybackgroundColorHover;
    update();
    CFrame::enterEvent(event);
}

void CSwitchControl::leaveEvent(QEvent *event)
{
    m_bHovered = false;
    // A held button keeps its pressed colour outside the widget; the slide after the release
    // brings the resting one.
    if (m_bPressed)
        return;
    if (m_bToggled)
        m_checkedColor = m_propertybackgroundColorClick;
    else
        m_background = m_propertybackgroundColor;
    update();
    CFrame::leaveEvent(event);
}

// Moves one pixel per tick and clamps at the end, so the thumb rests exactly where
// placeThumbAtEnd() would put it. Each tick also sets the resting colour of the new state,
// replacing a hover or pressed colour left from earlier.
void CSwitchControl::onTimeout()
{
    const int half = m_nHeight / 2;
    if (m_bToggled) {
        m_checkedColor = m_propertybackgroundColorClick;
        m_nX += 1.0;
        if (m_nX >= width() - half) {
            m_nX = width() - half;
            m_timer.stop();
            m_bAnimating = false;
        }
    } else {
        m_background = m_propertybackgroundColor;
        m_nX -= 1.0;
        if (m_nX <= half) {
            m_nX = half;
            m_timer.stop();
            m_bAnimating = false;
        }
    }
    update();
}

void CSwitchControl::takeColours()
{
    // Both states get their resting colour first; below, only the visible one is overridden.
    // Pressed is tested before hovered because both can be true at once.
    m_background = m_propertybackgroundColor;
    m_checkedColor = m_propertybackgroundColorClick;
    // A sliding thumb shows the resting colour anyway; otherwise a new sheet
    // must not drop the pointer's colour until the pointer moves again.
    if (m_bAnimating)
        return;
    if (m_bPressed) {
        if (m_bToggled)
            m_checkedColor = m_propertybackgroundColorClickPress;
        else
            m_background = m_propertybackgroundColorPress;
    } else if (m_bHovered) {
        if (m_bToggled)
            m_checkedColor = m_propertybackgroundColorClickHover;
        else
            m_background = m_propertybackgroundColorHover;
    }
}

void CSwitchControl::resizeEvent(QResizeEvent *event)
{
    // The "on" position depends on width(), so the thumb has to be placed again after a resize.
    setSizetype(m_sizeType);
    if (!m_bAnimating)
        placeThumbAtEnd();
    CFrame::resizeEvent(event);
}

void CSwitchControl::changeEvent(QEvent *event)
{
    // A new sheet (a brand change) brings new colours: the track takes them,
    // for the pointer's present state, at the next paint.
    if (event->type() == QEvent::StyleChange) {
        // Only marked here, and read from the properties in paintEvent(). The flag starts as true,
        // so the first paint takes the colours as well.
        m_bColorsPending = true;
        update();
    }
    CFrame::changeEvent(event);
}

void CSwitchControl::paintEvent(QPaintEvent *)
{
    if (m_bColorsPending) {
        takeColours();
        m_bColorsPending = false;
    }

    QPainter painter(this);
    painter.setPen(Qt::NoPen);
    painter.setRenderHint(QPainter::Antialiasing);

    QColor track;
    QColor thumb;
    if (isEnabled()) {
        track = m_bToggled ? m_checkedColor : m_background;
        thumb = m_propertythumbColor;
    } else {
        // The disabled colours are read straight from the properties, which leaves the colours in
        // use untouched for when the switch is enabled again.
        track = m_bToggled ? m_propertybackgroundColorClickDis : m_propertybackgroundColorDis;
        thumb = m_propertythumbColorDis;
    }

    const int half = m_nHeight / 2;
    // The left edge must stay between 0 and width minus height, 24 in the large size. m_nX is
    // corrected along with it, so a slide goes on from a valid place.
    int left = static_cast<int>(m_nX - half);
    if (left < 0) {
        left = 0;
        m_nX = half;
    }
    if (left > width() - m_nHeight) {
        left = width() - m_nHeight;
        m_nX = width() - half;
    }

    // Leaves a margin of 2 pixels around the thumb: in the large size it is 20 x 20, with its top
    // at 12 + 2 - 12 = 2.
    const QRectF thumbRect(left + 2, m_thumbRadius + 2.0 - half, m_nHeight - 4, m_nHeight - 4);
    QPainterPath path;
    path.addRoundedRect(QRectF(0, 0, width(), height()), m_radius, m_radius);
    // Under the default odd-even fill this inner shape cuts a hole in the track. Its radius is
    // half its side, 10 of 20, so the hole is a circle that the thumb fills exactly, and a
    // translucent thumb does not mix with the track colour.
    path.addRoundedRect(thumbRect, m_radius - 2.0, m_radius - 2.0);
    painter.setOpacity(1.0);
    painter.fillPath(path.simplified(), track);
    QPainterPath thumbPath;
    thumbPath.addEllipse(thumbRect);
    painter.fillPath(thumbPath, thumb);
}

// The accessor names must match the READ and WRITE entries in the header. The one for the resting
// "off" colour is setpropertyBackgroundColor, since setBackgroundColor() already sets the colour
// in use.
TOVALIN_MEMBER_ACCESSORS(CSwitchControl, QColor, thumbColor, setThumbColor, m_propertythumbColor)
TOVALIN_MEMBER_ACCESSORS(CSwitchControl, QColor, thumbColorDis, setThumbColorDis, m_propertythumbColorDis)
TOVALIN_MEMBER_ACCESSORS(CSwitchControl, QColor, backgroundColor, setpropertyBackgroundColor, m_propertybackgroundColor)
TOVALIN_MEMBER_ACCESSORS(CSwitchControl, QColor, backgroundColorHover, setBackgroundColorHover, m_propertybackgroundColorHover)
TOVALIN_MEMBER_ACCESSORS(CSwitchControl, QColor, backgroundColorPress, setBackgroundColorPress, m_propertybackgroundColorPress)
TOVALIN_MEMBER_ACCESSORS(CSwitchControl, QColor, backgroundColorDis, setBackgroundColorDis, m_propertybackgroundColorDis)
TOVALIN_MEMBER_ACCESSORS(CSwitchControl, QColor, backgroundColorClick, setBackgroundColorClick, m_propertybackgroundColorClick)
TOVALIN_MEMBER_ACCESSORS(CSwitchControl, QColor, backgroundColorClickHover, setBackgroundColorClickHover, m_propertybackgroundColorClickHover)
TOVALIN_MEMBER_ACCESSORS(CSwitchControl, QColor, backgroundColorClickPress, setBackgroundColorClickPress, m_propertybackgroundColorClickPress)
TOVALIN_MEMBER_ACCESSORS(CSwitchControl, QColor, backgroundColorClickDis, setBackgroundColorClickDis, m_propertybackgroundColorClickDis)

} // namespace Tovalin
