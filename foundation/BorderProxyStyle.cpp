/*
 * Paints a stored border around the widget, then hands the control to QProxyStyle. SetBorderStyle
 * fills the map that drawControl searches on each call. Setting a border requests no repaint, so
 * it shows at the next one.
 */
#include "foundation/BorderProxyStyle.h"

#include "foundation/QtPrivateBridge_p.h"

#include <QtCore/QDebug>
#include <QtWidgets/QStyleOption>
#include <QtWidgets/QWidget>

namespace Tovalin {

BorderProxyStyle::~BorderProxyStyle() = default;

void BorderProxyStyle::SetBorderStyle(int key, BorderStyleData data)
{
    m_borderStyles.insert(key, data);
}

void BorderProxyStyle::drawControl(ControlElement element, const QStyleOption *option,
                                   QPainter *painter, const QWidget *widget) const
{
    if (!painter) {
        qWarning() << "BorderProxyStyle::drawControl: painter == NULL";
        return;
    }
    if (widget) {
        // An entry under key 0 wins: state entries are then not looked up.
        const auto always = m_borderStyles.constFind(0);
        if (always != m_borderStyles.constEnd()) {
            QtPrivateBridge::PaintCssBorder(painter, widget->rect(), always->width, always->radius,
                                            always->color, QtPrivateBridge::CssBorderSolid);
        } else if (option) {
            // The whole state bitmask must be equal: an entry for State_Enabled alone misses once
            // State_MouseOver is also set.
            const auto forState = m_borderStyles.constFind(int(option->state));
            if (forState != m_borderStyles.constEnd())
                QtPrivateBridge::PaintCssBorder(painter, widget->rect(), forState->width,
                                                forState->radius, forState->color, forState->style);
        }
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

} // namespace Tovalin
