#include "tlstartworker.h"

#include "tllargepages.h"

#include <algorithm>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>
#include <vector>

#ifdef __GLIBC__
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace {
struct Worker
{
    std::mutex mutex;
    std::condition_variable wake;
    std::function<void()> job;
    bool claimed = false;
    bool started = false;
    bool stopping = false;
    bool ownHeap = false;
    std::thread thread;

    // A job still running when the program ends is waited for, as std::async's future
    // would be, before the libraries it uses are torn down.
    ~Worker()
    {
        {
            std::lock_guard<std::mutex> lock(mutex);
            stopping = true;
        }
        wake.notify_all();
        if (thread.joinable())
            thread.join();
    }
};

Worker &worker()
{
    static Worker w;
    return w;
}

#ifdef __GLIBC__
// glibc keeps the heap of every thread's arena in a reservation of its own, aligned to
// its size: readable and writable as far as it is in use, inaccessible beyond. The part
// made ready here is made writable at once, so that it lies in one mapping that the
// kernel can back with 2 MB pages as it is touched; the C library's own growth over it
// later changes nothing. Done only where the mappings show exactly that reservation.
constexpr std::uintptr_t heapSpan = std::uintptr_t(64) << 20;
constexpr std::size_t growStep = std::size_t(120) << 10;

bool isArenaHeap(std::uintptr_t base)
{
    FILE *maps = std::fopen("/proc/self/maps", "re");
    if (!maps)
        return false;
    // The reservation: an anonymous writable part from base, then an inaccessible one,
    // together exactly the reservation's span.
    std::uintptr_t end = base;
    int parts = 0;
    bool ok = true;
    char line[512];
    while (ok && std::fgets(line, sizeof line, maps)) {
        unsigned long from = 0, to = 0, offset = 0, inode = 0;
        char perms[8] = {};
        unsigned int major = 0, minor = 0;
        if (std::sscanf(line, "%lx-%lx %7s %lx %x:%x %lu", &from, &to, perms, &offset, &major, &minor, &inode) != 7)
            continue;
        if (to <= base || from >= base + heapSpan)
            continue;
        const bool anonymous = inode == 0 && major == 0 && minor == 0;
        const bool writable = perms[0] == 'r' && perms[1] == 'w' && perms[3] == 'p';
        const bool closed = perms[0] == '-' && perms[1] == '-' && perms[2] == '-';
        if (from != end || !anonymous || (parts == 0 ? !writable : !(closed || writable)))
            ok = false;
        end = to;
        ++parts;
    }
    std::fclose(maps);
    return ok && parts > 0 && end == base + heapSpan;
}

bool takeOwnHeap(std::size_t reserve)
{
    // This thread's first allocation opens its arena: no other thread has run yet.
    void *first = std::malloc(1);
    const auto at = reinterpret_cast<std::uintptr_t>(first);
    const auto brk = reinterpret_cast<std::uintptr_t>(sbrk(0));
    const std::uintptr_t base = at & ~(heapSpan - 1);
    const std::size_t ready
        = std::min<std::size_t>((reserve + TLLargePages::pageSize - 1) & ~(TLLargePages::pageSize - 1), heapSpan);
    const bool own = at >= brk && isArenaHeap(base)
        && mprotect(reinterpret_cast<void *>(base), ready, PROT_READ | PROT_WRITE) == 0;
    if (own) {
        TLLargePages::advise(reinterpret_cast<void *>(base), ready);
        // The C library grows such a heap by what each allocation lacks, a system call a
        // page: grown here in blocks below the size it maps apart, then freed whole.
        std::vector<void *> blocks;
        blocks.reserve(ready / growStep + 1);
        while ((blocks.size() + 1) * growStep < ready) {
            void *block = std::malloc(growStep - 64);
            if (!block)
                break;
            blocks.push_back(block);
        }
        for (void *block : blocks)
            std::free(block);
    }
    std::free(first);
    return own;
}
#endif

void serve(std::size_t reserve, const std::function<void()> &first)
{
    Worker &w = worker();
#ifdef __GLIBC__
    const bool own = takeOwnHeap(reserve);
#else
    const bool own = false;
    (void)reserve;
#endif
    {
        std::lock_guard<std::mutex> lock(w.mutex);
        w.ownHeap = own;
    }
    if (first)
        first();
    std::function<void()> job;
    {
        std::unique_lock<std::mutex> lock(w.mutex);
        w.wake.wait(lock, [&w] { return bool(w.job) || w.stopping; });
        job = std::move(w.job);
    }
    if (job)
        job();
}
} // namespace

void TLStartWorker::begin(std::size_t reserve, std::function<void()> first)
{
    Worker &w = worker();
    std::lock_guard<std::mutex> lock(w.mutex);
    if (w.started)
        return;
    w.started = true;
    w.thread = std::thread(serve, reserve, std::move(first));
}

bool TLStartWorker::claim()
{
    Worker &w = worker();
    std::lock_guard<std::mutex> lock(w.mutex);
    if (!w.started || w.claimed || w.stopping)
        return false;
    w.claimed = true;
    return true;
}

void TLStartWorker::hand(std::function<void()> job)
{
    Worker &w = worker();
    {
        std::lock_guard<std::mutex> lock(w.mutex);
        w.job = std::move(job);
    }
    w.wake.notify_all();
}

bool TLStartWorker::hasOwnHeap()
{
    Worker &w = worker();
    std::lock_guard<std::mutex> lock(w.mutex);
    return w.ownHeap;
}
