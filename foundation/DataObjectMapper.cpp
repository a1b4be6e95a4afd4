/*
 * Keeps a list of mappings, looked up by id through a linear search, and pushes values into Qt
 * properties by name. Adding an object and setting a value both end in setProperty, which can run
 * code that calls back into the mapper, so both work from copies there. Objects are held through
 * QPointer and not owned, so one destroyed elsewhere reads as null until the next push drops it.
 */
#include "foundation/DataObjectMapper.h"

#include <utility>

namespace Tovalin {

CDataObjectMapper::CDataObjectMapper(CDataObjectMapper &&other) noexcept
    : m_listMapperParam(std::move(other.m_listMapperParam))
{
    // Leaves the source with no mappings, so it can be filled again from scratch.
    other.m_listMapperParam.clear();
}

CDataObjectMapper &CDataObjectMapper::operator=(CDataObjectMapper &&other) noexcept
{
    // Without this check a self-move would reach the clear below and lose the mappings.
    if (this != &other) {
        m_listMapperParam = std::move(other.m_listMapperParam);
        other.m_listMapperParam.clear();
    }
    return *this;
}

CDataObjectMapper::ObjectMapperParam *CDataObjectMapper::MappedStructAt(unsigned int id)
{
    // The pointer returned aims into the list and holds only until a mapping is added or removed.
    for (ObjectMapperParam &param : m_listMapperParam) {
        if (param.id == id)
            return &param;
    }
    return nullptr;
}

const CDataObjectMapper::ObjectMapperParam *CDataObjectMapper::MappedStructAt(unsigned int id) const
{
    for (const ObjectMapperParam &param : m_listMapperParam) {
        if (param.id == id)
            return &param;
    }
    return nullptr;
}

void CDataObjectMapper::AddMapping(unsigned int id, const QByteArray &propertyName, QObject *object)
{
    ObjectMapperParam *param = MappedStructAt(id);
    if (!param) {
        ObjectMapperParam created;
        created.id = id;
        created.propertyName = propertyName;
        created.objects.append(object);
        m_listMapperParam.append(created);
        return;
    }
    if (!object || param->objects.contains(object))
        return;
    param->objects.append(object);
    // Until a first valid value is set, a newly added object keeps what its property already
    // holds.
    if (param->value.isValid()) {
        // Copies: a property setter may change this mapper.
        const QByteArray name = param->propertyName;
        const QVariant value = param->value;
        object->setProperty(name.constData(), value);
    }
}

bool CDataObjectMapper::SetMappedValue(unsigned int id, const QVariant &value)
{
    ObjectMapperParam *param = MappedStructAt(id);
    if (!param)
        return false;
    param->value = value;
    param->objects.removeAll(QPointer<QObject>());
    const QByteArray name = param->propertyName;
    // A setter may add or remove mappings, so param is not used past this copy. Each pointer is
    // tested again in the loop because one setter may destroy a later target.
    const QList<QPointer<QObject>> targets = param->objects;
    for (const QPointer<QObject> &target : targets) {
        if (target)
            target->setProperty(name.constData(), value);
    }
    return true;
}

QVariant CDataObjectMapper::GetMappedValue(unsigned int id) const
{
    const ObjectMapperParam *param = MappedStructAt(id);
    return param ? param->value : QVariant();
}

QList<QPointer<QObject>> CDataObjectMapper::GetMappedObjects(unsigned int id) const
{
    const ObjectMapperParam *param = MappedStructAt(id);
    return param ? param->objects : QList<QPointer<QObject>>();
}

void CDataObjectMapper::RemoveMapping(unsigned int id)
{
    for (int i = 0; i < m_listMapperParam.size(); ++i) {
        if (m_listMapperParam.at(i).id == id) {
            m_listMapperParam.removeAt(i);
            // Ids are unique, as AddMapping appends only when the lookup fails, so the first match
            // is the last.
            return;
        }
    }
}

void CDataObjectMapper::RemoveMapping(unsigned int id, QObject *object)
{
    if (!object)
        return;
    if (ObjectMapperParam *param = MappedStructAt(id))
        param->objects.removeOne(object);
}

void CDataObjectMapper::RemoveMapping(QObject *object)
{
    if (!object)
        return;
    for (ObjectMapperParam &param : m_listMapperParam)
        param.objects.removeOne(object);
}

void CDataObjectMapper::ClearAllMapping()
{
    m_listMapperParam.clear();
}

void CDataObjectMapper::ClearAllMappingObjects()
{
    // Ids, property names and values stay, so an object added later still receives the stored
    // value.
    for (ObjectMapperParam &param : m_listMapperParam)
        param.objects.clear();
}

} // namespace Tovalin
