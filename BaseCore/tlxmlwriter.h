#ifndef TLXMLWRITER_H
#define TLXMLWRITER_H

#include "tlbasecore_export.h"

#include <QByteArray>
#include <QLatin1String>
#include <QString>
#include <QVector>

class QDomElement;
class QDomNode;
class QIODevice;

// Writes XML as it goes, byte for byte in the form QDomDocument::toByteArray(indent)
// gives a tree of elements: the same escapes, line breaks and indentation, UTF-8.
// Output goes to a device in chunks, so a large document never exists whole in memory.
class TLBASECORE_EXPORT TLXmlWriter
{
public:
    TLXmlWriter(QIODevice *device, int indent);
    TLXmlWriter(QByteArray *target, int indent);
    ~TLXmlWriter();
    TLXmlWriter(const TLXmlWriter &) = delete;
    TLXmlWriter &operator=(const TLXmlWriter &) = delete;

    // The declaration every part of ours starts with.
    void writeDeclaration();
    void startElement(QLatin1String name);
    void endElement();
    // Attributes belong to the element started last, before any of its children.
    void attribute(QLatin1String name, const QString &value);
    void attribute(QLatin1String name, int value);
    void attribute(QLatin1String name, unsigned int value);
    void attribute(QLatin1String name, double value);
    void attribute(QLatin1String name, bool flag) = delete; // write "1"/"0" texts explicitly
    // An element built as a DOM tree (the small parts), written where a streamed child would stand.
    void writeElement(const QDomElement &element);
    // Hands the buffered bytes to the device; false once any write failed.
    bool flush();
    bool hasError() const { return m_error; }
    // The longest start tag (values and all, measured as the readers do: up to its '>') or
    // text written, and the longest CDATA section, in bytes: a reader refuses pieces past
    // XmlParser's limits, so a writer's caller can refuse to write what could not be read back.
    qint64 longestPiece() const { return m_longestPiece; }
    qint64 longestCData() const { return m_longestCData; }

    // The escaping QDom applies to attribute values, and to text inside an element.
    static void appendAttributeText(QByteArray &out, const QString &value);
    static void appendElementText(QByteArray &out, const QString &value);

private:
    void closePendingTag();
    void newLine();
    void indentTo(int depth);
    void maybeFlush();
    void writeNode(const QDomNode &node, int depth);
    void writeDomElement(const QDomElement &element, int depth);

    QIODevice *m_device = nullptr;
    QByteArray m_own;
    QByteArray *m_out = nullptr;
    int m_indent = 4;
    QVector<QLatin1String> m_open;
    bool m_tagPending = false; // "<name attrs" written, neither ">" nor "/>" yet
    bool m_error = false;
    int m_tagFrom = 0; // where in m_out the pending tag's "<" stands
    qint64 m_longestPiece = 0;
    qint64 m_longestCData = 0;
    void notePiece(qint64 bytes) { m_longestPiece = qMax(m_longestPiece, bytes); }
};

#endif
