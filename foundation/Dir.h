#pragma once

#include "foundation/Global.h"

#include <QtCore/QString>

namespace Tovalin {

// Folder creation relative to the current directory.
class TOVALIN_EXPORT CDir
{
public:
    // Creates one folder (its parent must exist) with the owner's rights
    // under the process umask, never writable by others; false when it
    // exists already or cannot be made.
    static bool MkDir(const QString &path);
    // Creates the folder and any missing parents; true when it exists.
    static bool MkPath(const QString &path);
};

} // namespace Tovalin
