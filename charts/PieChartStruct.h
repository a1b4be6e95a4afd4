#pragma once

#include <QtCore/QString>
#include <QtGui/QRgb>

namespace Tovalin {

// One slice of a pie or ring chart. The colour's alpha is ignored: slices
// and legend markers are drawn opaque. A slice's share of the circle is its
// value over the sum of all values.
struct PieChartStruct
{
    QString name;
    QRgb color;
    double value;
};

} // namespace Tovalin
