#pragma once

#include "foundation/Global.h"

#include <QtCore/QSortFilterProxyModel>

namespace Tovalin {

// A sort/filter proxy whose standard pattern either shows or hides the
// matching rows. A wildcard pattern matches anywhere inside a cell's text.
class TOVALIN_EXPORT CSortFilterModel : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    // Fixed underlying type: any other value is a valid one (no pattern test).
    enum FilterMode : int { ShowMatching = 0, HideMatching = 1 };

    explicit CSortFilterModel(QObject *parent = nullptr);
    ~CSortFilterModel() override;

    // Stored only: invalidate the filter (or set a pattern) to apply it.
    void SetFilterMode(FilterMode mode);
    FilterMode GetFilterMode() const;
    void SetRefreshMode(bool refresh);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
    // Processes pending events (not user input) while the refresh mode is on,
    // for subclasses that filter long enough to need it.
    virtual void RefreshUI() const;

    // The test of one key column shared with the secondary pattern: a cell
    // that is missing or holds no data is accepted whatever the mode.
    bool KeyColumnAccepts(int sourceRow, const QModelIndex &sourceParent, int column, int role,
                          const QRegExp &pattern, FilterMode mode) const;

private:
    FilterMode m_eFilterMode = ShowMatching;
    bool m_bRefreshMode = false;
};

} // namespace Tovalin
