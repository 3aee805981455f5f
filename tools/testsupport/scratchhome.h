// A scratch home for the programs that run the window outside the tests' runner (which gives
// every test one of its own, cmake/run-test.sh): the pictures and the window benchmarks.
#ifndef SCRATCHHOME_H
#define SCRATCHHOME_H

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

// Points HOME and the XDG folders into a temporary folder for as long as it lives, so that
// nothing the window writes (settings, the recent-files list, recovery copies) reaches the
// user's own, and no running instance of the user's answers. Made before the application
// object, which reads them.
class ScratchHome
{
public:
    ScratchHome()
    {
        if (!m_dir.isValid())
            return;
        const QDir root(m_dir.path());
        for (const char *name : { "home", "config", "data", "cache", "runtime" }) {
            if (!root.mkpath(QLatin1String(name)))
                return;
        }
        // The runtime folder is taken only when it is private.
        QFile::setPermissions(
            root.filePath(QStringLiteral("runtime")), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("HOME", QFile::encodeName(root.filePath(QStringLiteral("home"))));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(root.filePath(QStringLiteral("config"))));
        qputenv("XDG_DATA_HOME", QFile::encodeName(root.filePath(QStringLiteral("data"))));
        qputenv("XDG_CACHE_HOME", QFile::encodeName(root.filePath(QStringLiteral("cache"))));
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(root.filePath(QStringLiteral("runtime"))));
        m_ready = true;
    }
    bool isReady() const { return m_ready; }
    QString path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
    bool m_ready = false;
};

#endif
