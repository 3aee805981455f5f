#include "tlxmlreader.h"

#include "xmlparser.h"

#include <QDomDocument>
#include <QDomElement>
#include <QVector>

TLXmlReader::TLXmlReader(const QByteArray &bytes)
    : m_bytes(bytes)
{
    m_buffer.setBuffer(&m_bytes);
    m_buffer.open(QIODevice::ReadOnly);
    m_reader.setDevice(&m_buffer);
    // As the DOM reads our parts: names taken as written.
    m_reader.setNamespaceProcessing(false);
    // The stream reader gathers a value or a text whole before handing it on: one too
    // long for it is refused before it is read.
    // Every measure below reads the bytes as ASCII markup.
    if (!XmlParser::encodingRefusal(m_bytes).isEmpty()) {
        m_failed = true;
    } else if (!XmlParser::piecesWithinLimits(m_bytes)) {
        m_tooLarge = true;
        m_failed = true;
    } else if (XmlParser::documentTypeDeclares(m_bytes)) {
        // Refused as the parser's document type token would be, without waiting for it:
        // the parser reads the declarations whole first, in quadratic time.
        m_documentType = true;
        m_failed = true;
    }
}

TLXmlReader::TLXmlReader(QIODevice *device)
    : m_reader(device)
{
    m_start = device->peek(4);
    m_reader.setNamespaceProcessing(false);
}

void TLXmlReader::readToEnd()
{
    for (;;) {
        const QXmlStreamReader::TokenType token = next();
        if (token == QXmlStreamReader::Invalid || token == QXmlStreamReader::EndDocument)
            return;
    }
}

QXmlStreamReader::TokenType TLXmlReader::next()
{
    if (failed())
        return QXmlStreamReader::Invalid;
    const QXmlStreamReader::TokenType token = m_reader.readNext();
    switch (token) {
    case QXmlStreamReader::StartDocument:
        // The encoding the parser took, judged before it reads a byte in it.
        if (!XmlParser::encodingRefusal(m_bytes.isEmpty() ? m_start : m_bytes, m_reader.documentEncoding()).isEmpty()) {
            m_failed = true;
            return QXmlStreamReader::Invalid;
        }
        break;
    case QXmlStreamReader::StartElement:
        if (++m_depth > XmlParser::maxNesting) {
            m_tooDeep = true;
            m_failed = true;
            return QXmlStreamReader::Invalid;
        }
        break;
    case QXmlStreamReader::EndElement:
        --m_depth;
        break;
    case QXmlStreamReader::DTD:
    case QXmlStreamReader::EntityReference:
        // Ours never carry one; whatever a document type brings is the careful parser's.
        m_documentType = true;
        m_failed = true;
        return QXmlStreamReader::Invalid;
    case QXmlStreamReader::EndDocument:
    case QXmlStreamReader::Invalid:
        m_failed = m_failed || token == QXmlStreamReader::Invalid;
        break;
    default:
        break;
    }
    return token;
}

bool TLXmlReader::readRoot()
{
    for (;;) {
        const QXmlStreamReader::TokenType token = next();
        if (token == QXmlStreamReader::StartElement)
            return true;
        if (token == QXmlStreamReader::Invalid || token == QXmlStreamReader::EndDocument)
            return false;
    }
}

bool TLXmlReader::nextChildElement()
{
    for (;;) {
        const QXmlStreamReader::TokenType token = next();
        if (token == QXmlStreamReader::StartElement)
            return true;
        if (token == QXmlStreamReader::EndElement || token == QXmlStreamReader::Invalid
            || token == QXmlStreamReader::EndDocument)
            return false;
    }
}

void TLXmlReader::skipElement()
{
    for (int open = 1; open > 0;) {
        const QXmlStreamReader::TokenType token = next();
        if (token == QXmlStreamReader::StartElement)
            ++open;
        else if (token == QXmlStreamReader::EndElement)
            --open;
        else if (token == QXmlStreamReader::Invalid || token == QXmlStreamReader::EndDocument)
            return;
    }
}

QDomElement TLXmlReader::readDomElement(QDomDocument &owner)
{
    const auto makeElement = [this, &owner]() {
        QDomElement element = owner.createElement(m_reader.qualifiedName().toString());
        const QXmlStreamAttributes attributes = m_reader.attributes();
        for (const QXmlStreamAttribute &attribute : attributes)
            element.setAttribute(attribute.qualifiedName().toString(), attribute.value().toString());
        return element;
    };
    const QDomElement top = makeElement();
    QVector<QDomElement> open { top };
    while (!open.isEmpty()) {
        const QXmlStreamReader::TokenType token = next();
        switch (token) {
        case QXmlStreamReader::StartElement: {
            QDomElement child = makeElement();
            open.last().appendChild(child);
            open.append(child);
            break;
        }
        case QXmlStreamReader::EndElement:
            open.removeLast();
            break;
        case QXmlStreamReader::Characters:
            // The DOM parser drops text of blanks only between elements.
            if (m_reader.isCDATA())
                open.last().appendChild(owner.createCDATASection(m_reader.text().toString()));
            else if (!m_reader.isWhitespace())
                open.last().appendChild(owner.createTextNode(m_reader.text().toString()));
            break;
        case QXmlStreamReader::Invalid:
        case QXmlStreamReader::EndDocument:
            return top;
        default:
            break;
        }
    }
    return top;
}
