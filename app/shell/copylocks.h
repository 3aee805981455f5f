#pragma once
// The autosave copies an instance writes or has opened, each under a lock file beside it that
// the instance holds while it runs. Instances of one user share the autosave folder (the home
// and its settings) but not always a runtime folder, so the instance lock cannot tell another
// instance's copies from a crash's leftovers: a copy whose lock a live process holds belongs to
// a running instance and is neither offered, opened nor deleted elsewhere; once that instance
// ends, its locks are given up (or left by a process that is gone) and its copies are offered.

#include <QSet>
#include <QString>

#include <map>
#include <memory>

class QLockFile;

class CopyLocks
{
public:
    CopyLocks();
    ~CopyLocks();
    CopyLocks(const CopyLocks &) = delete;
    CopyLocks &operator=(const CopyLocks &) = delete;

    // Takes the lock of the copy with this autosave name: true when this instance holds it
    // (already or now), false when another live instance does or the lock cannot be written.
    bool hold(const QString &name);
    bool holds(const QString &name) const { return m_locks.count(name) != 0; }
    // Gives up every lock whose name is not among these.
    void keepOnly(const QSet<QString> &names);

    // The lock file of the copy at this path.
    static QString lockPathOf(const QString &copyPath);
    // True when a live process holds the lock of the copy at this path and `own` (when given)
    // does not: the copy is another running instance's.
    static bool heldElsewhere(const QString &copyPath, const CopyLocks *own);

private:
    std::map<QString, std::unique_ptr<QLockFile>> m_locks;
};
