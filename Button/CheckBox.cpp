#include "Button/CheckBox.h"

#include "Button/IndicatorText.h"

#include <QtWidgets/QStylePainter>

#include <algorithm>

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
    if (m_bExpand)
        FitIndicatorWidth(this, text(), kIndicatorSpacing + kIndicatorWidth, m_nMaxWidth, m_bLayoutExpand);
}

QSize CCheckBox::sizeHint() const
{
    QSize hint = QCheckBox::sizeHint();
    hint.setWidth(std::max(hint.width(), IndicatorTextWidth(this, text())));
    return hint;
}

void CCheckBox::paintEvent(QPaintEvent *)
{
    expandWidth();
    QStyleOptionButton option;
    initStyleOption(&option);
    ElideIndicatorText(option, text(), this);
    QStylePainter painter(this);
    painter.drawControl(QStyle::CE_CheckBox, option);
}

} // namespace Tovalin
