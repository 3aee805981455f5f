#ifndef TLTEMPORARYDIR_H
#define TLTEMPORARYDIR_H

#include "tlbasecore_export.h"

#include <QString>
#include <QStringList>

// A private work folder for one operation: made inside the program's temporary area on
// the first path() call and removed with all its content when the object goes away.
class TLBASECORE_EXPORT TLTemporaryDir
{
public:
    TLTemporaryDir();
    ~TLTemporaryDir();
    TLTemporaryDir(const TLTemporaryDir &) = delete;
    TLTemporaryDir &operator=(const TLTemporaryDir &) = delete;

    // The folder with a trailing "/", made on the first call; empty when it cannot be made.
    QString path() const;

    // Removes everything in the temporary area except the named items (names in the
    // area or paths of items directly in it), never following links; used at start-up
    // by the running instance to clear what earlier runs left. False when something
    // could not be removed or the area is unusable.
    static bool removeStaleTemporaryItems(const QStringList &except = QStringList());
    // Removes a file, link or whole folder without following links inside it.
    static bool removeTree(const QString &path);

private:
    bool removeOwnFolder() const;

    mutable QString m_path;
    mutable bool m_asked = false;
    mutable quint64 m_device = 0;
    mutable quint64 m_inode = 0;
};

#endif
