/*
 * Turns a load refused for passing a bound into a sentence for the user. refuseLoad() records the
 * error kind, the limit passed and its number together; loadRefusalText() later reads those three
 * members and builds the translated text. The order matters: until a refusal is recorded, or when
 * the load failed for another reason, the text is empty.
 */
#include "document/tldocument.h"

#include "tlzip.h"
#include "xmlparser.h"

#include <QCoreApplication>
#include <QLocale>

// The words follow the open's list of failed files ("<file>: <reason>"): a refusal for a
// bound says which bound the file passed, with its number, so that the planner knows
// whether the file is hostile, damaged or only larger than the program takes.
QString TLDocument::loadRefusalText() const
{
    // The limit and bound count only beside these two errors, so values left from an earlier
    // refusal can't put a wrong reason on another failure.
    if (m_loadError != LoadError::TooLarge && m_loadError != LoadError::TooDeep)
        return QString();
    // With no decimals, sizes are rounded to whole units: 1600 bytes reads as "2 KiB".
    const QLocale locale;
    // "64 MiB", "4 KiB" (a bound lowered for a test) in the language's digits.
    const auto size
        = [&locale](qint64 bytes) { return locale.formattedDataSize(bytes, 0, QLocale::DataSizeIecFormat); };
    switch (m_loadLimit) {
    // TooLarge recorded without a limit ends here and gives an empty text.
    case LoadLimit::None:
        break;
    // All three numbers come from the parser's own bounds, so m_loadBound isn't shown. The values
    // are all strings passed to one arg() call, which fills the places in a single pass.
    case LoadLimit::Piece:
        return QCoreApplication::translate("TLDocument",
            "too large: it holds a value, text or tag longer than %1 (a picture's data %2), or a tag of more than "
            "%3 attributes, the most the program reads")
            .arg(size(XmlParser::maxTokenBytes()), size(XmlParser::maxCDataBytes()),
                locale.toString(XmlParser::MaxAttributes));
    case LoadLimit::Nesting:
        return QCoreApplication::translate(
            "TLDocument", "too deep: its elements nest more than %1 levels deep, the most the program reads")
            .arg(locale.toString(XmlParser::maxNesting));
    case LoadLimit::ProjectXmlBytes:
        return QCoreApplication::translate(
            "TLDocument", "too large: it is larger than %1, the most a Microsoft Project XML file may be")
            .arg(size(m_loadBound));
    // Here %1 is the bound recorded for this file, while %2 and %3 only explain how it depends on
    // the file's size.
    case LoadLimit::ProjectXmlTasks:
        return QCoreApplication::translate("TLDocument",
            "too large: it holds more than %1 tasks, the most a Microsoft Project XML file of this size may hold "
            "(%2, or one for each %3 bytes of a larger file)")
            .arg(locale.toString(m_loadBound), locale.toString(s_minXmlTasks), locale.toString(BytesPerXmlTask));
    case LoadLimit::ProjectXmlKeptNodes:
        return QCoreApplication::translate("TLDocument",
            "too large: its parts other than tasks and assignments hold more than %1 elements and texts, the most "
            "a Microsoft Project XML file of this size may hold (%2, or one for each %3 bytes of a larger file)")
            .arg(locale.toString(m_loadBound), locale.toString(MinKeptXmlNodes), locale.toString(BytesPerKeptXmlNode));
    case LoadLimit::ProjectXmlAttributes:
        return QCoreApplication::translate("TLDocument",
            "too large: a tag carries more than %1 attributes, the most a tag of Microsoft Project XML may carry")
            .arg(locale.toString(MaxProjectXmlAttributes));
    // This bound is a sum of three terms, so the text gives the terms rather than the recorded
    // total.
    case LoadLimit::PartUnpacked:
        return QCoreApplication::translate("TLDocument",
            "too large: its document part unpacks to more than %1 plus %2 bytes for each byte it is "
            "packed in and %3 for each element it holds, the most a part may unpack to")
            .arg(size(TLZip::XmlBytesFloor), locale.toString(TLZip::XmlBytesPerPackedByte),
                size(TLZip::XmlBytesPerElement));
    case LoadLimit::PartBytes:
        return QCoreApplication::translate(
            "TLDocument", "too large: its document part unpacks to more than %1, the most a part may be")
            .arg(size(m_loadBound));
    case LoadLimit::PartElements:
        return QCoreApplication::translate("TLDocument",
            "too large: its document part holds more than %1 elements, the most a package of this size may hold "
            "(%2 for each byte of the package)")
            .arg(locale.toString(m_loadBound), locale.toString(ElementsPerPackageByte));
    }
    return QString();
}

// Sets all three members in one place, so that the error kind and the text can't disagree.
void TLDocument::refuseLoad(LoadLimit limit, qint64 bound)
{
    // Nesting alone counts as too deep; every other limit, None included, becomes TooLarge.
    m_loadError = limit == LoadLimit::Nesting ? LoadError::TooDeep : LoadError::TooLarge;
    m_loadLimit = limit;
    m_loadBound = bound;
}
