#pragma once

#include "foundation/Global.h"
#include "itemviews/ModelKeyMapping.h"

#include <QtCore/QAbstractItemModel>
#include <QtCore/QVector>

namespace Tovalin {

class CCombination_ModelPrivate;

// Shows several source models one after another as one model, optionally
// under a single root row standing for the first row of a root model. The
// columns come from the root model (SetColumnCount gives a default root
// columns); every source row and column is shown in source order, trees kept
// whole, and the model follows the sources' inserts, removals, moves, layout
// changes and resets.
class TOVALIN_EXPORT CCombination_Model : public QAbstractItemModel, public CModelKeyMapping
{
    Q_OBJECT

public:
    explicit CCombination_Model(QObject *parent = nullptr);
    ~CCombination_Model() override;

    // Refused for a position outside 0..count, a null model, a model already
    // in the list, and while the model has no columns.
    bool InsertModel(int position, QAbstractItemModel *model);
    bool AddModel(QAbstractItemModel *model);
    // The model is not deleted.
    bool RemoveModel(QAbstractItemModel *model);
    void RemoveAllModels();
    bool DeleteModel(QAbstractItemModel *model);
    void DeleteAllModels();
    QAbstractItemModel *GetModel(int i) const;
    int GetModelCount() const;
    void GetAllModels(QVector<QAbstractItemModel *> &models) const;
    QAbstractItemModel *GetModelByProxyIndex(const QModelIndex &index) const;

    // Taken only before anything touched the root (no models, no default root).
    void SetRootModel(QAbstractItemModel *root);
    // The host's root, or the default root, created on first need.
    QAbstractItemModel *GetRootModel() const;
    // Inserts or removes columns at the end, through the root model.
    void SetColumnCount(int count);

    QModelIndex MapToSource(const QModelIndex &proxy) const;
    QModelIndex MapFromSource(const QModelIndex &source) const;

    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    bool hasChildren(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool setHeaderData(int section, Qt::Orientation orientation, const QVariant &value,
                       int role = Qt::EditRole) override;
    bool insertRows(int row, int count, const QModelIndex &parent = QModelIndex()) override;
    bool insertColumns(int column, int count, const QModelIndex &parent = QModelIndex()) override;
    bool removeRows(int row, int count, const QModelIndex &parent = QModelIndex()) override;
    bool removeColumns(int column, int count, const QModelIndex &parent = QModelIndex()) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    // What the source holds for a cell, after any key mapping.
    QVariant sourceData(const QModelIndex &mapped, int mappedRole) const;

    friend class CCombination_ModelPrivate;
    CCombination_ModelPrivate *const m_d;

    Q_PRIVATE_SLOT(m_d, void OnSourceDataChanged(QModelIndex miSourceTopLeft, QModelIndex miSourceBottomRight))
    Q_PRIVATE_SLOT(m_d, void OnSourceAboutToBeReset())
    Q_PRIVATE_SLOT(m_d, void OnSourceReset())
    Q_PRIVATE_SLOT(m_d, void OnSourceModelDestroyed(QObject *pObject))
    Q_PRIVATE_SLOT(m_d, void OnSourceLayoutAboutToBeChanged())
    Q_PRIVATE_SLOT(m_d, void OnSourceLayoutChanged())
    Q_PRIVATE_SLOT(m_d, void OnSourceRowsAboutToBeInserted(QModelIndex miSourceParent, int iStart, int iEnd))
    Q_PRIVATE_SLOT(m_d, void OnSourceRowsInserted(QModelIndex miSourceParent, int iStart, int iEnd))
    Q_PRIVATE_SLOT(m_d, void OnSourceRowsAboutToBeRemoved(QModelIndex miSourceParent, int iStart, int iEnd))
    Q_PRIVATE_SLOT(m_d, void OnSourceRowsRemoved(QModelIndex miSourceParent, int iStart, int iEnd))
    Q_PRIVATE_SLOT(m_d, void OnSourceColumnsAboutToBeInserted(QModelIndex miSourceParent, int iStart, int iEnd))
    Q_PRIVATE_SLOT(m_d, void OnSourceColumnsInserted(QModelIndex miSourceParent, int iStart, int iEnd))
    Q_PRIVATE_SLOT(m_d, void OnSourceColumnsAboutToBeRemoved(QModelIndex miSourceParent, int iStart, int iEnd))
    Q_PRIVATE_SLOT(m_d, void OnSourceColumnsRemoved(QModelIndex miSourceParent, int iStart, int iEnd))
    Q_PRIVATE_SLOT(m_d, void OnSourceRowsAboutToBeMoved(QModelIndex miSourceParent, int iStart, int iEnd,
                                                        QModelIndex miDestinationParent, int iDestination))
    Q_PRIVATE_SLOT(m_d, void OnSourceRowsMoved(QModelIndex miSourceParent, int iStart, int iEnd,
                                               QModelIndex miDestinationParent, int iDestination))
    Q_PRIVATE_SLOT(m_d, void OnClearMapping())
    Q_PRIVATE_SLOT(m_d, void OnRootDataChanged(QModelIndex miSourceTopLeft, QModelIndex miSourceBottomRight))
    Q_PRIVATE_SLOT(m_d, void OnRootHeaderDataChanged(Qt::Orientation enumOrientation, int iStart, int iEnd))
    Q_PRIVATE_SLOT(m_d, void OnRootRowsAboutToBeInserted(QModelIndex miSourceParent, int iStart, int iEnd))
    Q_PRIVATE_SLOT(m_d, void OnRootRowsInserted(QModelIndex miSourceParent, int iStart, int iEnd))
    Q_PRIVATE_SLOT(m_d, void OnRootRowsAboutToBeRemoved(QModelIndex miSourceParent, int iStart, int iEnd))
    Q_PRIVATE_SLOT(m_d, void OnRootRowsRemoved(QModelIndex miSourceParent, int iStart, int iEnd))
    Q_PRIVATE_SLOT(m_d, void OnRootModelDestroyed(QObject *pObject))
    Q_PRIVATE_SLOT(m_d, void OnRootAboutToBeReset())
    Q_PRIVATE_SLOT(m_d, void OnRootReset())
    Q_PRIVATE_SLOT(m_d, void OnRootLayoutChanged())
};

} // namespace Tovalin
