#include "xmlparser.h"

#include <QDomDocument>
#include <QDomImplementation>
#include <QFile>
#include <QHash>
#include <QMutex>
#include <QSaveFile>
#include <QSysInfo>
#include <QTextCodec>
#include <QTextStream>
#include <QXmlStreamReader>

#include <atomic>
#include <cstring>
#include <memory>

namespace {
std::atomic<qint64> s_maxTokenBytes { XmlParser::MaxTokenBytes };

// Where the quoted value or the tag that began at `from` ends: the first '>' outside quotes.
// Null when a piece of it is longer than `limit`; `end` itself when the bytes end first.
// Null also when the tag holds more than XmlParser::MaxAttributes quoted values.
const char *tagEnd(const char *from, const char *end, qint64 limit)
{
    const char *p = from + 1;
    int values = 0;
    for (;;) {
        while (p < end && *p != '>' && *p != '"' && *p != '\'')
            ++p;
        if (p - from > limit)
            return nullptr;
        if (p >= end)
            return end;
        if (*p == '>')
            return p + 1;
        if (++values > XmlParser::MaxAttributes)
            return nullptr;
        const char *close = static_cast<const char *>(std::memchr(p + 1, *p, size_t(end - p - 1)));
        if ((close ? close : end) - p - 1 > limit)
            return nullptr;
        if (!close)
            return end;
        p = close + 1;
    }
}

// The end of the piece that opens at `from` with `opener` and closes with `closer`, as
// tagEnd; what lies between is measured.
const char *pieceEnd(const char *from, const char *end, const char *opener, const char *closer, qint64 limit)
{
    const QByteArray key = QByteArray::fromRawData(closer, int(std::strlen(closer)));
    from += std::strlen(opener);
    const char *at = from;
    const char *found = nullptr;
    while (at < end) {
        const char *first = static_cast<const char *>(std::memchr(at, key.at(0), size_t(end - at)));
        if (!first)
            break;
        if (end - first >= key.size() && std::memcmp(first, key.constData(), size_t(key.size())) == 0) {
            found = first;
            break;
        }
        at = first + 1;
    }
    if ((found ? found : end) - from > limit)
        return nullptr;
    return found ? found + key.size() : end;
}

// A document type's end: its internal subset in brackets, markup and all, is one piece.
const char *documentTypeEnd(const char *from, const char *end, qint64 limit)
{
    const char *p = from;
    while (p < end && *p != '[' && *p != '>')
        ++p;
    if (p < end && *p == '[') {
        for (;;) {
            p = static_cast<const char *>(std::memchr(p, ']', size_t(end - p)));
            if (!p)
                break;
            ++p;
            while (p < end && (*p == ' ' || *p == '\n' || *p == '\r' || *p == '\t'))
                ++p;
            if (p < end && *p == '>')
                break;
        }
    }
    if (!p)
        p = end;
    if (p - from > limit)
        return nullptr;
    return p < end ? p + 1 : end;
}
// The same measures over the code units of a document in UTF-16 or UTF-32, which the stream
// reader recognises by its byte order mark or by how its first '<' is written: there a byte
// '<' may be half of another character.
// unit(i) gives the i-th code unit, width its size in bytes; lengths are counted in bytes.
template <typename Unit> bool unitsWithinLimits(qint64 count, int width, Unit unit, qint64 limit, qint64 cdataLimit)
{
    const auto matches = [&](qint64 at, const char *text) {
        for (qint64 k = 0; text[k]; ++k) {
            if (at + k >= count || unit(at + k) != uint(uchar(text[k])))
                return false;
        }
        return true;
    };
    // The units from `from` to where `closer` starts, within `most` bytes; the index past it.
    const auto until = [&](qint64 from, const char *closer, qint64 most) -> qint64 {
        qint64 at = from;
        while (at < count && !matches(at, closer))
            ++at;
        if ((at - from) * width > most)
            return -1;
        return at < count ? at + qint64(std::strlen(closer)) : count;
    };
    qint64 i = 0;
    while (i < count) {
        const qint64 text = i;
        while (i < count && unit(i) != '<')
            ++i;
        if ((i - text) * width > limit)
            return false;
        if (i >= count)
            return true;
        if (matches(i, "<![CDATA[")) {
            i = until(i + 9, "]]>", cdataLimit);
        } else if (matches(i, "<!--")) {
            i = until(i + 4, "-->", limit);
        } else if (matches(i, "<?")) {
            i = until(i + 2, "?>", limit);
        } else {
            // A tag, or a document type whose internal subset is measured with it.
            const qint64 tag = i;
            bool subset = false;
            int values = 0;
            for (++i; i < count; ++i) {
                const uint c = unit(i);
                if ((i - tag) * width > limit)
                    return false;
                if (c == '[' && matches(tag, "<!DOCTYPE"))
                    subset = true;
                else if (c == ']')
                    subset = false;
                else if (c == '>' && !subset)
                    break;
                else if ((c == '"' || c == '\'') && !subset) {
                    if (++values > XmlParser::MaxAttributes)
                        return false;
                    const qint64 value = ++i;
                    while (i < count && unit(i) != c)
                        ++i;
                    if ((i - value) * width > limit)
                        return false;
                }
            }
            if ((i - tag) * width > limit)
                return false;
            ++i;
        }
        if (i < 0)
            return false;
    }
    return true;
}

// A declared encoding in which the byte of '<' or a quote may stand inside another
// character (the seven-bit ones that switch by escapes, and the wide ones): the bytes
// cannot be measured without decoding them.
bool declaresWideOrShiftedEncoding(const QByteArray &bytes)
{
    const int start = bytes.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    if (bytes.mid(start, 5) != "<?xml")
        return false;
    const int close = bytes.indexOf("?>", start);
    const QByteArray declaration = bytes.mid(start, close < 0 ? 256 : close - start).toLower();
    const int at = declaration.indexOf("encoding");
    if (at < 0)
        return false;
    const int quote = declaration.indexOf('=', at);
    QByteArray name = quote < 0 ? QByteArray() : declaration.mid(quote + 1).trimmed();
    if (name.isEmpty())
        return false;
    name = name.mid(1);
    for (const char *prefix : { "iso-2022", "csiso2022", "x-iso2022", "utf-7", "hz", "utf-16", "utf-32", "ucs" }) {
        if (name.startsWith(prefix))
            return true;
    }
    return false;
}

// The characters of a document as the stream reader decodes them, a few kilobytes of bytes
// at a time, with a look ahead of a few characters.
class DecodedText
{
public:
    DecodedText(const QByteArray &bytes, QTextCodec *codec)
        : m_bytes(bytes)
        , m_decoder(codec->makeDecoder())
    {
    }

