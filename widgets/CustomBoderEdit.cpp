#include "widgets/CustomBoderEdit.h"

namespace Tovalin {

CCustomBoderEdit::CCustomBoderEdit(QWidget *parent)
    : CLineEdit(parent)
{
}

CCustomBoderEdit::~CCustomBoderEdit() = default;

void CCustomBoderEdit::setCustomFocus(bool focus)
{
    m_customFocus = focus;
    update();
}

bool CCustomBoderEdit::customFocus() const
{
    return m_customFocus;
}

QColor CCustomBoderEdit::borderColor() const
{
    return m_borderColor;
}

void CCustomBoderEdit::setBorderColor(const QColor &color)
{
    m_borderColor = color;
    update();
}

QColor CCustomBoderEdit::borderHoverColor() const
{
    return m_borderHoverColor;
}

void CCustomBoderEdit::setBorderHoverColor(const QColor &color)
{
    m_borderHoverColor = color;
    update();
}

QColor CCustomBoderEdit::borderFocusColor() const
{
    return m_borderFocusColor;
}

void CCustomBoderEdit::setBorderFocusColor(const QColor &color)
{
    m_borderFocusColor = color;
    update();
}

QColor CCustomBoderEdit::borderDisabledColor() const
{
    return m_borderDisabledColor;
}

void CCustomBoderEdit::setBorderDisabledColor(const QColor &color)
{
    m_borderDisabledColor = color;
    update();
}

void CCustomBoderEdit::paintEvent(QPaintEvent *event)
{
    CLineEdit::paintEvent(event);
    // The two border painters never work together.
    if (borderWidth() < 1 || styleState() != StyleSheetBorder)
        return;
    QColor color;
    if (!isEnabled()) {
        color = m_borderDisabledColor;
    } else {
        color = m_borderColor;
        if (underMouse())
            color = m_borderHoverColor;
        if (m_customFocus)
            color = m_borderFocusColor;
    }
    paintOwnBorder(color);
}

} // namespace Tovalin
