#pragma once

#include "foundation/Global.h"
#include "videolayout/LayoutElementConfig.h"

#include <QtCore/QList>
#include <QtCore/QMap>

namespace Tovalin {

class CGenericDS;

// Layout descriptions by split type, owning them: a later description of a
// split type replaces the earlier one. Also reads descriptions from XML.
class TOVALIN_EXPORT CLayoutElementConfigTable
{
public:
    CLayoutElementConfigTable();
    ~CLayoutElementConfigTable();
    CLayoutElementConfigTable(const CLayoutElementConfigTable &) = delete;
    CLayoutElementConfigTable &operator=(const CLayoutElementConfigTable &) = delete;

    // Takes ownership; deletes the one stored under the same split type.
    void Insert(CLayoutElementConfig *config);
    CLayoutElementConfig *Find(struSplitTypeData::SplitType type) const;
    void Clear();
    bool IsEmpty() const;
    int Count() const;
    // In ascending split-type order.
    QList<CLayoutElementConfig *> Configs() const;
    QList<struSplitTypeData::SplitType> SplitTypes() const;
    // Moves every description of other into this table, emptying other.
    void Swap(CLayoutElementConfigTable &other);

    // Every "ElementConfig" child of the element, under its own "Type".
    void ReadAll(const CGenericDS &root);
    // One "ElementConfig" element into out, from defaults.
    static void ReadConfig(const CGenericDS &element, CLayoutElementConfig &out);

private:
    QMap<int, CLayoutElementConfig *> m_configs;
};

} // namespace Tovalin
