// Internal header: not installed, not part of the library's interface.
#pragma once

#include <QtWidgets/QStyleOptionButton>

class QWidget;

namespace Tovalin {

// Sizes shared by the buttons that draw an indicator before their text.
constexpr int kIndicatorSpacing = 4;
constexpr int kIndicatorWidth = 24;

// Fixed width that fits the widget's text beside its indicator (plus extra),
// up to maxWidth. Nothing when the text is empty or, unless layoutExpand,
// while the parent's layout holds the widget.
void FitIndicatorWidth(QWidget *widget, const QString &text, int extra, int maxWidth, bool layoutExpand);

// Elides the option's text when it does not fit beside the indicator; when
// even the indicator does not fit, only "..." is left.
void ElideIndicatorText(QStyleOptionButton &option, const QString &text, const QWidget *widget);

} // namespace Tovalin
