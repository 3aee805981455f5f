// A .tlpx package opened into a fresh document and, when it opens,
// saved again as a package.
#include "tldocument.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>
#include <ctime>

namespace {
QString s_inputPath;
QString s_outputPath;
}

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static QCoreApplication app(*argc, *argv);
    // The tests' time zone; without one, every local-time conversion reads the zone file again.
    qputenv("TZ", "UTC");
    tzset();
    static QTemporaryDir scratch;
    qputenv("XDG_CONFIG_HOME", scratch.path().toLocal8Bit());
    qputenv("HOME", scratch.path().toLocal8Bit());
    s_inputPath = scratch.filePath(QStringLiteral("input.tlpx"));
    s_outputPath = scratch.filePath(QStringLiteral("output.tlpx"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size > 1 << 20)
        return 0;
    QFile file(s_inputPath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        std::abort();
    file.write(reinterpret_cast<const char *>(data), qint64(size));
    file.close();

    TLDocument doc;
    if (doc.loadFromFile(s_inputPath))
        doc.saveTo(s_outputPath, true, false);
    return 0;
}
