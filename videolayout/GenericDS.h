#pragma once

#include "foundation/Global.h"

#include <QtCore/QString>
#include <QtXml/QDomDocument>
#include <QtXml/QDomElement>

namespace Tovalin {

// A handle on one element of a DOM document, through which layout
// descriptions are read and written. Copies share the same nodes.
class TOVALIN_EXPORT CGenericDS
{
public:
    CGenericDS();
    CGenericDS(const CGenericDS &other);
    CGenericDS &operator=(const CGenericDS &other);
    ~CGenericDS();

    // Reads the file in the encoding its declaration names. True when the
    // file opened; a file that does not parse leaves an empty document.
    bool LoadXML(const QString &path);
    // Writes the document in the encoding its declaration names (UTF-8
    // without one); characters that encoding lacks become character
    // references. The file is replaced only once the new one is complete.
    bool SaveXML(const QString &path);
    // Parses the text; on failure the document held before stays.
    bool PhaseXml(const QString &text);
    QString GetXml();
    QString GetXml() const;

    bool CreateASRoot(const QString &name);
    CGenericDS CreateChild(const QString &name);
    int GetChildrenCount() const;
    CGenericDS GetChild(int i) const;
    // The first descendant element of that name, in document order.
    CGenericDS GetChildByName(const QString &name) const;
    QString GetName() const;
    bool GetValue(QString &out) const;
    QString GetValue() const;
    bool SetValue(const QString &value);
    QString GetAttribute(const QString &name, const QString &defaultValue = QString()) const;
    bool SetAttribute(const QString &name, const QString &value);
    bool RemoveChild(const QString &name);
    bool RemoveChild(int i);

    // The next element on the same level; a null handle after the last.
    CGenericDS GetNextSibling() const;
    // True while the handle is on no element.
    bool IsNull() const;

private:
    CGenericDS(const QDomElement &element, const QDomDocument &document);
    QDomElement firstDescendant(const QString &name) const;

    QDomElement m_element;
    QDomDocument m_document;
};

} // namespace Tovalin
