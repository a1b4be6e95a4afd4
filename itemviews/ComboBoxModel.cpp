#include "itemviews/ComboBoxModel.h"

#include "itemviews/ItemDataRole.h"

#include <QtGui/QStandardItemModel>

namespace Tovalin {

CComboBoxModel::CComboBoxModel(QObject *parent) : CCombination_Model(parent)
{
    SetColumnCount(1);
    m_allModel = new QStandardItemModel(this);
    auto *all = new QStandardItem(tr("All"));
    all->setToolTip(tr("All"));
    all->setData(int(Qt::Unchecked), ItemCheckStateRole);
    all->setEditable(false);
    m_allModel->appendRow(all);
    AddModel(m_allModel);
}

bool CComboBoxModel::AddComboBoxModel(QAbstractItemModel *model)
{
    return AddModel(model);
}

} // namespace Tovalin
