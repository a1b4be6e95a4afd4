#pragma once

#include "itemviews/FilterTreeView.h"
#include "itemviews/SortFilterProxyModel.h"

#include <QtCore/QAtomicInt>
#include <QtCore/QSemaphore>
#include <QtCore/QString>

#include <vector>

namespace Tovalin {

// What one pass works on, away from the model: copies made on the GUI thread
// before it starts and results read there after it ended.
struct CFilterTreeView::PassData
{
    enum Kind { Match, Tags };
    Kind kind = Match;
    // Match: the rule and the display texts, row by row.
    CSortFilterProxyModel::ContentRule rule;
    int rowCount = 0;
    int columns = 0;
    std::vector<QString> texts;
    std::vector<char> accepted;
    // Tags: the source rows to number and the tag of each page.
    std::vector<int> rows;
    int count = 0;
    int perPage = 1;
    std::vector<QString> tags;
    // Released when the body has ended; the destructor waits on it. The
    // flag carries the ordering where thread checkers cannot see into Qt.
    QSemaphore done;
    QAtomicInt finished;
};

} // namespace Tovalin
