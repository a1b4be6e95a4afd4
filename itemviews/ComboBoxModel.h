#pragma once

#include "foundation/Global.h"
#include "itemviews/Combination_Model.h"

class QStandardItemModel;

namespace Tovalin {

// A one-column combination model for a combo box's list whose first row is
// always "All", followed by the rows of the models added to it.
class TOVALIN_EXPORT CComboBoxModel : public CCombination_Model
{
    Q_OBJECT

public:
    explicit CComboBoxModel(QObject *parent = nullptr);

    bool AddComboBoxModel(QAbstractItemModel *model);

private:
    QStandardItemModel *m_allModel = nullptr;
};

} // namespace Tovalin
