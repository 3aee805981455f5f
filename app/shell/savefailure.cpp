#include "shell/savefailure.h"

#include "tlfilepathmanager.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cerrno>
#include <sys/statvfs.h>
#include <unistd.h>

namespace {
QString systemText(int code) { return qt_error_string(code); }

// The file system of a folder is full, or mounted read-only: the errno a write would get.
int fileSystemError(const QString &folder)
{
    struct statvfs fs = {};
    if (::statvfs(QFile::encodeName(folder).constData(), &fs) != 0)
        return 0;
    if (fs.f_flag & ST_RDONLY)
        return EROFS;
    // Root may use the blocks kept in reserve; others may not.
    const bool full = ::geteuid() == 0 ? fs.f_bfree == 0 : fs.f_bavail == 0;
    return full || fs.f_favail == 0 ? ENOSPC : 0;
}

// Writes about as much as the failed save would have into the folder and takes it away
// again: the system's answer to that (a file size limit, a quota, a full disk) is the
// reason the save got.
QString probeWrite(const QString &folder, qint64 bytes)
{
    QTemporaryFile probe(folder + QLatin1String("/.tavloprobe-XXXXXX"));
    if (!probe.open())
        return probe.errorString();
    // Written by the descriptor: a short write is followed by one that fails with the
    // reason, which the buffered file would not pass on.
    const QByteArray block(64 * 1024, '\0');
    for (qint64 done = 0; done < bytes;) {
        const ssize_t written = ::write(probe.handle(), block.constData(), size_t(qMin<qint64>(block.size(), bytes - done)));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return systemText(errno);
        }
        done += written;
    }
    return ::fsync(probe.handle()) == 0 ? QString() : systemText(errno);
}
} // namespace

QString SaveFailure::reason(const QString &path)
{
    if (path.isEmpty())
        return QString();
    const QFileInfo target(path);
    if (target.isDir())
        return systemText(EISDIR);
    const QString folder = target.absolutePath();
    const QFileInfo folderInfo(folder);
    if (!folderInfo.exists())
        return systemText(ENOENT);
    if (!folderInfo.isDir())
        return systemText(ENOTDIR);
    if (const int error = fileSystemError(folder))
        return systemText(error);
    if ((target.exists() && !target.isWritable()) || !folderInfo.isWritable())
        return systemText(EACCES);
    const qint64 bytes = qBound(qint64(64 * 1024), target.exists() ? target.size() : 0, qint64(16 * 1024 * 1024));
    const QString written = probeWrite(folder, bytes);
    if (!written.isEmpty())
        return written;
    // Parts are laid out in the private temporary area before they are packed.
    const QString area = TLFilePathManager::temporaryArea();
    if (!area.isEmpty()) {
        if (const int error = fileSystemError(area))
            return systemText(error) + QLatin1String(" (") + QDir::toNativeSeparators(area) + QLatin1Char(')');
    }
    return QString();
}

QString SaveFailure::message(const QString &text, const QString &path)
{
    const QString why = reason(path);
    return why.isEmpty() ? text : text + QLatin1Char('\n') + why;
}
