#pragma once

#include "foundation/Global.h"

#include <QtCore/QPoint>

namespace Tovalin {

// An integer point with sign tests; (0, 0) by default.
class TOVALIN_EXPORT CPoint
{
public:
    CPoint() = default;
    CPoint(int x, int y);
    CPoint(const CPoint &other) = default;
    CPoint(CPoint &&other) = default;
    CPoint &operator=(const CPoint &other) = default;
    CPoint &operator=(CPoint &&other) = default;
    CPoint &operator=(const QPoint &point);

    // Both coordinates below zero.
    bool IsMinusPoint() const;
    // Both coordinates at least one; a point with a zero coordinate is neither.
    bool IsPlusPoint() const;

    int x = 0;
    int y = 0;
};

} // namespace Tovalin
