/*
 * Paints an item's text in one of several manners chosen by the mode flags and the state of the
 * row. The row number is put in front first, since it changes the text that the later manners
 * draw. Then one branch is taken, in a fixed order of precedence: listed rows, affix, disabled,
 * selected, bold, highlight, plain. The manners that need more than one colour or font split the
 * text into pieces and place them side by side, mirrored for right-to-left layouts.
 */
#include "itemviews/TextDelegate.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QPainter>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QApplication>

namespace Tovalin {

namespace {

const int kTextFlags = Qt::AlignLeft | Qt::AlignVCenter;

QStyle *styleFor(const QStyleOptionViewItem &option)
{
    return option.widget ? option.widget->style() : QApplication::style();
}

} // namespace

// The running rectangle of the composite drawings: each piece starts where the
// previous one ended, in reading order.
struct CTextDelegate::Run {
    Run(const QRect &text, Qt::LayoutDirection direction)
        : rtl(direction == Qt::RightToLeft)
    {
        // The run starts with no width, and QRect's right() is left + width - 1. For a text
        // rectangle at 10 the run sits at 11 with right() 10, so the first left-to-right piece
        // begins exactly at 10.
        const int start = rtl ? text.x() + text.width() + 1 : text.left() + 1;
        rect = QRect(start, text.top(), 0, text.height());
    }
    void draw(QPainter *painter, const QString &piece, int width, const QColor &color)
    {
        if (rtl) {
            const int right = rect.left();
            rect.setRight(right);
            rect.setLeft(right - width);
        } else {
            // The next piece begins on the last pixel column of the previous one. A piece at 10
            // with width 20 ends at 30, and the next starts at 30, so the run advances by exactly
            // the measured width.
            const int left = rect.right();
            rect.setLeft(left);
            rect.setRight(left + width);
        }
        painter->setPen(color);
        painter->drawText(rect, kTextFlags, piece);
    }
    bool rtl;
    QRect rect;
};

CTextDelegate::CTextDelegate(QAbstractItemView *view)
    : CBackgroundDelegate(view)
{
}

CTextDelegate::~CTextDelegate() = default;

void CTextDelegate::setTextModeFlags(int flags)
{
    m_textModeFlags = flags;
}

void CTextDelegate::drawText(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    if (!styleFor(option))
        return;
    QStyleOptionViewItem copy = option;
    if (m_textModeFlags & 0x02) {
        // The number goes in before the text, so a percent sign in the text is not taken as a
        // placeholder. Row index 4 with Name gives 5, two spaces and Name. The longer text then
        // has to be elided again.
        copy.text = QStringLiteral("%1  %2").arg(index.row() + 1).arg(copy.text);
        elideToView(copy, m_leftTextPadding, m_rightTextPadding);
    }
    const QRect rect = textRect(copy, m_leftTextPadding);
    painter->save();
    // The prefix and highlight tests look at the model's text, while copy.text is what gets drawn
    // and may have been shortened.
    const QString display = index.data(Qt::DisplayRole).toString();
    // Tested first, so a listed row keeps its own colour even when it is disabled or selected.
    if ((m_textModeFlags & 0x08) && m_diffrentColorItems.contains(index.row())) {
        painter->setPen(m_diffrentColorItems.value(index.row()));
        QFont font = painter->font();
        if (m_diffrentTextSize > 0)
            font.setPixelSize(m_diffrentTextSize);
        painter->setFont(font);
        painter->drawText(rect, kTextFlags, copy.text);
    } else if ((m_textModeFlags & 0x10) && !m_backAffixText.isEmpty()) {
        // This branch comes before the disabled and selected ones, so drawAffix has to handle both
        // states itself.
        drawAffix(painter, copy, index);
    } else if (!(copy.state & QStyle::State_Enabled)) {
        painter->setPen(m_disabledTextColor);
        painter->drawText(rect, kTextFlags, copy.text);
    } else if (index.row() == m_selectedRow) {
        painter->setPen(m_selectTextColor);
        painter->drawText(rect, kTextFlags, copy.text);
    } else if ((m_textModeFlags & 0x04) && !m_backTextBoldText.isEmpty() && display.startsWith(m_backTextBoldText)) {
        drawBold(painter, rect, copy.font, copy.text, copy.direction);
    } else if ((m_textModeFlags & 0x01) && !m_highLightText.isEmpty() && display.contains(m_highLightText)) {
        drawHighlighted(painter, rect, copy.font, copy.text, copy.direction);
    } else {
        painter->setPen(m_normalTextColor);
        painter->drawText(rect, kTextFlags, copy.text);
    }
    // The branches change pen and font; restoring them keeps the next cell unaffected.
    painter->restore();
}

// Draws the stretch before each match, then the match, then whatever is left. Marking ab in xabyab
// draws x, ab, y, ab and leaves no rest. If eliding removed the match, the whole text is drawn as
// the rest in the normal colour. The highlight text must not be empty, or the search would never
// move forward; drawText checks this.
void CTextDelegate::drawHighlighted(QPainter *painter, const QRect &rect, const QFont &font, const QString &text,
                                    Qt::LayoutDirection direction) const
{
    const QFontMetrics metrics(font);
    Run run(rect, direction);
    const int length = m_highLightText.length();
    int cursor = 0;
    for (int hit = text.indexOf(m_highLightText); hit >= 0; hit = text.indexOf(m_highLightText, hit + length)) {
        if (hit > cursor) {
            const QString before = text.mid(cursor, hit - cursor);
            run.draw(painter, before, metrics.horizontalAdvance(before), m_normalTextColor);
        }
        run.draw(painter, m_highLightText, metrics.horizontalAdvance(m_highLightText), m_highLightColor);
        cursor = hit + length;
    }
    if (cursor < text.length()) {
        const QString rest = text.mid(cursor);
        run.draw(painter, rest, metrics.horizontalAdvance(rest), m_normalTextColor);
    }
}

void CTextDelegate::drawBold(QPainter *painter, const QRect &rect, const QFont &font, const QString &text,
                             Qt::LayoutDirection direction) const
{
    QFont bold = font;
    bold.setWeight(QFont::Bold);
    const QFontMetrics metrics(font);
    Run run(rect, direction);
    // With prefix Ab, the text Abcd is drawn as Ab in the normal font and cd in bold. The second
    // piece is measured with the bold metrics, since its advance differs.
    if (text.contains(m_backTextBoldText)) {
        run.draw(painter, m_backTextBoldText, metrics.boundingRect(m_backTextBoldText).width(), m_normalTextColor);
        const QString rest = text.mid(m_backTextBoldText.length());
        painter->setFont(bold);
        run.draw(painter, rest, QFontMetrics(bold).boundingRect(rest).width(), m_normalTextColor);
        return;
    }
    // The elided text lost the prefix.
    const QString head = text.left(text.length() - 1);
    // The last character, where the elision mark stands, is left off and replaced by three dots in
    // bold.
    run.draw(painter, head, metrics.boundingRect(head).width(), m_normalTextColor);
    painter->setFont(bold);
    const QString dots = QStringLiteral("...");
    run.draw(painter, dots, QFontMetrics(bold).boundingRect(dots).width(), m_normalTextColor);
}

void CTextDelegate::drawAffix(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem combined = option;
    // Both texts are filled in by one call, so a percent sign in the first is not replaced by the
    // second.
    combined.text = QStringLiteral("%1  %2").arg(option.text, m_backAffixText);
    elideToView(combined, m_leftTextPadding, m_rightTextPadding);
    const QRect rect = textRect(combined, m_leftTextPadding);
    // One colour covers the whole text here, so the combined elided string is drawn in one go.
    // Disabled takes precedence over selected.
    if (!(combined.state & QStyle::State_Enabled) || index.row() == m_selectedRow) {
        painter->setPen(!(combined.state & QStyle::State_Enabled) ? m_disabledTextColor : m_selectTextColor);
        painter->drawText(rect, kTextFlags, combined.text);
        return;
    }
    const QFontMetrics metrics(option.font);
    QRect first = rect;
    // The text is measured alone so that the affix can start at its end: a rectangle at 10 and a
    // text width of 40 put the affix at 50. The two leading spaces of the affix repeat the gap in
    // the combined text.
    const int width = metrics.boundingRect(option.text).width();
    if (option.direction == Qt::RightToLeft)
        first.setLeft(first.right() - width);
    else
        first.setRight(first.left() + width);
    painter->setPen(m_normalTextColor);
    painter->drawText(first, kTextFlags, option.text);
    const QString affix = QStringLiteral("  ") + m_backAffixText;
    const int affixWidth = metrics.boundingRect(affix).width();
    QRect second = first;
    if (option.direction == Qt::RightToLeft) {
        second.setRight(first.left());
        second.setLeft(first.left() - affixWidth);
    } else {
        second.setLeft(first.right());
        second.setRight(first.right() + affixWidth);
    }
    painter->setPen(m_backAffixColor);
    painter->drawText(second, kTextFlags, affix);
}

} // namespace Tovalin
