#ifndef XMLPARSER_H
#define XMLPARSER_H

#include "tlbasecore_export.h"

#include <QBuffer>
#include <QByteArray>
#include <QString>
#include <QXmlStreamReader>

class QDomDocument;
class QDomElement;

// Moves whole DOM documents between memory and files.
class TLBASECORE_EXPORT XmlParser
{
public:
    static bool saveToFile(const QString &path, QDomDocument &doc);
    static bool saveToFileNoIdent(const QString &path, QDomDocument &doc);
    static bool loadFile(const QString &path, QDomDocument &doc);

    // Parses outside XML into `doc`; refuses a document that declares entities,
    // so a hostile file cannot expand into gigabytes, and one that nests deeper
    // than maxNesting elements, which would exhaust the stack of the DOM builder.
    static bool setContentSafe(
        QDomDocument &doc, const QByteArray &bytes, bool namespaceProcessing = false, QString *errorMessage = nullptr);
    static bool declaresEntities(const QByteArray &bytes);
    // Whether the bytes open with a document type whose internal subset holds anything but
    // blanks: declarations, references, comments. Read before any parser sees the bytes, as
    // the stream reader decodes them, and only as far as the subset's first character: the
    // parser gathers a subset whole before it hands on the document type, in time that
    // grows with the square of its declarations. A document type without a subset, or with
    // an empty one, brings nothing and is not counted.
    static bool documentTypeDeclares(const QByteArray &bytes);
    // Why the bytes are not read: their XML declaration names an encoding in which markup
    // is not written with the ASCII bytes the document starts in (EBCDIC, the multi-byte
    // ones whose second byte may be a bracket, a wide one the first bytes do not announce).
    // Every measure over the bytes before the parser looks for ASCII markup; the parser
    // switches to the declared encoding after the declaration, and would read what no
    // measure saw. Empty when the encoding is read: UTF-8, UTF-16 and UTF-32 as the first
    // bytes tell them, and the single-byte encodings that keep ASCII where it is.
    static QString encodingRefusal(const QByteArray &bytes);
    // The same rule on the encoding the stream reader took from the declaration
    // (documentEncoding()), for a document that begins with the bytes `start`.
    static QString encodingRefusal(const QByteArray &start, QStringView declared);
    // Whether no element nests deeper than `limit`; false too for bytes the reader stops on
    // before their end, which `tooDeep` (when given) tells apart.
    static bool nestingWithin(const QByteArray &bytes, int limit, bool *tooDeep = nullptr);
    // Our own formats nest a handful of levels; thousands only come from hostile input.
    static constexpr int maxNesting = 256;
    // The longest piece a reader holds at once, in bytes of the file: an attribute's value,
    // a text, a comment, one whole start tag. A task's notes are kilobytes; a document part
    // may be 2 GB, and a single value of a gigabyte would be decoded into more memory than
    // one string holds, ending the program. A CDATA section, which holds a picture (the
    // watermark, as PNG in base64), may be eight times as long.
    static constexpr qint64 MaxTokenBytes = qint64(64) * 1024 * 1024;
    // The limit in force: MaxTokenBytes unless lowered, which lets tests reach it with a
    // small file. 0 restores it.
    static qint64 maxTokenBytes();
    static qint64 maxCDataBytes() { return 8 * maxTokenBytes(); }
    // The most attributes one start tag may carry. The stream reader checks each attribute
    // against every one before it, n * n / 2 comparisons for a tag of n: a single tag of a
    // million attributes would read for hours. Our own widest element, a task, has about
    // fifty; other planners' files and spreadsheet parts, a few dozen namespace declarations.
    // At 256 a tag costs at most some thirty comparisons per byte it takes in the file.
    static constexpr int MaxAttributes = 256;
    static void setMaxTokenBytes(qint64 bytes);
    // Whether every value, text, comment, tag and CDATA section of the bytes is within the
    // limits above, in every encoding the stream reader takes, and no start tag carries more
    // than MaxAttributes attributes. A quick pass over the bytes that finds where each piece ends as a parser
    // would; for the stream reader, which would otherwise gather such a piece whole before
    // any check could see it.
    static bool piecesWithinLimits(const QByteArray &bytes);
    // How many start tags the bytes hold, counted up to `most` + 1 at the most: each '<' that
    // opens no end tag, comment, declaration or instruction. A count before any reader sees
    // the bytes, which a '<' in a comment or a wide encoding can only make larger.
    static qint64 startTagCount(const QByteArray &bytes, qint64 most);
    // The same count for bytes that come in pieces (a part read as it is inflated): a '<' that
    // ends one piece is judged by the next piece's first byte.
    class TLBASECORE_EXPORT StartTagCounter
    {
    public:
        explicit StartTagCounter(qint64 most)
            : m_most(most)
        {
        }
        // Counts the start tags of the next piece; false once there are more than `most`.
        bool take(const char *p, qint64 size);
        qint64 count() const { return m_count; }

