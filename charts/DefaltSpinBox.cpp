/*
 * Replaces the spin box's text handling: validate judges what is typed, valueFromText turns the
 * text into an int and textFromValue prints it back.
 */
#include "charts/DefaltSpinBox.h"

#include <QtCore/QRegExp>
#include <QtGui/QRegExpValidator>

#include <cmath>
#include <limits>

namespace Tovalin {

CDefaltSpinBox::CDefaltSpinBox(QWidget *parent)
    : CSpinBox(parent)
{
    setStyleSheet(QStringLiteral("QSpinBox::up-button{width:%1; height:%2;}QSpinBox::up-button:hover{width:%1; "
                                 "height:%2;}QSpinBox::down-button{width:%1; height:%2;}QSpinBox::down-button:hover"
                                 "{width:%1; height:%2;}")
                      .arg(24)
                      .arg(12));
}

CDefaltSpinBox::~CDefaltSpinBox() = default;

QValidator::State CDefaltSpinBox::validate(QString &input, int &pos) const
{
    // Accepts 0, -12 and 3.25. Text that could still grow into a match, such as "-" or "1.50",
    // counts as intermediate, so typing can go on.
    static const QRegExp number(QStringLiteral("^(?:0|\\-?(?:0\\.\\d*[1-9]|[1-9]\\d*(?:\\.\\d*[1-9])?))$"));
    QRegExpValidator validator(number);
    return validator.validate(input, pos);
}

int CDefaltSpinBox::valueFromText(const QString &text) const
{
    bool ok = false;
    double number = text.toDouble(&ok);
    // Text that is not a number reads as 0.
    if (!ok || std::isnan(number))
        number = 0.0;
    // Adding 0.5 before floor sends halves upward for both signs: 2.5 becomes 3 and -2.5 becomes
    // -2.
    const double rounded = std::floor(number + 0.5);
    // Clamped before converting: a long text must not overflow int.
    if (rounded >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (rounded <= double(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return int(rounded);
}

QString CDefaltSpinBox::textFromValue(int value) const
{
    return QString::number(value, 10);
}

} // namespace Tovalin
