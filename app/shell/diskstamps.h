#pragma once
// What each open document's file looked like on disk when it was opened or last saved,
// so that a save does not silently replace what another program (or another copy of the
// program) wrote there since; and the rule by which two paths name the same file.

#include <QDateTime>
#include <QHash>
#include <QString>

class DiskStamps
{
public:
    // The same file: the same text, or the same file once links and "." or ".." are
    // resolved (a project opened through a symbolic link is the project itself).
    static bool isSameFile(const QString &a, const QString &b);

    void remember(const void *document, const QString &path);
    void forget(const void *document);
    // True when a file is at the path and it differs in size or modification time from
    // what was remembered for the document; false when nothing was remembered.
    bool changedOnDisk(const void *document, const QString &path) const;

private:
    struct Stamp
    {
        QString path;
        qint64 size = -1;
        QDateTime modified;
    };
    static Stamp stampOf(const QString &path);
    QHash<const void *, Stamp> m_stamps;
};
