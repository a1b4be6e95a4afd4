#pragma once

#include "foundation/Global.h"
#include "itemviews/Combination_Model.h"

#include <QtCore/QList>

namespace Tovalin {

// A combination model with one column whose rows all carry a check box. The
// check states stay in the sources' ItemCheckStateRole; destroying the model
// unchecks every row it showed.
class TOVALIN_EXPORT CCheckableModel : public CCombination_Model
{
    Q_OBJECT

public:
    explicit CCheckableModel(QObject *parent = nullptr);
    ~CCheckableModel() override;

    // Appends the model; earlier models stay.
    void SetSourceModel(QAbstractItemModel *model);

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    QList<QModelIndex> GetCheckedIndexs() const;
    // Rows with a check state that is unchecked; rows without one are left out.
    QList<QModelIndex> GetUncheckedIndexs() const;
    // Unchecks only the first top-level row.
    void SetAllUnChecked();
    // Unchecks every row of the subtree, index included, that has a check state.
    void SetUnChecked(const QModelIndex &index);

private:
    QList<QModelIndex> MatchCheckState(int state) const;
};

} // namespace Tovalin
