#include "foundation/Point.h"

namespace Tovalin {

CPoint::CPoint(int x, int y)
    : x(x)
    , y(y)
{
}

CPoint &CPoint::operator=(const QPoint &point)
{
    x = point.x();
    y = point.y();
    return *this;
}

bool CPoint::IsMinusPoint() const
{
    return x < 0 && y < 0;
}

bool CPoint::IsPlusPoint() const
{
    return x >= 1 && y >= 1;
}

} // namespace Tovalin
