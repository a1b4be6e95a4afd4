#include "videolayout/GenericDS.h"

#include <QtCore/QDebug>
#include <QtCore/QFile>
#include <QtCore/QRegularExpression>
#include <QtCore/QSaveFile>
#include <QtCore/QTextCodec>
#include <QtCore/QTextStream>
#include <QtCore/QXmlStreamReader>
#include <QtXml/QDomProcessingInstruction>

namespace Tovalin {

namespace {

// Builds the document from a stream reader, which reads a character
// reference to any code point whole. Whitespace-only text is dropped and the
// declaration becomes an "xml" processing instruction, as the DOM's own
// parser does, so both parsers give the same tree.
bool buildFromStream(QXmlStreamReader &reader, QDomDocument &document, QString &error)
{
    reader.setNamespaceProcessing(false);
    // Null while at the top level: a fresh document is a null node until
    // its first node is created, so it is named directly there.
    QDomNode parent;
    const auto append = [&](const QDomNode &node) {
        if (parent.isNull())
            document.appendChild(node);
        else
            parent.appendChild(node);
    };
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartDocument:
            if (!reader.documentVersion().isEmpty()) {
                QString data = QStringLiteral("version=\"%1\"").arg(reader.documentVersion().toString());
                if (!reader.documentEncoding().isEmpty())
                    data += QStringLiteral(" encoding=\"%1\"").arg(reader.documentEncoding().toString());
                if (reader.isStandaloneDocument())
                    data += QStringLiteral(" standalone=\"yes\"");
                append(document.createProcessingInstruction(QStringLiteral("xml"), data));
            }
            break;
        case QXmlStreamReader::StartElement: {
            QDomElement element = document.createElement(reader.qualifiedName().toString());
            const QXmlStreamAttributes attributes = reader.attributes();
            for (const QXmlStreamAttribute &attribute : attributes)
                element.setAttribute(attribute.qualifiedName().toString(), attribute.value().toString());
            append(element);
            parent = element;
            break;
        }
        case QXmlStreamReader::EndElement:
            parent = parent.parentNode();
            if (parent.isDocument())
                parent = QDomNode();
            break;
        case QXmlStreamReader::Characters:
        case QXmlStreamReader::EntityReference: {
            if (reader.isCDATA()) {
                append(document.createCDATASection(reader.text().toString()));
                break;
            }
            if (reader.isWhitespace() || reader.text().isEmpty())
                break;
            // Text the reader hands over in pieces stays one node.
            QDomNode last = parent.lastChild();
            if (last.isText() && !last.isCDATASection())
                last.toText().appendData(reader.text().toString());
            else
                append(document.createTextNode(reader.text().toString()));
            break;
        }
        case QXmlStreamReader::Comment:
            append(document.createComment(reader.text().toString()));
            break;
        case QXmlStreamReader::ProcessingInstruction:
            append(document.createProcessingInstruction(reader.processingInstructionTarget().toString(),
                                                        reader.processingInstructionData().toString()));
            break;
        default:
            break;
        }
    }
    if (reader.hasError()) {
        error = reader.errorString();
        return false;
    }
    return !document.documentElement().isNull();
}

// The stream reader first; files that only the DOM's own parser accepts
// (such as the references to lone surrogates that earlier writers left)
// still read as they always did. Nothing is kept of a text that neither
// parser accepts.
template <typename Input>
bool parseDocument(const Input &input, QDomDocument &document, QString &error)
{
    QDomDocument streamed;
    QXmlStreamReader reader(input);
    if (buildFromStream(reader, streamed, error)) {
        document = streamed;
        return true;
    }
    QDomDocument classic;
    if (classic.setContent(input, false) && !classic.documentElement().isNull()) {
        document = classic;
        return true;
    }
    return false;
}

// The document's declaration as it can be written again: the DOM's own
// parser keeps declarations that no parser reads back (a version of "1'0"),
// so only a well-formed version, encoding name and standalone flag pass.
struct Declaration
{
    bool present = false;
    QString version = QStringLiteral("1.0");
    QString encoding;
    QString standalone;

    QString text() const
    {
        QString data = QStringLiteral("version=\"%1\"").arg(version);
        if (!encoding.isEmpty())
            data += QStringLiteral(" encoding=\"%1\"").arg(encoding);
        if (!standalone.isEmpty())
            data += QStringLiteral(" standalone=\"%1\"").arg(standalone);
        return QStringLiteral("<?xml %1?>\n").arg(data);
    }
};

