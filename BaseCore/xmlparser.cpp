#include "xmlparser.h"

#include <QDomDocument>
#include <QFile>
#include <QSaveFile>
#include <QDomImplementation>
#include <QTextStream>
#include <QXmlStreamReader>

bool XmlParser::save(const QString &path, QDomDocument &doc, int indent)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    QTextStream stream(&file);
    stream.setCodec("UTF-8");
    doc.save(stream, indent, QDomNode::EncodingFromDocument);
    stream.flush();
    // The file's own buffer is emptied here: commit would not notice a failure to.
    if (stream.status() != QTextStream::Ok || !file.flush()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

bool XmlParser::saveToFile(const QString &path, QDomDocument &doc)
{
    return save(path, doc, 2);
}

bool XmlParser::saveToFileNoIdent(const QString &path, QDomDocument &doc)
{
    return save(path, doc, -1);
}

bool XmlParser::loadFile(const QString &path, QDomDocument &doc)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    const QByteArray bytes = file.readAll();
    file.close();
    return setContentSafe(doc, bytes);
}

bool XmlParser::declaresEntities(const QByteArray &bytes)
{
    const int doctype = bytes.indexOf("<!DOCTYPE");
    if (doctype < 0)
        return false;
    return bytes.indexOf("<!ENTITY", doctype) >= 0;
}

bool XmlParser::nestingWithin(const QByteArray &bytes, int limit)
{
    QXmlStreamReader reader(bytes);
    int depth = 0;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::StartElement && ++depth > limit)
            return false;
        if (token == QXmlStreamReader::EndElement)
            --depth;
    }
    // A reading that stopped on an error has not seen the rest: it proves nothing.
    return !reader.hasError();
}

namespace {
// The DOM is built from the stream reader's tokens with a stack of our own, so the
// depth is counted in the very pass that builds the tree: no input can reach the
// builder without having been counted. The tree comes out as the DOM parser would
// build it: text that is only white space is dropped, neighbouring texts are one
// node, CDATA sections and comments stay, the XML declaration is a processing
// instruction.
class DomBuilder
{
public:
    DomBuilder(const QByteArray &bytes, bool namespaceProcessing)
        : m_reader(bytes)
        , m_namespaces(namespaceProcessing)
    {
        m_reader.setNamespaceProcessing(namespaceProcessing);
        // A document made by default has no body until it makes its first node; the
        // node that stands for it below must share that body.
        m_doc.createTextNode(QString());
    }

    bool build(QDomDocument &result, QString *errorMessage);

private:
    void flushText();
    void startElement();
    void refuse(const QString &message);

