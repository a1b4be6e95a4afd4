#pragma once

#include "foundation/Global.h"

#include <QtCore/QRegExp>
#include <QtGui/QRegExpValidator>

class QTextCodec;

namespace Tovalin {

// Limits a text to a number of bytes in a text codec (what a device or a
// database field with a byte limit stores) and, given a pattern other than
// ".*", treats every match of the pattern as forbidden text. Forbidden text
// and bytes beyond the limit are cut out of the input, so a paste is trimmed
// to what may stay rather than kept whole.
class TOVALIN_EXPORT CRegExpValidator : public QRegExpValidator
{
    Q_OBJECT
public:
    explicit CRegExpValidator(const QRegExp &regExp, QObject *parent = nullptr);
    CRegExpValidator(int maxLength, const QRegExp &regExp, QObject *parent = nullptr);
    explicit CRegExpValidator(int maxLength, QObject *parent = nullptr);

    // The GUI text codec at construction; a null codec measures with the GUI
    // text codec of the moment at each check.
    void SetTextCodec(QTextCodec *codec);
    QTextCodec *GetTextCodec() const { return m_pTextCodec; }
    int GetMaxLength() const { return m_nMaxLength; }

    State validate(QString &input, int &pos) const override;

private:
    void InitValidator();
    bool RemoveForbiddenText(QString &input, int &pos) const;
    bool TrimToMaxLength(QString &input, int &pos) const;
    bool Fits(const QString &text) const;

    int m_nMaxLength = -1; // bytes; negative means no limit
    QTextCodec *m_pTextCodec = nullptr; // not owned
};

} // namespace Tovalin