Declaration declarationOf(const QDomDocument &document)
{
    Declaration declaration;
    const QDomNode first = document.firstChild();
    if (!first.isProcessingInstruction() || first.nodeName() != QLatin1String("xml"))
        return declaration;
    declaration.present = true;
    static const QRegularExpression pseudoAttribute(QStringLiteral("(\\w+)\\s*=\\s*(?:\"([^\"]*)\"|'([^']*)')"));
    static const QRegularExpression version(QStringLiteral("^1\\.[0-9]+$"));
    static const QRegularExpression encoding(QStringLiteral("^[A-Za-z][A-Za-z0-9._-]*$"));
    auto it = pseudoAttribute.globalMatch(first.nodeValue());
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        const QString name = match.captured(1);
        const QString value = match.captured(2).isNull() ? match.captured(3) : match.captured(2);
        if (name == QLatin1String("version") && version.match(value).hasMatch())
            declaration.version = value;
        else if (name == QLatin1String("encoding") && encoding.match(value).hasMatch())
            declaration.encoding = value;
        else if (name == QLatin1String("standalone") && (value == QLatin1String("yes") || value == QLatin1String("no")))
            declaration.standalone = value;
    }
    return declaration;
}

// The codec the declaration names, UTF-8 without one (the XML default), as
// the DOM's own writer picks it.
QTextCodec *codecOf(const Declaration &declaration)
{
    if (QTextCodec *codec = declaration.encoding.isEmpty() ? nullptr : QTextCodec::codecForName(declaration.encoding.toLatin1()))
        return codec;
    return QTextCodec::codecForName("UTF-8");
}

// The document as text: the declaration, then every other node by the
// DOM's own writer into a stream that can hold every character.
QString serialise(const QDomDocument &document, const Declaration &declaration)
{
    QString text;
    QTextStream stream(&text, QIODevice::WriteOnly);
    stream.setCodec("UTF-8");
    for (QDomNode node = document.firstChild(); !node.isNull(); node = node.nextSibling()) {
        if (node.isProcessingInstruction() && node.nodeName() == QLatin1String("xml")) {
            // A declaration anywhere but first would make the file unreadable.
            if (declaration.present && node == document.firstChild())
                stream << declaration.text();
            continue;
        }
        node.save(stream, 0);
    }
    stream.flush();
    return text;
}

// Every character the codec cannot hold becomes one reference to its whole
// code point; a lone surrogate, which no encoding can hold, becomes U+FFFD.
// Only text and attribute values can hold such characters after the DOM's
// own writer, which escapes neither.
QByteArray encode(const QString &text, QTextCodec *codec)
{
    QString out;
    out.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\r')) {
            // A reader turns a raw carriage return into a line feed.
            out += QStringLiteral("&#xd;");
            continue;
        }
        if (c.unicode() < 0x80) {
            // Every codec a declaration can name here holds ASCII.
            out += c;
            continue;
        }
        uint codePoint = c.unicode();
        bool kept = false;
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            codePoint = QChar::surrogateToUcs4(c, text.at(i + 1));
            kept = codec->canEncode(text.mid(i, 2));
            if (kept)
                out += text.midRef(i, 2);
            ++i;
        } else if (c.isSurrogate()) {
            codePoint = 0xFFFD;
        } else {
            kept = codec->canEncode(c);
            if (kept)
                out += c;
        }
        if (!kept)
            out += QStringLiteral("&#x%1;").arg(codePoint, 0, 16);
    }
    return codec->fromUnicode(out);
}

} // namespace

CGenericDS::CGenericDS() = default;
CGenericDS::CGenericDS(const CGenericDS &other) = default;
CGenericDS &CGenericDS::operator=(const CGenericDS &other) = default;
CGenericDS::~CGenericDS() = default;

CGenericDS::CGenericDS(const QDomElement &element, const QDomDocument &document)
    : m_element(element)
    , m_document(document)
{
}

bool CGenericDS::LoadXML(const QString &path)
{
    if (path.isNull()) {
        qWarning() << "CGenericDS::LoadXML: null path";
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qWarning() << "CGenericDS::LoadXML: cannot open" << path << file.errorString();
        return false;
    }
    const QByteArray bytes = file.readAll();
    file.close();
    QDomDocument document;
    QString error;
    if (!parseDocument(bytes, document, error)) {
        qWarning() << "CGenericDS::LoadXML: not a well-formed document:" << path << error;
        document = QDomDocument();
    }
    m_document = document;
    m_element = m_document.documentElement();
    return true;
}

