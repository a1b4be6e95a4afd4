#include "foundation/TargetPath.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFileInfo>

namespace Tovalin {

QString GetTargetPath()
{
    return QCoreApplication::applicationDirPath() + QLatin1Char('/');
}

QString GetResources()
{
    return GetTargetPath();
}

QString GetTargetPathFile(const QString &path)
{
    if (QFileInfo(path).isRelative())
        return GetTargetPath() + path;
    return path;
}

} // namespace Tovalin
