#include "foundation/Dir.h"

#include <QtCore/QDir>
#include <QtCore/QFile>

namespace Tovalin {

bool CDir::MkDir(const QString &path)
{
    if (!QDir().mkdir(path))
        return false;
    // mkdir honours the umask; a permissive umask must still not give others write access.
    const QFile::Permissions permissions = QFile::permissions(path);
    if (!(permissions & QFile::WriteOther))
        return true;
    return QFile::setPermissions(path, permissions & ~QFile::Permissions(QFile::WriteOther));
}

bool CDir::MkPath(const QString &path)
{
    return QDir().mkpath(path);
}

} // namespace Tovalin
