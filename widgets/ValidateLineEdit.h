#pragma once

#include "widgets/LineEdit.h"

#include <QtCore/QRegExp>

namespace Tovalin {

// A line edit that refuses the characters file names cannot hold
// (\ / : * ? " < > |): an input that brings one in is undone and a bubble
// says why. SetRegExp replaces the forbidden pattern and its message.
class TOVALIN_EXPORT CValidateLineEdit : public CLineEdit
{
    Q_OBJECT
public:
    explicit CValidateLineEdit(QWidget *parent = nullptr);
    ~CValidateLineEdit() override;

    // Text matching pattern anywhere is refused with message.
    void SetRegExp(const QRegExp &pattern, const QString &message);

signals:
    // The text after each accepted change.
    void SignalTextChanged(QString strText);

public slots:
    void OnTextChanged(QString strText);

protected:
    // For subclasses that forbid other characters.
    CValidateLineEdit(const QString &forbidden, QWidget *parent);
    void setCustomMessage(const QString &message);
    QString customMessage() const;

private:
    // The pattern matching any one of the characters of forbidden.
    static QRegExp forbiddenPattern(const QString &forbidden);

    QRegExp m_forbidden;
    QString m_lastText;
    QString m_customMessage;
    bool m_hasCustomMessage = false;
};

} // namespace Tovalin
