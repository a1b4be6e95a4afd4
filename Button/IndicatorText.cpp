#include "Button/IndicatorText_p.h"

#include "Button/AutoWidth.h"
#include "Button/TextWidth_p.h"

#include <QtWidgets/QRadioButton>
#include <QtWidgets/QStyle>
#include <QtWidgets/QWidget>

#include <algorithm>

namespace Tovalin {

namespace {

// The text as the box shows it: "&&" is one ampersand and a single "&"
// marks the mnemonic, not a letter.
QString ShownText(const QString &text)
{
    QString shown;
    shown.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('&') && i + 1 < text.size())
            ++i;
        shown.append(text.at(i));
    }
    return shown;
}

} // namespace

void FitIndicatorWidth(QWidget *widget, const QString &text, int extra, int maxWidth, bool layoutExpand)
{
    if (text.isEmpty())
        return;
    if (!layoutExpand && IsHeldByParentLayout(widget))
        return;
    widget->setFixedWidth(std::min(TextAdvance(widget->fontMetrics(), ShownText(text)) + extra, maxWidth));
}

void ElideIndicatorText(QStyleOptionButton &option, const QString &text, const QWidget *widget)
{
    if (text.isEmpty())
        return;
    // The indicator and its label share the whole rectangle; a push-button
    // contents rectangle (inset by a frame) would elide the very text the
    // automatic width has just made room for.
    const QRect contents = option.rect;
    const QString shown = ShownText(text);
    const int textWidth = widget->fontMetrics().boundingRect(shown).width();
    const int indicator = kIndicatorSpacing + kIndicatorWidth;
    // The label's own rectangle from the style: a box that its layout gives
    // its size hint (a smaller indicator than the default) keeps its text.
    const QStyle::SubElement labelElement = qobject_cast<const QRadioButton *>(widget)
                                                ? QStyle::SE_RadioButtonContents
                                                : QStyle::SE_CheckBoxContents;
    const int labelWidth = widget->style()->subElementRect(labelElement, &option, widget).width();
    if (indicator + textWidth < contents.width() || textWidth <= labelWidth)
        return;
    if (kIndicatorWidth > contents.width()) {
        option.icon = QIcon();
        option.iconSize = QSize();
        option.text = QStringLiteral("...");
        return;
    }
    // Text widths are fractional: a text the automatic width has just made
    // room for must not lose its last letter to rounding.
    const int room = qMax(contents.width() - indicator, labelWidth);
    if (TextAdvance(widget->fontMetrics(), shown) <= room)
        return;
    option.text = widget->fontMetrics().elidedText(text, Qt::ElideRight, room);
}

} // namespace Tovalin
