/*
 * Keeps the pairs in a vector and sends each keyed operation through one linear search, whose
 * first match is the pair that is read, replaced or removed.
 */
#include "foundation/MultiPairData.h"

namespace Tovalin {

CMultiPairData::~CMultiPairData() = default;

int CMultiPairData::IndexOf(const QVariant &key) const
{
    for (int i = 0; i < m_vecPairData.size(); ++i) {
        if (m_vecPairData.at(i).first == key)
            return i;
    }
    return -1;
}

// An invalid result can mean a missing key or a pair stored with an invalid value.
QVariant CMultiPairData::GetPairData(const QVariant &key) const
{
    const int index = IndexOf(key);
    return index < 0 ? QVariant() : m_vecPairData.at(index).second;
}

void CMultiPairData::InsertPairData(const QVariant &key, const QVariant &value)
{
    const int index = IndexOf(key);
    // Appending only after a failed search keeps a key equal to a stored one from being added
    // twice.
    if (index < 0) {
        m_vecPairData.append(CPairData(key, value));
        return;
    }
    if (!value.isValid()) {
        m_vecPairData.remove(index);
        return;
    }
    // An equal value leaves the data unshared with its copies.
    if (m_vecPairData.at(index).second != value)
        m_vecPairData[index].second = value;
}

void CMultiPairData::RemovePairData(const QVariant &key)
{
    const int index = IndexOf(key);
    if (index >= 0)
        m_vecPairData.remove(index);
}

} // namespace Tovalin
