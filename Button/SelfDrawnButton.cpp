/*
 * Lays out text segments of differing widths inside one button, paints them and tracks which one
 * is current. SetTextList() measures the texts into m_widths, and painting and clicks both take
 * their rectangles from there through segmentRect(). It measures no further than the shown count,
 * so the count has to be set first. A changed index is announced by SignalCurChanged(), whether it
 * comes from a click or from SetCurIndex().
 */
#include "Button/SelfDrawnButton.h"

#include "Button/TextWidth_p.h"

#include <QtGui/QMouseEvent>
#include <QtWidgets/QStyleOptionButton>
#include <QtWidgets/QStylePainter>

#include <algorithm>

namespace Tovalin {

namespace {
constexpr int kGap = 6;
constexpr int kTextMargin = 10;
constexpr QStyle::State kHighlight = QStyle::State_MouseOver | QStyle::State_HasFocus;

QRect segmentAt(const QRect &rect, int left, int width)
{
    return QRect(left, rect.top(), width, rect.height());
}

// Counts one pixel more to the right and below than QRect::contains(): a segment at 0 with width
// 30 is hit for x from 0 to 30. With gaps of 6 the next one starts at 36, so hits never overlap.
bool containsWithEdges(const QRect &rect, const QPoint &pos)
{
    return pos.x() >= rect.left() && pos.x() <= rect.left() + rect.width()
        && pos.y() >= rect.top() && pos.y() <= rect.top() + rect.height();
}
} // namespace

CSelfDrawnButton::CSelfDrawnButton(QWidget *parent)
    : CPushButton(parent)
    , m_drawType(HighlightCurrent)
    , m_showCount(1)
{
}

CSelfDrawnButton::CSelfDrawnButton(int count, QWidget *parent, CSelfDrawnButton::DrawType type)
    : CPushButton(parent)
    , m_drawType(type)
    , m_showCount(count)
{
}

void CSelfDrawnButton::SetTextList(const QStringList &texts)
{
    m_texts = texts;
    // The widths are measured with this font, not with the widget's own.
    QFont font;
    font.setFamily(QStringLiteral("Arial"));
    font.setPointSize(9);
    font.setWeight(50);
    const QFontMetrics metrics(font);
    m_widths.clear();
    // A text list shorter than the shown count leaves the rest without width.
    const int known = std::min(m_showCount, int(m_texts.size()));
    int total = 0;
    for (int i = 0; i < known; ++i) {
        m_widths.append(TextAdvance(metrics, m_texts.at(i)) + kTextMargin);
        // The last segment has a gap after it too: text advances of 20 and 30 give widths 30 and
        // 40 and a total of 82. SetCurShowCount() must keep to the same sum.
        total += m_widths.last() + kGap;
    }
    setFixedWidth(total);
}

void CSelfDrawnButton::SetCurShowCount(int count)
{
    if (count == m_showCount)
        return;
    m_showCount = count;
    // The reset to the first segment is not announced by the signal.
    m_curIndex = 0;
    // With too few measured widths the old fixed width stays until SetTextList() runs again.
    if (count >= 0 && m_widths.size() >= count) {
        int total = kGap * count;
        for (int i = 0; i < count; ++i)
            total += m_widths.at(i);
        setFixedWidth(total);
    }
    update();
}

void CSelfDrawnButton::SetButtonCount(int count)
{
    m_showCount = count;
}

void CSelfDrawnButton::SetCurIndex(int index)
{
    // Asked for even when the index is unchanged. Painting happens later, so it already sees the
    // new index.
    update();
    if (index == m_curIndex)
        return;
    m_curIndex = index;
    emit SignalCurChanged();
}

int CSelfDrawnButton::GetCurIndex() const
{
    return m_curIndex;
}

QString CSelfDrawnButton::GetCurSelText() const
{
    return m_texts.value(m_curIndex);
}

QString CSelfDrawnButton::GetButtonText(int index) const
{
    return m_texts.value(index);
}

void CSelfDrawnButton::SetDrawType(CSelfDrawnButton::DrawType type)
{
    m_drawType = type;
}

void CSelfDrawnButton::initStyleOption(QStyleOptionButton *option)
{
    if (!option)
        return;
    option->initFrom(this);
    option->features = QStyleOptionButton::DefaultButton;
    option->state |= QStyle::State_Raised;
}

// Keeps the indexes of the paint and click loops valid for m_widths.at(): a shown count of 5 with
// 3 widths gives 3, a negative count gives 0.
int CSelfDrawnButton::segmentCount() const
{
    return std::max(0, std::min(m_showCount, int(m_widths.size())));
}

QRect CSelfDrawnButton::segmentRect(int index) const
{
    int left = 0;
    // In a widget 82 wide, a first segment of width 30 stands at 0, or at 52 when mirrored.
    for (int i = 0; i < index; ++i)
        left += m_widths.at(i) + kGap;
    // Right to left, the first segment stands at the right end: the row
    // reads on from the buttons the layout has swapped around it.
    return QStyle::visualRect(layoutDirection(), rect(), segmentAt(rect(), left, m_widths.at(index)));
}

void CSelfDrawnButton::paintEvent(QPaintEvent *)
{
    QStyleOptionButton option;
    initStyleOption(&option);
    QStylePainter painter(this);
    for (int i = 0; i < segmentCount(); ++i) {
        option.rect = segmentRect(i);
        option.text = m_texts.value(i);
        // The option is shared by the whole loop, so the flags are set or cleared anew for each
        // segment.
        if (m_drawType == HighlightCurrent || m_drawType == HighlightUpToCurrent) {
            const bool lit = m_drawType == HighlightCurrent ? i == m_curIndex : i <= m_curIndex;
            if (lit)
                option.state |= kHighlight;
            else
                option.state &= ~kHighlight;
        }
        painter.drawControl(QStyle::CE_PushButton, option);
    }
}

void CSelfDrawnButton::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    // The press made the button down; the click is the segment's, not ours.
    setDown(false);
    for (int i = 0; i < segmentCount(); ++i) {
        if (containsWithEdges(segmentRect(i), event->pos())) {
            // A click on the current segment emits nothing.
            if (i != m_curIndex) {
                m_curIndex = i;
                emit SignalCurChanged();
            }
            break;
        }
    }
    update();
}

} // namespace Tovalin
