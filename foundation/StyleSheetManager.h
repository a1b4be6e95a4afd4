#pragma once

#include "foundation/Global.h"
#include "foundation/UiSingleton.h"

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtGui/QColor>

#include <map>

namespace Tovalin {
class CStyleSheetManager;
}
// Declared before the class: the base below would otherwise instantiate the
// template without the export attribute.
TOVALIN_DECLARE_SINGLETON(Tovalin::CStyleSheetManager)

namespace Tovalin {

// Keeper of the theme's colour vocabulary: the mark colours, suffix colours,
// suffix opacities and the reverse suffix of the bundle's mark table
// (":/mark/mark.ini"), completed by the host. Style sheets name palette words
// built from these names; TransStyleSheetMark turns them into colours.
class TOVALIN_EXPORT CStyleSheetManager : public CUiSingleton<CStyleSheetManager>
{
    friend class CUiSingleton<CStyleSheetManager>;

public:
    ~CStyleSheetManager() override;

    // Adds the entries of ":/mark/mark.ini" to the tables (never empties them).
    void LoadMarkIni();
    // The same for a mark table at any path (a file, or a resource path).
    void LoadMarkIni(const QString &iniPath);

    // Stores the colour as "#aarrggbb"; an invalid colour is stored as opaque black.
    void SetMarkColor(const QString &mark, const QColor &color);
    // Invalid when the mark is unknown or its text names no colour.
    QColor GetMarkColor(const QString &mark) const;

    // Joins the style sheets of the library's folder under ":/qss/" into out.
    // False only when ":/qss/" is missing; no folder for the library gives an
    // empty text.
    bool LoadStyleSheetDir(QString &out) const;
    // The library's style-sheet folder (":/qss/<name>/"), or empty.
    static QString StyleSheetFolder();

    // A copy of the style sheet with every palette word replaced by its colour.
    QString TransStyleSheetMark(const QString &styleSheet, bool wholeWord) const;
    // Mirrors left and right in place, outside "/*stop_tld*/".."/*start_tld*/".
    void TransLayoutDirection(QString &styleSheet) const;

    // Replaces, scanning left to right, every occurrence of a word of from by
    // the word of the same index in to; the text from a stop marker up to the
    // next start marker is left alone, and replaced text is never rescanned.
    static void ReplaceOutsideMarkers(QString &text, const QStringList &from, const QStringList &to,
                                      const QString &stopMarker, const QString &startMarker);
    // Replaces every occurrence of word (with wholeWord, only those that end a
    // value: the next non-blank character is "," or ";").
    static void ReplaceAll(QString &text, const QString &word, const QString &value, bool wholeWord);
    static bool IsWholeWord(const QString &text, int position, int length);

    const std::map<QString, QString> &markColors() const { return m_markColors; }
    const std::map<QString, QString> &suffixColors() const { return m_suffixColors; }
    const std::map<QString, double> &suffixOpacities() const { return m_suffixOpacities; }
    QString suffixReverse() const { return m_suffixReverse; }

private:
    CStyleSheetManager();

    std::map<QString, QString> m_markColors;
    std::map<QString, QString> m_suffixColors;
    std::map<QString, double> m_suffixOpacities;
    QString m_suffixReverse;
};

// Forwarders to the manager, for hosts and widgets.
TOVALIN_EXPORT void SetMarkColor(const QString &mark, const QColor &color);
TOVALIN_EXPORT QColor GetMarkColor(const QString &mark);
TOVALIN_EXPORT QString TransStyleSheetMark(const QString &styleSheet, bool wholeWord);
TOVALIN_EXPORT void TransLayoutDirection(QString &styleSheet);

} // namespace Tovalin
