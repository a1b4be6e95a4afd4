#include "foundation/TextConversion.h"

#include "foundation/Initialization.h"

#include <QtCore/QTextCodec>

namespace Tovalin {

namespace {

// The given codec, else the GUI codec, else UTF-8 (a host may store a null GUI codec).
QTextCodec *codecOrDefault(QTextCodec *codec)
{
    if (codec)
        return codec;
    if (QTextCodec *gui = GetGuiTextCodec())
        return gui;
    return QTextCodec::codecForMib(106);
}

} // namespace

QByteArray ConvertFromUnicode(const QString &text, QTextCodec *codec)
{
    return codecOrDefault(codec)->fromUnicode(text);
}

QString ConvertToUnicode(const char *bytes, QTextCodec *codec)
{
    if (!bytes)
        return QString();
    return codecOrDefault(codec)->toUnicode(bytes);
}

std::string QStringToString(const QString &text, QTextCodec *codec)
{
    return std::string(ConvertFromUnicode(text, codec).constData());
}

QString StringToQString(const std::string &text, QTextCodec *codec)
{
    return ConvertToUnicode(text.c_str(), codec);
}

bool IsGbkString(const char *bytes)
{
    if (!bytes)
        return false;
    for (const char *at = bytes; at[0] && at[1]; ++at) {
        const uchar lead = uchar(at[0]);
        const uchar trail = uchar(at[1]);
        const bool gb2312 = lead >= 0xB0 && lead <= 0xF7 && trail >= 0xA0 && trail <= 0xFE;
        const bool gbk = lead >= 0x81 && lead <= 0xFE && trail >= 0x40 && trail <= 0xFE;
        if (gb2312 || gbk)
            return true;
    }
    return false;
}

} // namespace Tovalin
