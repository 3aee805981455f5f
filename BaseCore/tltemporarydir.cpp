/*
 * Gives one operation a work folder and removes it afterwards. The first path() call obtains the
 * folder and notes its device and inode; the destructor compares these with what then stands at
 * that path before it lets removeTree() loose on it. The start-up clearing of the whole area goes
 * through the same removeTree(). Entries are examined with lstat, so a link is unlinked itself and
 * its target stays.
 */
#include "tltemporarydir.h"

#include "runinglog.h"
#include "tlfilepathmanager.h"

#include <QDebug>
#include <QDir>
#include <QFile>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace {
const char FailedRemoval[] = "TemplateDir: Failed to remove tavlo temporary files.";

bool lstatPath(const QString &path, struct stat &st) { return ::lstat(QFile::encodeName(path).constData(), &st) == 0; }

QStringList folderEntries(const QString &folder)
{
    // Hidden and System bring in dot files, broken links and special files; one left out would
    // stay behind and make the folder's rmdir fail.
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
}
} // namespace

TLTemporaryDir::TLTemporaryDir() = default;

TLTemporaryDir::~TLTemporaryDir()
{
    if (m_path.isEmpty())
        return;
    if (!removeOwnFolder()) {
        qDebug().noquote() << FailedRemoval << m_path;
        RuningLog::errorLog(QLatin1String(FailedRemoval));
    }
}

QString TLTemporaryDir::path() const
{
    if (m_asked)
        return m_path;
    // Set before the attempt, so a failure is final: later calls return the empty path and make no
    // second folder.
    m_asked = true;
    // The folder is made exclusively under a random name, so it is ours alone.
    const QString folder = TLFilePathManager::templateFolder();
    struct stat st;
    if (folder.isEmpty() || !TLFilePathManager::isInsideTemporaryArea(folder) || !lstatPath(folder, st)
        || !S_ISDIR(st.st_mode))
        return m_path;
    m_device = quint64(st.st_dev);
    m_inode = quint64(st.st_ino);
    m_path = folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
    return m_path;
}

bool TLTemporaryDir::removeOwnFolder() const
{
    QString folder = m_path;
    // Without the trailing "/", lstat sees a link standing at this path instead of following it.
    folder.chop(1);
    if (!TLFilePathManager::isInsideTemporaryArea(folder))
        return false;
    struct stat st;
    if (!lstatPath(folder, st))
        return errno == ENOENT;
    // Whatever stands there now must be the very folder we made, not a link or a stand-in.
    if (!S_ISDIR(st.st_mode) || quint64(st.st_dev) != m_device || quint64(st.st_ino) != m_inode)
        return false;
    return removeTree(folder);
}

bool TLTemporaryDir::removeTree(const QString &path)
{
    struct stat st;
    if (!lstatPath(path, st))
        return errno == ENOENT;
    if (!S_ISDIR(st.st_mode))
        return ::unlink(QFile::encodeName(path).constData()) == 0;

    // A work list instead of recursion: outside archives may nest folders deeply.
    bool ok = true;
    // Each folder goes into the list before the folders found in it. The list grows during the
    // loop, so its size is read again on every pass.
    QStringList folders { path };
    for (int i = 0; i < folders.size(); ++i) {
        const QString folder = folders.at(i);
        for (const QString &name : folderEntries(folder)) {
            const QString item = folder + QLatin1Char('/') + name;
            if (!lstatPath(item, st)) {
                ok = ok && errno == ENOENT;
                continue;
            }
            if (S_ISDIR(st.st_mode))
                folders.append(item);
            else if (::unlink(QFile::encodeName(item).constData()) != 0)
                ok = false;
        }
    }
    // Backwards, because rmdir takes only empty folders: a list of a, a/b, a/b/c is removed as
    // a/b/c, a/b, a.
    for (int i = folders.size() - 1; i >= 0; --i) {
        if (::rmdir(QFile::encodeName(folders.at(i)).constData()) != 0)
            ok = false;
    }
    return ok;
}

bool TLTemporaryDir::removeStaleTemporaryItems(const QStringList &except)
{
    const QString area = TLFilePathManager::temporaryArea();
    if (area.isEmpty())
        return false;
    QStringList keep;
    for (const QString &item : except) {
        if (!QDir::isAbsolutePath(item)) {
            keep.append(item);
            continue;
        }
        const QString clean = QDir::cleanPath(item);
        // Kept paths become names relative to the area: with area /tmp/x, /tmp/x/a becomes "a". A
        // deeper /tmp/x/d/f becomes "d/f", which matches no entry, so it does not protect d.
        if (clean.startsWith(area + QLatin1Char('/')))
            keep.append(clean.mid(area.size() + 1));
    }
    bool ok = true;
    for (const QString &name : folderEntries(area)) {
        if (keep.contains(name))
            continue;
        if (!removeTree(area + QLatin1Char('/') + name))
            ok = false;
    }
    return ok;
}
