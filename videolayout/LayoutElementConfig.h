#pragma once

#include "foundation/Global.h"
#include "videolayout/LayoutElementData.h"
#include "videolayout/SplitTypeData.h"

#include <QtCore/QString>
#include <QtCore/QVector>

namespace Tovalin {

// One layout description: the grid of one split type as a host describes it
// in XML. Nothing is validated; readers decide which cells they can place.
class TOVALIN_EXPORT CLayoutElementConfig
{
public:
    CLayoutElementConfig();
    CLayoutElementConfig(const CLayoutElementConfig &other);
    CLayoutElementConfig &operator=(const CLayoutElementConfig &other);
    ~CLayoutElementConfig();

    void SetLayoutName(const QString &name);
    const QString &GetLayoutName() const;
    void SetLayoutSplitType(struSplitTypeData::SplitType type);
    struSplitTypeData::SplitType GetLayoutSplitType() const;
    void SetLayoutWndCount(int count);
    int GetLayoutWndCount();
    int GetLayoutWndCount() const;
    void SetLayoutRowstretch(const QString &stretch);
    const QString &GetLayoutRowstretch() const;
    void SetLayoutColumnstretch(const QString &stretch);
    const QString &GetLayoutColumnstretch() const;

    void AddElementItem(struLayoutElementData item);
    // Null when i is not below the cell count.
    struLayoutElementData *GetElementItem(unsigned int i);
    QVector<struLayoutElementData> *GetElementItems();
    const QVector<struLayoutElementData> &GetElementItems() const;
    void RemoveElementItem(unsigned int i);
    int Size() const;
    // Removes the cells only.
    void Clear();
    // A cell with equal id, row, column and spans; the type is not compared.
    bool Contains(const struLayoutElementData &item) const;
    // Sum of rowSpan x columnSpan over all cells, saturated to the int range.
    int GetLayoutVirtualWndCount();
    int GetLayoutVirtualWndCount() const;

private:
    QString m_name;
    struSplitTypeData::SplitType m_splitType = struSplitTypeData::SplitNone;
    int m_wndCount = 0;
    QString m_rowStretch;
    QString m_columnStretch;
    QVector<struLayoutElementData> m_items;
};

} // namespace Tovalin