    // Whether the next characters are `text`; nothing is taken.
    bool lookingAt(const char *text)
    {
        const int length = int(std::strlen(text));
        if (!fill(length))
            return false;
        for (int i = 0; i < length; ++i) {
            if (m_text.at(m_at + i) != QLatin1Char(text[i]))
                return false;
        }
        return true;
    }
    // The next character, -1 at the end.
    int take() { return fill(1) ? m_text.at(m_at++).unicode() : -1; }
    void skip(int count) { m_at = qMin(m_at + count, m_text.size()); }
    // A byte order mark the decoder kept.
    void skipMark()
    {
        if (fill(1) && m_text.at(m_at) == QChar(0xFEFF))
            ++m_at;
    }
    void skipBlanks()
    {
        while (fill(1) && isXmlBlank(m_text.at(m_at)))
            ++m_at;
    }
    // Moves past the next `text`; false when the characters end first.
    bool skipPast(const char *text)
    {
        while (!lookingAt(text)) {
            if (take() < 0)
                return false;
        }
        skip(int(std::strlen(text)));
        return true;
    }

    static bool isXmlBlank(QChar c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; }

private:
    // At least `count` characters ahead, unless the bytes end first.
    bool fill(int count)
    {
        while (m_text.size() - m_at < count && m_read < m_bytes.size()) {
            m_text.remove(0, m_at);
            m_at = 0;
            const int chunk = qMin(4096, m_bytes.size() - m_read);
            m_text += m_decoder->toUnicode(m_bytes.constData() + m_read, chunk);
            m_read += chunk;
        }
        return m_text.size() - m_at >= count;
    }

