// A record of the save journal, the index of partial files that start-up removes after
// a killed save: only an absolute, clean path to a hidden name with a random ending is
// ever taken from it.
#include "tlsavejournal.h"

#include <QDir>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray record(reinterpret_cast<const char *>(data), int(size));
    const QString path = TLSaveJournal::recordedPartial(record);
    if (path.isEmpty())
        return 0;
    if (!QDir::isAbsolutePath(path) || QDir::cleanPath(path) != path
        || path.split(QLatin1Char('/')).contains(QLatin1String(".."))
        || !path.section(QLatin1Char('/'), -1).startsWith(QLatin1Char('.')))
        std::abort();
    return 0;
}
