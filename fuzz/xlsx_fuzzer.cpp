// An .xlsx package imported into a fresh project: the titles first, then the data, as
// the program does. The package is read straight from the archive, part by part.
#include "document/tldocument.h"
#include "documentfilefuzz.h"
#include "spreadsheet/xlsxdataengine.h"

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    DocumentFileFuzz::initialize(argc, argv, QStringLiteral(".xlsx"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (!DocumentFileFuzz::writeInput(data, size))
        return 0;
    TLDocument doc;
    XLSXDataEngine engine(&doc);
    // A refused package must say why.
    if (!engine.initExcelTitles(DocumentFileFuzz::paths().input)) {
        if (engine.errorString().isEmpty())
            std::abort();
        return 0;
    }
    if (!engine.importData(DocumentFileFuzz::paths().input) && engine.errorString().isEmpty())
        std::abort();
    return 0;
}