    const QByteArray &m_bytes;
    std::unique_ptr<QTextDecoder> m_decoder;
    QString m_text;
    int m_at = 0;
    int m_read = 0;
};

// The codec the stream reader starts with: UTF-8 unless a byte order mark or the way the
// first '<' is written says UTF-16 or UTF-32.
QTextCodec *firstCodec(const QByteArray &bytes)
{
    int mib = 106;
    if (bytes.size() >= 4) {
        const auto *b = reinterpret_cast<const uchar *>(bytes.constData());
        if ((b[0] == 0 && b[1] == 0 && b[2] == 0xFE && b[3] == 0xFF)
            || (b[0] == 0xFF && b[1] == 0xFE && b[2] == 0 && b[3] == 0))
            mib = 1017;
        else if (b[0] == '<' && b[1] == 0 && b[2] == 0 && b[3] == 0)
            mib = 1019;
        else if (b[0] == 0 && b[1] == 0 && b[2] == 0 && b[3] == '<')
            mib = 1018;
        else if ((b[0] == 0xFE && b[1] == 0xFF) || (b[0] == 0xFF && b[1] == 0xFE))
            mib = 1015;
        else if (b[0] == '<' && b[1] == 0)
            mib = 1014;
        else if (b[0] == 0 && b[1] == '<')
            mib = 1013;
    }
    return QTextCodec::codecForMib(mib);
}

// The codec an XML declaration at the start names, as the stream reader switches to it;
// null when there is none or it names no codec known here.
QTextCodec *declaredCodec(const QByteArray &bytes, QTextCodec *first)
{
    DecodedText text(bytes, first);
    text.skipMark();
    if (!text.lookingAt("<?xml"))
        return nullptr;
    text.skip(5);
    // A declaration is a line long; one past a few kilobytes is the parser's to refuse.
    QString declaration;
    for (int c = text.take(); c >= 0 && declaration.size() < 4096; c = text.take()) {
        if (c == '?' && text.lookingAt(">"))
            break;
        declaration += QChar(c);
    }
    const int at = declaration.indexOf(QLatin1String("encoding"));
    const int equals = at < 0 ? -1 : declaration.indexOf(QLatin1Char('='), at);
    if (equals < 0)
        return nullptr;
    const QString rest = declaration.mid(equals + 1).trimmed();
    if (rest.isEmpty() || (rest.at(0) != QLatin1Char('"') && rest.at(0) != QLatin1Char('\'')))
        return nullptr;
    const int close = rest.indexOf(rest.at(0), 1);
    return close < 0 ? nullptr : QTextCodec::codecForName(rest.mid(1, close - 1).toLatin1());
}

// How an encoding writes the characters of markup: as their ASCII bytes, or as units of two
// or four bytes in one order. The measures over the bytes take the layout the first bytes
// announce; a declaration may name another only if it writes markup the same way.
enum class Layout
{
    Other,
    Ascii,
    Utf16Little,
    Utf16Big,
    Utf32Little,
    Utf32Big
};

bool isMarkupByte(uint c) { return c == '\t' || c == '\n' || c == '\r' || (c >= 0x20 && c < 0x7F); }

// Whether every byte is one character, the printable ASCII ones (and the blanks) themselves
// and no other byte one of those: a byte scan for markup finds what the parser finds.
bool keepsAsciiInPlace(QTextCodec *codec)
{
    static QMutex mutex;
    static QHash<QTextCodec *, bool> known;
    QMutexLocker lock(&mutex);
    const auto found = known.constFind(codec);
    if (found != known.constEnd())
        return *found;
    bool keeps = true;
    for (uint b = 0; b < 256 && keeps; ++b) {
        const char byte = char(b);
        // A state of its own for each byte: a byte that only begins a character gives none.
        QTextCodec::ConverterState state;
        const QString text = codec->toUnicode(&byte, 1, &state);
        keeps = text.size() == 1 && (isMarkupByte(b) ? text.at(0).unicode() == b : !isMarkupByte(text.at(0).unicode()));
    }
    known.insert(codec, keeps);
    return keeps;
}

Layout startLayout(const QByteArray &bytes)
{
    const auto *b = reinterpret_cast<const uchar *>(bytes.constData());
    switch (firstCodec(bytes)->mibEnum()) {
    case 1013:
        return Layout::Utf16Big;
    case 1014:
        return Layout::Utf16Little;
    case 1015:
        return b[0] == 0xFE ? Layout::Utf16Big : Layout::Utf16Little;
    case 1018:
        return Layout::Utf32Big;
    case 1019:
        return Layout::Utf32Little;
    case 1017:
        return b[0] == 0 ? Layout::Utf32Big : Layout::Utf32Little;
    default:
        return Layout::Ascii;
    }
}

// The layout `codec` reads the document in once the parser switched to it: UTF-16 and UTF-32
// without an order of their own go by the byte order mark, or the machine's order without one.
Layout codecLayout(QTextCodec *codec, const QByteArray &start)
{
    const bool hostBig = QSysInfo::ByteOrder == QSysInfo::BigEndian;
    const auto *b = reinterpret_cast<const uchar *>(start.constData());
    const int size = start.size();
    switch (codec->mibEnum()) {
    case 106:
        return Layout::Ascii;
    case 1013:
        return Layout::Utf16Big;
    case 1014:
        return Layout::Utf16Little;
    case 1015: {
        const bool big = size >= 2 && b[0] == 0xFE && b[1] == 0xFF;
        const bool little = size >= 2 && b[0] == 0xFF && b[1] == 0xFE;
        return big || (!little && hostBig) ? Layout::Utf16Big : Layout::Utf16Little;
    }
    case 1018:
        return Layout::Utf32Big;
    case 1019:
        return Layout::Utf32Little;
    case 1017: {
        const bool big = size >= 4 && b[0] == 0 && b[1] == 0 && b[2] == 0xFE && b[3] == 0xFF;
        const bool little = size >= 4 && b[0] == 0xFF && b[1] == 0xFE && b[2] == 0 && b[3] == 0;
        return big || (!little && hostBig) ? Layout::Utf32Big : Layout::Utf32Little;
    }
    default:
        return keepsAsciiInPlace(codec) ? Layout::Ascii : Layout::Other;
    }
}

QString refusalOf(const QByteArray &start, const QString &name)
{
    QTextCodec *codec = QTextCodec::codecForName(name.toLatin1());
    // A name no codec answers to is the parser's own error, at the declaration.
    if (!codec)
        return QString();
    const Layout layout = codecLayout(codec, start);
    if (layout == startLayout(start))
        return QString();
    if (layout == Layout::Other) {
        return QStringLiteral("The document declares the encoding %1, which is not read: UTF-8, UTF-16, UTF-32 and "
                              "the single-byte encodings that keep ASCII as it is (ISO-8859, Windows) are.")
            .arg(name);
    }
    return QStringLiteral("The document declares the encoding %1 but does not begin in it.").arg(name);
}

// Whether the bytes, decoded by `codec`, open with a document type whose subset holds more
// than blanks.
bool subsetDeclares(const QByteArray &bytes, QTextCodec *codec)
{
    DecodedText text(bytes, codec);
    text.skipMark();
    // Only blanks, comments and instructions stand before a document type; anything else
    // ends the prolog, and a document type later on is an error of the parser's own.
    for (;;) {
        text.skipBlanks();
        if (text.lookingAt("<?")) {
            if (!text.skipPast("?>"))
                return false;
        } else if (text.lookingAt("<!--")) {
            text.skip(4);
            if (!text.skipPast("-->"))
                return false;
        } else if (text.lookingAt("<!DOCTYPE")) {
            text.skip(9);
            break;
        } else {
            return false;
        }
    }
    // The name and the outside identifiers, whose quoted text may hold brackets, then the
    // subset, if any.
    for (int quote = 0;;) {
        const int c = text.take();
        if (c < 0 || (!quote && c == '>'))
            return false;
        if (quote) {
            if (c == quote)
                quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '[') {
            text.skipBlanks();
            return !text.lookingAt("]");
        }
    }
}
} // namespace

