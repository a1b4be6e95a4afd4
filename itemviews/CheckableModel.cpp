/*
 * Adds check boxes to a combined model by keeping the state under ItemCheckStateRole and
 * translating Qt's check role to it on reading and writing. Searching and clearing work on column
 * 0 and go down through child rows.
 */
#include "itemviews/CheckableModel.h"

#include "itemviews/ItemDataRole.h"

namespace Tovalin {

CCheckableModel::CCheckableModel(QObject *parent) : CCombination_Model(parent)
{
    SetColumnCount(1);
}

CCheckableModel::~CCheckableModel()
{
    // Runs while the base part is still alive, as the clearing needs its rows and setData. Virtual
    // calls made here stop at this class, so overrides in a derived class are not reached.
    const int rows = rowCount();
    for (int row = 0; row < rows; ++row)
        SetUnChecked(index(row, 0));
}

void CCheckableModel::SetSourceModel(QAbstractItemModel *model)
{
    AddModel(model);
}

QVariant CCheckableModel::data(const QModelIndex &index, int role) const
{
    if (role == Qt::CheckStateRole) {
        const QVariant state = CCombination_Model::data(index, ItemCheckStateRole);
        // With nothing stored under the library's role, the question goes to the base under Qt's
        // own role.
        if (state.isValid())
            return state;
    }
    return CCombination_Model::data(index, role);
}

bool CCheckableModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    return CCombination_Model::setData(index, value, role == Qt::CheckStateRole ? int(ItemCheckStateRole) : role);
}

Qt::ItemFlags CCheckableModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return CCombination_Model::flags(index);
    return CCombination_Model::flags(index) | Qt::ItemIsUserCheckable;
}

QList<QModelIndex> CCheckableModel::MatchCheckState(int state) const
{
    const QModelIndex start = index(0, 0);
    if (!start.isValid())
        return {};
    // The -1 asks for every match instead of a limited number. An empty model returned above,
    // since match needs a valid index to start from.
    return match(start, ItemCheckStateRole, state, -1, Qt::MatchRecursive);
}

QList<QModelIndex> CCheckableModel::GetCheckedIndexs() const
{
    return MatchCheckState(Qt::Checked);
}

QList<QModelIndex> CCheckableModel::GetUncheckedIndexs() const
{
    return MatchCheckState(Qt::Unchecked);
}

void CCheckableModel::SetAllUnChecked()
{
    const QModelIndex first = index(0, 0);
    if (first.isValid() && data(first, Qt::CheckStateRole).isValid())
        setData(first, int(Qt::Unchecked), Qt::CheckStateRole);
}

void CCheckableModel::SetUnChecked(const QModelIndex &index)
{
    const int rows = rowCount(index);
    for (int row = 0; row < rows; ++row) {
        const QModelIndex child = this->index(row, 0, index);
        // A child with children is cleared by the recursive call, which ends by clearing that
        // child itself, so each branch is handled from the leaves up.
        if (hasChildren(child))
            SetUnChecked(child);
        else if (data(child, Qt::CheckStateRole).isValid())
            setData(child, int(Qt::Unchecked), Qt::CheckStateRole);
    }
    // An item without a check state is skipped, so clearing does not give it one.
    if (index.isValid() && data(index, Qt::CheckStateRole).isValid())
        setData(index, int(Qt::Unchecked), Qt::CheckStateRole);
}

} // namespace Tovalin
