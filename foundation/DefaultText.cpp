#include "foundation/DefaultText_p.h"

#include <QtCore/QCoreApplication>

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
    if (current != QString::fromUtf8(source))
        return current;
    return QCoreApplication::translate(context, source);
}

QList<QString> DefaultTexts(const char *context, const char *const *sources, int count,
                            const QList<QString> &current)
{
    QList<QString> texts = current;
    for (int i = 0; i < count && i < texts.size(); ++i)
        texts[i] = DefaultText(context, sources[i], texts[i]);
    return texts;
}

} // namespace Tovalin