bool XmlParser::documentTypeDeclares(const QByteArray &bytes)
{
    // Read as the stream reader starts, and again as the declaration it may switch to says:
    // a document that only one of them can read is no harm, whichever the parser takes.
    QTextCodec *first = firstCodec(bytes);
    if (subsetDeclares(bytes, first))
        return true;
    QTextCodec *declared = declaredCodec(bytes, first);
    return declared && declared != first && subsetDeclares(bytes, declared);
}

QString XmlParser::encodingRefusal(const QByteArray &bytes)
{
    DecodedText text(bytes, firstCodec(bytes));
    text.skipMark();
    if (!text.lookingAt("<?xml"))
        return QString();
    text.skip(5);
    // The whole declaration, however many blanks it holds: the parser reads it whole.
    QString declaration;
    for (int c = text.take(); c >= 0; c = text.take()) {
        if (c == '?' && text.lookingAt(">"))
            break;
        declaration += QChar(c);
    }
    // Every name the declaration gives, should it give several: the parser takes each in turn.
    const QLatin1String key("encoding");
    for (int at = declaration.indexOf(key); at >= 0; at = declaration.indexOf(key, at + key.size())) {
        int i = at + key.size();
        while (i < declaration.size() && DecodedText::isXmlBlank(declaration.at(i)))
            ++i;
        if (i >= declaration.size() || declaration.at(i) != QLatin1Char('='))
            continue;
        ++i;
        while (i < declaration.size() && DecodedText::isXmlBlank(declaration.at(i)))
            ++i;
        if (i >= declaration.size()
            || (declaration.at(i) != QLatin1Char('"') && declaration.at(i) != QLatin1Char('\'')))
            continue;
        const int close = declaration.indexOf(declaration.at(i), i + 1);
        if (close < 0)
            continue;
        const QString refusal = refusalOf(bytes.left(4), declaration.mid(i + 1, close - i - 1));
        if (!refusal.isEmpty())
            return refusal;
    }
    return QString();
}

QString XmlParser::encodingRefusal(const QByteArray &start, QStringView declared)
{
    return declared.isEmpty() ? QString() : refusalOf(start.left(4), declared.toString());
}

qint64 XmlParser::maxTokenBytes() { return s_maxTokenBytes.load(std::memory_order_relaxed); }

void XmlParser::setMaxTokenBytes(qint64 bytes)
{
    s_maxTokenBytes.store(bytes > 0 ? qMin(bytes, MaxTokenBytes) : MaxTokenBytes, std::memory_order_relaxed);
}

