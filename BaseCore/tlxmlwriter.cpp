#include "tlxmlwriter.h"

#include <QDomElement>
#include <QDomNamedNodeMap>
#include <QDomNode>
#include <QIODevice>
#include <QTextStream>

#include <cmath>

namespace {
const int ChunkSize = 256 * 1024;

void appendUnsigned(QByteArray &out, quint64 value)
{
    char digits[24];
    int at = sizeof(digits);
    do {
        digits[--at] = char('0' + value % 10);
        value /= 10;
    } while (value);
    out.append(digits + at, int(sizeof(digits)) - at);
}

void appendSigned(QByteArray &out, qint64 value)
{
    if (value < 0) {
        out.append('-');
        appendUnsigned(out, quint64(0) - quint64(value));
    } else {
        appendUnsigned(out, quint64(value));
    }
}

// Characters XML 1.0 cannot carry at all, not even as references: a part holding one is
// refused by every reader, so they are left out rather than make the saved file unopenable.
bool xmlForbidden(ushort u) { return (u < 0x20 && u != '\t' && u != '\n' && u != '\r') || u == 0xFFFE || u == 0xFFFF; }

// True when the text needs no escape and no encoding: plain ASCII without markup.
bool plainAscii(const QString &value, bool attribute)
{
    const ushort *c = value.utf16();
    const ushort *end = c + value.size();
    for (; c != end; ++c) {
        const ushort u = *c;
        if (u >= 0x80 || u < 0x20 || u == '<' || u == '&' || u == '>')
            return false;
        if (attribute && u == '"')
            return false;
    }
    return true;
}

void appendLatin1(QByteArray &out, const QString &value)
{
    const int start = out.size();
    out.resize(start + value.size());
    char *to = out.data() + start;
    const ushort *c = value.utf16();
    for (int i = 0; i < value.size(); ++i)
        to[i] = char(c[i]);
}

// QDom's escape: "<", "&" and a ">" that closes "]]" always; quotes and the line
// characters only where the value is an attribute's; in element text a lone carriage
// return would be lost to line-end handling, so it becomes a reference too.
void appendEscaped(QByteArray &out, const QString &value, bool attribute)
{
    if (plainAscii(value, attribute)) {
        appendLatin1(out, value);
        return;
    }
    QString text;
    text.reserve(value.size() + 16);
    for (int i = 0; i < value.size(); ++i) {
        const QChar c = value.at(i);
        switch (c.unicode()) {
        case '<':
            text += QLatin1String("&lt;");
            break;
        case '&':
            text += QLatin1String("&amp;");
            break;
        case '>':
            // "]" is never replaced, so the two characters before are the value's own.
            if (i >= 2 && value.at(i - 1) == QLatin1Char(']') && value.at(i - 2) == QLatin1Char(']'))
                text += QLatin1String("&gt;");
            else
                text += c;
            break;
        case '"':
            text += attribute ? QLatin1String("&quot;") : QLatin1String("\"");
            break;
        case '\n':
            text += attribute ? QLatin1String("&#xa;") : QLatin1String("\n");
            break;
        case '\t':
            text += attribute ? QLatin1String("&#x9;") : QLatin1String("\t");
            break;
        case '\r':
            text += QLatin1String("&#xd;");
            break;
        default:
            if (!xmlForbidden(c.unicode()))
                text += c;
        }
    }
    // Encoded piece by piece as QDom encodes the whole: markup always stands between two
    // values, so a surrogate pair is never split and a lone surrogate is lost the same way.
    out.append(text.toUtf8());
}

// QString::number(value, 'g', 17), as QDomElement::setAttribute writes a double;
// whole numbers, most of a plan's values, without the general conversion.
void appendDouble(QByteArray &out, double value)
{
    if (value == 0.0) {
        out.append('0');
        return;
    }
    if (std::fabs(value) < 1e15 && value == std::trunc(value)) {
        appendSigned(out, qint64(value));
        return;
    }
    out.append(QString::number(value, 'g', 17).toLatin1());
}
} // namespace

TLXmlWriter::TLXmlWriter(QIODevice *device, int indent)
    : m_device(device)
    , m_out(&m_own)
    , m_indent(indent)
{
    m_own.reserve(ChunkSize + 4096);
}

TLXmlWriter::TLXmlWriter(QByteArray *target, int indent)
    : m_out(target)
    , m_indent(indent)
{
}

TLXmlWriter::~TLXmlWriter() { flush(); }

void TLXmlWriter::appendAttributeText(QByteArray &out, const QString &value) { appendEscaped(out, value, true); }

void TLXmlWriter::appendElementText(QByteArray &out, const QString &value) { appendEscaped(out, value, false); }

void TLXmlWriter::newLine()
{
    if (m_indent != -1)
        m_out->append('\n');
}

void TLXmlWriter::indentTo(int depth)
{
    if (m_indent >= 1 && depth > 0)
        m_out->append(QByteArray(depth * m_indent, ' '));
}

void TLXmlWriter::maybeFlush()
{
    if (m_device && m_out->size() >= ChunkSize)
        flush();
}

