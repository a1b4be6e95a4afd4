/*
 * Switches the tool tip between the placeholder and a separately stored text as the focus comes
 * and goes.
 */
#include "widgets/PlaceholdLineEdit.h"

namespace Tovalin {

CPlaceholdLineEdit::CPlaceholdLineEdit(QWidget *parent)
    : CLineEdit(parent)
{
}

CPlaceholdLineEdit::~CPlaceholdLineEdit() = default;

void CPlaceholdLineEdit::setPlaceholderText(const QString &text)
{
    setToolTip(text);
    QLineEdit::setPlaceholderText(text);
}

void CPlaceholdLineEdit::SetToolTips(const QString &text)
{
    // Only stored: a field that already has the focus shows it from the next focus-in.
    m_focusToolTip = text;
}

void CPlaceholdLineEdit::focusInEvent(QFocusEvent *event)
{
    setToolTip(m_focusToolTip);
    CLineEdit::focusInEvent(event);
}

void CPlaceholdLineEdit::focusOutEvent(QFocusEvent *event)
{
    // A field left with text in it keeps the focus tool tip.
    if (text().isEmpty() && !placeholderText().isEmpty())
        setToolTip(placeholderText());
    CLineEdit::focusOutEvent(event);
}

} // namespace Tovalin
