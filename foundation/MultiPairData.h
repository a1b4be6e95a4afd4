#pragma once

#include "foundation/Global.h"
#include "foundation/PairData.h"

#include <QtCore/QMetaType>
#include <QtCore/QVariant>
#include <QtCore/QVector>

namespace Tovalin {

// Key/value pairs of QVariants in insertion order, looked up by key with
// QVariant's equality (so the integer 1 finds the text "1"). Items such as
// actions and picture records derive from it to carry data of their own.
class TOVALIN_EXPORT CMultiPairData
{
public:
    CMultiPairData() = default;
    CMultiPairData(const CMultiPairData &other) = default;
    CMultiPairData &operator=(const CMultiPairData &other) = default;
    virtual ~CMultiPairData();

    // The value of the first pair with the key; invalid when there is none.
    QVariant GetPairData(const QVariant &key) const;
    // Replaces the value of the pair with the key, or appends a pair. An
    // invalid value removes an existing pair (but is appended as a new one).
    void InsertPairData(const QVariant &key, const QVariant &value);
    void RemovePairData(const QVariant &key);

    const QVector<CPairData> &GetPairDataList() const { return m_vecPairData; }

private:
    int IndexOf(const QVariant &key) const;

    QVector<CPairData> m_vecPairData;
};

} // namespace Tovalin

Q_DECLARE_METATYPE(Tovalin::CMultiPairData)
