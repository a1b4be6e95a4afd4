#pragma once

#include "foundation/Global.h"

namespace Tovalin {

// Scope of the split-type vocabulary. A split type names one grid layout
// whose geometry always comes from a loaded layout description; only the
// integer values cross the interface, so both enums have an int base and
// values past the named ones are well defined.
struct TOVALIN_EXPORT struSplitTypeData
{
    enum SplitType : int {
        SplitNone = 0,
        SplitCustomFirst = 201,
        SplitCustomLast = 205,
    };

    enum SplitGroupType : int {
        GroupNone = 0,
        GroupStandard = 1,
        GroupFifty = 2,
        GroupSixty = 3,
        GroupWide = 4,
        GroupCustom = 5,
        GroupThreeHundred = 6,
        GroupMainWindow = 7,
        GroupFourHundred = 8,
        GroupFourFifty = 9,
        GroupFiveHundred = 10,
    };
};

// Scope of the kinds of view a layout manager serves.
struct TOVALIN_EXPORT struViewWindowType
{
    enum WindowType : int {
        WindowNone = 0,
        WindowPreview = 1,
        WindowPlayback = 2,
        WindowMap = 3,
    };
};

} // namespace Tovalin
