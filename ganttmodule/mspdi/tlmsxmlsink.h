#ifndef TLMSXMLSINK_H
#define TLMSXMLSINK_H

#include "tlganttmodule_export.h"

#include <QDomDocument>
#include <QDomElement>
#include <QString>
#include <QVector>

class QTextStream;

// Where the Microsoft Project XML writers put their elements: into a DOM tree, or
// straight into a file with the bytes the DOM writer would give, so that a large
// project is written without holding a second tree of it in memory.
class TLGANTTMODULE_EXPORT TLMsXmlSink
{
public:
    virtual ~TLMsXmlSink() = default;
    // An element holding one text (possibly empty).
    virtual void leaf(const QString &name, const QString &text) = 0;
    virtual void open(const QString &name) = 0;
    virtual void close() = 0;
};

// Appends below an element of a DOM document.
class TLGANTTMODULE_EXPORT TLMsDomSink : public TLMsXmlSink
{
public:
    TLMsDomSink(QDomDocument &doc, QDomElement &parent);
    void leaf(const QString &name, const QString &text) override;
    void open(const QString &name) override;
    void close() override;

private:
    QDomDocument &m_doc;
    QVector<QDomElement> m_stack;
};

// Writes indented XML text: 4 spaces a level, as QDomDocument::save(stream, 4).
// Characters that XML 1.0 does not allow are left out, so the file stays well-formed
// whatever a task's texts hold.
class TLGANTTMODULE_EXPORT TLMsStreamSink : public TLMsXmlSink
{
public:
    TLMsStreamSink(QTextStream &stream, int depth);
    void leaf(const QString &name, const QString &text) override;
    void open(const QString &name) override;
    void close() override;
    // An element without any content ("<name/>").
    void empty(const QString &name);
    // The root's start tag with its one attribute.
    void openWithAttribute(const QString &name, const QString &attribute, const QString &value);

    static QString escaped(const QString &text, bool attribute);

private:
    struct Open
    {
        QString name;
        QString attribute;
        QString value;
    };
    void indent(int depth);
    void flushOpen();

    QTextStream &m_stream;
    QVector<Open> m_open;
    int m_written = 0; // how many of m_open have their start tag written
    int m_baseDepth;
};

#endif
