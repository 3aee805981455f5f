#include "shell/copylocks.h"

#include "tlfilepathmanager.h"

#include <QFileInfo>
#include <QLockFile>

namespace {

// Only a plain name: nothing that could name a place outside the autosave folder.
bool plainName(const QString &name)
{
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'))
        && !name.contains(QLatin1String(".."));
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
    auto lock = std::make_unique<QLockFile>(folder + QLatin1Char('/') + name + QLatin1String(".lock"));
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
    if (!QFileInfo::exists(path))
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
