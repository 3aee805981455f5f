// Large generated projects: building them, writing and reading their task elements.
// Each case reports the memory it took per task: the heap still in use after one run
// (the project kept), the heap's high-water mark during it, and the growth of the
// process's peak resident set (0 once an earlier, larger case set the peak).
#include "../../tools/projectgen/tlprojectgenerator.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sys/resource.h>

namespace {
double peakBytes()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) * 1024.0;
}

double heapBytes()
{
    const struct mallinfo2 info = mallinfo2();
    return double(info.uordblks) + double(info.hblkhd);
}

// Measures memory around one run of the work outside the timed loop.
template<typename Work>
void memoryCounters(benchmark::State &state, int tasks, Work work)
{
    const double peak = peakBytes();
    const double heap = heapBytes();
    work();
    state.counters["heapBytesPerTask"] = (heapBytes() - heap) / tasks;
    state.counters["rssPeakBytesPerTask"] = (peakBytes() - peak) / tasks;
}

void generateProject(benchmark::State &state)
{
    const int tasks = int(state.range(0));
    for (auto _ : state) {
        TLDocument doc;
        TLProjectGenerator(42, tasks).generate(doc);
        benchmark::DoNotOptimize(doc.taskCount());
    }
    TLDocument kept;
    memoryCounters(state, tasks, [&] { TLProjectGenerator(42, tasks).generate(kept); });
    state.SetItemsProcessed(state.iterations() * tasks);
}
BENCHMARK(generateProject)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void writeTaskElements(benchmark::State &state)
{
    const int tasks = int(state.range(0));
    TLDocument doc;
    TLProjectGenerator(42, tasks).generate(doc);
    qint64 bytes = 0;
    for (auto _ : state) {
        const QByteArray xml = TLProjectGenerator::writeTaskElements(doc);
        bytes = xml.size();
        benchmark::DoNotOptimize(xml.constData());
    }
    QByteArray kept;
    memoryCounters(state, tasks, [&] { kept = TLProjectGenerator::writeTaskElements(doc); });
    state.counters["xmlBytesPerTask"] = double(bytes) / tasks;
    state.SetBytesProcessed(state.iterations() * bytes);
    state.SetItemsProcessed(state.iterations() * tasks);
}
BENCHMARK(writeTaskElements)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void readTaskElements(benchmark::State &state)
{
    const int tasks = int(state.range(0));
    QByteArray xml;
    {
        TLDocument doc;
        TLProjectGenerator(42, tasks).generate(doc);
        xml = TLProjectGenerator::writeTaskElements(doc);
    }
    for (auto _ : state) {
        TLDocument doc;
        if (!TLProjectGenerator::readTaskElements(doc, xml))
            state.SkipWithError("the written task elements did not read back");
        benchmark::DoNotOptimize(doc.taskCount());
    }
    TLDocument kept;
    memoryCounters(state, tasks, [&] { TLProjectGenerator::readTaskElements(kept, xml); });
    state.SetBytesProcessed(state.iterations() * xml.size());
    state.SetItemsProcessed(state.iterations() * tasks);
}
BENCHMARK(readTaskElements)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
