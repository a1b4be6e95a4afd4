// Internal header: not installed, not part of the library's interface.
#pragma once

#include <QtCore/QList>
#include <QtCore/QString>

namespace Tovalin {

// Default captions a host may replace through static setters are kept as
// their source texts, marked for lupdate with QT_TRANSLATE_NOOP in the
// context of their class. They are looked up in the installed translators
// each time they are shown, so a translator loaded after start-up still
// applies; a text the host has set is shown as given. Not exported:
// library-internal.

// The source texts as the initial value of such a static list.
QList<QString> SourceTexts(const char *const *sources, int count);

// The translation of source while current is still that source text, else current.
QString DefaultText(const char *context, const char *source, const QString &current);

// DefaultText for each of the first count entries of current; the rest as given.
QList<QString> DefaultTexts(const char *context, const char *const *sources, int count,
                            const QList<QString> &current);

template <int N>
QList<QString> SourceTexts(const char *const (&sources)[N])
{
    return SourceTexts(sources, N);
}

template <int N>
QList<QString> DefaultTexts(const char *context, const char *const (&sources)[N], const QList<QString> &current)
{
    return DefaultTexts(context, sources, N, current);
}

} // namespace Tovalin
