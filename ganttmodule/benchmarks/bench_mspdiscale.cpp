// Microsoft Project XML of large generated projects: importing and saving again.
#include "benchsupport.h"
#include "../../tools/projectgen/tlprojectgenerator.h"

#include "tltaskcollection.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>


namespace {
QString writeFile(const QTemporaryDir &dir, int tasks)
{
    TLDocument doc;
    TLProjectGenerator(42, tasks).generate(doc);
    const QString path = dir.filePath(QStringLiteral("generated-%1.xml").arg(tasks));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(TLProjectGenerator::writeMspdi(doc));
    return path;
}

void importMspdi(benchmark::State &state)
{
    const int tasks = int(state.range(0));
    QTemporaryDir dir;
    const QString path = writeFile(dir, tasks);
    for (auto _ : state) {
        TLDocument doc;
        if (!doc.loadFromXml(path))
            state.SkipWithError("the generated file did not import");
        benchmark::DoNotOptimize(doc.taskCount());
    }
    const double heap = BenchSupport::heapBytes();
    TLDocument kept;
    kept.loadFromXml(path);
    state.counters["heapBytesPerTask"] = (BenchSupport::heapBytes() - heap) / tasks;
    state.counters["fileBytesPerTask"] = double(QFileInfo(path).size()) / tasks;
    state.SetItemsProcessed(state.iterations() * tasks);
}
BENCHMARK(importMspdi)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// Opening a file as the program does before showing it: the import, then the summary
// spans, the axis and bars, and the late dates of every task.
void importAndReschedule(benchmark::State &state)
{
    const int tasks = int(state.range(0));
    QTemporaryDir dir;
    const QString path = writeFile(dir, tasks);
    for (auto _ : state) {
        TLDocument doc;
        if (!doc.loadFromXml(path))
            state.SkipWithError("the generated file did not import");
        doc.m_taskCollection->updateTaskCollection();
        doc.updateAllTaskEarlyLate();
        benchmark::DoNotOptimize(doc.taskCount());
    }
    state.SetItemsProcessed(state.iterations() * tasks);
}
BENCHMARK(importAndReschedule)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void saveMspdi(benchmark::State &state)
{
    const int tasks = int(state.range(0));
    QTemporaryDir dir;
    const QString path = writeFile(dir, tasks);
    TLDocument doc;
    if (!doc.loadFromXml(path)) {
        state.SkipWithError("the generated file did not import");
        return;
    }
    const QString target = dir.filePath(QStringLiteral("saved.xml"));
    for (auto _ : state) {
        if (!doc.saveXml(target, true))
            state.SkipWithError("saving failed");
    }
    state.counters["fileBytesPerTask"] = double(QFileInfo(target).size()) / tasks;
    state.SetItemsProcessed(state.iterations() * tasks);
}
BENCHMARK(saveMspdi)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
} // namespace

TAVLO_BENCHMARK_MAIN()
