#include "shell/application.h"
#include "shell/startup.h"

#include "tllocalzone.h"

#include <QtGlobal>

#include <malloc.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

namespace {
// Memory touched for the first time costs a page fault for every 4 KB page, and on a
// virtual machine each fault costs about as much as reading a task from a file: a start
// with a 10,000-task Project XML file spent more time in faults than in reading it. The
// heap grows once by a reserve ahead, which the kernel is asked to back with 2 MB pages
// where it can; untouched, the reserve costs no memory. TAVLO_SMALL_PAGES leaves the heap
// as it was, to compare.
//
// A large project outgrows 64 MB: the heap then grew on small pages again, and a start with
// 100,000 tasks from Project XML took some 50,000 faults, a third of its time. The reserve
// is sized from the file named on the command line by what its tasks take on the heap: about
// 120 times its size for a package (its document part is compressed, and is inflated on
// the worker beside it), 8 times for other files; never more than half the machine's memory
// nor 1 GB. Untouched, a larger reserve costs nothing either.
size_t heapReserve(int argc, char **argv)
{
    constexpr size_t least = size_t(64) << 20;
    struct stat info = {};
    if (argc < 2 || stat(argv[argc - 1], &info) != 0 || !S_ISREG(info.st_mode))
        return least;
    const char *dot = std::strrchr(argv[argc - 1], '.');
    const bool package = dot && strcasecmp(dot, ".tlpx") == 0;
    const size_t wanted = size_t(info.st_size) * (package ? 120 : 8);
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGESIZE);
    const size_t most = pages > 0 && pageSize > 0 ? size_t(pages) * size_t(pageSize) / 2 : least;
    // mallopt takes an int.
    return std::max(least, std::min({ wanted, most, size_t(1) << 30 }));
}

void reserveHeap(int argc, char **argv)
{
#ifdef __GLIBC__
    if (qEnvironmentVariableIsSet("TAVLO_SMALL_PAGES"))
        return;
    const size_t reserve = heapReserve(argc, argv);
    // One arena: a thread's first allocation would otherwise open an arena of its own,
    // mapped apart on small pages, and the package read on a worker at start-up first
    // touched some 5,000 of them (a tenth of a second) beside the reserve it could use.
    mallopt(M_ARENA_MAX, 1);
    mallopt(M_TOP_PAD, int(reserve));
    // Blocks below the size that malloc maps apart, until the heap has grown.
    auto *before = static_cast<char *>(sbrk(0));
    void *blocks[8] = {};
    for (void *&block : blocks) {
        block = malloc(size_t(64) << 10);
        if (static_cast<char *>(sbrk(0)) != before)
            break;
    }
    auto *end = static_cast<char *>(sbrk(0));
    // Later growth brings glibc's usual margin again (a larger one kept more of a freed
    // heap and raised the peak of a .tlpx start by 13 MB), and the heap's top is given
    // back only beyond the reserve, which the next free would otherwise return at once.
    mallopt(M_TOP_PAD, 128 << 10);
    mallopt(M_TRIM_THRESHOLD, int(reserve + (size_t(1) << 20)));
    for (void *block : blocks)
        free(block);
    // Only whole 2 MB pages can be backed so.
    const uintptr_t huge = uintptr_t(2) << 20;
    auto *from = reinterpret_cast<char *>((reinterpret_cast<uintptr_t>(before) + huge - 1) & ~(huge - 1));
    if (end - from >= ptrdiff_t(huge))
        madvise(from, size_t(end - from) & ~(huge - 1), MADV_HUGEPAGE);
#endif
}
} // namespace

int main(int argc, char **argv)
{
    reserveHeap(argc, argv);
    // Before anything reads a local time: with TZ unset, every conversion would look
    // at the zone file again.
    Startup::mark("main");
    TLLocalZone::pinSystemZone();
    // Every window is drawn by the raster engine. Left alone, the X11 platform loads the
    // OpenGL driver with the first window, a tenth of a second of every start for nothing.
    if (!qEnvironmentVariableIsSet("QT_XCB_GL_INTEGRATION"))
        qputenv("QT_XCB_GL_INTEGRATION", "none");
    Application app(argc, argv);
    return Startup::run(app);
}
