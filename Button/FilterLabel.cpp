#include "Button/FilterLabel.h"

#include "Button/IndicatorText.h"

#include <QtWidgets/QStylePainter>

#include <algorithm>

namespace Tovalin {

namespace {
constexpr int kPadding = 8;
constexpr int kMaximumWidth = 200;
}

CFilterLabel::CFilterLabel(QWidget *parent)
    : CCheckBox(parent)
{
    init();
}

CFilterLabel::CFilterLabel(const QString &text, QWidget *parent)
    : CCheckBox(text, parent)
{
    init();
}

void CFilterLabel::init()
{
    setFixedHeight(28);
    setAutoFillBackground(true);
    setMaximumWidth(kMaximumWidth);
}

void CFilterLabel::setExpand(bool expand, int maxWidth)
{
    CCheckBox::setExpand(expand, maxWidth);
}

void CFilterLabel::expandWidth()
{
    // The fixed width would override the maximum, so the chip's own bound
    // applies here as well: a chip is never wider than 200.
    if (m_bExpand)
        FitIndicatorWidth(this, text(), 2 * kPadding, std::min(m_nMaxWidth, kMaximumWidth), m_bLayoutExpand);
}

void CFilterLabel::paintEvent(QPaintEvent *)
{
    expandWidth();
    QStyleOptionButton option;
    initStyleOption(&option);
    const QString label = text();
    if (!label.isEmpty()) {
        const QRect contents = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
        const int textWidth = fontMetrics().boundingRect(label).width();
        if (textWidth + 2 * kPadding >= contents.width() && contents.width() >= kIndicatorWidth)
            option.text = fontMetrics().elidedText(label, Qt::ElideRight, contents.width());
    }
    QStylePainter painter(this);
    painter.drawControl(QStyle::CE_CheckBox, option);
}

} // namespace Tovalin
