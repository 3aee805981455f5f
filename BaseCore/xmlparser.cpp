#include "xmlparser.h"

#include <QDomDocument>
#include <QFile>
#include <QSaveFile>
#include <QTextStream>
#include <QXmlStreamReader>

bool XmlParser::save(const QString &path, QDomDocument &doc, int indent)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    QTextStream stream(&file);
    stream.setCodec("UTF-8");
    doc.save(stream, indent, QDomNode::EncodingFromDocument);
    stream.flush();
    if (stream.status() != QTextStream::Ok) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

bool XmlParser::saveToFile(const QString &path, QDomDocument &doc)
{
    return save(path, doc, 2);
}

bool XmlParser::saveToFileNoIdent(const QString &path, QDomDocument &doc)
{
    return save(path, doc, -1);
}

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
    const int doctype = bytes.indexOf("<!DOCTYPE");
    if (doctype < 0)
        return false;
    return bytes.indexOf("<!ENTITY", doctype) >= 0;
}

bool XmlParser::nestingWithin(const QByteArray &bytes, int limit)
{
    QXmlStreamReader reader(bytes);
    int depth = 0;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::StartElement && ++depth > limit)
            return false;
        if (token == QXmlStreamReader::EndElement)
            --depth;
    }
    // Other errors are the DOM parser's to report.
    return true;
}

bool XmlParser::setContentSafe(QDomDocument &doc, const QByteArray &bytes, bool namespaceProcessing,
                               QString *errorMessage)
{
    if (declaresEntities(bytes)) {
        if (errorMessage)
            *errorMessage = QStringLiteral("The document declares entities.");
        return false;
    }
    if (!nestingWithin(bytes, maxNesting)) {
        if (errorMessage)
            *errorMessage = QStringLiteral("The document nests its elements too deeply.");
        return false;
    }
    QDomDocument parsed;
    int line = 0;
    int column = 0;
    QString message;
    if (!parsed.setContent(bytes, namespaceProcessing, &message, &line, &column)) {
        if (errorMessage)
            *errorMessage = QStringLiteral("%1 (line %2, column %3)").arg(message).arg(line).arg(column);
        return false;
    }
    doc = parsed;
    return true;
}

bool XmlParser::writeFileAtomic(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}