bool CGenericDS::SaveXML(const QString &path)
{
    if (path.isEmpty()) {
        qWarning() << "CGenericDS::SaveXML: empty path";
        return false;
    }
    Declaration declaration = declarationOf(m_document);
    QByteArray bytes = encode(serialise(m_document, declaration), codecOf(declaration));
    // A document that read in (the DOM's own parser takes some broken
    // encodings) can hold names the declared encoding cannot write; then
    // UTF-8 holds them, and a document no reader would take back is not
    // written at all.
    const auto readsBack = [](const QByteArray &written) {
        QDomDocument document;
        QString error;
        return parseDocument(written, document, error);
    };
    if (!m_document.documentElement().isNull() && !readsBack(bytes)) {
        declaration.present = true;
        declaration.encoding = QStringLiteral("UTF-8");
        bytes = encode(serialise(m_document, declaration), codecOf(declaration));
        if (!readsBack(bytes)) {
            qWarning() << "CGenericDS::SaveXML: the document cannot be written readably:" << path;
            return false;
        }
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) {
        qWarning() << "CGenericDS::SaveXML: cannot open" << path << file.errorString();
        return false;
    }
    if (file.write(bytes) != bytes.size() || !file.commit()) {
        qWarning() << "CGenericDS::SaveXML: cannot write" << path << file.errorString();
        file.cancelWriting();
        return false;
    }
    return true;
}

bool CGenericDS::PhaseXml(const QString &text)
{
    if (text.isEmpty())
        return false;
    QDomDocument document;
    QString error;
    if (!parseDocument(text, document, error)) {
        qWarning() << "CGenericDS::PhaseXml: not a well-formed document:" << error;
        return false;
    }
    m_document = document;
    m_element = m_document.documentElement();
    return true;
}

QString CGenericDS::GetXml() { return m_document.toString(1); }
QString CGenericDS::GetXml() const { return m_document.toString(1); }

bool CGenericDS::CreateASRoot(const QString &name)
{
    m_document.appendChild(
        m_document.createProcessingInstruction(QStringLiteral("xml"), QStringLiteral("version=\"1.0\" encoding=\"GB2312\"")));
    m_element = m_document.createElement(name);
    m_document.appendChild(m_element);
    return true;
}

CGenericDS CGenericDS::CreateChild(const QString &name)
{
    if (m_element.isNull())
        return CGenericDS(QDomElement(), m_document);
    QDomElement child = m_document.createElement(name);
    m_element.appendChild(child);
    return CGenericDS(child, m_document);
}

int CGenericDS::GetChildrenCount() const
{
    int count = 0;
    for (QDomElement child = m_element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        ++count;
    return count;
}

CGenericDS CGenericDS::GetChild(int i) const
{
    if (i >= 0) {
        int index = 0;
        for (QDomElement child = m_element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
            if (index++ == i)
                return CGenericDS(child, m_document);
        }
    }
    return CGenericDS(QDomElement(), m_document);
}

QDomElement CGenericDS::firstDescendant(const QString &name) const
{
    // Document order without recursion: a deep document cannot exhaust the stack.
    QDomNode node = m_element.firstChild();
    while (!node.isNull()) {
        if (node.isElement() && node.nodeName() == name)
            return node.toElement();
        if (node.hasChildNodes()) {
            node = node.firstChild();
            continue;
        }
        while (node.nextSibling().isNull()) {
            node = node.parentNode();
            if (node.isNull() || node == m_element)
                return QDomElement();
        }
        node = node.nextSibling();
    }
    return QDomElement();
}

CGenericDS CGenericDS::GetChildByName(const QString &name) const
{
    return CGenericDS(firstDescendant(name), m_document);
}

QString CGenericDS::GetName() const { return m_element.tagName(); }

bool CGenericDS::GetValue(QString &out) const
{
    for (QDomNode node = m_element.firstChild(); !node.isNull(); node = node.nextSibling()) {
        if (node.isText()) {
            out = node.toText().data();
            return true;
        }
    }
    return false;
}

QString CGenericDS::GetValue() const
{
    QString value;
    GetValue(value);
    return value;
}

bool CGenericDS::SetValue(const QString &value)
{
    if (m_element.isNull())
        return false;
    for (QDomNode node = m_element.firstChild(); !node.isNull(); node = node.nextSibling()) {
        if (node.isText()) {
            node.toText().setData(value);
            return true;
        }
    }
    m_element.appendChild(m_document.createTextNode(value));
    return true;
}

QString CGenericDS::GetAttribute(const QString &name, const QString &defaultValue) const
{
    return m_element.attribute(name, defaultValue);
}

bool CGenericDS::SetAttribute(const QString &name, const QString &value)
{
    if (m_element.isNull())
        return false;
    m_element.setAttribute(name, value);
    return true;
}

bool CGenericDS::RemoveChild(const QString &name)
{
    const QDomElement found = firstDescendant(name);
    if (!found.isNull())
        found.parentNode().removeChild(found);
    return true;
}

bool CGenericDS::RemoveChild(int i)
{
    const CGenericDS child = GetChild(i);
    if (child.IsNull())
        return false;
    m_element.removeChild(child.m_element);
    return true;
}

CGenericDS CGenericDS::GetNextSibling() const
{
    return CGenericDS(m_element.nextSiblingElement(), m_document);
}

bool CGenericDS::IsNull() const { return m_element.isNull(); }

} // namespace Tovalin
