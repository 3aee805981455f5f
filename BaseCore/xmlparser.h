#ifndef XMLPARSER_H
#define XMLPARSER_H

#include "tlbasecore_export.h"

#include <QByteArray>
#include <QString>

class QDomDocument;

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
    static bool setContentSafe(QDomDocument &doc, const QByteArray &bytes, bool namespaceProcessing = false,
                               QString *errorMessage = nullptr);
    static bool declaresEntities(const QByteArray &bytes);
    static bool nestingWithin(const QByteArray &bytes, int limit);
    // Our own formats nest a handful of levels; thousands only come from hostile input.
    static constexpr int maxNesting = 256;
    // Writes bytes through a save file: the target is replaced only when all was written.
    static bool writeFileAtomic(const QString &path, const QByteArray &bytes);

private:
    static bool save(const QString &path, QDomDocument &doc, int indent);
};

#endif
