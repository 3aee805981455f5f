#ifndef DOCUMENTFILEFUZZ_H
#define DOCUMENTFILEFUZZ_H

// What the project readers' targets share: the application with the tests' time zone,
// and for readers that take a file, a scratch home and the input written where they look.
#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>
#include <ctime>

namespace DocumentFileFuzz {
inline void startApplication(int *argc, char ***argv)
{
    static QCoreApplication app(*argc, *argv);
    // Without a zone, every local-time conversion reads the zone file again.
    qputenv("TZ", "UTC");
    tzset();
}

struct Paths
{
    QString input;
    QString output;
};

inline Paths &paths()
{
    static Paths s_paths;
    return s_paths;
}

// suffix names the file type the reader expects, e.g. ".xml".
inline void initialize(int *argc, char ***argv, const QString &suffix)
{
    startApplication(argc, argv);
    static QTemporaryDir scratch;
    qputenv("XDG_CONFIG_HOME", scratch.path().toLocal8Bit());
    qputenv("HOME", scratch.path().toLocal8Bit());
    paths().input = scratch.filePath(QStringLiteral("input") + suffix);
    paths().output = scratch.filePath(QStringLiteral("output") + suffix);
}

// False for inputs too large to be worth a run.
inline bool writeInput(const uint8_t *data, size_t size)
{
    if (size > 1 << 20)
        return false;
    QFile file(paths().input);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        std::abort();
    file.write(reinterpret_cast<const char *>(data), qint64(size));
    file.close();
    return true;
}
} // namespace DocumentFileFuzz

#endif
