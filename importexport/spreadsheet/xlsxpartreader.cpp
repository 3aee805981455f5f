#include "spreadsheet/xlsxpartreader.h"

#include "spreadsheet/xlsxdataengine.h"
#include "xmlparser.h"

#include <QLocale>

namespace {
bool isNamespaceDeclaration(const QXmlStreamAttribute &attribute)
{
    const QStringRef name = attribute.qualifiedName();
    return name == QLatin1String("xmlns") || name.startsWith(QLatin1String("xmlns:"));
}

// Outside XML may declare entities that expand without end: a document type is refused.
QString documentTypeRefused() { return XLSXDataEngine::tr("document type declarations are not accepted"); }
} // namespace

XlsxPartReader::XlsxPartReader(const QByteArray &bytes)
    : QXmlStreamReader(bytes)
{
    setNamespaceProcessing(false);
    m_start = bytes.left(4);
    // Before the parser reads the declarations whole, in quadratic time; the measure of the
    // document type reads the bytes as ASCII markup.
    const QString encoding = XmlParser::encodingRefusal(bytes);
    if (!encoding.isEmpty())
        raiseError(encoding);
    else if (XmlParser::documentTypeDeclares(bytes))
        raiseError(documentTypeRefused());
}

bool XlsxPartReader::next()
{
    if (hasError())
        return false;
    readNext();
    if (isStartDocument()) {
        // The encoding the parser took, judged before it reads a byte in it.
        const QString refusal = XmlParser::encodingRefusal(m_start, documentEncoding());
        if (!refusal.isEmpty()) {
            raiseError(refusal);
            return false;
        }
    }
    if (isDTD()) {
        raiseError(documentTypeRefused());
        return false;
    }
    if (isStartElement()) {
        // Refused as the element opens: a part of unclosed elements would otherwise hold
        // every one of them open until its end, gigabytes from a part of megabytes.
        if (m_declared.size() >= XmlParser::maxNesting) {
            raiseError(XLSXDataEngine::tr("elements nested more than %1 levels deep, where workbooks nest a handful")
                           .arg(XmlParser::maxNesting));
            return false;
        }
        int declared = 0;
        for (const QXmlStreamAttribute &a : attributes()) {
            if (isNamespaceDeclaration(a))
                ++declared;
        }
        m_declared.append(declared);
        m_inScope += declared;
        if (m_inScope > MaxNamespacesInScope) {
            raiseError(XLSXDataEngine::tr("more than %1 namespace declarations in scope, where workbooks declare a "
                                          "handful")
                           .arg(QLocale().toString(MaxNamespacesInScope)));
            return false;
        }
    } else if (isEndElement() && !m_declared.isEmpty()) {
        m_inScope -= m_declared.takeLast();
    }
    return !atEnd() && !hasError();
}

QString XlsxPartReader::attribute(const char *name) const
{
    for (const QXmlStreamAttribute &a : attributes()) {
        if (a.name() == QLatin1String(name) && !isNamespaceDeclaration(a))
            return a.value().toString();
    }
    return QString();
}
