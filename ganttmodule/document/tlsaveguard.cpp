// The forked guard of a save's first moment, and the start's wait for a guard at work.
#include "document/tlsaveguard.h"

#include "tlfilepathmanager.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace {

const QLatin1String guardPrefix("save-guard-");
// A report fits one write to a pipe, which is then whole or absent.
constexpr int MaxReport = 512;
// A guard whose job never ends (a lock that a thread of the program held when the guard was
// made stays held in the copy) is ended: the save then lays its plan out itself.
constexpr unsigned GuardSeconds = 120;

// Everything the guard inherited but its end of the pipe, which it moves to 3: the display's
// connection, the instance's lock and socket, the program's files. Holding them, a guard
// would keep the window on the screen after the program died, or the instance alive to the
// next start. The standard streams go to /dev/null: a reader of the program's output waits
// for the program alone.
void keepOnly(int fd)
{
    if (fd != 3) {
        ::dup2(fd, 3);
        ::close(fd);
    }
    if (::close_range(4, ~0U, 0) != 0) {
        const long most = std::min(::sysconf(_SC_OPEN_MAX), 65536L);
        for (int other = 4; other < most; ++other)
            ::close(other);
    }
    const int nothing = ::open("/dev/null", O_RDWR | O_CLOEXEC);
    if (nothing >= 0) {
        for (int stream = 0; stream < 3; ++stream)
            ::dup2(nothing, stream);
        ::close(nothing);
    }
}

// The signals the program handles in its own way (a quit asked through its event loop) end
// the guard as they would any program, none is blocked, and a report to a program that is
// gone is no end.
void plainSignals()
{
    for (int sig : { SIGHUP, SIGINT, SIGTERM, SIGQUIT, SIGALRM, SIGCHLD })
        ::signal(sig, SIG_DFL);
    ::signal(SIGPIPE, SIG_IGN);
    sigset_t none;
    sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
}

QByteArray guardLockName(const QByteArray &area)
{
    return QByteArray(area).append('/').append(guardPrefix.data()).append(QByteArray::number(qint64(::getpid())));
}

// A lock held while the guard works: made under another name and renamed once locked, so
// that a start never finds it unlocked while the guard lives. Held until the guard ends.
void holdGuardLock(const QByteArray &area)
{
    if (area.isEmpty())
        return;
    const QByteArray name = guardLockName(area);
    const QByteArray partial = name + ".part";
    const int fd = ::open(partial.constData(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        return;
    if (::flock(fd, LOCK_EX) != 0 || ::rename(partial.constData(), name.constData()) != 0) {
        ::unlink(partial.constData());
        ::close(fd);
    }
}

[[noreturn]] void runGuard(int fd, const QByteArray &area, const std::function<QByteArray()> &job)
{
    keepOnly(fd);
    plainSignals();
    // A session of its own: a hang-up of the program's terminal, or a signal to its process
    // group, ends the program, and the guard is what stays to finish the work.
    ::setsid();
    ::alarm(GuardSeconds);
    holdGuardLock(area);
    QByteArray report;
    bool done = false;
    try {
        report = job();
        done = report.size() <= MaxReport;
    } catch (...) {
    }
    if (done) {
        while (::write(3, report.constData(), size_t(report.size())) < 0 && errno == EINTR) { }
    }
    if (!area.isEmpty())
        ::unlink(guardLockName(area).constData());
    ::_exit(done ? 0 : 1);
}

} // namespace

std::unique_ptr<TLSaveGuard> TLSaveGuard::start(const std::function<QByteArray()> &job)
{
    const QByteArray area = QFile::encodeName(TLFilePathManager::temporaryArea());
    int fds[2] = { -1, -1 };
    if (::pipe2(fds, O_CLOEXEC) != 0)
        return nullptr;
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[0]);
        runGuard(fds[1], area, job);
    }
    ::close(fds[1]);
    if (pid < 0) {
        ::close(fds[0]);
        return nullptr;
    }
    return std::unique_ptr<TLSaveGuard>(new TLSaveGuard(pid, fds[0]));
}

TLSaveGuard::TLSaveGuard(pid_t pid, int fd)
    : m_pid(pid)
    , m_fd(fd)
{
}

TLSaveGuard::~TLSaveGuard() { end(true); }

void TLSaveGuard::end(bool kill)
{
    if (m_pid <= 0)
        return;
    // Until it is reaped, its number is no other process's.
    if (kill)
        ::kill(m_pid, SIGKILL);
    while (::waitpid(m_pid, nullptr, 0) < 0 && errno == EINTR) { }
    m_pid = 0;
    ::close(m_fd);
    m_fd = -1;
}

bool TLSaveGuard::finish(QByteArray *report)
{
    if (m_pid <= 0)
        return false;
    // The report, then the end of the file as the guard ends; nothing when it ended without.
    QByteArray got;
    char buffer[MaxReport + 1];
    for (;;) {
        const ssize_t n = ::read(m_fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        got.append(buffer, int(n));
        if (got.size() > MaxReport)
            break;
    }
    end(got.size() > MaxReport);
    if (got.isEmpty() || got.size() > MaxReport)
        return false;
    *report = got;
    return true;
}

bool TLSaveGuard::waitForGuards(int timeoutMs)
{
    const QString area = TLFilePathManager::temporaryArea();
    if (area.isEmpty())
        return true;
    QElapsedTimer waited;
    waited.start();
    bool allEnded = true;
    const QDir dir(area);
    for (const QString &name : dir.entryList({ guardPrefix + QLatin1Char('*') }, QDir::Files | QDir::Hidden)) {
        if (name.endsWith(QLatin1String(".part")))
            continue;
        const QByteArray path = QFile::encodeName(dir.filePath(name));
        const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
        if (fd < 0)
            continue;
        bool ended = false;
        for (;;) {
            if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
                ended = true;
                break;
            }
            if ((errno != EWOULDBLOCK && errno != EINTR) || waited.elapsed() >= timeoutMs)
                break;
            QThread::msleep(20);
        }
        // Unlocked, it was left by a guard that is gone.
        if (ended)
            ::unlink(path.constData());
        else
            allEnded = false;
        ::close(fd);
    }
    return allEnded;
}
