#include "widgets/ValidateLineEdit.h"

#include "widgets/FileNameCharacters_p.h"

namespace Tovalin {

CValidateLineEdit::CValidateLineEdit(QWidget *parent)
    : CValidateLineEdit(FileNameCharacters::forbidden(), parent)
{
}

CValidateLineEdit::CValidateLineEdit(const QString &forbidden, QWidget *parent)
    : CLineEdit(parent)
    , m_forbidden(forbiddenPattern(forbidden))
{
    connect(this, &QLineEdit::textChanged, this, &CValidateLineEdit::OnTextChanged);
}

CValidateLineEdit::~CValidateLineEdit() = default;

void CValidateLineEdit::SetRegExp(const QRegExp &pattern, const QString &message)
{
    m_forbidden = pattern;
    setCustomMessage(message);
}

void CValidateLineEdit::setCustomMessage(const QString &message)
{
    m_customMessage = message;
    m_hasCustomMessage = true;
}

QString CValidateLineEdit::customMessage() const
{
    return m_customMessage;
}

QRegExp CValidateLineEdit::forbiddenPattern(const QString &forbidden)
{
    QStringList alternatives;
    for (const QChar c : forbidden)
        alternatives.append(QRegExp::escape(QString(c)));
    return QRegExp(QLatin1Char('(') + alternatives.join(QLatin1Char('|')) + QLatin1Char(')'), Qt::CaseSensitive,
                   QRegExp::RegExp);
}

void CValidateLineEdit::OnTextChanged(QString strText)
{
    if (m_forbidden.indexIn(strText) == -1) {
        if (strText == m_lastText)
            return;
        m_lastText = strText;
        emit SignalTextChanged(m_lastText);
        return;
    }
    // Lands here again with the accepted text, which stops above.
    setText(m_lastText);
    // Only a field on screen can point its bubble at the input.
    if (isVisible())
        ShowTooltip(m_hasCustomMessage ? m_customMessage : FileNameCharacters::message());
}

} // namespace Tovalin
