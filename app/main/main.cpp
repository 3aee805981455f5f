#include "shell/application.h"
#include "shell/startup.h"

#include "tllargepages.h"
#include "tllocalzone.h"
#include "tlstartworker.h"

#include <QString>
#include <QtGlobal>

#include <malloc.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cstring>
#include <future>
#include <thread>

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
// is sized from the files named on the command line by what their tasks take on the heap:
// about 120 times its size for a package (its document part is compressed), 8 times for
// other files, summed over every file named; never more than half the machine's memory nor
// the 1.9 GB mallopt can take. Untouched, a larger reserve costs nothing either. A million
// tasks' package took 130,000 faults past a 1 GB reserve, and opened 0.9 s sooner (of 9.7 s)
// on 1.9 GB.
//
// A file whose tasks fit the heap of one thread is read on the start worker, on a heap of
// its own made ready for them (TLStartWorker): read on the window's heap, it held up the
// window's build by a third.
struct HeapNeed
{
    size_t whole = 0; // the documents' tasks, read and shown
    size_t firstWhole = 0; // the first document's share of it
    size_t reading = 0; // what the first one's reading alone keeps on the reader's heap
    bool readAhead = false; // whether the first one is read ahead
};

HeapNeed heapNeed(int argc, char **argv)
{
    HeapNeed need;
    bool first = true;
    for (int i = 1; i < argc; ++i) {
        struct stat info = {};
        if (stat(argv[i], &info) != 0 || !S_ISREG(info.st_mode))
            continue;
        const char *dot = std::strrchr(argv[i], '.');
        const bool package = dot && strcasecmp(dot, ".tlpx") == 0;
        const size_t size = size_t(info.st_size);
        const size_t whole = size * (package ? 120 : 8);
        need.whole += whole;
        if (!first)
            continue;
        // The first file is the one read ahead at start.
        first = false;
        need.firstWhole = whole;
        // Measured at 10,000 tasks: 13 MB from a 0.37 MB package and from a 3.8 MB Project XML
        // file. A reserve much beyond it stayed in memory unused: the package's inflated
        // document part, for one, grew into it rather than being mapped apart and given back.
        need.reading = size * (package ? 40 : 4);
        // By its suffix alone: the path's own encoding is known only once the application
        // object has set the locale.
        need.readAhead = dot && Startup::readsAhead(FileTypes::bySuffix(QString::fromLatin1(dot + 1)));
    }
    return need;
}

size_t heapReserve(size_t need)
{
    constexpr size_t least = size_t(64) << 20;
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGESIZE);
    const size_t most = pages > 0 && pageSize > 0 ? size_t(pages) * size_t(pageSize) / 2 : least;
    // mallopt takes an int, and the trim threshold is set a megabyte above the reserve.
    constexpr size_t intMost = (size_t(1) << 31) - (size_t(64) << 20);
    return std::max(least, std::min({ need, most, intMost }));
}

// What the start worker's heap can hold: glibc gives each thread's heap 64 MB.
constexpr size_t workerHeapMost = size_t(60) << 20;

// Returns what the start worker's heap is to make ready, 0 for no start worker.
size_t reserveHeap(int argc, char **argv)
{
#ifdef __GLIBC__
    if (qEnvironmentVariableIsSet("TAVLO_SMALL_PAGES"))
        return 0;
    const HeapNeed need = heapNeed(argc, argv);
    const bool workerHeap = need.readAhead && need.reading > 0 && need.reading <= workerHeapMost;
    const size_t reserve = heapReserve(workerHeap ? need.whole - need.firstWhole : need.whole);
    // One arena, and the start worker's: a thread's first allocation would otherwise
    // open an arena of its own, mapped apart on small pages, and the package read on a
    // worker at start-up first touched some 5,000 of them (a tenth of a second) beside the
    // reserve it could use.
    mallopt(M_ARENA_MAX, workerHeap ? 2 : 1);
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
    TLLargePages::advise(before, size_t(end - before));
    return workerHeap ? need.reading : 0;
#else
    return 0;
#endif
}
} // namespace

int main(int argc, char **argv)
{
    const size_t workerHeap = reserveHeap(argc, argv);
    // Before anything reads a local time: with TZ unset, every conversion would look
    // at the zone file again.
    Startup::mark("main");
    TLLocalZone::pinSystemZone();
    // The font configuration, some seventy files, is read beside the application object's
    // making: the splash's first text waited for it, a tenth of the way to the splash. On
    // the start worker before its job, whose heap must be the second and last, or else on
    // a thread of its own.
    std::promise<void> fontsRead;
    std::future<void> fontsKnown = fontsRead.get_future();
    auto readFonts = [&fontsRead] {
        FcInit();
        fontsRead.set_value();
    };
    std::thread fontsThread;
    if (workerHeap > 0)
        TLStartWorker::begin(workerHeap, readFonts);
    else
        fontsThread = std::thread(readFonts);
    // Every window is drawn by the raster engine. Left alone, the X11 platform loads the
    // OpenGL driver with the first window, a tenth of a second of every start for nothing.
    if (!qEnvironmentVariableIsSet("QT_XCB_GL_INTEGRATION"))
        qputenv("QT_XCB_GL_INTEGRATION", "none");
    Application app(argc, argv);
    fontsKnown.wait();
    if (fontsThread.joinable())
        fontsThread.join();
    return Startup::run(app);
}
