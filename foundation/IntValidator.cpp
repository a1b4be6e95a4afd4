#include "foundation/IntValidator.h"

namespace Tovalin {

CIntValidator::CIntValidator(QObject *parent)
    : QIntValidator(parent)
{
}

CIntValidator::CIntValidator(int bottom, int top, QObject *parent)
    : QIntValidator(bottom, top, parent)
{
}

QValidator::State CIntValidator::validate(QString &input, int &pos) const
{
    Q_UNUSED(pos)
    // QString::toInt skips surrounding blanks of any kind; none of them belongs in a number.
    for (const QChar c : qAsConst(input)) {
        if (c.isSpace())
            return Invalid;
    }
    if (input.isEmpty() || (input == QLatin1String("-") && bottom() < 0))
        return Intermediate;

    bool ok = false;
    const int value = input.toInt(&ok, 10);
    return ok && value >= bottom() && value <= top() ? Acceptable : Invalid;
}

} // namespace Tovalin
