#ifndef PARTXML_P_H
#define PARTXML_P_H

// Small builders shared by the writers of Office package parts (Word and Excel).

#include <QDomDocument>
#include <QDomElement>
#include <QFile>
#include <QString>
#include <QVector>
#include <initializer_list>
#include <utility>

namespace PartXml {

using Attributes = std::initializer_list<std::pair<const char *, QString>>;

// A fresh part: the declaration the packages need, nothing else yet.
inline QDomDocument newPart()
{
    QDomDocument doc;
    doc.appendChild(doc.createProcessingInstruction(
        QStringLiteral("xml"), QStringLiteral("version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"")));
    return doc;
}

inline QDomElement add(QDomDocument &doc, QDomNode parent, const char *name, Attributes attributes = {})
{
    QDomElement e = doc.createElement(QLatin1String(name));
    for (const auto &a : attributes)
        e.setAttribute(QLatin1String(a.first), a.second);
    parent.appendChild(e);
    return e;
}

// An element holding one text; an empty text still gives a start and an end tag.
inline QDomElement addText(
    QDomDocument &doc, QDomNode parent, const char *name, const QString &text, Attributes attributes = {})
{
    QDomElement e = add(doc, parent, name, attributes);
    e.appendChild(doc.createTextNode(text));
    return e;
}

// Characters XML 1.0 cannot carry even as references (most control characters,
// lone surrogates, U+FFFE and U+FFFF): a part holding one would not open anywhere.
inline QString xmlSafe(const QString &text)
{
    QString out;
    out.reserve(text.size());
    const int n = text.size();
    for (int i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        const ushort u = c.unicode();
        if (c.isHighSurrogate() && i + 1 < n && text.at(i + 1).isLowSurrogate()) {
            out += c;
            out += text.at(++i);
        } else if (c.isSurrogate() || u == 0xFFFE || u == 0xFFFF || (u < 0x20 && u != 0x9 && u != 0xA && u != 0xD)) {
            continue;
        } else {
            out += c;
        }
    }
    return out;
}

// The eighteen namespaces of the document body and the notes parts, in their order,
// then the prefixes readers may ignore.
inline const QVector<std::pair<const char *, QString>> &bodyNamespaces()
{
    static const QVector<std::pair<const char *, QString>> list = {
        { "xmlns:w", QStringLiteral("http://schemas.openxmlformats.org/wordprocessingml/2006/main") },
        { "xmlns:wpc", QStringLiteral("http://schemas.microsoft.com/office/word/2010/wordprocessingCanvas") },
        { "xmlns:cx", QStringLiteral("http://schemas.microsoft.com/office/drawing/2014/chartex") },
        { "xmlns:mc", QStringLiteral("http://schemas.openxmlformats.org/markup-compatibility/2006") },
        { "xmlns:o", QStringLiteral("urn:schemas-microsoft-com:office:office") },
        { "xmlns:r", QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships") },
        { "xmlns:m", QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/math") },
        { "xmlns:v", QStringLiteral("urn:schemas-microsoft-com:vml") },
        { "xmlns:wp14", QStringLiteral("http://schemas.microsoft.com/office/word/2010/wordprocessingDrawing") },
        { "xmlns:wp", QStringLiteral("http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing") },
        { "xmlns:w10", QStringLiteral("urn:schemas-microsoft-com:office:word") },
        { "xmlns:w14", QStringLiteral("http://schemas.microsoft.com/office/word/2010/wordml") },
        { "xmlns:w15", QStringLiteral("http://schemas.microsoft.com/office/word/2012/wordml") },
        { "xmlns:w16se", QStringLiteral("http://schemas.microsoft.com/office/word/2015/wordml/symex") },
        { "xmlns:wpg", QStringLiteral("http://schemas.microsoft.com/office/word/2010/wordprocessingGroup") },
        { "xmlns:wpi", QStringLiteral("http://schemas.microsoft.com/office/word/2010/wordprocessingInk") },
        { "xmlns:wne", QStringLiteral("http://schemas.microsoft.com/office/word/2006/wordml") },
        { "xmlns:wps", QStringLiteral("http://schemas.microsoft.com/office/word/2010/wordprocessingShape") },
        { "mc:Ignorable", QStringLiteral("w14 w15 w16se wp14") },
    };
    return list;
}

inline void addBodyNamespaces(QDomElement &root)
{
    for (const auto &ns : bodyNamespaces())
        root.setAttribute(QLatin1String(ns.first), ns.second);
}

inline const char *mainNs() { return "http://schemas.openxmlformats.org/wordprocessingml/2006/main"; }

// Writes a part straight into a file with the layout XmlParser::saveToFile gives a DOM
// document (two spaces a level, one element a line), so that a table of many thousand
// rows is never held as a tree.
class Stream
{
public:
    explicit Stream(const QString &path)
        : m_file(path)
    {
        m_ok = m_file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        m_buffer.reserve(kFlushSize + 4096);
        m_buffer += "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n";
    }
    // A piece of a part kept in memory, `depth` levels deep, to be put into a part
    // with raw() once the elements before it are known.
    Stream(QByteArray *target, int depth)
        : m_target(target)
        , m_depth(depth)
        , m_ok(true)
    {
    }
    ~Stream()
    {
        if (m_target)
            flush();
    }
    Stream(const Stream &) = delete;
    Stream &operator=(const Stream &) = delete;

    // Bytes already laid out, such as a piece made by the memory form.
    void raw(const QByteArray &bytes)
    {
        flush();
        if (m_target)
            m_target->append(bytes);
        else if (m_ok && m_file.write(bytes) != bytes.size())
            m_ok = false;
    }

    // An element with children; attributes already escaped by the caller are not
    // expected: every value goes through the escape here.
    void start(const char *name, Attributes attributes = {})
    {
        openTag(name, attributes);
        m_buffer += ">\n";
        m_open.append(name);
    }
    void start(const char *name, const QVector<std::pair<const char *, QString>> &attributes)
    {
        openTag(name, attributes);
        m_buffer += ">\n";
        m_open.append(name);
    }
    void empty(const char *name, Attributes attributes = {})
    {
        openTag(name, attributes);
        m_buffer += "/>\n";
    }
    void text(const char *name, const QString &text, Attributes attributes = {})
    {
        openTag(name, attributes);
        m_buffer += '>';
        escapeInto(text, false);
        m_buffer += "</";
        m_buffer += name;
        m_buffer += ">\n";
    }
    void end()
    {
        const char *name = m_open.takeLast();
        indent();
        m_buffer += "</";
        m_buffer += name;
        m_buffer += ">\n";
        if (m_buffer.size() >= kFlushSize)
            flush();
    }
    // True when every byte reached the file.
    bool finish()
    {
        flush();
        if (m_target)
            return true;
        m_file.close();
        return m_ok && m_file.error() == QFileDevice::NoError;
    }

private:
    static constexpr int kFlushSize = 1 << 20;

    void indent() { m_buffer.append((m_depth + m_open.size()) * 2, ' '); }
    template <typename List> void openTag(const char *name, const List &attributes)
    {
        indent();
        m_buffer += '<';
        m_buffer += name;
        for (const auto &a : attributes) {
            m_buffer += ' ';
            m_buffer += a.first;
            m_buffer += "=\"";
            escapeInto(a.second, true);
            m_buffer += '"';
        }
    }
    void escapeInto(const QString &value, bool attribute)
    {
        QString out;
        out.reserve(value.size());
        for (const QChar c : value) {
            switch (c.unicode()) {
            case '&':
                out += QLatin1String("&amp;");
                break;
            case '<':
                out += QLatin1String("&lt;");
                break;
            case '>':
                out += QLatin1String("&gt;");
                break;
            case '"':
                out += attribute ? QLatin1String("&quot;") : QLatin1String("\"");
                break;
            case '\n':
                out += attribute ? QLatin1String("&#xa;") : QLatin1String("\n");
                break;
            case '\r':
                out += QLatin1String("&#xd;");
                break;
            case '\t':
                out += attribute ? QLatin1String("&#x9;") : QLatin1String("\t");
                break;
            default:
                out += c;
            }
        }
        m_buffer += out.toUtf8();
    }
    void flush()
    {
        if (m_target) {
            m_target->append(m_buffer);
            m_buffer.clear();
            return;
        }
        if (m_ok && !m_buffer.isEmpty() && m_file.write(m_buffer) != m_buffer.size())
            m_ok = false;
        m_buffer.clear();
    }

    QFile m_file;
    QByteArray *m_target = nullptr;
    int m_depth = 0;
    QByteArray m_buffer;
    QVector<const char *> m_open;
    bool m_ok = false;
};

} // namespace PartXml

#endif
