#include "tlsavejournal.h"

#include "tlfilepathmanager.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
const QLatin1String recordPrefix("save-");

// Only what a save could have made is removed: a plain file of ours, never through a
// link, under a name recordedPartial() accepts.
bool isPartialFile(const QString &path)
{
    if (path.isEmpty())
        return false;
    struct stat st;
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::getuid();
}
// Read without setting it: umask(2) would change it for every thread for a moment.
mode_t currentUmask()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray &line : status.readAll().split('\n')) {
            if (line.startsWith("Umask:")) {
                bool ok = false;
                const uint mask = line.mid(6).trimmed().toUInt(&ok, 8);
                if (ok)
                    return mode_t(mask & 0777);
            }
        }
    }
    return 022;
}
} // namespace

QString TLSaveJournal::recordedPartial(const QByteArray &record)
{
    // A record is one path and nothing else: longer than any path, it is not ours.
    if (record.isEmpty() || record.size() > 4096 || record.contains('\0'))
        return QString();
    const QString path = QFile::decodeName(record);
    // cleanPath keeps a ".." above the root: the recorder never writes one.
    if (!QDir::isAbsolutePath(path) || QDir::cleanPath(path) != path
        || path.split(QLatin1Char('/')).contains(QLatin1String("..")))
        return QString();
    static const QRegularExpression name(QStringLiteral("^\\..+\\.[A-Za-z0-9]{6}$"));
    if (!name.match(path.section(QLatin1Char('/'), -1)).hasMatch())
        return QString();
    return path;
}

QString TLSaveJournal::fitName(const QString &name, int maxBytes)
{
    if (QFile::encodeName(name).size() <= maxBytes)
        return name;
    // Cut by whole characters, never inside a surrogate pair, until the encoded name fits.
    QString cut = name;
    while (!cut.isEmpty() && QFile::encodeName(cut).size() > maxBytes) {
        cut.chop(1);
        if (!cut.isEmpty() && cut.at(cut.size() - 1).isHighSurrogate())
            cut.chop(1);
    }
    return cut;
}

QString TLSaveJournal::partialTemplate(const QString &targetFolder, const QString &targetName)
{
    // "." before and ".XXXXXX" after: a target name of the system's greatest length still
    // leaves a partial name that the folder takes.
    const int room = MaxNameBytes - 8;
    return targetFolder + QStringLiteral("/.") + fitName(targetName, room) + QStringLiteral(".XXXXXX");
}

uint TLSaveJournal::modeFor(const QString &targetPath)
{
    struct stat st;
    if (::stat(QFile::encodeName(targetPath).constData(), &st) == 0 && S_ISREG(st.st_mode))
        return uint(st.st_mode & 07777);
    return uint(0666 & ~currentUmask());
}

bool TLSaveJournal::commitPartial(const QString &partialPath, const QString &targetPath, int *error)
{
    const auto fail = [error](int code) {
        if (error)
            *error = code != 0 ? code : EIO;
        return false;
    };
    const QByteArray partial = QFile::encodeName(partialPath);
    const QByteArray target = QFile::encodeName(targetPath);
    const int fd = ::open(partial.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return fail(errno);
    const bool ok = ::fchmod(fd, mode_t(modeFor(targetPath))) == 0 && ::fsync(fd) == 0;
    const int code = errno;
    ::close(fd);
    if (!ok)
        return fail(code);
    if (::rename(partial.constData(), target.constData()) != 0)
        return fail(errno);
    // The new name is on the disk only once the folder is: a power cut after the rename
    // would otherwise bring back the old file, or no file at all. Some file systems cannot
    // sync a folder; the file is in place all the same.
    const int folder = ::open(
        QFile::encodeName(QFileInfo(targetPath).absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    return true;
}

TLSaveJournal::TLSaveJournal(const QString &partialPath)
{
    const QString area = TLFilePathManager::temporaryArea();
    if (area.isEmpty())
        return;
    QTemporaryFile record(area + QLatin1Char('/') + recordPrefix + QStringLiteral("XXXXXX"));
    record.setAutoRemove(false);
    if (!record.open())
        return;
    const QByteArray text = QFile::encodeName(QDir::cleanPath(partialPath));
    if (record.write(text) != text.size() || !record.flush()) {
        record.remove();
        return;
    }
    m_record = record.fileName();
}

TLSaveJournal::~TLSaveJournal()
{
    if (!m_record.isEmpty())
        QFile::remove(m_record);
}

int TLSaveJournal::removeAbandoned()
{
    const QString area = TLFilePathManager::temporaryArea();
    if (area.isEmpty())
        return 0;
    int removed = 0;
    const QStringList records
        = QDir(area).entryList({ recordPrefix + QStringLiteral("*") }, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : records) {
        QFile record(area + QLatin1Char('/') + name);
        if (record.open(QIODevice::ReadOnly)) {
            const QString partial = recordedPartial(record.read(4097));
            if (isPartialFile(partial) && QFile::remove(partial))
                ++removed;
            record.close();
        }
        record.remove();
    }
    return removed;
}
