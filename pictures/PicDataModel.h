#pragma once

#include "pictures/DataItem.h"

#include <QtCore/QMap>

namespace Tovalin {

// One data item per picture, by serial number. Copies share the map; the
// model never deletes an item, they belong to whoever created them.
class TOVALIN_EXPORT CPicDataModel
{
public:
    CPicDataModel();
    CPicDataModel(const CPicDataModel &other);
    CPicDataModel &operator=(const CPicDataModel &other);
    ~CPicDataModel();

    void AddItem(unsigned int uLsh, CDataItem *item);
    void ModifyItem(unsigned int uLsh, CDataItem *item);
    void DelItem(unsigned int uLsh);
    CDataItem *GetItem(unsigned int uLsh) const;
    int GetItemNum() const;
    void ClearAll();

private:
    QMap<unsigned int, CDataItem *> m_mapItems;
};

} // namespace Tovalin
