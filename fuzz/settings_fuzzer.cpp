// The settings file read at start-up, from the configuration folder, then written
// back the way the program does on exit.
#include "model/tlconfig.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

namespace {
QString s_settingsPath;
}

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static QCoreApplication app(*argc, *argv);
    // A scratch configuration folder: the fuzzer must never touch the user's settings.
    static QTemporaryDir scratch;
    qputenv("XDG_CONFIG_HOME", scratch.path().toLocal8Bit());
    qputenv("HOME", scratch.path().toLocal8Bit());
    const QString folder = scratch.path() + QStringLiteral("/Tavlo/TavloProject");
    QDir().mkpath(folder);
    s_settingsPath = folder + QStringLiteral("/settings.xml");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QFile file(s_settingsPath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        std::abort();
    file.write(reinterpret_cast<const char *>(data), qint64(size));
    file.close();

    TLConfig config;
    if (config.load(QStringLiteral("settings.xml")))
        config.save(QStringLiteral("settings-again.xml"));
    return 0;
}
