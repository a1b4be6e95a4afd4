/*
 * Chooses between the one-line and the two-line form by measuring the text against the banner's
 * width, and fills the background with a state colour adjusted for the text to read on it.
 * setMsgText() and resizeEvent() lead to the measuring; paintEvent() looks up and adjusts the
 * colour at each paint, then lets QLabel draw the text on top.
 */
#include "dialogs/OverallAlertMsg.h"

#include "dialogs/AlertText_p.h"
#include "foundation/StyleKind.h"
#include "foundation/StyleSheetManager.h"

#include <QtGui/QPainter>

#include <cmath>

namespace Tovalin {

namespace {

constexpr int kOneLineHeight = 32;
constexpr int kTwoLineHeight = 52;
constexpr int kSideRoom = 32;

Qt::Alignment readingSide(const QWidget *widget)
{
    return (widget->layoutDirection() == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
}

// Small text needs a contrast of 4.5:1 with its fill to read well.
constexpr qreal kSmallTextContrast = 4.5;

// Relative luminance as WCAG defines it: 0 for black, 1 for white, with the sRGB channels made
// linear first.
qreal luminance(const QColor &color)
{
    auto channel = [](qreal c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    const QColor rgb = color.toRgb();
    return 0.2126 * channel(rgb.redF()) + 0.7152 * channel(rgb.greenF()) + 0.0722 * channel(rgb.blueF());
}

// The order of the colours does not matter; results run from 1 for equal colours to 1.05 / 0.05 =
// 21 for black on white.
qreal contrast(const QColor &a, const QColor &b)
{
    const qreal la = luminance(a);
    const qreal lb = luminance(b);
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

// The state's colour, deepened (under light text) or lightened (under dark
// text) just enough for the text to read on it.
QColor readableFill(QColor fill, const QColor &text)
{
    const bool lightText = luminance(text) > 0.5;
    const QColor toward = lightText ? QColor(Qt::black) : QColor(Qt::white);
    const QColor base = fill;
    // Each step blends from the base colour, 5 % further per step, so step 20 is pure black or
    // white and ends the loop whatever the contrast. A fill that already reads is returned
    // unchanged.
    for (int step = 1; step <= 20 && contrast(fill, text) < kSmallTextContrast; ++step) {
        const qreal t = step / 20.0;
        fill = QColor::fromRgbF(base.redF() + (toward.redF() - base.redF()) * t,
                                base.greenF() + (toward.greenF() - base.greenF()) * t,
                                base.blueF() + (toward.blueF() - base.blueF()) * t);
    }
    return fill;
}

} // namespace

COverallAlertMsg::COverallAlertMsg(QWidget *parent)
    : QLabel(parent)
{
    setWordWrap(true);
    setAlignment(Qt::AlignCenter);
}

COverallAlertMsg::~COverallAlertMsg() = default;

void COverallAlertMsg::setState(AlertState state)
{
    m_state = state;
    update();
}

void COverallAlertMsg::setMsgText(const QString &text)
{
    setText(text);
    updateHeightAndAlignment();
}

// A 400 pixel banner fits 368 pixels of text on one line; 369 switches to two. The choice depends
// on the width and not on the height, so the resize event that the new height causes settles at
// once.
void COverallAlertMsg::updateHeightAndAlignment()
{
    const int textWidth = fontMetrics().horizontalAdvance(AlertPlainText(text()));
    if (textWidth > width() - kSideRoom) {
        setFixedHeight(kTwoLineHeight);
        setAlignment(readingSide(this));
    } else {
        setFixedHeight(kOneLineHeight);
        setAlignment(Qt::AlignCenter);
    }
}

bool COverallAlertMsg::event(QEvent *event)
{
    if (event->type() == QEvent::LayoutDirectionChange)
        setAlignment(readingSide(this));
    return QLabel::event(event);
}

void COverallAlertMsg::paintEvent(QPaintEvent *event)
{
    QString kind;
    switch (m_state) {
    case Success: kind = STYLE_SUCCESS; break;
    case Error: kind = STYLE_DANGER; break;
    case Warning: kind = STYLE_WARNING; break;
    case Info: kind = STYLE_INFO; break;
    default: break;
    }
    // An unknown state leaves the kind empty and the background unfilled. The painter lives in
    // this block, so it is gone before QLabel paints.
    if (!kind.isEmpty()) {
        QPainter painter(this);
        painter.setPen(Qt::NoPen);
        painter.fillRect(rect(), readableFill(GetMarkColor(kind), palette().color(foregroundRole())));
    }
    QLabel::paintEvent(event);
}

void COverallAlertMsg::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    updateHeightAndAlignment();
}

} // namespace Tovalin
