// Internal header: not installed, not part of the library's interface.
#pragma once

#include <QtCore/QVariant>

namespace Tovalin {

// Where the library's sorts put a cell without data: after every cell that
// holds a value when ascending, so before them when descending (a descending
// sort asks the same question with the two sides swapped), which is where
// QSortFilterProxyModel puts it. The comparison of two values stays the
// caller's.
//
// Returns true and sets *less when at least one side is missing; false when
// both hold data.
inline bool OrderMissingValues(bool leftMissing, bool rightMissing, bool *less)
{
    if (!leftMissing && !rightMissing)
        return false;
    *less = !leftMissing;
    return true;
}

inline bool OrderMissingValues(const QVariant &left, const QVariant &right, bool *less)
{
    return OrderMissingValues(!left.isValid(), !right.isValid(), less);
}

} // namespace Tovalin
