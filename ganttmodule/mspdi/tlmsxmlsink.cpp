/*
 * Turns a sequence of open, leaf and close calls into DOM nodes or into indented text. The DOM
 * sink appends to the innermost element of a stack that has the caller's element at its bottom.
 * The stream sink also tracks the open elements, but holds a start tag back until content follows
 * or the element is closed. Its calls must balance: an element left open gets no end tag, and
 * without content no start tag either.
 */
#include "mspdi/tlmsxmlsink.h"

#include <QTextStream>

TLMsDomSink::TLMsDomSink(QDomDocument &doc, QDomElement &parent)
    : m_doc(doc)
{
    m_stack.append(parent);
}

void TLMsDomSink::leaf(const QString &name, const QString &text)
{
    QDomElement e = m_doc.createElement(name);
    e.appendChild(m_doc.createTextNode(text));
    m_stack.last().appendChild(e);
}

void TLMsDomSink::open(const QString &name)
{
    QDomElement e = m_doc.createElement(name);
    m_stack.last().appendChild(e);
    m_stack.append(e);
}

void TLMsDomSink::close()
{
    // The caller's element stays at the bottom, so a surplus close is ignored and last() has an
    // element to give.
    if (m_stack.size() > 1)
        m_stack.removeLast();
}

TLMsStreamSink::TLMsStreamSink(QTextStream &stream, int depth)
    : m_stream(stream)
    , m_baseDepth(depth)
{
}

void TLMsStreamSink::indent(int depth)
{
    for (int i = 0; i < depth; ++i)
        m_stream << QLatin1String("    ");
}

QString TLMsStreamSink::escaped(const QString &text, bool attribute)
{
    QString out;
    out.reserve(text.size() + 8);
    const int n = text.size();
    for (int i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        const ushort u = c.unicode();
        // A valid surrogate pair is copied as a unit; a lone half falls to the next branch and is
        // dropped.
        if (c.isHighSurrogate() && i + 1 < n && text.at(i + 1).isLowSurrogate()) {
            out += c;
            out += text.at(++i);
        } else if (c.isSurrogate() || u == 0xFFFE || u == 0xFFFF || (u < 0x20 && u != 0x9 && u != 0xA && u != 0xD)) {
            continue; // not allowed anywhere in an XML document
        } else if (u == '<') {
            out += QLatin1String("&lt;");
        } else if (u == '&') {
            out += QLatin1String("&amp;");
        } else if (u == '\r') {
            // A parser would read a bare carriage return as a line feed, so it is written as a
            // character reference.
            out += QLatin1String("&#xd;");
        } else if (attribute && u == '"') {
            out += QLatin1String("&quot;");
        } else if (attribute && u == '\n') {
            out += QLatin1String("&#xa;");
        } else if (u == '>' && (attribute || (out.endsWith(QLatin1String("]]"))))) {
            // In text only "]]>" needs this, so "a>b" stays as it is. The test looks at the
            // output, so a dropped character between "]]" and ">" does not hide the sequence.
            out += QLatin1String("&gt;");
        } else {
            out += c;
        }
    }
    return out;
}

// Start tags wait for their first child: an element that gets none is written
// "<name/>", as the DOM writer writes an element without children.
void TLMsStreamSink::flushOpen()
{
    for (int i = m_written; i < m_open.size(); ++i) {
        indent(i + m_baseDepth);
        m_stream << '<' << m_open.at(i).name;
        if (!m_open.at(i).attribute.isEmpty())
            m_stream << ' ' << m_open.at(i).attribute << QLatin1String("=\"") << escaped(m_open.at(i).value, true)
                     << '"';
        m_stream << QLatin1String(">\n");
    }
    m_written = m_open.size();
}

void TLMsStreamSink::leaf(const QString &name, const QString &text)
{
    flushOpen();
    indent(m_baseDepth + m_open.size());
    m_stream << '<' << name << '>' << escaped(text, false) << QLatin1String("</") << name << QLatin1String(">\n");
}

void TLMsStreamSink::empty(const QString &name)
{
    flushOpen();
    indent(m_baseDepth + m_open.size());
    m_stream << '<' << name << QLatin1String("/>\n");
}

void TLMsStreamSink::open(const QString &name) { openWithAttribute(name, QString(), QString()); }

void TLMsStreamSink::openWithAttribute(const QString &name, const QString &attribute, const QString &value)
{
    // Flushing before the append means that only the innermost element can still lack its start
    // tag.
    flushOpen();
    m_open.append({ name, attribute, value });
}

void TLMsStreamSink::close()
{
    if (m_open.isEmpty())
        return;
    const Open last = m_open.takeLast();
    const int depth = m_baseDepth + m_open.size();
    // With the element already taken off, a larger m_written means that its start tag is out and
    // needs an end tag. Otherwise nothing came inside it, and one empty tag is written.
    if (m_written > m_open.size()) {
        m_written = m_open.size();
        indent(depth);
        m_stream << QLatin1String("</") << last.name << QLatin1String(">\n");
    } else {
        indent(depth);
        m_stream << '<' << last.name;
        if (!last.attribute.isEmpty())
            m_stream << ' ' << last.attribute << QLatin1String("=\"") << escaped(last.value, true) << '"';
        m_stream << QLatin1String("/>\n");
    }
}
