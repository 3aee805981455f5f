// "RecentFiles.xml" read from the configuration folder as the program does at start-up,
// its lists shown as the File view shows them, then written back as on exit.
#include "model/tlrecentfilemanager.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

namespace {
QString s_listPath;
}

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static QCoreApplication app(*argc, *argv);
    // A scratch configuration folder: the fuzzer must never touch the user's lists.
    static QTemporaryDir scratch;
    qputenv("XDG_CONFIG_HOME", scratch.path().toLocal8Bit());
    qputenv("HOME", scratch.path().toLocal8Bit());
    const QString folder = scratch.path() + QStringLiteral("/Tavlo/TavloProject");
    QDir().mkpath(folder);
    s_listPath = folder + QStringLiteral("/RecentFiles.xml");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QFile file(s_listPath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        std::abort();
    file.write(reinterpret_cast<const char *>(data), qint64(size));
    file.close();

    TLRecentFileManager recent;
    recent.load();
    QVector<TLRecentFileManager::RecFileInfo> files;
    QVector<TLRecentFileManager::RecFileInfo> folders;
    recent.getRecentFiles(files);
    recent.getRecentFolder(folders);
    if (!recent.m_files.isEmpty())
        recent.moveRecentFileTop(recent.m_files.size() - 1);
    recent.save();
    TLRecentFileManager again;
    again.load();
    return 0;
}
