/*
 * Tests one stored pattern against the display text of a row's cells and accepts the row at the
 * first hit.
 */
#include "itemviews/MutilColumnFilterProxyModel.h"

namespace Tovalin {

CMutilColumnFilterProxyModel::CMutilColumnFilterProxyModel(QObject *parent) : QSortFilterProxyModel(parent) {}

CMutilColumnFilterProxyModel::~CMutilColumnFilterProxyModel() = default;

void CMutilColumnFilterProxyModel::SetCoustomFilter(const QRegExp &pattern)
{
    m_regCustomFilter = pattern;
}

bool CMutilColumnFilterProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    const QAbstractItemModel *source = sourceModel();
    if (!source)
        return false;
    const int columns = source->columnCount(QModelIndex());
    for (int column = 0; column < columns; ++column) {
        // The cell is looked up under the row's own parent; where a child row has fewer columns,
        // the invalid index yields empty text.
        const QString text = source->index(sourceRow, column, sourceParent).data(Qt::DisplayRole).toString();
        if (text.indexOf(m_regCustomFilter) >= 0)
            return true;
    }
    return false;
}

} // namespace Tovalin
