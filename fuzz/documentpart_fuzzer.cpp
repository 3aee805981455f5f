// The document part of a package ("document.xml") read as an opened package reads it,
// by the quick reader of our own writer's XML or by the careful ones it hands over to,
// and when it reads, written and read again.
#include "document/tldocument.h"
#include "xmlparser.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>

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
    // Read in pieces, as a package's part is read while it is inflated: the plan staged
    // from the whole bytes, or nothing where a raw '>' in a value leaves it to the careful
    // readers; never a plan the whole bytes do not give.
    const qint64 piece = 1 + (size > 0 ? data[size / 2] % 61 : 0);
    qint64 at = 0;
    const std::shared_ptr<void> streamed = TLDocument::stageDocumentStream(
        [&](char *to, qint64 most) {
            const qint64 n = std::min({ piece, most, qint64(size) - at });
            std::memcpy(to, data + at, size_t(n));
            at += n;
            return n;
        },
        0);
    const std::shared_ptr<void> whole = TLDocument::stageDocumentBytes(bytes, 0);
    if (streamed && !whole)
        __builtin_trap();
    if (streamed) {
        TLDocument fromWhole;
        fromWhole.takeStagedDocument(whole, 0);
        TLDocument fromPieces;
        fromPieces.takeStagedDocument(streamed, 0);
        fromPieces.m_docGuid = fromWhole.m_docGuid;
        if (fromPieces.documentXml() != fromWhole.documentXml())
            __builtin_trap();
    } else if (whole && bytes.count('>') <= bytes.count('<')) {
        __builtin_trap();
    }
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
