#pragma once

#include "foundation/Global.h"

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QVariant>

namespace Tovalin {

// Pushes one value into a named property of several objects at once. Each
// mapping has an id, a property name, the current value and the objects that
// receive it; destroyed objects are dropped at the next push.
class TOVALIN_EXPORT CDataObjectMapper
{
public:
    struct ObjectMapperParam
    {
        unsigned int id = 0;
        QByteArray propertyName;
        QVariant value;
        QList<QPointer<QObject>> objects;
    };

    CDataObjectMapper() = default;
    CDataObjectMapper(const CDataObjectMapper &other) = default;
    CDataObjectMapper(CDataObjectMapper &&other) noexcept;
    CDataObjectMapper &operator=(const CDataObjectMapper &other) = default;
    CDataObjectMapper &operator=(CDataObjectMapper &&other) noexcept;

    // Adds the object to mapping id (which then gets the mapping's value at
    // once, under the mapping's own property name), or starts a new mapping.
    void AddMapping(unsigned int id, const QByteArray &propertyName, QObject *object);
    // Stores the value and sets it on every living object; false for an unknown id.
    bool SetMappedValue(unsigned int id, const QVariant &value);
    QVariant GetMappedValue(unsigned int id) const;
    // The objects of mapping id as held, destroyed ones reading as null.
    QList<QPointer<QObject>> GetMappedObjects(unsigned int id) const;

    void RemoveMapping(unsigned int id);
    void RemoveMapping(unsigned int id, QObject *object);
    void RemoveMapping(QObject *object);
    void ClearAllMapping();
    void ClearAllMappingObjects();

private:
    ObjectMapperParam *MappedStructAt(unsigned int id);
    const ObjectMapperParam *MappedStructAt(unsigned int id) const;

    QList<ObjectMapperParam> m_listMapperParam;
};

} // namespace Tovalin
