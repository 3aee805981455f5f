// The document part of a package ("document.xml") read as an opened package reads it,
// by the quick reader of our own writer's XML or by the careful ones it hands over to,
// and when it reads, written and read again.
#include "document/tldocument.h"
#include "xmlparser.h"

#include <QCoreApplication>

#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static QCoreApplication app(*argc, *argv);
    // The inputs are small: the longest value a reader holds is lowered to where
    // they reach it.
    XmlParser::setMaxTokenBytes(4096);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size > 1 << 20)
        return 0;
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), int(size));
    TLDocument doc;
    if (!doc.readDocumentBytes(bytes, 0))
        return 0;
    TLDocument again;
    // What we wrote must read back, unless writing a value lengthened it (a '<' becomes
    // "&lt;") past the lowered limit.
    if (!again.readDocumentBytes(doc.documentXml(), 0)) {
        if (again.lastLoadError() != TLDocument::LoadError::TooLarge)
            __builtin_trap();
    } else if (again.taskCount() != doc.taskCount()) {
        __builtin_trap();
    }
    return 0;
}