bool XmlParser::piecesWithinLimits(const QByteArray &bytes)
{
    const qint64 limit = maxTokenBytes();
    const qint64 cdataLimit = maxCDataBytes();
    const auto *data = reinterpret_cast<const uchar *>(bytes.constData());
    const qint64 size = bytes.size();
    // The wide encodings as the stream reader tells them from the first bytes: a byte order
    // mark (not markup itself), or without one the first '<' written in four or two bytes.
    const auto starts
        = [&bytes](const char *text, int length) { return bytes.startsWith(QByteArray::fromRawData(text, length)); };
    int width = 1;
    int mark = 0;
    bool big = false;
    if (starts("\0\0\xFE\xFF", 4) || starts("\xFF\xFE\0\0", 4)) {
        width = mark = 4;
        big = data[0] == 0;
    } else if (starts("<\0\0\0", 4) || starts("\0\0\0<", 4)) {
        width = 4;
        big = data[0] == 0;
    } else if (starts("\xFE\xFF", 2) || starts("\xFF\xFE", 2)) {
        width = mark = 2;
        big = data[0] == 0xFE;
    } else if (starts("<\0", 2) || starts("\0<", 2)) {
        width = 2;
        big = data[0] == 0;
    }
    const qint64 count = (size - mark) / width;
    const uchar *first = data + mark;
    if (width == 4) {
        return unitsWithinLimits(
            count, 4,
            [first, big](qint64 i) {
                const uchar *u = first + 4 * i;
                return big ? uint(u[0]) << 24 | uint(u[1]) << 16 | uint(u[2]) << 8 | u[3]
                           : uint(u[3]) << 24 | uint(u[2]) << 16 | uint(u[1]) << 8 | u[0];
            },
            limit, cdataLimit);
    }
    if (width == 2) {
        return unitsWithinLimits(
            count, 2,
            [first, big](qint64 i) {
                const uchar *u = first + 2 * i;
                return big ? uint(u[0]) << 8 | u[1] : uint(u[1]) << 8 | u[0];
            },
            limit, cdataLimit);
    }
    if (declaresWideOrShiftedEncoding(bytes))
        return false;
    const char *p = bytes.constData();
    const char *const end = p + bytes.size();
    while (p < end) {
        // Text runs to the next markup: references are shorter than their text.
        const char *open = static_cast<const char *>(std::memchr(p, '<', size_t(end - p)));
        if ((open ? open : end) - p > limit)
            return false;
        if (!open)
            return true;
        const qint64 left = end - open;
        const auto startsWith = [open, left](const char *text) {
            const qint64 length = qint64(std::strlen(text));
            return left >= length && std::memcmp(open, text, size_t(length)) == 0;
        };
        if (startsWith("<![CDATA["))
            p = pieceEnd(open, end, "<![CDATA[", "]]>", cdataLimit);
        else if (startsWith("<!--"))
            p = pieceEnd(open, end, "<!--", "-->", limit);
        else if (startsWith("<?"))
            p = pieceEnd(open, end, "<?", "?>", limit);
        else if (startsWith("<!DOCTYPE"))
            p = documentTypeEnd(open, end, limit);
        else
            p = tagEnd(open, end, limit);
        if (!p)
            return false;
    }
    return true;
}

qint64 XmlParser::startTagCount(const QByteArray &bytes, qint64 most)
{
    StartTagCounter counter(most);
    counter.take(bytes.constData(), bytes.size());
    return counter.count();
}

bool XmlParser::StartTagCounter::take(const char *p, qint64 size)
{
    const char *const end = p + size;
    const auto opens = [](char next) { return next != '/' && next != '!' && next != '?'; };
    if (m_cut && p < end) {
        m_cut = false;
        m_count += opens(*p) ? 1 : 0;
    }
    while (m_count <= m_most && p < end) {
        p = static_cast<const char *>(std::memchr(p, '<', size_t(end - p)));
        if (!p)
            break;
        if (++p == end) {
            m_cut = true;
            break;
        }
        m_count += opens(*p) ? 1 : 0;
    }
    return m_count <= m_most;
}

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

bool XmlParser::saveToFile(const QString &path, QDomDocument &doc) { return save(path, doc, 2); }

bool XmlParser::saveToFileNoIdent(const QString &path, QDomDocument &doc) { return save(path, doc, -1); }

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
    // A document type stands only before the root element, among comments and
    // processing instructions: the search ends at the root instead of reading the
    // whole file (a document type further on is an error of the parser's own).
    int at = 0;
    for (;;) {
        at = bytes.indexOf('<', at);
        if (at < 0)
            return false;
        const char *p = bytes.constData() + at;
        const int left = bytes.size() - at;
        if (left >= 4 && qstrncmp(p, "<!--", 4) == 0) {
            at = bytes.indexOf("-->", at + 4);
        } else if (left >= 2 && p[1] == '?') {
            at = bytes.indexOf("?>", at + 2);
        } else {
            if (left >= 9 && qstrncmp(p, "<!DOCTYPE", 9) == 0)
                return bytes.indexOf("<!ENTITY", at) >= 0;
            return false;
        }
        if (at < 0)
            return false;
    }
}

bool XmlParser::nestingWithin(const QByteArray &bytes, int limit, bool *tooDeep)
{
    if (tooDeep)
        *tooDeep = false;
    // Through a device, as XmlSafeReader reads: a few kilobytes of text at a time.
    QBuffer device;
    device.setData(bytes);
    device.open(QIODevice::ReadOnly);
    QXmlStreamReader reader(&device);
    int depth = 0;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::StartElement && ++depth > limit) {
            if (tooDeep)
                *tooDeep = true;
            return false;
        }
        if (token == QXmlStreamReader::EndElement)
            --depth;
    }
    // A reading that stopped on an error has not seen the rest: it proves nothing.
    return !reader.hasError();
}

