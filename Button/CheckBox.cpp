/*
 * Every paint first settles the width through expandWidth, then draws the stock check box control
 * from a style option whose text may be shortened. The setters only store values that the next
 * paint reads.
 */
#include "Button/CheckBox.h"

#include "Button/IndicatorText_p.h"

#include <QtWidgets/QStylePainter>

namespace Tovalin {

CCheckBox::CCheckBox(QWidget *parent)
    : QCheckBox(parent)
{
}

CCheckBox::CCheckBox(const QString &text, QWidget *parent)
    : QCheckBox(text, parent)
{
}

void CCheckBox::setExpand(bool expand, int maxWidth)
{
    m_bExpand = expand;
    m_nMaxWidth = maxWidth;
}

void CCheckBox::setLayoutExpand(bool expand)
{
    m_bLayoutExpand = expand;
}

void CCheckBox::expandWidth()
{
    // With the default bound, a text 60 wide gives 60 + 4 + 24 = 88, and one 300 wide stops at
    // 256.
    if (m_bExpand)
        FitIndicatorWidth(this, text(), kIndicatorSpacing + kIndicatorWidth, m_nMaxWidth, m_bLayoutExpand);
}

void CCheckBox::paintEvent(QPaintEvent *)
{
    expandWidth();
    // Filled after expandWidth, so that option.rect already has the fitted width. Eliding changes
    // this option only; text() keeps the full string.
    QStyleOptionButton option;
    initStyleOption(&option);
    ElideIndicatorText(option, text(), this);
    QStylePainter painter(this);
    painter.drawControl(QStyle::CE_CheckBox, option);
}

} // namespace Tovalin
