#include "tlsavejournal.h"

#include "tlfilepathmanager.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryFile>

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

QString TLSaveJournal::partialTemplate(const QString &targetFolder, const QString &targetName)
{
    return targetFolder + QStringLiteral("/.") + targetName + QStringLiteral(".XXXXXX");
}

bool TLSaveJournal::commitPartial(const QString &partialPath, const QString &targetPath)
{
    const QFileDevice::Permissions permissions = QFileInfo::exists(targetPath)
        ? QFile::permissions(targetPath)
        : QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    const QByteArray partial = QFile::encodeName(partialPath);
    const int fd = ::open(partial.constData(), O_RDWR | O_CLOEXEC);
    bool ok = fd >= 0 && ::fsync(fd) == 0;
    if (fd >= 0)
        ::close(fd);
    return ok && QFile::setPermissions(partialPath, permissions)
        && ::rename(partial.constData(), QFile::encodeName(targetPath).constData()) == 0;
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