namespace {
bool isBlank(QStringView text)
{
    // As the DOM parser judges it: any Unicode space, the no-break space included.
    for (const QChar c : text) {
        if (!c.isSpace())
            return false;
    }
    return true;
}

// Neighbouring character tokens are one text, and a text that is only white space
// is dropped, as the DOM parser does; CDATA sections always stay. A run ends at
// any other token.
class TextRun
{
public:
    // Before each token: ends the run unless the token continues it.
    bool flushBefore(const QXmlStreamReader &reader, QString *out)
    {
        if (reader.tokenType() == QXmlStreamReader::Characters && !reader.isCDATA())
            return false;
        return flush(out);
    }
    bool flush(QString *out)
    {
        if (m_text.isEmpty())
            return false;
        const bool kept = !isBlank(m_text);
        if (kept && out) {
            if (out->isEmpty())
                out->swap(m_text);
            else
                out->append(m_text);
        }
        m_text.clear();
        return kept;
    }
    QString &text() { return m_text; }
    void add(const QStringRef &text) { m_text += text; }

private:
    QString m_text;
};

// The DOM is built from the safe reader's tokens with a stack of our own, so the
// depth is counted in the very pass that builds the tree: no input can reach the
// builder without having been counted. The tree comes out as the DOM parser would
// build it: text that is only white space is dropped, neighbouring texts are one
// node, CDATA sections and comments stay, the XML declaration is a processing
// instruction.
class DomBuilder
{
public:
    DomBuilder(XmlSafeReader &reader, QDomDocument &doc, bool namespaceProcessing)
        : m_reader(reader)
        , m_doc(doc)
        , m_namespaces(namespaceProcessing)
    {
    }

    bool buildDocument();
    QDomElement buildElement();
    // Keeps only elements and texts, and at most `*nodes` of them (lowered as they are
    // made); past them the reading is refused as too large.
    void keepTextsOnly(qint64 *nodes) { m_nodesLeft = nodes; }

private:
    bool countNode();

    void handle(QXmlStreamReader::TokenType token);
    void flushText();
    QDomElement makeElement();

