/*
 * Stores the width settings and applies them at the next paint, where the button is fitted first
 * and its caption elided before the style draws it.
 */
#include "Button/RadioButton.h"

#include "Button/IndicatorText_p.h"

#include <QtWidgets/QStylePainter>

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

void CRadioButton::paintEvent(QPaintEvent *)
{
    // Fitting comes before initStyleOption, so that the option is filled from the button's new
    // width.
    if (m_bExpand)
        FitIndicatorWidth(this, text(), kIndicatorSpacing + kIndicatorWidth, m_nMaxWidth, m_bLayoutExpand);
    QStyleOptionButton option;
    initStyleOption(&option);
    ElideIndicatorText(option, text(), this);
    QStylePainter painter(this);
    painter.drawControl(QStyle::CE_RadioButton, option);
}

} // namespace Tovalin
