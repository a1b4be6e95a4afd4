#include "foundation/File.h"

#include <QtCore/QDebug>
#include <QtCore/QFile>

namespace Tovalin {

QString CFile::ReadAll(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qDebug().noquote() << QStringLiteral("Unable to open %1: %2").arg(path, file.errorString());
        return QString();
    }
    const QByteArray bytes = file.readAll();
    QString text;
    text.append(QLatin1String(bytes.constData())); // stops at the first zero byte
    return text;
}

QString CFile::ReadAll(const QStringList &names, const QString &folder)
{
    QString prefix = folder;
    // An empty folder means the current one, not the file system's root.
    if (!prefix.isEmpty() && !prefix.endsWith(QLatin1Char('/')))
        prefix += QLatin1Char('/');
    QString text;
    for (const QString &name : names)
        text += ReadAll(prefix + name);
    return text;
}

} // namespace Tovalin
