#ifndef BENCHSUPPORT_H
#define BENCHSUPPORT_H

// What every benchmark program shares: memory readings for the per-task counters, and a
// main that starts as the program will (the local zone pinned, an offscreen GUI).
#include "tllocalzone.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QXmlStreamReader>

#include <benchmark/benchmark.h>
#include <ctime>
#include <malloc.h>
#include <sys/resource.h>

namespace BenchSupport {
// Bytes of heap in use, large mappings included.
inline double heapBytes()
{
    const struct mallinfo2 info = mallinfo2();
    return double(info.uordblks) + double(info.hblkhd);
}

// The process's peak resident set so far.
inline double peakBytes()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) * 1024.0;
}

// Processor seconds of this thread: on a shared machine the wall clock of a pass swings
// with the load of others, so the ratios are taken on this.
inline double cpuSecs()
{
    timespec t {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// The least any reader of XML bytes must spend: one stream pass over them, tokens only.
// Readers are measured against it in the same run, so that their own cost shows as a
// ratio whatever the machine's load.
inline double barePassSecs(const QByteArray &bytes)
{
    const double start = cpuSecs();
    QXmlStreamReader reader(bytes);
    qint64 tokens = 0;
    while (!reader.atEnd()) {
        reader.readNext();
        ++tokens;
    }
    benchmark::DoNotOptimize(tokens);
    return cpuSecs() - start;
}

inline int run(int argc, char **argv)
{
    // With TZ unset, every local-time conversion would look at the zone file again.
    TLLocalZone::pinSystemZone();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
} // namespace BenchSupport

#define TAVLO_BENCHMARK_MAIN()                                                                                         \
    int main(int argc, char **argv) { return BenchSupport::run(argc, argv); }

#endif
