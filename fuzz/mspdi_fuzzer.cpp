// A Microsoft Project XML file imported into a fresh document and, when it reads,
// saved again by refilling the imported file.
#include "document/tldocument.h"
#include "documentfilefuzz.h"
#include "xmlparser.h"

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    DocumentFileFuzz::initialize(argc, argv, QStringLiteral(".xml"));
    // The inputs are small: the longest value a reader holds is lowered to where
    // they reach it.
    XmlParser::setMaxTokenBytes(4096);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (!DocumentFileFuzz::writeInput(data, size))
        return 0;
    TLDocument doc;
    if (doc.loadFromXml(DocumentFileFuzz::paths().input))
        doc.saveXml(DocumentFileFuzz::paths().output, true);
    return 0;
}
