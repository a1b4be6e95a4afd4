#pragma once

#include "foundation/Global.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

namespace Tovalin {

// Whole-file reads of text resources such as style sheets.
class TOVALIN_EXPORT CFile
{
public:
    // The file's bytes up to the first zero byte, one Latin-1 character per
    // byte; empty (with a debug message) when the file cannot be opened.
    static QString ReadAll(const QString &path);
    // The files folder/name of every name, in order, joined without separator.
    static QString ReadAll(const QStringList &names, const QString &folder);
};

} // namespace Tovalin