    QXmlStreamReader m_reader;
    bool m_namespaces;
    QDomDocument m_doc;
    QDomNode m_current;
    QString m_text;
    int m_depth = 0;
    QString m_refusal;
};

void DomBuilder::flushText()
{
    if (m_text.isEmpty())
        return;
    bool blank = true;
    // As the DOM parser judges it: any Unicode space, the no-break space included.
    for (const QChar c : qAsConst(m_text)) {
        if (!c.isSpace()) {
            blank = false;
            break;
        }
    }
    if (!blank && m_depth > 0)
        m_current.appendChild(m_doc.createTextNode(m_text));
    m_text.clear();
}

void DomBuilder::startElement()
{
    QDomElement element;
    const QXmlStreamAttributes attributes = m_reader.attributes();
    if (m_namespaces) {
        // Namespace declarations are no attributes here, as for the DOM parser.
        element = m_doc.createElementNS(m_reader.namespaceUri().toString(), m_reader.qualifiedName().toString());
        for (const QXmlStreamAttribute &a : attributes) {
            if (a.namespaceUri().isEmpty())
                element.setAttribute(a.qualifiedName().toString(), a.value().toString());
            else
                element.setAttributeNS(
                    a.namespaceUri().toString(), a.qualifiedName().toString(), a.value().toString());
        }
    } else {
        element = m_doc.createElement(m_reader.qualifiedName().toString());
        for (const QXmlStreamAttribute &a : attributes)
            element.setAttribute(a.qualifiedName().toString(), a.value().toString());
    }
    m_current.appendChild(element);
    m_current = element;
}

void DomBuilder::refuse(const QString &message)
{
    m_refusal = message;
    m_reader.raiseError(message);
}

bool DomBuilder::build(QDomDocument &result, QString *errorMessage)
{
    m_current = m_doc;
    while (!m_reader.atEnd()) {
        const QXmlStreamReader::TokenType token = m_reader.readNext();
        if (token != QXmlStreamReader::Characters || m_reader.isCDATA())
            flushText();
        switch (token) {
        case QXmlStreamReader::StartDocument:
            if (!m_reader.documentVersion().isEmpty()) {
                QString data = QStringLiteral("version='") + m_reader.documentVersion().toString()
                    + QLatin1Char('\'');
                if (!m_reader.documentEncoding().isEmpty())
                    data += QStringLiteral(" encoding='") + m_reader.documentEncoding().toString()
                        + QLatin1Char('\'');
                if (m_reader.isStandaloneDocument())
                    data += QStringLiteral(" standalone='yes'");
                m_doc.appendChild(m_doc.createProcessingInstruction(QStringLiteral("xml"), data));
            }
            break;
        case QXmlStreamReader::DTD:
            if (!m_reader.dtdName().isEmpty() && m_doc.documentElement().isNull()) {
                const QDomDocumentType type = QDomImplementation().createDocumentType(
                    m_reader.dtdName().toString(), m_reader.dtdPublicId().toString(),
                    m_reader.dtdSystemId().toString());
                QDomDocument typed(type);
                for (QDomNode n = m_doc.firstChild(); !n.isNull(); n = n.nextSibling())
                    typed.appendChild(typed.importNode(n, true));
                m_doc = typed;
                m_current = m_doc;
            }
            break;
        case QXmlStreamReader::EntityReference:
            refuse(QStringLiteral("The document refers to an entity it cannot resolve."));
            break;
        case QXmlStreamReader::StartElement:
            if (++m_depth > XmlParser::maxNesting) {
                refuse(QStringLiteral("The document nests its elements too deeply."));
                break;
            }
            startElement();
            break;
        case QXmlStreamReader::EndElement:
            --m_depth;
            m_current = m_current.parentNode();
            break;
        case QXmlStreamReader::Characters:
            if (m_reader.isCDATA()) {
                if (m_depth > 0)
                    m_current.appendChild(m_doc.createCDATASection(m_reader.text().toString()));
            } else {
                m_text += m_reader.text();
            }
            break;
        case QXmlStreamReader::Comment:
            m_current.appendChild(m_doc.createComment(m_reader.text().toString()));
            break;
        case QXmlStreamReader::ProcessingInstruction:
            m_current.appendChild(m_doc.createProcessingInstruction(
                m_reader.processingInstructionTarget().toString(), m_reader.processingInstructionData().toString()));
            break;
        default:
            break;
        }
    }
    if (m_reader.hasError()) {
        if (errorMessage) {
            *errorMessage = !m_refusal.isEmpty() ? m_refusal
                                                 : QStringLiteral("%1 (line %2, column %3)")
                                                       .arg(m_reader.errorString())
                                                       .arg(m_reader.lineNumber())
                                                       .arg(m_reader.columnNumber());
        }
        return false;
    }
    result = m_doc;
    return true;
}
} // namespace

bool XmlParser::setContentSafe(QDomDocument &doc, const QByteArray &bytes, bool namespaceProcessing,
                               QString *errorMessage)
{
    if (declaresEntities(bytes)) {
        if (errorMessage)
            *errorMessage = QStringLiteral("The document declares entities.");
        return false;
    }
    return DomBuilder(bytes, namespaceProcessing).build(doc, errorMessage);
}

bool XmlParser::writeFileAtomic(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // The file's own buffer is emptied here: commit would not notice a failure to.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}
