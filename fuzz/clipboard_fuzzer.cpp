// Bytes pasted as "application/tavlo-xml" clipboard data into a small document with an
// outline and links, then the result copied again, walked and scheduled. The paste row
// follows the input's length, so every part of the paste path gets its turn.
#include "document/clipbdmanager.h"
#include "document/tldocument.h"
#include "documentfilefuzz.h"
#include "testsupport/clipboardfuzzcase.h"

#include <cstdio>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    DocumentFileFuzz::startApplication(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size > 1 << 20)
        return 0;
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), int(size));
    const QString broken = ClipboardFuzzCase::run(bytes);
    if (!broken.isEmpty()) {
        fprintf(stderr, "clipboard paste: %s\n", qPrintable(broken));
        std::abort();
    }
    return 0;
}
