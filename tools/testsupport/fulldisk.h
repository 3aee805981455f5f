#ifndef FULLDISK_H
#define FULLDISK_H

// Makes every write to a file inside one folder fail as it does on a full disk (ENOSPC),
// for as long as a FullDisk lives. It works by standing in for the C library's write(),
// which every file write of Qt and of the archive library ends in: include this header in
// exactly one source of a test program. Every other write goes on to the real one.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <dlfcn.h>
#include <unistd.h>

namespace FullDiskState {
inline std::atomic<bool> armed { false };
inline char folder[PATH_MAX] = {};

// No Qt in here: this runs inside every write, the program's own logging included.
inline bool holds(int fd)
{
    char link[64];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    char target[PATH_MAX];
    const ssize_t length = ::readlink(link, target, sizeof target - 1);
    if (length <= 0)
        return false;
    target[length] = '\0';
    const size_t prefix = std::strlen(folder);
    return prefix > 0 && std::strncmp(target, folder, prefix) == 0 && target[prefix] == '/';
}
} // namespace FullDiskState

class FullDisk
{
public:
    explicit FullDisk(const QString &folder)
    {
        const QByteArray path = QFile::encodeName(QDir::cleanPath(QFileInfo(folder).canonicalFilePath()));
        if (path.isEmpty() || path.size() >= PATH_MAX)
            return;
        std::memcpy(FullDiskState::folder, path.constData(), size_t(path.size()) + 1);
        FullDiskState::armed = true;
    }
    ~FullDisk()
    {
        FullDiskState::armed = false;
        FullDiskState::folder[0] = '\0';
    }
    FullDisk(const FullDisk &) = delete;
    FullDisk &operator=(const FullDisk &) = delete;

    bool active() const { return FullDiskState::armed; }
};

// Visible: test programs are built with hidden symbols, and the libraries' calls reach
// this one only through the program's table of exported symbols.
extern "C" __attribute__((visibility("default"))) ssize_t write(int fd, const void *data, size_t size)
{
    using Write = ssize_t (*)(int, const void *, size_t);
    static const Write real = reinterpret_cast<Write>(::dlsym(RTLD_NEXT, "write"));
    if (FullDiskState::armed && size > 0 && FullDiskState::holds(fd)) {
        errno = ENOSPC;
        return -1;
    }
    return real(fd, data, size);
}

#endif
