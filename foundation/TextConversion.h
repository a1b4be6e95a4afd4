#pragma once

#include "foundation/Global.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <string>

class QTextCodec;

namespace Tovalin {

// Conversions between Unicode text and the bytes of a text codec. A null
// codec stands for the library's GUI text codec, and for UTF-8 when that is
// null as well.
TOVALIN_EXPORT QByteArray ConvertFromUnicode(const QString &text, QTextCodec *codec = nullptr);
// bytes ends with a zero byte; a null pointer gives an empty text.
TOVALIN_EXPORT QString ConvertToUnicode(const char *bytes, QTextCodec *codec = nullptr);
// The encoded bytes up to the first zero byte.
TOVALIN_EXPORT std::string QStringToString(const QString &text, QTextCodec *codec = nullptr);
// The string's bytes up to the first zero byte, decoded.
TOVALIN_EXPORT QString StringToQString(const std::string &text, QTextCodec *codec = nullptr);

// True when the zero-terminated bytes hold a GB2312 or GBK double-byte pair.
TOVALIN_EXPORT bool IsGbkString(const char *bytes);

} // namespace Tovalin
