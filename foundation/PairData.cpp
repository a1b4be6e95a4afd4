/*
 * Builds a pair from two variants and compares pairs member by member with QVariant's equality.
 */
#include "foundation/PairData.h"

namespace Tovalin {

CPairData::CPairData(const QVariant &key, const QVariant &value)
    : first(key)
    , second(value)
{
}

bool CPairData::operator==(const CPairData &other) const
{
    return first == other.first && second == other.second;
}

} // namespace Tovalin
