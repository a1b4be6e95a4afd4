/*
 * Maps serial numbers to item pointers, without ever deleting what they point to.
 */
#include "pictures/PicDataModel.h"

namespace Tovalin {

CPicDataModel::CPicDataModel() = default;
// Copying duplicates pointers, not items, so both models refer to the same CDataItem objects.
CPicDataModel::CPicDataModel(const CPicDataModel &other) = default;
CPicDataModel &CPicDataModel::operator=(const CPicDataModel &other) = default;
CPicDataModel::~CPicDataModel() = default;

// An existing number gets the new pointer, and the old item stays alive with its owner.
void CPicDataModel::AddItem(unsigned int uLsh, CDataItem *item)
{
    m_mapItems.insert(uLsh, item);
}

// Also adds the item when the number is not yet known.
void CPicDataModel::ModifyItem(unsigned int uLsh, CDataItem *item)
{
    AddItem(uLsh, item);
}

void CPicDataModel::DelItem(unsigned int uLsh)
{
    m_mapItems.remove(uLsh);
}

// Returns null for an unknown number.
CDataItem *CPicDataModel::GetItem(unsigned int uLsh) const
{
    return m_mapItems.value(uLsh, nullptr);
}

int CPicDataModel::GetItemNum() const
{
    return m_mapItems.size();
}

void CPicDataModel::ClearAll()
{
    m_mapItems.clear();
}

} // namespace Tovalin
