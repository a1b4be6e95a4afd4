/*
 * Does its work at paint time: it picks a colour from the mode and pressed state, writes it into
 * the widget's palette, draws the underline, and lets CPushButton paint last. The setters only
 * store what paintEvent reads. A disabled button gets neither link colour nor underline from here.
 */
#include "Button/LinkButton.h"

#include "foundation/ButtonProperty.h"

#include <QtGui/QPainter>
#include <QtWidgets/QStyleOptionButton>

namespace Tovalin {

CLinkButton::CLinkButton(QWidget *parent)
    : CPushButton(parent)
    , m_mode(DefaultMode)
    , m_textAlignment(Qt::AlignHCenter)
{
    setExpand(false, 96, 192);
}

void CLinkButton::setMode(CLinkButton::Mode mode)
{
    m_mode = mode;
}

CLinkButton::Mode CLinkButton::mode() const
{
    return m_mode;
}

void CLinkButton::setTextAlignment(Qt::Alignment alignment)
{
    m_textAlignment = alignment;
}

Qt::Alignment CLinkButton::textAlignment() const
{
    return m_textAlignment;
}

void CLinkButton::paintEvent(QPaintEvent *event)
{
    QStyleOptionButton option;
    initStyleOption(&option);
    if (option.state & QStyle::State_Enabled) {
        const CButtonProperty &colours = CButtonProperty::Instance();
        const bool sunken = option.state & QStyle::State_Sunken;
        QColor colour;
        bool chosen = true;
        switch (m_mode) {
        case DefaultMode:
            colour = sunken ? colours.m_linkButtonDefaultPressColor : colours.m_linkButtonDefaultColor;
            break;
        case InfoMode:
            colour = sunken ? colours.m_linkButtonInfoPressColor : colours.m_linkButtonInfoColor;
            break;
        case VisitedMode:
            colour = colours.m_linkButtonVisitedColor;
            break;
        // A value outside the enum leaves the palette as it is.
        default:
            chosen = false;
            break;
        }
        if (chosen) {
            QPalette linkPalette = palette();
            // Only the active and inactive groups change, so the disabled text colour survives.
            linkPalette.setBrush(QPalette::Active, QPalette::ButtonText, QBrush(colour));
            linkPalette.setBrush(QPalette::Inactive, QPalette::ButtonText, QBrush(colour));
            setPalette(linkPalette);
        }

        if (option.state & (QStyle::State_Sunken | QStyle::State_MouseOver)) {
            // The tight box measures the drawn glyphs, so the line is as long as the visible text.
            const QRectF tight(option.fontMetrics.tightBoundingRect(text()));
            const qreal w = width();
            const qreal h = height();
            // For a width of 100 and a text of 40 the line starts at 30 when centred, at 60 when
            // right-aligned and otherwise at 0. Centring wins if both flags are set.
            qreal x = 0.0;
            if (m_textAlignment & Qt::AlignHCenter)
                x = (w - tight.width()) * 0.5;
            else if (m_textAlignment & Qt::AlignRight)
                x = w - tight.width();
            // One pixel below a vertically centred text box.
            const qreal y = h - ((h - tight.height()) * 0.5 - 1.0);
            // Lives only in this block, so it has ended before the base class paints the same
            // widget.
            QPainter painter(this);
            painter.setPen(palette().color(QPalette::ButtonText));
            painter.drawLine(QPointF(x, y), QPointF(x + tight.width(), y));
        }
    }
    CPushButton::paintEvent(event);
}

} // namespace Tovalin
