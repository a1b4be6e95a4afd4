#include "Button/IndicatorText.h"

#include "Button/AutoWidth.h"
#include "Button/TextWidth.h"

#include <QtWidgets/QWidget>

#include <algorithm>

namespace Tovalin {

void FitIndicatorWidth(QWidget *widget, const QString &text, int extra, int maxWidth, bool layoutExpand)
{
    if (text.isEmpty())
        return;
    if (!layoutExpand && IsHeldByParentLayout(widget))
        return;
    widget->setFixedWidth(std::min(TextAdvance(widget->fontMetrics(), text) + extra, maxWidth));
}

int IndicatorTextWidth(const QWidget *widget, const QString &text)
{
    if (text.isEmpty())
        return 0;
    return TextAdvance(widget->fontMetrics(), text) + kIndicatorSpacing + kIndicatorWidth;
}

void ElideIndicatorText(QStyleOptionButton &option, const QString &text, const QWidget *widget)
{
    if (text.isEmpty())
        return;
    // The indicator and its label share the whole rectangle; a push-button
    // contents rectangle (inset by a frame) would elide the very text the
    // automatic width has just made room for.
    const QRect contents = option.rect;
    const int textWidth = widget->fontMetrics().boundingRect(text).width();
    const int indicator = kIndicatorSpacing + kIndicatorWidth;
    if (indicator + textWidth < contents.width())
        return;
    if (kIndicatorWidth > contents.width()) {
        option.icon = QIcon();
        option.iconSize = QSize();
        option.text = QStringLiteral("...");
        return;
    }
    // Text widths are fractional: a text the automatic width has just made
    // room for must not lose its last letter to rounding.
    const int room = contents.width() - indicator;
    if (TextAdvance(widget->fontMetrics(), text) <= room)
        return;
    option.text = widget->fontMetrics().elidedText(text, Qt::ElideRight, room);
}

} // namespace Tovalin
