/*
 * Holds the grid of one split type as plain values plus a vector of cells kept in insertion order.
 * The setters store what they are given and check nothing, so the window count set here is
 * independent of the cells in the vector. The indexed cell methods tolerate an index past the end,
 * and the virtual window count is worked out from the spans on every call.
 */
#include "videolayout/LayoutElementConfig.h"

#include <limits>

namespace Tovalin {

CLayoutElementConfig::CLayoutElementConfig() = default;
// The cell vector is implicitly shared by Qt: a copy costs little, and the cells are duplicated
// only when one side is about to change them.
CLayoutElementConfig::CLayoutElementConfig(const CLayoutElementConfig &other) = default;
CLayoutElementConfig &CLayoutElementConfig::operator=(const CLayoutElementConfig &other) = default;
CLayoutElementConfig::~CLayoutElementConfig() = default;

void CLayoutElementConfig::SetLayoutName(const QString &name) { m_name = name; }
const QString &CLayoutElementConfig::GetLayoutName() const { return m_name; }
void CLayoutElementConfig::SetLayoutSplitType(struSplitTypeData::SplitType type) { m_splitType = type; }
struSplitTypeData::SplitType CLayoutElementConfig::GetLayoutSplitType() const { return m_splitType; }
void CLayoutElementConfig::SetLayoutWndCount(int count) { m_wndCount = count; }
int CLayoutElementConfig::GetLayoutWndCount() { return m_wndCount; }
int CLayoutElementConfig::GetLayoutWndCount() const { return m_wndCount; }
void CLayoutElementConfig::SetLayoutRowstretch(const QString &stretch) { m_rowStretch = stretch; }
const QString &CLayoutElementConfig::GetLayoutRowstretch() const { return m_rowStretch; }
void CLayoutElementConfig::SetLayoutColumnstretch(const QString &stretch) { m_columnStretch = stretch; }
const QString &CLayoutElementConfig::GetLayoutColumnstretch() const { return m_columnStretch; }

void CLayoutElementConfig::AddElementItem(struLayoutElementData item) { m_items.append(std::move(item)); }

// The pointer leads into the vector's own storage, so fetch it again after adding or removing
// cells.
struLayoutElementData *CLayoutElementConfig::GetElementItem(unsigned int i)
{
    // A negative int passed as the index becomes a huge unsigned number and therefore also gives
    // null.
    return i < unsigned(m_items.size()) ? &m_items[int(i)] : nullptr;
}

QVector<struLayoutElementData> *CLayoutElementConfig::GetElementItems() { return &m_items; }
const QVector<struLayoutElementData> &CLayoutElementConfig::GetElementItems() const { return m_items; }

void CLayoutElementConfig::RemoveElementItem(unsigned int i)
{
    if (i < unsigned(m_items.size()))
        m_items.remove(int(i));
}

int CLayoutElementConfig::Size() const { return m_items.size(); }
void CLayoutElementConfig::Clear() { m_items.clear(); }

bool CLayoutElementConfig::Contains(const struLayoutElementData &item) const
{
    for (const struLayoutElementData &cell : m_items) {
        if (cell.id == item.id && cell.row == item.row && cell.column == item.column && cell.rowSpan == item.rowSpan
            && cell.columnSpan == item.columnSpan)
            return true;
    }
    return false;
}

int CLayoutElementConfig::GetLayoutVirtualWndCount()
{
    // The cast selects the const overload; without it this method would call itself endlessly.
    return static_cast<const CLayoutElementConfig *>(this)->GetLayoutVirtualWndCount();
}

int CLayoutElementConfig::GetLayoutVirtualWndCount() const
{
    // Spans come from outside: each product fits 64 bits, the running sum is
    // kept inside the int range at every step.
    constexpr qint64 low = std::numeric_limits<int>::min();
    constexpr qint64 high = std::numeric_limits<int>::max();
    qint64 sum = 0;
    for (const struLayoutElementData &cell : m_items) {
        // One 2 x 2 cell adds 4 and five 1 x 1 cells add 5, giving 9. Cells are not filtered by
        // FitsGrid(), so one left at its default spans of -1 and -1 adds 1.
        sum += qint64(cell.rowSpan) * cell.columnSpan;
        sum = qBound(low, sum, high);
    }
    return int(sum);
}

} // namespace Tovalin
