/*
 * Tells the library's own captions from texts the host has put in their place, so that only the
 * former follow the language. Static lists are compared with their source text at each lookup. For
 * texts shown by an object, the last one set is recorded in a dynamic property of that object and
 * compared at the next renewal.
 */
#include "foundation/DefaultText_p.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QObject>
#include <QtCore/QVariant>

namespace Tovalin {

QList<QString> SourceTexts(const char *const *sources, int count)
{
    QList<QString> texts;
    texts.reserve(count);
    for (int i = 0; i < count; ++i)
        texts.append(QString::fromUtf8(sources[i]));
    return texts;
}

QString DefaultText(const char *context, const char *source, const QString &current)
{
    // The test is by content: a host text equal to the source is translated too.
    if (current != QString::fromUtf8(source))
        return current;
    return QCoreApplication::translate(context, source);
}

QList<QString> DefaultTexts(const char *context, const char *const *sources, int count,
                            const QList<QString> &current)
{
    QList<QString> texts = current;
    // Both bounds matter, as current may differ in length: with count 3 and five texts, entries 3
    // and 4 stay as given.
    for (int i = 0; i < count && i < texts.size(); ++i)
        texts[i] = DefaultText(context, sources[i], texts[i]);
    return texts;
}

namespace {

// "_q_" keeps Qt Designer from listing the record as a dynamic property.
QByteArray RecordName(const char *key)
{
    return QByteArrayLiteral("_q_tovalinDefault_") + key;
}

} // namespace

bool TakeDefaultText(QObject *owner, const char *key, const QString &current, const QString &source,
                     const QString &text)
{
    if (!owner || !key) {
        qWarning("TakeDefaultText: no owner or key");
        return false;
    }
    const QVariant last = owner->property(RecordName(key).constData());
    // With source "Close" and "Fermer" recorded, a current "Fermer" or "Close" is renewed, while
    // "Quit" is kept as the host's. An empty recorded text still counts as a record.
    if (last.isValid() && current != last.toString() && current != source)
        return false;
    RecordDefaultText(owner, key, text);
    return true;
}

void RecordDefaultText(QObject *owner, const char *key, const QString &text)
{
    if (!owner || !key) {
        qWarning("RecordDefaultText: no owner or key");
        return;
    }
    owner->setProperty(RecordName(key).constData(), text);
}

void SetDefaultText(QObject *target, const char *property, const QString &text)
{
    if (!target || !property) {
        qWarning("SetDefaultText: no target or property");
        return;
    }
    target->setProperty(property, text);
    RecordDefaultText(target, property, text);
}

void RenewDefaultText(QObject *target, const char *property, const QString &source, const QString &text)
{
    // A null target gets as far as TakeDefaultText, which warns and returns false, so it is not
    // dereferenced below.
    const QString current = target ? target->property(property).toString() : QString();
    if (TakeDefaultText(target, property, current, source, text))
        target->setProperty(property, text);
}

void RenewDefaultText(QObject *target, const char *property, const QMetaObject &context, const char *source)
{
    RenewDefaultText(target, property, QString::fromUtf8(source), context.tr(source, nullptr));
}

void RenewDefaultText(QObject *target, const char *property, const char *context, const char *source)
{
    RenewDefaultText(target, property, QString::fromUtf8(source), QCoreApplication::translate(context, source));
}

} // namespace Tovalin
