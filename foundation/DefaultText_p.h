// Internal header: not installed, not part of the library's interface.
#pragma once

#include <QtCore/QList>
#include <QtCore/QMetaObject>
#include <QtCore/QString>

QT_BEGIN_NAMESPACE
class QObject;
QT_END_NAMESPACE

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

// Texts a widget puts up itself (captions, tool tips, placeholders) are set
// again by its retranslate() on QEvent::LanguageChange, the way Qt's own
// widgets follow an installed or removed translator. A text the host has put
// in their place is kept: the library's own is the one recorded last under
// key on owner, its source text, or any while none is recorded. A subclass's
// changeEvent lets its base class renew first: a subclass text set over its
// base's default then follows as well.

// Whether owner still shows its own text under key (current is what it shows
// now); if so, text is recorded as its own.
bool TakeDefaultText(QObject *owner, const char *key, const QString &current, const QString &source,
                     const QString &text);

// Records text as the library's own under key without looking at what is shown.
void RecordDefaultText(QObject *owner, const char *key, const QString &text);

// Sets a text property of target ("text", "toolTip", ...) and records it as the library's own.
void SetDefaultText(QObject *target, const char *property, const QString &text);

// Sets a text property of target ("text", "toolTip", "placeholderText", ...)
// to text unless the host has replaced the library's own.
void RenewDefaultText(QObject *target, const char *property, const QString &source, const QString &text);

// The same with the translation of source in the context of a class or form.
void RenewDefaultText(QObject *target, const char *property, const QMetaObject &context, const char *source);
void RenewDefaultText(QObject *target, const char *property, const char *context, const char *source);

// The same through a setter: set(text) unless the host has replaced the text shown.
template <typename Setter>
void RenewDefaultText(QObject *owner, const char *key, const QString &current, const QString &source,
                      const QString &text, Setter set)
{
    if (TakeDefaultText(owner, key, current, source, text))
        set(text);
}

// The same with the translation of source in the context of a class.
template <typename Setter>
void RenewDefaultText(QObject *owner, const char *key, const QString &current, const QMetaObject &context,
                      const char *source, Setter set)
{
    RenewDefaultText(owner, key, current, QString::fromUtf8(source), context.tr(source, nullptr), set);
}

} // namespace Tovalin
