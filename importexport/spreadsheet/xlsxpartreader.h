#ifndef XLSXPARTREADER_H
#define XLSXPARTREADER_H

#include <QByteArray>
#include <QString>
#include <QVector>
#include <QXmlStreamReader>

// A stream reader over one XML part of an .xlsx package, with the rules every part is read
// by: no document type, whose declarations are refused before the parser sees them; names
// by their local part, prefixes left unresolved; no element nested deeper than
// XmlParser::maxNesting, the bound of every reader of outside XML, whose stack of open
// elements would otherwise grow with the bytes; and a bound on the namespaces declared in
// scope. Resolving a prefix walks every declaration in scope: a part of kilobytes declaring
// tens of thousands of them around many elements reads for minutes, and the import needs
// only local names.
class XlsxPartReader : public QXmlStreamReader
{
public:
    // Workbooks of Excel and LibreOffice declare a dozen at the most.
    static constexpr int MaxNamespacesInScope = 1024;

    explicit XlsxPartReader(const QByteArray &bytes);

    // Reads the next token: false at the end or on an error, a refusal included.
    bool next();
    // The attribute `name` of the current element, whatever its prefix; a namespace
    // declaration is no attribute here.
    QString attribute(const char *name) const;

private:
    QVector<int> m_declared; // by each open element
    QByteArray m_start; // the first bytes, which tell the encoding the parser starts in
    int m_inScope = 0;
};

#endif
