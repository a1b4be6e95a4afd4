#include "widgets/FileNameCharacters_p.h"

#include <QtCore/QCoreApplication>

namespace Tovalin {
namespace FileNameCharacters {

QString forbidden()
{
    return QStringLiteral("\\/:*?\"<>|");
}

bool containsForbidden(const QString &text)
{
    const QString chars = forbidden();
    for (const QChar c : text) {
        if (chars.contains(c))
            return true;
    }
    return false;
}

QString listed(const QString &chars)
{
    QString result;
    result.reserve(chars.size() * 2);
    for (const QChar c : chars) {
        result.append(QLatin1Char(' '));
        result.append(c);
    }
    return result;
}

QString message()
{
    return QCoreApplication::translate("Tovalin::CValidateLineEdit",
                                       "Input cannot contain any of the following characters:")
           + listed(QStringLiteral("/\\:*?\"<>|"));
}

} // namespace FileNameCharacters
} // namespace Tovalin
