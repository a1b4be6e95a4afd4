#pragma once

#include "foundation/Global.h"

#include <QtCore/QRegExp>
#include <QtCore/QSortFilterProxyModel>

namespace Tovalin {

// Accepts the rows where one pattern occurs in the display text of any
// column (the source's top-level column count, at every depth). The empty
// pattern accepts every row.
class TOVALIN_EXPORT CMutilColumnFilterProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit CMutilColumnFilterProxyModel(QObject *parent = nullptr);
    ~CMutilColumnFilterProxyModel() override;

    // Stored only: invalidate the filter to apply it.
    void SetCoustomFilter(const QRegExp &pattern);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    QRegExp m_regCustomFilter;
};

} // namespace Tovalin
