#pragma once

#include "foundation/Global.h"
#include "itemviews/SortFilterModel.h"

#include <QtCore/QRegExp>

namespace Tovalin {

// A CSortFilterModel with a second, independent pattern, role, key column
// and mode: a row must pass both. With key column -1 the second pattern
// looks at column 0 only.
class TOVALIN_EXPORT CSecondarySortFilterModel : public CSortFilterModel
{
    Q_OBJECT

public:
    explicit CSecondarySortFilterModel(QObject *parent = nullptr);
    ~CSecondarySortFilterModel() override;

    // These three re-filter at once.
    void SetSecondaryFilterRole(int role);
    void SetSecondaryFilterKeyColumn(int column);
    // A regular expression, case-sensitive.
    void SetSecondaryFilterRegExp(const QString &pattern);
    // Stored only.
    void SetSecondaryFilterMode(CSortFilterModel::FilterMode mode);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    int m_iSecondaryFilterRole = Qt::DisplayRole;
    QRegExp m_regSecondaryFilter;
    int m_iSecondaryFilterKeyColumn = -1;
    CSortFilterModel::FilterMode m_eSecondaryFilterMode = CSortFilterModel::ShowMatching;
};

} // namespace Tovalin
