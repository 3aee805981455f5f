#ifndef BENCHSUPPORT_H
#define BENCHSUPPORT_H

// What every benchmark program shares: memory readings for the per-task counters, and a
// main that starts as the program will (the local zone pinned, an offscreen GUI).
#include "tllocalzone.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QXmlStreamReader>

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cmath>
#include <ctime>
#include <malloc.h>
#include <sys/resource.h>
#include <vector>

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

// The middle of the values (the mean of the two middle ones for an even count).
inline double median(std::vector<double> values)
{
    if (values.empty())
        return 0.0;
    std::sort(values.begin(), values.end());
    const size_t mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2.0;
}

// How a cost grows from state.range(0) to state.range(1) items: the exponent
// log(t2/t1)/log(n2/n1), 1 for linear, 2 for quadratic. secsOf(n) returns the processor
// seconds of one run at n items. The small size runs once first, so that what a first
// run sets up once is charged to neither; then the two sizes run in turn `rounds` times
// and their medians are compared, so that a burst of load from others weighs on both
// alike. Reported as smallMs, largeMs and exponent.
template <typename SecsOf> void reportGrowth(benchmark::State &state, SecsOf secsOf, int rounds = 3)
{
    const int small = int(state.range(0));
    const int large = int(state.range(1));
    std::vector<double> smallSecs;
    std::vector<double> largeSecs;
    for (auto _ : state) {
        secsOf(small);
        double spent = 0.0;
        for (int r = 0; r < rounds; ++r) {
            smallSecs.push_back(secsOf(small));
            largeSecs.push_back(secsOf(large));
            spent += smallSecs.back() + largeSecs.back();
        }
        state.SetIterationTime(spent);
    }
    const double t1 = median(smallSecs);
    const double t2 = median(largeSecs);
    state.counters["smallMs"] = t1 * 1000.0;
    state.counters["largeMs"] = t2 * 1000.0;
    state.counters["exponent"] = t1 > 0.0 && t2 > 0.0 ? std::log(t2 / t1) / std::log(double(large) / small) : 0.0;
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
