#ifndef TLXMLFASTREADER_H
#define TLXMLFASTREADER_H

#include "tlbasecore_export.h"

#include <QByteArray>
#include <QString>
#include <QStringRef>
#include <QVector>

#include <functional>

class QDomDocument;
class QDomElement;

// Reads the plain XML our own writers give straight from its UTF-8 bytes, several times
// faster than QXmlStreamReader: elements, attributes, blanks between elements, CDATA
// sections (a picture's base64), the five named references and character references,
// with the same checks of well-formedness.
// Anything beyond that (comments, processing instructions, other text, a document type,
// prefixed names, another encoding, blanks raw inside a value, nesting deeper than
// XmlParser::maxNesting) makes it fail, and the caller reads the bytes the careful way:
// what it does read is read as TLXmlReader would have read it.
class TLBASECORE_EXPORT TLXmlFastReader
{
public:
    // Names and values of the element last entered; they stay valid until the reader moves.
    class Attribute
    {
    public:
        QStringRef qualifiedName() const { return QStringRef(m_text, m_nameAt, m_nameLength); }
        QStringRef value() const { return QStringRef(m_text, m_valueAt, m_valueLength); }

    private:
        friend class TLXmlFastReader;
        const QString *m_text = nullptr;
        const char *m_source = nullptr; // the name's bytes, for the duplicate check
        int m_nameAt = 0;
        int m_nameLength = 0;
        int m_valueAt = 0;
        int m_valueLength = 0;
    };
    using Attributes = QVector<Attribute>;

    // The bytes are not copied: they must outlive the reader.
    explicit TLXmlFastReader(const QByteArray &bytes);
    // Fills up to `most` bytes at `to` and gives how many, 0 at the end, -1 when the bytes
    // cannot be had (the reader then fails).
    using Source = std::function<qint64(char *to, qint64 most)>;
    // Reads what `more` gives a piece at a time, holding only the piece it is in and the
    // token that reaches into the next: a part of a gigabyte is read in a few megabytes.
    explicit TLXmlFastReader(Source more);

    // The same moves as TLXmlReader's.
    bool readRoot();
    bool nextChildElement();
    void skipElement();
    QDomElement readDomElement(QDomDocument &owner);
    void readToEnd();

    QStringRef name() const { return QStringRef(&m_text, 0, m_nameLength); }
    const Attributes &attributes() const { return m_attributes; }
    bool failed() const { return m_failed; }
    // Too deep is only a reason to read the careful way, which then refuses.
    bool tooDeep() const { return false; }
    // A value, a start tag or a CDATA section longer than XmlParser allows: refused, and
    // no reason to read the careful way, which would hold it whole.
    bool tooLarge() const { return m_tooLarge; }

private:
    enum class Token
    {
        Start,
        End,
        CData,
        EndDocument,
        Invalid
    };
    // An element open, its name kept in m_openNames: a stream's bytes move on.
    struct Open
    {
        int at;
        int length;
    };

    Token next();
    Token fail();
    bool readProlog();
    bool readStartTag();
    bool readEndTag();
    bool readCData();
    bool readName(const char *&name, int &length);
    bool readValue(char quote, Attribute &attribute);
    bool uniqueNames();
    bool sameNamesAsBefore() const;
    bool checkNames();
    QChar *room(qint64 units);
    bool readMore();
    bool hold(qint64 bytes);
    bool holdTag(qint64 most);

    const char *m_at;
    const char *m_end;
    Source m_more; // set for a stream
    QByteArray m_window; // a stream's bytes held
    bool m_moreDone = true;
    const char *m_lastClose = nullptr; // the last '>' held
    QByteArray m_openNames;
    QString m_text; // decoded names and values of the current element, reused
    QString m_cdata; // the CDATA section last read
    int m_used = 0;
    int m_nameLength = 0;
    Attributes m_attributes;
    QVector<Open> m_open;
    struct Seen
    {
        quint32 stamp;
        int attribute;
    };
    QVector<Seen> m_seen; // the duplicate check's open table, cleared by a new stamp
    QVector<QByteArray> m_checkedNames; // name lists found free of repeats, each name and a blank
    quint32 m_stamp = 0;
    bool m_pendingEnd = false;
    bool m_rootDone = false;
    bool m_started = false;
    bool m_failed = false;
    bool m_tooLarge = false;
    const qint64 m_limit; // XmlParser::maxTokenBytes() when the reader was made
};

#endif
