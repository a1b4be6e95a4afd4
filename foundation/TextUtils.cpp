#include "foundation/TextUtils.h"

#include <QtCore/QHash>
#include <QtCore/QLocale>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace Tovalin {

namespace {

bool containsAnyOf(const QString &text, QLatin1String characters)
{
    for (const QChar c : text) {
        if (c.unicode() < 0x80 && std::memchr(characters.data(), c.toLatin1(), size_t(characters.size())))
            return true;
    }
    return false;
}

QString scaledSize(quint64 size, int exponent, double floor, int precision, const char *format)
{
    const double value = std::max(std::ldexp(double(size), -exponent), floor);
    return QString::fromLatin1(format).arg(QLocale().toString(value, 'f', precision));
}

} // namespace

bool ParseMonthValid(int month, int day)
{
    if (month == 2)
        return day != 30 && day != 31;
    if (month == 4 || month == 6 || month == 9 || month == 11)
        return day != 31;
    return true;
}

QString ParsePathName(QString text)
{
    return text;
}

QString ParseUrl(const QString &text)
{
    QString unquoted = text;
    unquoted.replace(QLatin1String("&quot;"), QLatin1String("\""));
    return QLatin1Char('"') + unquoted + QLatin1Char('"');
}

bool IsInputValid(const QString &text)
{
    return !containsAnyOf(text, QLatin1String("'\\/:*?\"<>|"));
}

bool IsInputValidV2(const QString &text)
{
    return !containsAnyOf(text, QLatin1String("\\/:*?\"<>|"));
}

QString GetFileSize(quint64 size, const QString &unit, int precision)
{
    const double step = std::pow(10.0, -precision);
    const double floor = std::min(double(size), step);

    if (unit == QLatin1String("TB"))
        return scaledSize(size, 40, floor, precision, "%1 TB");
    if (unit == QLatin1String("GB"))
        return scaledSize(size, 30, floor, precision, "%1 GB");
    if (unit == QLatin1String("MB"))
        return scaledSize(size, 20, floor, precision, "%1 MB");
    if (unit == QLatin1String("KB"))
        return scaledSize(size, 10, floor, precision, "%1 KB");
    if (unit == QLatin1String("bytes"))
        return QStringLiteral("%1 bytes").arg(QLocale().toString(qulonglong(size)));

    if (size < (quint64(1) << 10))
        return GetFileSize(size, QStringLiteral("bytes"), precision);
    if (size < (quint64(1) << 20))
        return GetFileSize(size, QStringLiteral("KB"), precision);
    if (size < (quint64(1) << 30))
        return GetFileSize(size, QStringLiteral("MB"), precision);
    if (size < (quint64(1) << 40))
        return GetFileSize(size, QStringLiteral("GB"), precision);
    return GetFileSize(size, QStringLiteral("TB"), precision);
}

QString GetEventName(QEvent::Type type)
{
    static const QHash<int, QString> names = {
        {0, QStringLiteral("None")},
        {1, QStringLiteral("Timer")},
        {2, QStringLiteral("MouseButtonPress")},
        {3, QStringLiteral("MouseButtonRelease")},
        {4, QStringLiteral("MouseButtonDblClick")},
        {5, QStringLiteral("MouseMove")},
        {6, QStringLiteral("KeyPress")},
        {7, QStringLiteral("KeyRelease")},
        {8, QStringLiteral("FocusIn")},
        {9, QStringLiteral("FocusOut")},
        {10, QStringLiteral("Enter")},
        {11, QStringLiteral("Leave")},
        {12, QStringLiteral("Paint")},
        {13, QStringLiteral("Move")},
        {14, QStringLiteral("Resize")},
        {17, QStringLiteral("Show")},
        {18, QStringLiteral("Hide")},
        {19, QStringLiteral("Close")},
        {24, QStringLiteral("WindowActivate")},
        {25, QStringLiteral("WindowDeactivate")},
        {27, QStringLiteral("HideToParent")},
        {31, QStringLiteral("Wheel")},
        {60, QStringLiteral("DragEnter")},
        {61, QStringLiteral("DragMove")},
        {62, QStringLiteral("DragLeave")},
        {63, QStringLiteral("Drop")},
        {64, QStringLiteral("DragResponse")},
        {68, QStringLiteral("ChildAdded")},
        {69, QStringLiteral("ChildPolished")},
        {77, QStringLiteral("UpdateRequest")},
        {127, QStringLiteral("HoverEnter")},
        {128, QStringLiteral("HoverLeave")},
        {129, QStringLiteral("HoverMove")},
    };
    return names.value(int(type), QString::number(int(type)));
}

} // namespace Tovalin