bool TLXmlWriter::flush()
{
    if (!m_device || m_own.isEmpty())
        return !m_error;
    if (!m_error && m_device->write(m_own) != m_own.size())
        m_error = true;
    m_own.resize(0);
    return !m_error;
}

void TLXmlWriter::writeDeclaration()
{
    m_out->append("<?xml version=\"1.0\" encoding=\"utf-8\"?>");
    newLine();
}

void TLXmlWriter::closePendingTag()
{
    if (!m_tagPending)
        return;
    notePiece(m_out->size() - m_tagFrom);
    // A child element follows: the parent's start tag ends its line.
    m_out->append('>');
    newLine();
    m_tagPending = false;
}

void TLXmlWriter::startElement(QLatin1String name)
{
    closePendingTag();
    indentTo(m_open.size());
    // Nothing is handed to the device before the tag is closed: its place stays valid.
    m_tagFrom = m_out->size();
    m_out->append('<');
    m_out->append(name.data(), name.size());
    m_open.append(name);
    m_tagPending = true;
}

void TLXmlWriter::endElement()
{
    if (m_open.isEmpty())
        return;
    const QLatin1String name = m_open.takeLast();
    if (m_tagPending) {
        // The reader measures an empty element's tag up to its '>': the '/' counts.
        notePiece(m_out->size() - m_tagFrom + 1);
        m_out->append("/>");
        m_tagPending = false;
    } else {
        indentTo(m_open.size());
        m_out->append("</");
        m_out->append(name.data(), name.size());
        m_out->append('>');
    }
    newLine();
    maybeFlush();
}

void TLXmlWriter::attribute(QLatin1String name, const QString &value)
{
    m_out->append(' ');
    m_out->append(name.data(), name.size());
    m_out->append("=\"");
    appendEscaped(*m_out, value, true);
    m_out->append('"');
}

void TLXmlWriter::attribute(QLatin1String name, int value)
{
    m_out->append(' ');
    m_out->append(name.data(), name.size());
    m_out->append("=\"");
    appendSigned(*m_out, value);
    m_out->append('"');
}

void TLXmlWriter::attribute(QLatin1String name, unsigned int value)
{
    m_out->append(' ');
    m_out->append(name.data(), name.size());
    m_out->append("=\"");
    appendUnsigned(*m_out, value);
    m_out->append('"');
}

void TLXmlWriter::attribute(QLatin1String name, double value)
{
    m_out->append(' ');
    m_out->append(name.data(), name.size());
    m_out->append("=\"");
    appendDouble(*m_out, value);
    m_out->append('"');
}

void TLXmlWriter::writeElement(const QDomElement &element)
{
    if (element.isNull())
        return;
    closePendingTag();
    writeDomElement(element, m_open.size());
    maybeFlush();
}

// The rules of QDom's own serialiser: an element starts its line unless text stands
// before it, ends it unless text follows, and text is written where it stands.
void TLXmlWriter::writeDomElement(const QDomElement &element, int depth)
{
    const QDomNode previous = element.previousSibling();
    if (previous.isNull() || !previous.isText())
        indentTo(depth);
    const int tagFrom = m_out->size();
    m_out->append('<');
    m_out->append(element.tagName().toUtf8());
    const QDomNamedNodeMap attributes = element.attributes();
    // The map's own order is the order QDom writes them in.
    for (int i = 0; i < attributes.count(); ++i) {
        const QDomNode attribute = attributes.item(i);
        m_out->append(' ');
        m_out->append(attribute.nodeName().toUtf8());
        m_out->append("=\"");
        appendEscaped(*m_out, attribute.nodeValue(), true);
        m_out->append('"');
    }
    const QDomNode first = element.firstChild();
    // The reader measures a tag up to its '>': an empty element's '/' counts.
    notePiece(m_out->size() - tagFrom + (first.isNull() ? 1 : 0));
    if (!first.isNull()) {
        m_out->append('>');
        if (!first.isText())
            newLine();
        for (QDomNode child = first; !child.isNull(); child = child.nextSibling())
            writeNode(child, depth + 1);
        if (!element.lastChild().isText())
            indentTo(depth);
        m_out->append("</");
        m_out->append(element.tagName().toUtf8());
        m_out->append('>');
    } else {
        m_out->append("/>");
    }
    const QDomNode next = element.nextSibling();
    if (next.isNull() || !next.isText())
        newLine();
}

void TLXmlWriter::writeNode(const QDomNode &node, int depth)
{
    if (node.isElement()) {
        writeDomElement(node.toElement(), depth);
    } else if (node.isCDATASection()) {
        m_out->append("<![CDATA[");
        const int from = m_out->size();
        m_out->append(node.nodeValue().toUtf8());
        m_longestCData = qMax(m_longestCData, qint64(m_out->size() - from));
        m_out->append("]]>");
    } else if (node.isText()) {
        const int from = m_out->size();
        appendEscaped(*m_out, node.nodeValue(), false);
        notePiece(m_out->size() - from);
    } else {
        // Comments and the like: nothing of ours makes them; QDom writes them itself.
        QString text;
        QTextStream stream(&text);
        node.save(stream, m_indent);
        stream.flush();
        m_out->append(text.toUtf8());
    }
}
