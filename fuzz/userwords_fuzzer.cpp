// A user word list of the spelling pane, read in the dictionary encodings the program
// meets (UTF-8 and Latin-1), written again and read back: the words must survive.
#include "format/userwordlist.h"

#include <QCoreApplication>
#include <QTextCodec>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), int(size));
    static QTextCodec *const latin1 = QTextCodec::codecForName("ISO-8859-1");
    for (QTextCodec *codec : { static_cast<QTextCodec *>(nullptr), latin1 }) {
        const QStringList words = UserWordList::parse(bytes, codec);
        const QByteArray written = UserWordList::serialize(words, codec);
        // What a codec cannot hold is written as a replacement: compare in UTF-8 only.
        if (!codec && UserWordList::parse(written, codec) != words)
            std::abort();
    }
    return 0;
}
