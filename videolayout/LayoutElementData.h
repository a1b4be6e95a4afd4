#pragma once

#include "foundation/Global.h"

#include <QtCore/QString>

namespace Tovalin {

// Far above any real layout: cells reaching past it are never placed, and
// stretches past it are ignored, so a hostile description cannot make a
// grid layout allocate for row 100,000,000.
constexpr int LAYOUT_GRID_LIMIT = 256;

// One cell of a layout grid: a video window ("QWidget", the window index in
// id) or an empty stretchable cell ("QSpacerItem").
struct TOVALIN_EXPORT struLayoutElementData
{
    QString type;
    int id = -1;
    int row = -1;
    int column = -1;
    int rowSpan = -1;
    int columnSpan = -1;

    // Starts inside the grid, covers at least one cell and ends within
    // LAYOUT_GRID_LIMIT (computed without overflow).
    bool FitsGrid() const
    {
        return row >= 0 && column >= 0 && rowSpan >= 1 && columnSpan >= 1
            && qint64(row) + rowSpan <= LAYOUT_GRID_LIMIT && qint64(column) + columnSpan <= LAYOUT_GRID_LIMIT;
    }
};

} // namespace Tovalin
