#include "shell/copylocks.h"

#include "widgets/clock.h"

#include "tlfilepathmanager.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Only a plain name: nothing that could name a place outside the autosave folder.
bool plainName(const QString &name)
{
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'))
        && !name.contains(QLatin1String(".."));
}

// A lock an instance writes is a few short lines: its process number, the program's name,
// the host and two machine ids. Anything longer is no lock of ours.
constexpr int MaxLockBytes = 4096;
// A live instance writes its lock right after making it; one younger than this may be one
// whose lines are still on their way.
constexpr qint64 WritingSeconds = 5;

// Looks at a lock without following a link or waiting on a pipe: true when it is something
// no live instance holds (a link, a folder, a pipe or device, a file that cannot be read, or
// one whose first line names no process), which stands in the way of recovery as a stale
// lock would. Such a lock is cleared as QLockFile clears a stale one; a plain file in the
// lock's own shape is left to QLockFile, which knows whether its process lives.
bool clearDisturbed(const QString &path)
{
    const QByteArray native = QFile::encodeName(path);
    struct stat st;
    if (::lstat(native.constData(), &st) != 0)
        return false;
    bool disturbed = !S_ISREG(st.st_mode);
    if (!disturbed) {
        const int fd = ::open(native.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
        QByteArray text;
        if (fd >= 0 && ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
            text.resize(MaxLockBytes + 1);
            qsizetype got = 0;
            while (got < text.size()) {
                const ssize_t n = ::read(fd, text.data() + got, size_t(text.size() - got));
                if (n < 0 && errno == EINTR)
                    continue;
                if (n <= 0)
                    break;
                got += n;
            }
            text.truncate(int(got));
            bool number = false;
            const qint64 pid = text.left(text.indexOf('\n')).toLongLong(&number);
            const bool oneOfOurs = got <= MaxLockBytes && text.count('\n') >= 2 && number && pid > 0;
            const qint64 age = qAbs(Clock::now().toSecsSinceEpoch() - qint64(st.st_mtime));
            disturbed = !oneOfOurs && age > WritingSeconds;
        } else {
            disturbed = true;
        }
        if (fd >= 0)
            ::close(fd);
    }
    if (!disturbed)
        return false;
    if (S_ISDIR(st.st_mode))
        QDir(path).removeRecursively();
    else
        ::unlink(native.constData());
    return true;
}

} // namespace

CopyLocks::CopyLocks() = default;

CopyLocks::~CopyLocks() = default;

bool CopyLocks::hold(const QString &name)
{
    if (holds(name))
        return true;
    if (!plainName(name))
        return false;
    const QString folder = TLFilePathManager::configDir(QStringLiteral("autosave"));
    if (folder.isEmpty())
        return false;
    const QString path = folder + QLatin1Char('/') + name + QLatin1String(".lock");
    clearDisturbed(path);
    auto lock = std::make_unique<QLockFile>(path);
    // Stale only when its process is gone, never by age: an instance may run for weeks.
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0))
        return false;
    m_locks.emplace(name, std::move(lock));
    return true;
}

void CopyLocks::keepOnly(const QSet<QString> &names)
{
    for (auto it = m_locks.begin(); it != m_locks.end();) {
        if (names.contains(it->first))
            ++it;
        else
            it = m_locks.erase(it);
    }
}

QString CopyLocks::lockPathOf(const QString &copyPath)
{
    const QFileInfo info(copyPath);
    return info.path() + QLatin1Char('/') + info.completeBaseName() + QLatin1String(".lock");
}

bool CopyLocks::heldElsewhere(const QString &copyPath, const CopyLocks *own)
{
    if (own && own->holds(QFileInfo(copyPath).completeBaseName()))
        return false;
    const QString path = lockPathOf(copyPath);
    if (clearDisturbed(path) || !QFileInfo::exists(path))
        return false;
    QLockFile probe(path);
    probe.setStaleLockTime(0);
    // Taken, it was left by an instance that is gone; giving it up removes it.
    if (probe.tryLock(0)) {
        probe.unlock();
        return false;
    }
    return probe.error() == QLockFile::LockFailedError;
}
