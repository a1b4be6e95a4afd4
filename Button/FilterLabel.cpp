#include "Button/FilterLabel.h"

#include "Button/IndicatorText_p.h"
#include "Button/TextWidth_p.h"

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
        // The chip's paddings lie inside its rectangle, which the automatic
        // width made exactly wide enough; elide only what really overflows.
        const QRect contents = option.rect;
        if (contents.width() >= kIndicatorWidth && TextAdvance(fontMetrics(), label) + 2 * kPadding > contents.width())
            option.text = fontMetrics().elidedText(label, Qt::ElideRight, contents.width() - 2 * kPadding);
    }
    QStylePainter painter(this);
    painter.drawControl(QStyle::CE_CheckBox, option);
}

} // namespace Tovalin
