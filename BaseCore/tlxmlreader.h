#ifndef TLXMLREADER_H
#define TLXMLREADER_H

#include "tlbasecore_export.h"

#include <QBuffer>
#include <QByteArray>
#include <QXmlStreamReader>

class QDomDocument;
class QDomElement;

// Reads our own parts as a stream, element by element, with the limits outside XML
// needs: no document type at all (entities come with one) and no nesting deeper than
// XmlParser::maxNesting. Any refusal or error ends the reading; the caller decides
// whether the DOM parser should have the last word.
class TLBASECORE_EXPORT TLXmlReader
{
public:
    // Both read in chunks: the stream reader handed a whole large array at once decodes
    // it all in one piece and is several times slower on it.
    explicit TLXmlReader(const QByteArray &bytes);
    explicit TLXmlReader(QIODevice *device);

    // Moves to the root element; false when there is none or the prologue is refused.
    bool readRoot();
    // Moves to the next child element of the element last entered; false at its end.
    bool nextChildElement();
    // Leaves the element last entered, skipping what is left of it.
    void skipElement();
    // The element last entered, all of it, as QDomDocument::setContent would have built it.
    QDomElement readDomElement(QDomDocument &owner);
    // Reads what is left, so that damage after the last element still counts.
    void readToEnd();

    QStringRef name() const { return m_reader.qualifiedName(); }
    QXmlStreamAttributes attributes() const { return m_reader.attributes(); }
    bool failed() const { return m_failed || m_reader.hasError(); }
    bool tooDeep() const { return m_tooDeep; }
    // Refused for a value, text or tag longer than XmlParser::maxTokenBytes (only the
    // reader over bytes looks).
    bool tooLarge() const { return m_tooLarge; }
    bool sawDocumentType() const { return m_documentType; }

private:
    QXmlStreamReader::TokenType next();

    QByteArray m_bytes;
    // The first bytes of a device, which tell the encoding the parser starts in.
    QByteArray m_start;
    QBuffer m_buffer;
    QXmlStreamReader m_reader;
    int m_depth = 0;
    bool m_failed = false;
    bool m_tooDeep = false;
    bool m_tooLarge = false;
    bool m_documentType = false;
};

#endif
