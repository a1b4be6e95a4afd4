#include "GalleryTheme.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QResource>
#include <QtWidgets/QApplication>

namespace Gallery {

namespace {
QString readStyleSheets(const QString &folder)
{
    QString text;
    const QDir dir(folder);
    for (const QString &name : dir.entryList(QDir::Files, QDir::Name | QDir::IgnoreCase)) {
        QFile file(dir.filePath(name));
        if (file.open(QIODevice::ReadOnly))
            text += QString::fromUtf8(file.readAll());
    }
    for (const QString &name : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase))
        text += readStyleSheets(dir.filePath(name));
    return text;
}
} // namespace

bool applyTheme(const QString &bundlePath, const QColor &brand, bool rightToLeft)
{
    Q_UNUSED(brand);
    static bool registered = false;
    if (!registered)
        registered = QResource::registerResource(bundlePath);
    if (!registered)
        return false;
    qApp->setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    qApp->setStyleSheet(readStyleSheets(QStringLiteral(":/qss/Tovalin")));
    return true;
}

} // namespace Gallery
