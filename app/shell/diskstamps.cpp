#include "shell/diskstamps.h"

#include <QFileInfo>

bool DiskStamps::isSameFile(const QString &a, const QString &b)
{
    if (a.isEmpty() || b.isEmpty())
        return false;
    if (a == b)
        return true;
    // Only files that exist have a canonical path; two missing files are the same only
    // by their text.
    const QString canonicalA = QFileInfo(a).canonicalFilePath();
    return !canonicalA.isEmpty() && canonicalA == QFileInfo(b).canonicalFilePath();
}

DiskStamps::Stamp DiskStamps::stampOf(const QString &path)
{
    Stamp stamp;
    stamp.path = path;
    // Only a file can have been changed: anything else in the way fails the save itself.
    const QFileInfo info(path);
    if (info.isFile()) {
        stamp.size = info.size();
        stamp.modified = info.lastModified();
    }
    return stamp;
}

void DiskStamps::remember(const void *document, const QString &path)
{
    if (path.isEmpty())
        forget(document);
    else
        m_stamps.insert(document, stampOf(path));
}

void DiskStamps::forget(const void *document) { m_stamps.remove(document); }

bool DiskStamps::changedOnDisk(const void *document, const QString &path) const
{
    const auto it = m_stamps.constFind(document);
    if (it == m_stamps.constEnd() || !isSameFile(it->path, path))
        return false;
    const Stamp now = stampOf(path);
    if (now.size < 0)
        return false;
    return now.size != it->size || now.modified != it->modified;
}
