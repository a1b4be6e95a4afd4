#include "Button/RadioButton.h"

#include "Button/IndicatorText.h"

#include <QtWidgets/QStylePainter>

#include <algorithm>

namespace Tovalin {

CRadioButton::CRadioButton(QWidget *parent)
    : QRadioButton(parent)
{
    update();
}

CRadioButton::CRadioButton(const QString &text, QWidget *parent)
    : QRadioButton(text, parent)
{
    update();
}

void CRadioButton::setExpand(bool expand, int maxWidth)
{
    m_bExpand = expand;
    m_nMaxWidth = maxWidth;
}

void CRadioButton::setLayoutExpand(bool expand)
{
    m_bLayoutExpand = expand;
}

QSize CRadioButton::sizeHint() const
{
    QSize hint = QRadioButton::sizeHint();
    hint.setWidth(std::max(hint.width(), IndicatorTextWidth(this, text())));
    return hint;
}

void CRadioButton::paintEvent(QPaintEvent *)
{
    if (m_bExpand)
        FitIndicatorWidth(this, text(), kIndicatorSpacing + kIndicatorWidth, m_nMaxWidth, m_bLayoutExpand);
    QStyleOptionButton option;
    initStyleOption(&option);
    ElideIndicatorText(option, text(), this);
    QStylePainter painter(this);
    painter.drawControl(QStyle::CE_RadioButton, option);
}

} // namespace Tovalin
