// A .tlpx package opened into a fresh document and, when it opens,
// saved again as a package.
#include "document/tldocument.h"
#include "documentfilefuzz.h"
#include "xmlparser.h"

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    DocumentFileFuzz::initialize(argc, argv, QStringLiteral(".tlpx"));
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
    if (doc.loadFromFile(DocumentFileFuzz::paths().input))
        doc.saveTo(DocumentFileFuzz::paths().output, true, false);
    return 0;
}
