#pragma once

#include "foundation/Global.h"

#include <QtCore/QString>
#include <QtGui/QColor>

#include <map>

namespace Tovalin {

// Turns palette words into colours over the four tables of a mark table.
// Words are tried longest form first: mark+mark with an opacity or a colour
// suffix (also from the reversed base), mark with opacity and colour suffix,
// then mark with one suffix, the reversed mark and the bare mark.
// The translator refers to the tables it is given: keep them alive while it is used.
class TOVALIN_EXPORT CPaletteWordTranslator
{
public:
    CPaletteWordTranslator(const std::map<QString, QString> &markColors,
                           const std::map<QString, QString> &suffixColors,
                           const std::map<QString, double> &suffixOpacities, const QString &suffixReverse);

    // The substituted copy: Substitute for short texts, TranslatePiecewise
    // for long ones (same result).
    QString Translate(const QString &text, bool wholeWord) const;
    // Every substitution step over the text as one piece.
    QString Substitute(const QString &text, bool wholeWord) const;
    // Works on the parts of the text between characters that no word and no
    // colour can hold, so each distinct part is substituted once (and kept,
    // per thread, for later texts while the tables stay the same).
    QString TranslatePiecewise(const QString &text, bool wholeWord) const;

    static void ReplaceAll(QString &text, const QString &word, const QString &value, bool wholeWord);
    static bool IsWholeWord(const QString &text, int position, int length);

    static QString AlphaColorName(const QColor &color, double opacity);
    static QString InvertColorName(const QColor &color);
    static QString OverlapColorName(const QColor &base, const QColor &top);

private:
    void ApplySteps(QString &text, bool wholeWord) const;

    const std::map<QString, QString> &m_markColors;
    const std::map<QString, QString> &m_suffixColors;
    const std::map<QString, double> &m_suffixOpacities;
    const QString m_suffixReverse;
};

} // namespace Tovalin
