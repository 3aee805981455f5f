// Large generated projects: building them, writing and reading their task elements.
// Each case reports the memory it took per task: the heap still in use after one run
// (the project kept), the heap's high-water mark during it, and the growth of the
// process's peak resident set (0 once an earlier, larger case set the peak).
#include "benchsupport.h"
#include "model/tltaskxml.h"
#include "testsupport/tlprojectgenerator.h"
#include "tlxmlreader.h"
#include "tlxmlwriter.h"

namespace {
// Measures memory around one run of the work outside the timed loop.
template <typename Work> void memoryCounters(benchmark::State &state, int tasks, Work work)
{
    // Both baselines are read before the work, so whatever the caller already holds, such as the
    // source document or the XML, stays out of the heap figure.
    const double peak = BenchSupport::peakBytes();
    const double heap = BenchSupport::heapBytes();
    // The work must leave its result in something the caller owns. A result local to the lambda
    // would be freed before the second heap reading and would not count.
    work();
    state.counters["heapBytesPerTask"] = (BenchSupport::heapBytes() - heap) / tasks;
    // The peak never falls, so this difference is never negative.
    state.counters["rssPeakBytesPerTask"] = (BenchSupport::peakBytes() - peak) / tasks;
}

void generateProject(benchmark::State &state)
{
    const int tasks = int(state.range(0));
    for (auto _ : state) {
        // A fresh document each time keeps tasks from piling up across iterations. Its
        // construction and destruction are timed too.
        TLDocument doc;
        TLProjectGenerator(42, tasks).generate(doc);
        benchmark::DoNotOptimize(doc.taskCount());
    }
    TLDocument kept;
    memoryCounters(state, tasks, [&] { TLProjectGenerator(42, tasks).generate(kept); });
    state.SetItemsProcessed(state.iterations() * tasks);
}
// Sizes rise so that each larger case can still lift the process's peak.
BENCHMARK(generateProject)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void writeTaskElements(benchmark::State &state)
{
    const int tasks = int(state.range(0));
    // Generated once outside the loop, so that only the writing is timed.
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
    // The cast keeps the fraction: 1,500 bytes over 1,000 tasks gives 1.5, where integer division
    // would give 1.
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
        // The block destroys the source document before the loop, so only its XML is carried into
        // the timed reads.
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
// The same elements written as a stream (the bytes of writeTaskElements, attribute order aside).
QByteArray streamTaskElements(const TLDocument &doc)
{
    QByteArray xml;
    // The writer holds a pointer to xml, so xml is declared first and outlives it.
    TLXmlWriter writer(&xml, 1);
    writer.startElement(QLatin1String("Tasks"));
    for (const TLTaskInfo *task : doc.taskList())
        TLTaskXml::write(writer, *task, 0);
    writer.endElement();
    return xml;
}

// Fills the document one child element at a time. A false return can leave it partly filled, since
// tasks already appended are not taken out.
bool streamReadTaskElements(TLDocument &doc, const QByteArray &xml)
{
    TLXmlReader reader(xml);
    if (!reader.readRoot())
        return false;
    while (reader.nextChildElement()) {
        // Nothing here deletes the task: the pointer is left in the document's list, and only
        // after its fields have been read.
        auto *task = new TLTaskInfo;
        TLTaskXml::read(reader, *task, 0);
        doc.appendTaskInfoList(task);
    }
    // The loop ending does not by itself tell a complete read from a broken one, so the reader's
    // state decides.
    return !reader.failed();
}

// Same generator arguments, sizes and counters as writeTaskElements, so the two results compare
// directly.
void writeTaskElementsStreamed(benchmark::State &state)
{
    const int tasks = int(state.range(0));
    TLDocument doc;
    TLProjectGenerator(42, tasks).generate(doc);
    qint64 bytes = 0;
    for (auto _ : state) {
        const QByteArray xml = streamTaskElements(doc);
        bytes = xml.size();
        benchmark::DoNotOptimize(xml.constData());
    }
    QByteArray kept;
    memoryCounters(state, tasks, [&] { kept = streamTaskElements(doc); });
    state.counters["xmlBytesPerTask"] = double(bytes) / tasks;
    state.SetBytesProcessed(state.iterations() * bytes);
    state.SetItemsProcessed(state.iterations() * tasks);
}
BENCHMARK(writeTaskElementsStreamed)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// Reads the output of streamTaskElements, so its input differs from that of readTaskElements in
// attribute order.
void readTaskElementsStreamed(benchmark::State &state)
{
    const int tasks = int(state.range(0));
    QByteArray xml;
    {
        TLDocument doc;
        TLProjectGenerator(42, tasks).generate(doc);
        xml = streamTaskElements(doc);
    }
    for (auto _ : state) {
        TLDocument doc;
        if (!streamReadTaskElements(doc, xml))
            state.SkipWithError("the written task elements did not read back");
        benchmark::DoNotOptimize(doc.taskCount());
    }
    TLDocument kept;
    memoryCounters(state, tasks, [&] { streamReadTaskElements(kept, xml); });
    state.SetBytesProcessed(state.iterations() * xml.size());
    state.SetItemsProcessed(state.iterations() * tasks);
}
BENCHMARK(readTaskElementsStreamed)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
} // namespace

// Stands outside the unnamed namespace because it defines main, which must have external linkage
// to be the program's entry point.
TAVLO_BENCHMARK_MAIN()
