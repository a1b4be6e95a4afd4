#include "Button/RankButton.h"

#include <QtGui/QMouseEvent>
#include <QtWidgets/QStyleOptionButton>
#include <QtWidgets/QStylePainter>

namespace Tovalin {

namespace {
constexpr int kGap = 6;
constexpr QStyle::State kHighlight = QStyle::State_MouseOver | QStyle::State_HasFocus;
}

CRankButton::CRankButton(QWidget *parent)
    : CPushButton(parent)
    , m_rankTexts({tr("Low"), tr("Middle"), tr("High")})
{
    setMouseTracking(true);
}

void CRankButton::SetRankCount(int count)
{
    m_rankCount = count;
}

int CRankButton::GetRankCount() const
{
    return m_rankCount;
}

void CRankButton::SetCurrentRank(int rank)
{
    if (rank >= 1 && rank <= m_rankCount && rank != m_currentRank)
        m_currentRank = rank;
}

unsigned int CRankButton::GetCurrentRank() const
{
    return static_cast<unsigned int>(m_currentRank);
}

void CRankButton::SetRankTextList(const QStringList &texts)
{
    m_rankTexts = texts;
}

void CRankButton::initStyleOption(QStyleOptionButton *option) const
{
    if (!option)
        return;
    option->initFrom(this);
    option->features = QStyleOptionButton::DefaultButton;
    option->state |= QStyle::State_Raised;
}

QRect CRankButton::segmentRect(int index) const
{
    // Callers never ask with fewer than one rank, so no division by zero.
    const int width = (rect().width() - kGap * (m_rankCount - 1)) / m_rankCount;
    return QRect(index * (width + kGap), rect().top(), width, rect().height());
}

int CRankButton::segmentAt(const QPoint &pos) const
{
    for (int i = 0; i < m_rankCount; ++i) {
        if (segmentRect(i).contains(pos))
            return i;
    }
    return -1;
}

void CRankButton::paintEvent(QPaintEvent *)
{
    QStyleOptionButton option;
    initStyleOption(&option);
    QStylePainter painter(this);
    for (int i = 0; i < m_rankCount; ++i) {
        option.rect = segmentRect(i);
        option.text = m_rankTexts.value(i);
        if (i + 1 <= m_currentRank)
            option.state |= kHighlight;
        else
            option.state &= ~kHighlight;
        painter.drawControl(QStyle::CE_PushButton, option);
    }
}

void CRankButton::mouseMoveEvent(QMouseEvent *event)
{
    setToolTip(m_rankTexts.value(segmentAt(event->pos())));
    update();
}

void CRankButton::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    // The press made the button down; the choice is the segment's.
    setDown(false);
    const int segment = segmentAt(event->pos());
    if (segment >= 0)
        SetCurrentRank(segment + 1);
    update();
}

} // namespace Tovalin