    XmlSafeReader &m_reader;
    QDomDocument &m_doc;
    bool m_namespaces;
    QDomNode m_current;
    TextRun m_text;
    qint64 *m_nodesLeft = nullptr;
};

bool DomBuilder::countNode()
{
    if (!m_nodesLeft)
        return true;
    if (*m_nodesLeft <= 0) {
        m_reader.raiseError(QStringLiteral("The document holds more elements and texts than are kept."), true);
        return false;
    }
    --*m_nodesLeft;
    return true;
}

void DomBuilder::flushText()
{
    QString kept;
    if (m_text.flush(&kept) && !m_current.isNull() && !m_current.isDocument() && countNode())
        m_current.appendChild(m_doc.createTextNode(kept));
}

QDomElement DomBuilder::makeElement()
{
    const QXmlStreamReader &r = m_reader.stream();
    QDomElement element;
    const QXmlStreamAttributes attributes = r.attributes();
    if (m_namespaces) {
        // Namespace declarations are no attributes here, as for the DOM parser.
        element = m_doc.createElementNS(r.namespaceUri().toString(), r.qualifiedName().toString());
        for (const QXmlStreamAttribute &a : attributes) {
            if (a.namespaceUri().isEmpty())
                element.setAttribute(a.qualifiedName().toString(), a.value().toString());
            else
                element.setAttributeNS(a.namespaceUri().toString(), a.qualifiedName().toString(), a.value().toString());
        }
    } else {
        element = m_doc.createElement(r.qualifiedName().toString());
        if (m_nodesLeft)
            return element;
        for (const QXmlStreamAttribute &a : attributes)
            element.setAttribute(a.qualifiedName().toString(), a.value().toString());
    }
    return element;
}

void DomBuilder::handle(QXmlStreamReader::TokenType token)
{
    const QXmlStreamReader &r = m_reader.stream();
    // Kept texts only: a comment or an instruction leaves the text around it one run.
    const bool dropped
        = m_nodesLeft && (token == QXmlStreamReader::Comment || token == QXmlStreamReader::ProcessingInstruction);
    if (dropped)
        return;
    if (token != QXmlStreamReader::Characters || r.isCDATA())
        flushText();
    switch (token) {
    case QXmlStreamReader::StartElement: {
        if (!countNode())
            break;
        const QDomElement element = makeElement();
        m_current.appendChild(element);
        m_current = element;
        break;
    }
    case QXmlStreamReader::EndElement:
        m_current = m_current.parentNode();
        break;
    case QXmlStreamReader::Characters:
        if (!r.isCDATA())
            m_text.add(r.text());
        else if (!m_current.isDocument() && countNode())
            m_current.appendChild(m_doc.createCDATASection(r.text().toString()));
        break;
    case QXmlStreamReader::Comment:
        m_current.appendChild(m_doc.createComment(r.text().toString()));
        break;
    case QXmlStreamReader::ProcessingInstruction:
        m_current.appendChild(m_doc.createProcessingInstruction(
            r.processingInstructionTarget().toString(), r.processingInstructionData().toString()));
        break;
    default:
        break;
    }
}

bool DomBuilder::buildDocument()
{
    // A document made by default has no body until it makes its first node; the
    // node that stands for it below must share that body.
    m_doc.createTextNode(QString());
    m_current = m_doc;
    const QXmlStreamReader &r = m_reader.stream();
    while (!m_reader.atEnd()) {
        const QXmlStreamReader::TokenType token = m_reader.readNext();
        if (token == QXmlStreamReader::StartDocument) {
            if (!r.documentVersion().isEmpty()) {
                QString data = QStringLiteral("version='") + r.documentVersion().toString() + QLatin1Char('\'');
                if (!r.documentEncoding().isEmpty())
                    data += QStringLiteral(" encoding='") + r.documentEncoding().toString() + QLatin1Char('\'');
                if (r.isStandaloneDocument())
                    data += QStringLiteral(" standalone='yes'");
                m_doc.appendChild(m_doc.createProcessingInstruction(QStringLiteral("xml"), data));
            }
        } else if (token == QXmlStreamReader::DTD) {
            flushText();
            if (!r.dtdName().isEmpty() && m_doc.documentElement().isNull()) {
                const QDomDocumentType type = QDomImplementation().createDocumentType(
                    r.dtdName().toString(), r.dtdPublicId().toString(), r.dtdSystemId().toString());
                QDomDocument typed(type);
                for (QDomNode n = m_doc.firstChild(); !n.isNull(); n = n.nextSibling())
                    typed.appendChild(typed.importNode(n, true));
                m_doc = typed;
                m_current = m_doc;
            }
        } else {
            handle(token);
        }
    }
    return !m_reader.hasError();
}

QDomElement DomBuilder::buildElement()
{
    const QDomElement top = makeElement();
    m_current = top;
    const int outside = m_reader.depth() - 1;
    while (!m_reader.atEnd()) {
        const QXmlStreamReader::TokenType token = m_reader.readNext();
        if (token == QXmlStreamReader::EndElement && m_reader.depth() == outside) {
            flushText();
            break;
        }
        handle(token);
    }
    return top;
}
} // namespace

XmlSafeReader::XmlSafeReader(const QByteArray &bytes, bool namespaceProcessing, bool measured)
{
    m_bytes.setData(bytes);
    m_bytes.open(QIODevice::ReadOnly);
    m_reader.setDevice(&m_bytes);
    m_reader.setNamespaceProcessing(namespaceProcessing);
    // First: every measure below reads the bytes as ASCII markup.
    const QString encoding = XmlParser::encodingRefusal(bytes);
    if (!encoding.isEmpty()) {
        raiseError(encoding);
    } else if (XmlParser::declaresEntities(bytes)) {
        raiseError(QStringLiteral("The document declares entities."));
    } else if (!measured && !XmlParser::piecesWithinLimits(bytes)) {
        m_tooLarge = true;
        raiseError(QStringLiteral("The document holds a value or text too long to be read."));
    } else if (XmlParser::documentTypeDeclares(bytes)) {
        raiseError(QStringLiteral("The document declares a document type of its own."));
    }
}

void XmlSafeReader::raiseError(const QString &message, bool tooLarge)
{
    if (m_reader.hasError())
        return;
    m_tooLarge = m_tooLarge || tooLarge;
    m_refusal = message;
    m_reader.raiseError(message);
}

QXmlStreamReader::TokenType XmlSafeReader::readNext()
{
    const QXmlStreamReader::TokenType token = m_reader.readNext();
    switch (token) {
    case QXmlStreamReader::StartDocument: {
        // The bytes were judged so before reading began; this is the same rule on the
        // encoding the parser took, before it reads a byte in it.
        const QString refusal = XmlParser::encodingRefusal(m_bytes.data(), m_reader.documentEncoding());
        if (!refusal.isEmpty())
            raiseError(refusal);
        break;
    }
    case QXmlStreamReader::StartElement:
        if (++m_depth > XmlParser::maxNesting && !m_reader.hasError()) {
            m_tooDeep = true;
            raiseError(QStringLiteral("The document nests its elements too deeply."));
        }
        break;
    case QXmlStreamReader::EndElement:
        --m_depth;
        break;
    case QXmlStreamReader::EntityReference:
        raiseError(QStringLiteral("The document refers to an entity it cannot resolve."));
        break;
    case QXmlStreamReader::DTD:
        // Also in encodings the search over the bytes cannot see.
        if (!m_reader.entityDeclarations().isEmpty())
            raiseError(QStringLiteral("The document declares entities."));
        // None of the formats read this way has a document type. The parser would put an
        // attribute's declared default, of any length, into every element that omits it:
        // a small file would grow without bound. Refused before the first element; a bare
        // name or an empty subset brings nothing and stays harmless. The bytes were
        // judged so before reading began; this is the same rule on what the parser saw.
        else if (XmlParser::documentTypeDeclares(m_reader.text().toUtf8()))
            raiseError(QStringLiteral("The document declares a document type of its own."));
        break;
    default:
        return token;
    }
    return m_reader.tokenType();
}

