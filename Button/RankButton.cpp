/*
 * Paints one push button as a row of equal segments and turns a left click on a segment into a
 * rank. Painting, tooltips and clicks share the geometry of segmentRect(), so the drawn and the
 * clickable areas agree. Ranks count from 1 while segments and texts count from 0. The default
 * texts are renewed when the language changes.
 */
#include "Button/RankButton.h"

#include "foundation/DefaultText_p.h"

#include <QtCore/QEvent>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QStyleOptionButton>
#include <QtWidgets/QStylePainter>

namespace Tovalin {

namespace {
constexpr int kGap = 6;
constexpr QStyle::State kHighlight = QStyle::State_MouseOver | QStyle::State_HasFocus;
// The translation context must equal staticMetaObject.className(), which retranslate() passes
// along with these texts.
const char *const kRankTexts[] = {QT_TRANSLATE_NOOP("Tovalin::CRankButton", "Low"),
                                  QT_TRANSLATE_NOOP("Tovalin::CRankButton", "Middle"),
                                  QT_TRANSLATE_NOOP("Tovalin::CRankButton", "High")};
} // namespace

CRankButton::CRankButton(QWidget *parent)
    : CPushButton(parent)
{
    // Without tracking, move events would come only while a button is held, and the tooltip could
    // not follow the pointer.
    setMouseTracking(true);
    retranslate();
}

// The list the host set stays; the library's own follows the translator.
void CRankButton::retranslate()
{
    const QList<QString> sources = SourceTexts(kRankTexts);
    const QStringList texts = DefaultTexts(staticMetaObject.className(), kRankTexts, sources);
    const QLatin1Char separator('\n');
    // The lists are joined by newlines so that one call covers them all. The callback captures
    // texts by reference, so it must run before this method returns.
    RenewDefaultText(this, "rankTexts", m_rankTexts.join(separator), QStringList(sources).join(separator),
                     texts.join(separator), [this, &texts](const QString &) {
                         m_rankTexts = texts;
                         update();
                     });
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

// The gaps stand only between segments: at 312 pixels and 3 ranks the width is (312 - 12) / 3 =
// 100, with left edges at 0, 106 and 212.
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
        // The option is reused and initFrom() may have set hover or focus for the whole widget, so
        // unlit segments must clear both flags. Rank 2 lights segments 0 and 1.
        if (i + 1 <= m_currentRank)
            option.state |= kHighlight;
        else
            option.state &= ~kHighlight;
        painter.drawControl(QStyle::CE_PushButton, option);
    }
}

void CRankButton::mouseMoveEvent(QMouseEvent *event)
{
    // Over a gap the index is -1, for which value() gives an empty string and so clears the
    // tooltip.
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
    // A release in a gap keeps the rank.
    if (segment >= 0)
        SetCurrentRank(segment + 1);
    update();
}

void CRankButton::changeEvent(QEvent *event)
{
    CPushButton::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

} // namespace Tovalin
