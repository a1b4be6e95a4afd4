#pragma once

#include "foundation/Global.h"

#include <QtCore/QMetaType>

namespace Tovalin {

// The item data roles through which models tell the library's delegates and
// views what a cell holds beyond Qt's own roles. The numbers are fixed (a host
// model may use them directly); gaps between them are unassigned. A
// delegate's hit test answers with the role of the part that was hit, or
// NoDataRole when nothing was.
enum CItemDataRole {
    NoDataRole = 356,
    DecorationOverrideRole = 358,
    DisplayOverrideRole = 359,
    ItemCheckStateRole = 360,
    ItemFlagsRole = 361,
    PixmapTextRole = 362,
    PixmapTextColorRole = 363,
    EditorChoicesRole = 366,
    EditorCurrentIndexRole = 367,
    EditorChoiceDataRole = 368,
    EditorDateTimeRole = 369,
    EditorDateRole = 370,
    EditorRegExpRole = 376,
    EditorMaxLengthRole = 377,
    ChoosableRole = 378,
    HeaderCheckEnabledRole = 386,
    InitialColumnWidthRole = 388,
    KeywordListRole = 407,
    CellColorRole = 416,
    BadgeFillColorRole = 417,
    BadgeWidthRole = 418,
    BadgeHeightRole = 419,
    BadgeXRole = 420,
    BadgeTextRole = 421,
    BadgeBorderWidthRole = 422,
    BadgeBorderColorRole = 423,
    BadgePaddingRole = 424,
    PixmapAlignmentRole = 426,
    PixmapShowStateRole = 427,
    MinimumColumnWidthRole = 429,
    MinimumColumnWidthFlagRole = 430,
    PixmapTextAlignmentRole = 432,
    PixmapRole = 436,
    SecondPixmapRole = 437,
    ThirdPixmapRole = 438,
    RightPixmapRole = 439,
    SecondRightPixmapRole = 440,
    PixmapToolTipRole = 466,
    SecondPixmapToolTipRole = 467,
    ThirdPixmapToolTipRole = 468,
    RightPixmapToolTipRole = 469,
    SecondRightPixmapToolTipRole = 470,
    PressHighlightRole = 476,
    ProgressRole = 516,
    ButtonTextRole = 526,
    ColumnListRole = 556,
    ColumnListChildRole = 557,
    CascadeIndexRole = 558,
    HoverPressFillRole = 563,
    HoverPressRectRole = 564,
    HoverPressColorRole = 565,
    ButtonShowRole = 566,
    TextSegmentsRole = 567,
    TextSegmentColorsRole = 568,
    RightTextRole = 569,
    DashWhenEmptyRole = 570,
    ChildWidgetRole = 571,
    TreeCheckNoHoverRole = 576,
    TreeCheckRectRole = 577,
    TreeCheckFlagsRole = 578,
    KeepCollapsedRole = 579,
    TreeArrowRectRole = 580,
    LazyChildrenRole = 581,
    LoadingLabelRole = 582,
    MakeCurrentRole = 583,
};

// Registers CItemDataRole with the meta-type system so views can call
// delegate hooks by name with it; done when the library loads, callable again.
TOVALIN_EXPORT int RegisterItemDataRoleMetaType();

} // namespace Tovalin

Q_DECLARE_METATYPE(Tovalin::CItemDataRole)
