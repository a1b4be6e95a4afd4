#include "itemviews/ListRowStyle.h"

#include "itemviews/BackgroundDelegate.h"

#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QStyledItemDelegate>

namespace Tovalin {

void CListRowStyle::setTextPadding(int padding, CBackgroundDelegate *delegate)
{
    m_textPadding = padding;
    if (delegate)
        delegate->setTextPadding(padding, padding);
}

void CListRowStyle::setTextColor(const QColor &color, CBackgroundDelegate *delegate)
{
    m_textColor = color;
    if (delegate)
        delegate->setNoramlTextColor(color);
}

void CListRowStyle::setTextSelectColor(const QColor &color, CBackgroundDelegate *delegate)
{
    m_textSelectColor = color;
    if (delegate)
        delegate->setSelectTextColor(color);
}

void CListRowStyle::setTextDisableColor(const QColor &color, CBackgroundDelegate *delegate)
{
    m_textDisableColor = color;
    if (delegate)
        delegate->setDisabledTextColor(color);
}

void CListRowStyle::setTextDiffrentSize(int size, CBackgroundDelegate *delegate)
{
    m_textDiffrentSize = size;
    if (delegate)
        delegate->setDiffrentTextSize(size);
}

void CListRowStyle::setNormalColor(const QColor &color, CBackgroundDelegate *delegate)
{
    m_normalColor = color;
    if (delegate)
        delegate->setNormalColor(color);
}

void CListRowStyle::setHoverColor(const QColor &color, CBackgroundDelegate *delegate)
{
    m_hoverColor = color;
    if (delegate)
        delegate->setHoverColor(color);
}

void CListRowStyle::setPressColor(const QColor &color, CBackgroundDelegate *delegate)
{
    m_pressColor = color;
    if (delegate)
        delegate->setPressColor(color);
}

void CListRowStyle::setSelectColor(const QColor &color, CBackgroundDelegate *delegate)
{
    m_selectColor = color;
    if (delegate)
        delegate->setSelectColor(color);
}

void CListRowStyle::setSelectHoverColor(const QColor &color, CBackgroundDelegate *delegate)
{
    m_selectHoverColor = color;
    if (delegate)
        delegate->setSelectHoverColor(color);
}

void CListRowStyle::setSelectPressColor(const QColor &color, CBackgroundDelegate *delegate)
{
    m_selectPressColor = color;
    if (delegate)
        delegate->setSelectPressColor(color);
}

void CListRowStyle::apply(CBackgroundDelegate *delegate) const
{
    if (!delegate)
        return;
    delegate->setTextPadding(m_textPadding, m_textPadding);
    delegate->setNoramlTextColor(m_textColor);
    delegate->setSelectTextColor(m_textSelectColor);
    delegate->setDisabledTextColor(m_textDisableColor);
    delegate->setDiffrentTextSize(m_textDiffrentSize);
    delegate->setNormalColor(m_normalColor);
    delegate->setHoverColor(m_hoverColor);
    delegate->setPressColor(m_pressColor);
    delegate->setSelectColor(m_selectColor);
    delegate->setSelectHoverColor(m_selectHoverColor);
    delegate->setSelectPressColor(m_selectPressColor);
}

void CListRowStyle::install(QAbstractItemView *view, QPointer<CBackgroundDelegate> &current,
                            CBackgroundDelegate *next) const
{
    if (!view || next == current)
        return;
    CBackgroundDelegate *previous = current;
    current = next;
    if (next) {
        apply(next);
        view->setItemDelegate(next);
    } else {
        view->setItemDelegate(new QStyledItemDelegate(view));
    }
    delete previous;
}

} // namespace Tovalin
