/*
 * Sizes and paints a tool box title button with the current style, which draws it from the
 * button's text, icon and state.
 */
#include "navigation/ToolBoxButton.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOptionToolBox>
#include <QtWidgets/QStylePainter>

namespace Tovalin {

CToolBoxButton::CToolBoxButton(QWidget *parent)
    : QAbstractButton(parent)
{
    setBackgroundRole(QPalette::Window);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    setFocusPolicy(Qt::NoFocus);
}

// Icon and text sit side by side, so widths add up and the larger height wins. With a 16 pixel
// icon and text of 60 by 14, the icon part is 26 by 24, the text part 60 by 22, and the hint 86 by
// 24.
QSize CToolBoxButton::sizeHint() const
{
    QSize iconSize(8, 8);
    if (!icon().isNull()) {
        const int extent = style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, parentWidget());
        iconSize += QSize(extent + 2, extent);
    }
    QSize textSize = fontMetrics().size(Qt::TextShowMnemonic, text()) + QSize(0, 8);
    QSize total(iconSize.width() + textSize.width(), qMax(iconSize.height(), textSize.height()));
    return total.expandedTo(QApplication::globalStrut());
}

QSize CToolBoxButton::minimumSizeHint() const
{
    // An invalid size tells layouts that there is no minimum hint.
    if (icon().isNull())
        return QSize();
    const int extent = style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, parentWidget());
    return QSize(extent + 8, extent + 8);
}

void CToolBoxButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QStyleOptionToolBox option;
    option.initFrom(this);
    // The style learns about an open page through the selected flag, and about a held mouse button
    // through the sunken flag.
    if (m_expanded)
        option.state |= QStyle::State_Selected;
    if (isDown())
        option.state |= QStyle::State_Sunken;
    option.text = text();
    option.icon = icon();
    style()->drawControl(QStyle::CE_ToolBoxTab, &option, &painter, parentWidget());
}

} // namespace Tovalin
