#pragma once

#include "foundation/MultiPairData.h"

namespace Tovalin {

// The host's key/value data of one picture.
class TOVALIN_EXPORT CDataItem : public CMultiPairData
{
public:
    CDataItem() = default;
    ~CDataItem() override;
};

} // namespace Tovalin
