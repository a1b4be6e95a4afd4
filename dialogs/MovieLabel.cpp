/*
 * Lets QLabel paint its text, pixmap or movie first and then draws the overlay text above it,
 * within the label's contents rectangle and margin and with its alignment and colours.
 */
#include "dialogs/MovieLabel.h"

#include <QtGui/QPainter>
#include <QtWidgets/QStyle>

namespace Tovalin {

CMovieLabel::CMovieLabel(QWidget *parent)
    : QLabel(parent)
{
}

CMovieLabel::~CMovieLabel() = default;

void CMovieLabel::SetOverlayText(const QString &text)
{
    if (m_overlayText == text)
        return;
    m_overlayText = text;
    update();
}

QString CMovieLabel::GetOverlayText() const
{
    return m_overlayText;
}

void CMovieLabel::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
    if (m_overlayText.isEmpty())
        return;
    QPainter painter(this);
    // The text itself decides the direction, not the widget: with AlignLeft a Hebrew overlay is
    // drawn at the right.
    const Qt::LayoutDirection direction = m_overlayText.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
    painter.setLayoutDirection(direction);
    const int m = margin();
    const QRect area = contentsRect().adjusted(m, m, -m, -m);
    const Qt::Alignment aligned = QStyle::visualAlignment(direction, alignment());
    style()->drawItemText(&painter, area, int(aligned), palette(), isEnabled(), m_overlayText, foregroundRole());
}

} // namespace Tovalin