    private:
        const qint64 m_most;
        qint64 m_count = 0;
        bool m_cut = false;
    };
    // The end of `marker` at or after `from`, or `end` when it never comes: how the quick
    // passes over markup step over a comment, a CDATA section or a declaration.
    static const char *pastMarker(const char *from, const char *end, const char *marker);
    // Writes bytes through a save file: the target is replaced only when all was written.
    static bool writeFileAtomic(const QString &path, const QByteArray &bytes);

private:
    static bool save(const QString &path, QDomDocument &doc, int indent);
};

// A stream reader over outside XML that refuses, in the same pass that reads, what
// XmlParser::setContentSafe refuses: declared entities, entity references, a document
// type with declarations of its own (default attributes would be copied into every
// element that omits them), and nesting deeper than XmlParser::maxNesting. Readers that take a file apart
// element by element use it instead of building a DOM of the whole file.
class TLBASECORE_EXPORT XmlSafeReader
{
public:
    // `measured`: the bytes were written by us from values a reader of this kind already
    // took from a file, so were measured there in that file's own encoding; written again as
    // UTF-8, with escapes, they may well be longer, which must not refuse them now. The
    // element texts are still summed against the limit as they are read.
    explicit XmlSafeReader(const QByteArray &bytes, bool namespaceProcessing = false, bool measured = false);

    QXmlStreamReader::TokenType readNext();
    // Moves to the next child element of the current element: false, the reader on
    // the current element's end, when there is none (or on an error). The texts met
    // on the way are added to `text` as the DOM would keep them.
    bool readNextStartElement(QString *text = nullptr);
    // The current element's text as QDomElement::text() gives it for a tree built by
    // setContentSafe: every descendant text, runs of white space between markup
    // dropped. Leaves the reader on the element's end.
    QString readElementText();
    // The same text written into `text`, whose storage is reused when no one else
    // holds it: a reader that only converts the text allocates nothing per element.
    void readElementText(QString &text);
    void skipCurrentElement();
    // The current element and all below it as a DOM element of `doc` (not yet placed),
    // built by setContentSafe's rules. Leaves the reader on the element's end.
    QDomElement readElement(QDomDocument &doc);
    // The same with only the elements and their texts (no attributes, comments or
    // instructions), and at most `*nodes` elements and texts, lowered by those made: a tree
    // costs a few hundred bytes a node, so a reader that keeps parts whole bounds them by
    // the file's size. Past the bound the reading ends, refused as too large.
    QDomElement readElementTexts(QDomDocument &doc, qint64 *nodes);

    QStringRef name() const { return m_reader.qualifiedName(); }
    int depth() const { return m_depth; }
    bool hasError() const { return m_reader.hasError(); }
    bool atEnd() const { return m_reader.atEnd(); }
    // Refused for a value, text or tag longer than XmlParser::maxTokenBytes.
    bool tooLarge() const { return m_tooLarge; }
    // Refused for elements nested deeper than XmlParser::maxNesting.
    bool tooDeep() const { return m_tooDeep; }
    // Why the reading stopped: our own refusal or the parser's message with its place.
    QString errorMessage() const;
    // Ends the reading with `message`; `tooLarge` when it is for a piece past the limits.
    void raiseError(const QString &message, bool tooLarge = false);
    QXmlStreamReader &stream() { return m_reader; }

private:
    // Read through a device: handed the bytes whole, the parser would turn all of them into
    // text before the first element, twice their size of memory first touched at once. From
    // a device it turns them a few kilobytes at a time.
    QBuffer m_bytes;
    QXmlStreamReader m_reader;
    int m_depth = 0;
    QString m_refusal;
    bool m_tooLarge = false;
    bool m_tooDeep = false;
};

#endif
