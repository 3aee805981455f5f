#include "widgets/savefailure.h"

#include "document/tldocument.h"
#include "tlfilepathmanager.h"
#include "tlsavejournal.h"
#include "xmlparser.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>

#include <cerrno>
#include <cstdlib>
#include <sys/statvfs.h>
#include <unistd.h>

namespace {
QString systemText(int code) { return qt_error_string(code); }

// What stopped a write: the system's error number, and the folder it happened in when that
// is not the target's own (the private work area where the parts are laid out first).
struct Cause
{
    int error = 0;
    QString folder;
};

QString describe(const Cause &cause)
{
    if (cause.error <= 0)
        return QString();
    const QString text = systemText(cause.error);
    return cause.folder.isEmpty()
        ? text
        : text + QLatin1String(" (") + QDir::toNativeSeparators(cause.folder) + QLatin1Char(')');
}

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
int probeWrite(const QString &folder, qint64 bytes)
{
    QByteArray name = QFile::encodeName(folder + QLatin1String("/.tavloprobe-XXXXXX"));
    const int fd = ::mkstemp(name.data());
    if (fd < 0)
        return errno != 0 ? errno : EIO;
    // Written by the descriptor: a short write is followed by one that fails with the
    // reason, which a buffered file would not pass on.
    const QByteArray block(64 * 1024, '\0');
    int error = 0;
    for (qint64 done = 0; done < bytes && error == 0;) {
        const ssize_t written = ::write(fd, block.constData(), size_t(qMin<qint64>(block.size(), bytes - done)));
        if (written < 0) {
            if (errno != EINTR)
                error = errno;
            continue;
        }
        done += written;
    }
    if (error == 0 && ::fsync(fd) != 0)
        error = errno;
    ::close(fd);
    ::unlink(name.constData());
    return error;
}

Cause lookAt(const QString &path)
{
    if (path.isEmpty())
        return {};
    const QFileInfo target(path);
    if (target.isDir())
        return { EISDIR, QString() };
    if (QFile::encodeName(target.fileName()).size() > TLSaveJournal::MaxNameBytes)
        return { ENAMETOOLONG, QString() };
    const QString folder = target.absolutePath();
    const QFileInfo folderInfo(folder);
    if (!folderInfo.exists())
        return { ENOENT, QString() };
    if (!folderInfo.isDir())
        return { ENOTDIR, QString() };
    if (const int error = fileSystemError(folder))
        return { error, QString() };
    if ((target.exists() && !target.isWritable()) || !folderInfo.isWritable())
        return { EACCES, QString() };
    const qint64 bytes = qBound(qint64(64 * 1024), target.exists() ? target.size() : 0, qint64(16 * 1024 * 1024));
    if (const int error = probeWrite(folder, bytes))
        return { error, QString() };
    // Parts are laid out in the private temporary area before they are packed.
    const QString area = TLFilePathManager::temporaryArea();
    if (!area.isEmpty()) {
        if (const int error = fileSystemError(area))
            return { error, area };
    }
    return {};
}

bool knownReason(int error)
{
    switch (error) {
    case EACCES:
    case EPERM:
    case EROFS:
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
    case ENOENT:
    case ENOTDIR:
    case EISDIR:
    case ENAMETOOLONG:
        return true;
    default:
        return false;
    }
}

// "12 MB", "340 KB": a size as a user reads it, rounded up or down as told.
QString sizeText(qint64 bytes, bool roundUp)
{
    const qint64 unit = bytes >= 1024 * 1024 ? 1024 * 1024 : 1024;
    const qint64 count = roundUp ? (bytes + unit - 1) / unit : bytes / unit;
    return QLocale().toString(count) + (unit == 1024 ? QLatin1String(" KB") : QLatin1String(" MB"));
}
} // namespace

QString SaveFailure::reason(const QString &path) { return describe(lookAt(path)); }

QString SaveFailure::message(const QString &text, const QString &path)
{
    const QString why = reason(path);
    return why.isEmpty() ? text : text + QLatin1Char('\n') + why;
}

QString SaveFailure::message(const QString &text, const QString &path, int error)
{
    const QString why = knownReason(error) ? describe({ error, QString() }) : reason(path);
    return why.isEmpty() ? text : text + QLatin1Char('\n') + why;
}

QString SaveFailure::saveReason(int error, const QString &folder)
{
    switch (error) {
    case EACCES:
    case EPERM:
        return tr("Save failed. You do not have enough access privileges to create the file.");
    case EROFS:
        return tr("Save failed. The disk or folder is read-only (a read-only file system).");
    case ENOSPC:
    case EDQUOT:
        return tr("Save failed. There is not enough free space on the disk.");
    case EFBIG:
        return tr("Save failed. The file would be larger than the disk or the system allows.");
    case ENOENT:
    case ENOTDIR:
        return tr("Save failed. The folder \"%1\" does not exist.").arg(QDir::toNativeSeparators(folder));
    case EISDIR:
        return tr("Save failed. A folder of the same name is in the way.");
    case ENAMETOOLONG:
        return tr("Save failed. The file name is longer than the system allows.");
    default:
        return tr("Save failed. The file could not be written.");
    }
}

QString SaveFailure::saveMessage(const TLDocument *doc, const QString &path)
{
    return doc ? saveMessage(doc, path, doc->lastSaveError(), doc->lastSaveErrorFolder(), doc->lastSavedPartSize())
               : saveMessage(doc, path, 0, QString(), 0);
}

QString SaveFailure::saveMessage(
    const TLDocument *doc, const QString &path, int written, const QString &writtenFolder, qint64 partSize)
{
    if (written == TLDocument::SavePartTooLarge) {
        return tr("Save failed. The project is too large to be saved as one package: its tasks take %1, and a "
                  "package holds at most %2.")
            .arg(sizeText(partSize, true), sizeText(TLDocument::maxDocumentPartSize(), false));
    }
    if (written == TLDocument::SaveTextTooLong) {
        return tr("Save failed. A text in the project (a task's notes, say) is longer than a file may hold: at most "
                  "%1.")
            .arg(sizeText(XmlParser::maxTokenBytes(), false));
    }
    if (written == TLDocument::SaveOutOfMemory) {
        return tr("Save failed. There was not enough memory to write the file. Nothing was written, and the "
                  "file that was there is as it was.");
    }
    if (written == TLDocument::SaveOutlineTooDeep && doc) {
        return tr("Save failed. The outline is %1 levels deep, and Microsoft Project XML is written for at most %2 "
                  "levels. Outdent the deepest tasks, or save the project as a Tavloplan package (.tlpx).")
            .arg(doc->deepestOutlineLevel())
            .arg(TLDocument::MaxProjectXmlOutlineLevel);
    }
    // What the writer saw is the reason. When it saw nothing, or an error number that names
    // no reason a user can act on, the target is looked at, and what that finds is told.
    Cause cause = written > 0 ? Cause { written, writtenFolder } : Cause {};
    if (!knownReason(cause.error)) {
        const Cause seen = lookAt(path);
        if (seen.error != 0)
            cause = seen;
    }
    const QString folder = cause.folder.isEmpty() ? QFileInfo(path).absolutePath() : cause.folder;
    const QString first = saveReason(cause.error, folder);
    const QString second = describe(cause);
    return second.isEmpty() ? first : first + QLatin1Char('\n') + second;
}
