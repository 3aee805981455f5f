/*
 * Keeps at most one background read of an XML part in a slot shared by the whole process and
 * guarded by a mutex. Starting a prefetch fills the slot, and a matching take empties it and waits
 * for the worker. A request matches by canonical archive path, part name and size limit together.
 * The archive's stamp then decides whether the result still counts.
 */
#include "tlzip.h"

#include "tlstartworker.h"

#include <QDateTime>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>

#include <future>
#include <memory>
#include <tuple>
#include <utility>

namespace {
// What the archive looked like when the worker began: a read whose archive has been
// replaced or touched since is not used.
struct Stamp
{
    // Stays -1 for a path that is no plain file, so a vanished archive differs from an empty one
    // of size 0.
    qint64 size = -1;
    QDateTime modified;
    bool operator==(const Stamp &other) const { return size == other.size && modified == other.modified; }
};

Stamp stampOf(const QString &path)
{
    const QFileInfo info(path);
    return info.isFile() ? Stamp { info.size(), info.lastModified() } : Stamp {};
}

struct Prefetch
{
    QString path; // canonical
    QString name;
    qint64 maxSize = 0;
    Stamp stamp;
    // Read succeeded, bytes, digest, refusal: takePrefetched picks them by index, so the order
    // matters.
    std::future<std::tuple<bool, QByteArray, std::shared_ptr<void>, TLZip::XmlRefusal>> result;
};

QMutex s_mutex;
std::unique_ptr<Prefetch> s_prefetch;
} // namespace

void TLZip::prefetchXmlEntry(
    const QString &zipPath, const QString &name, qint64 maxSize, Digest digest, StreamDigest streamDigest)
{
    const QString path = QFileInfo(zipPath).canonicalFilePath();
    if (path.isEmpty())
        return;
    auto prefetch = std::make_unique<Prefetch>();
    prefetch->path = path;
    prefetch->name = name;
    prefetch->maxSize = maxSize;
    // Stamped before the worker starts, so a change during the read shows as a mismatch later.
    prefetch->stamp = stampOf(path);
    prefetch->result = TLStartWorker::run([path, name, maxSize, digest, streamDigest] {
        QByteArray bytes;
        if (streamDigest) {
            // Success here leaves `bytes` empty: the taker gets true and must use the digest.
            if (std::shared_ptr<void> digested = digestXmlEntry(path, name, maxSize, streamDigest))
                return std::make_tuple(true, bytes, digested, XmlRefusal::None);
        }
        const bool ok = readFromArchive(path, name, maxSize, bytes, true);
        // The refusal is kept per thread, so it travels with the result and takePrefetched sets it
        // again on the taker's thread.
        const XmlRefusal refusal = lastXmlRefusal();
        std::shared_ptr<void> digested;
        if (ok && digest)
            digested = digest(bytes);
        return std::make_tuple(ok, bytes, digested, refusal);
    });
    QMutexLocker lock(&s_mutex);
    // One at a time: an earlier one nobody took is dropped (its worker is waited for).
    s_prefetch = std::move(prefetch);
}

bool TLZip::prefetched(const QString &zipPath, const QString &name, qint64 maxSize)
{
    QMutexLocker lock(&s_mutex);
    // The stamp is not compared here, so a true answer may still end in a take that fails.
    return s_prefetch && s_prefetch->name == name && s_prefetch->maxSize == maxSize
        && QFileInfo(zipPath).canonicalFilePath() == s_prefetch->path;
}

bool TLZip::takePrefetched(const QString &zipPath, const QString &name, qint64 maxSize, QByteArray &bytes, bool &ok,
    std::shared_ptr<void> *digested)
{
    std::unique_ptr<Prefetch> prefetch;
    {
        QMutexLocker lock(&s_mutex);
        if (!s_prefetch || s_prefetch->name != name || s_prefetch->maxSize != maxSize)
            return false;
        const QString path = QFileInfo(zipPath).canonicalFilePath();
        if (path.isEmpty() || path != s_prefetch->path)
            return false;
        // Moved out so that the wait below runs without the lock; a stale result is thereby
        // dropped for good.
        prefetch = std::move(s_prefetch);
    }
    std::tuple<bool, QByteArray, std::shared_ptr<void>, XmlRefusal> result = prefetch->result.get();
    if (!(stampOf(prefetch->path) == prefetch->stamp))
        return false;
    ok = std::get<0>(result);
    setLastXmlRefusal(std::get<3>(result));
    bytes = std::move(std::get<1>(result));
    if (digested)
        *digested = std::move(std::get<2>(result));
    return true;
}
