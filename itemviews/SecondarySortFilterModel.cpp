/*
 * Puts a second pattern test behind the one inherited from CSortFilterModel. Rows refused by the
 * base are not tested again, and the setters for role, column and pattern re-run the filter while
 * the one for the mode leaves that to the caller.
 */
#include "itemviews/SecondarySortFilterModel.h"

namespace Tovalin {

CSecondarySortFilterModel::CSecondarySortFilterModel(QObject *parent) : CSortFilterModel(parent) {}

CSecondarySortFilterModel::~CSecondarySortFilterModel() = default;

void CSecondarySortFilterModel::SetSecondaryFilterRole(int role)
{
    m_iSecondaryFilterRole = role;
    invalidateFilter();
}

void CSecondarySortFilterModel::SetSecondaryFilterKeyColumn(int column)
{
    m_iSecondaryFilterKeyColumn = column;
    invalidateFilter();
}

void CSecondarySortFilterModel::SetSecondaryFilterRegExp(const QString &pattern)
{
    m_regSecondaryFilter.setPatternSyntax(QRegExp::RegExp);
    m_regSecondaryFilter.setPattern(pattern);
    invalidateFilter();
}

void CSecondarySortFilterModel::SetSecondaryFilterMode(CSortFilterModel::FilterMode mode)
{
    m_eSecondaryFilterMode = mode;
}

bool CSecondarySortFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    if (!CSortFilterModel::filterAcceptsRow(sourceRow, sourceParent))
        return false;
    // An empty pattern occurs in every text, so without this exit HideMatching would hide all
    // rows.
    if (m_regSecondaryFilter.isEmpty())
        return true;
    const QAbstractItemModel *source = sourceModel();
    if (m_iSecondaryFilterKeyColumn != -1)
        return KeyColumnAccepts(sourceRow, sourceParent, m_iSecondaryFilterKeyColumn, m_iSecondaryFilterRole,
                                m_regSecondaryFilter, m_eSecondaryFilterMode);
    // A row without columns is refused whatever the mode.
    if (source->columnCount(sourceParent) < 1)
        return false;
    const QString text = source->index(sourceRow, 0, sourceParent).data(m_iSecondaryFilterRole).toString();
    if (text.indexOf(m_regSecondaryFilter) >= 0) {
        if (m_eSecondaryFilterMode == ShowMatching)
            return true;
        if (m_eSecondaryFilterMode == HideMatching)
            return false;
    }
    // Reached without a match, or with one under a mode other than the two named; only
    // ShowMatching refuses the row.
    return m_eSecondaryFilterMode != ShowMatching;
}

} // namespace Tovalin
