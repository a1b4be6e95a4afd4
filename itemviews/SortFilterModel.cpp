/*
 * Filters rows by the proxy's standard pattern, with a mode that decides whether a match shows or
 * hides them. A single key column goes through KeyColumnAccepts; key column -1 searches the whole
 * row.
 */
#include "itemviews/SortFilterModel.h"

#include <QtCore/QCoreApplication>

namespace Tovalin {

CSortFilterModel::CSortFilterModel(QObject *parent) : QSortFilterProxyModel(parent)
{
    // Concerns sorting only; the case rule for filtering comes from the pattern.
    setSortCaseSensitivity(Qt::CaseInsensitive);
}

CSortFilterModel::~CSortFilterModel() = default;

void CSortFilterModel::SetFilterMode(FilterMode mode)
{
    m_eFilterMode = mode;
}

CSortFilterModel::FilterMode CSortFilterModel::GetFilterMode() const
{
    return m_eFilterMode;
}

void CSortFilterModel::SetRefreshMode(bool refresh)
{
    m_bRefreshMode = refresh;
}

void CSortFilterModel::RefreshUI() const
{
    if (m_bRefreshMode)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

bool CSortFilterModel::KeyColumnAccepts(int sourceRow, const QModelIndex &sourceParent, int column, int role,
                                        const QRegExp &pattern, FilterMode mode) const
{
    const QModelIndex cell = sourceModel()->index(sourceRow, column, sourceParent);
    // Missing cells and cells without data pass even under ShowMatching, unlike cells whose text
    // is merely empty.
    if (!cell.isValid())
        return true;
    const QVariant value = cell.data(role);
    if (!value.isValid())
        return true;
    const bool found = value.toString().indexOf(pattern) >= 0;
    switch (mode) {
    case ShowMatching:
        return found;
    case HideMatching:
        return !found;
    }
    return true;
}

bool CSortFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    const QAbstractItemModel *source = sourceModel();
    const QRegExp pattern = filterRegExp();
    // No pattern means no filtering in either mode; an empty pattern would otherwise match
    // everything and HideMatching would hide it all.
    if (!source || pattern.isEmpty())
        return true;
    const int key = filterKeyColumn();
    const int role = filterRole();
    if (key != -1)
        return KeyColumnAccepts(sourceRow, sourceParent, key, role, pattern, m_eFilterMode);

    const int columns = source->columnCount(sourceParent);
    bool anyData = false;
    // Stops at the first cell that holds data for the role.
    for (int column = 0; column < columns && !anyData; ++column)
        anyData = source->index(sourceRow, column, sourceParent).data(role).isValid();
    if (anyData && (m_eFilterMode == ShowMatching || m_eFilterMode == HideMatching)) {
        for (int column = 0; column < columns; ++column) {
            const QString text = source->index(sourceRow, column, sourceParent).data(role).toString();
            // One matching cell settles the row: shown by ShowMatching, hidden by HideMatching.
            if (text.indexOf(pattern) >= 0)
                return m_eFilterMode == ShowMatching;
        }
    }
    // No cell matched or none had data: ShowMatching refuses the row, other modes keep it.
    return m_eFilterMode != ShowMatching;
}

} // namespace Tovalin