bool XmlSafeReader::readNextStartElement(QString *text)
{
    TextRun run;
    while (!m_reader.atEnd()) {
        const QXmlStreamReader::TokenType token = readNext();
        if (text)
            run.flushBefore(m_reader, text);
        switch (token) {
        case QXmlStreamReader::StartElement:
            return true;
        case QXmlStreamReader::EndElement:
            return false;
        case QXmlStreamReader::Characters:
            if (!text)
                break;
            // The texts between the children are gathered into one, as the element's text.
            if (text->size() + qint64(run.text().size()) + m_reader.text().size() > XmlParser::maxTokenBytes()) {
                m_tooLarge = true;
                raiseError(QStringLiteral("The document holds a value or text too long to be read."));
                return false;
            }
            if (m_reader.isCDATA())
                text->append(m_reader.text());
            else
                run.add(m_reader.text());
            break;
        default:
            break;
        }
    }
    return false;
}

QString XmlSafeReader::readElementText()
{
    QString result;
    readElementText(result);
    return result;
}

void XmlSafeReader::readElementText(QString &result)
{
    if (result.isDetached())
        result.resize(0);
    else
        result = QString();
    // The run of plain characters being gathered starts here in `result`; it is
    // dropped again when it ends up as white space only.
    int run = -1;
    const int outside = m_depth - 1;
    while (!m_reader.atEnd()) {
        const QXmlStreamReader::TokenType token = readNext();
        const bool plain = token == QXmlStreamReader::Characters && !m_reader.isCDATA();
        if (!plain && run >= 0) {
            if (isBlank(QStringView(result).mid(run)))
                result.truncate(run);
            run = -1;
        }
        if (token == QXmlStreamReader::EndElement && m_depth == outside)
            return;
        if (token == QXmlStreamReader::Characters) {
            if (plain && run < 0)
                run = result.size();
            // The texts of all the element's descendants are one: each within the limit,
            // their sum may not be.
            if (result.size() + qint64(m_reader.text().size()) > XmlParser::maxTokenBytes()) {
                m_tooLarge = true;
                raiseError(QStringLiteral("The document holds a value or text too long to be read."));
                break;
            }
            result.append(m_reader.text());
        }
    }
    // A reading cut short by an error keeps no unfinished run.
    if (run >= 0)
        result.truncate(run);
}

void XmlSafeReader::skipCurrentElement()
{
    const int outside = m_depth - 1;
    while (!m_reader.atEnd()) {
        if (readNext() == QXmlStreamReader::EndElement && m_depth == outside)
            return;
    }
}

QDomElement XmlSafeReader::readElement(QDomDocument &doc)
{
    return DomBuilder(*this, doc, m_reader.namespaceProcessing()).buildElement();
}

QDomElement XmlSafeReader::readElementTexts(QDomDocument &doc, qint64 *nodes)
{
    DomBuilder builder(*this, doc, m_reader.namespaceProcessing());
    builder.keepTextsOnly(nodes);
    return builder.buildElement();
}

QString XmlSafeReader::errorMessage() const
{
    if (!m_refusal.isEmpty())
        return m_refusal;
    return QStringLiteral("%1 (line %2, column %3)")
        .arg(m_reader.errorString())
        .arg(m_reader.lineNumber())
        .arg(m_reader.columnNumber());
}

bool XmlParser::setContentSafe(
    QDomDocument &doc, const QByteArray &bytes, bool namespaceProcessing, QString *errorMessage)
{
    XmlSafeReader reader(bytes, namespaceProcessing);
    QDomDocument built;
    if (!DomBuilder(reader, built, namespaceProcessing).buildDocument()) {
        if (errorMessage)
            *errorMessage = reader.errorMessage();
        return false;
    }
    doc = built;
    return true;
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

const char *XmlParser::pastMarker(const char *from, const char *end, const char *marker)
{
    const size_t length = std::strlen(marker);
    for (const char *at = from; at + length <= end; ++at) {
        at = static_cast<const char *>(std::memchr(at, marker[0], size_t(end - at)));
        if (!at || at + length > end)
            break;
        if (std::memcmp(at, marker, length) == 0)
            return at + length;
    }
    return end;
}
