// Microsoft Project XML of large generated projects: importing and saving again.
#include "benchsupport.h"
#include "testsupport/tlprojectgenerator.h"

#include "model/tltaskcollection.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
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

// The least any reader of the file must spend: reading it and one stream pass over
// its bytes, tokens only.
double barePassSecs(const QString &path)
{
    const double began = BenchSupport::cpuSecs();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0.0;
    const QByteArray bytes = file.readAll();
    const double read = (BenchSupport::cpuSecs() - began);
    return read + BenchSupport::barePassSecs(bytes);
}

// The import beside the bare stream pass over the same file in the same run, so that
// the reader's own cost shows as a ratio whatever the machine's load.
void importMspdi(benchmark::State &state)
{
    const int tasks = int(state.range(0));
    QTemporaryDir dir;
    const QString path = writeFile(dir, tasks);
    double importSecs = 0.0;
    double bareSecs = 0.0;
    for (auto _ : state) {
        double began = BenchSupport::cpuSecs();
        {
            TLDocument doc;
            if (!doc.loadFromXml(path))
                state.SkipWithError("the generated file did not import");
            benchmark::DoNotOptimize(doc.taskCount());
            importSecs += (BenchSupport::cpuSecs() - began);
        }
        state.PauseTiming();
        bareSecs += barePassSecs(path);
        state.ResumeTiming();
    }
    const double heap = BenchSupport::heapBytes();
    TLDocument kept;
    kept.loadFromXml(path);
    state.counters["heapBytesPerTask"] = (BenchSupport::heapBytes() - heap) / tasks;
    state.counters["fileBytesPerTask"] = double(QFileInfo(path).size()) / tasks;
    state.counters["barePassMs"] = bareSecs * 1000.0 / state.iterations();
    state.counters["timesBarePass"] = bareSecs > 0.0 ? importSecs / bareSecs : 0.0;
    state.SetItemsProcessed(state.iterations() * tasks);
}
BENCHMARK(importMspdi)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// A file of nothing but empty Task elements: a hostile or broken export can hold a
// million of them, and reading them must stay linear in their number.
QString writeEmptyTasks(const QTemporaryDir &dir, int tasks)
{
    const QString path = dir.filePath(QStringLiteral("empty-%1.xml").arg(tasks));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    file.write("<?xml version=\"1.0\"?>\n<Project xmlns=\"http://schemas.microsoft.com/project\"><Tasks>");
    const QByteArray empty("<Task/>\n");
    for (int i = 0; i < tasks; ++i)
        file.write(empty);
    file.write("</Tasks></Project>\n");
    return path;
}

void importEmptyTasks(benchmark::State &state)
{
    const int tasks = int(state.range(0));
    QTemporaryDir dir;
    const QString path = writeEmptyTasks(dir, tasks);
    if (path.isEmpty())
        return state.SkipWithError("cannot write the file");
    for (auto _ : state) {
        TLDocument doc;
        benchmark::DoNotOptimize(doc.loadFromXml(path));
        benchmark::DoNotOptimize(doc.taskCount());
    }
    state.SetItemsProcessed(state.iterations() * tasks);
}
BENCHMARK(importEmptyTasks)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(1);

// The import of empty tasks at both sizes in one run, as a growth exponent, with the
// heap the larger document holds per task.
void importEmptyTasksGrowth(benchmark::State &state)
{
    QTemporaryDir dir;
    QHash<int, QString> paths;
    double heapPerTask = 0.0;
    BenchSupport::reportGrowth(state, [&](int tasks) {
        if (!paths.contains(tasks))
            paths.insert(tasks, writeEmptyTasks(dir, tasks));
        const double heap = BenchSupport::heapBytes();
        const double began = BenchSupport::cpuSecs();
        TLDocument doc;
        if (!doc.loadFromXml(paths.value(tasks)))
            state.SkipWithError("the file did not import");
        const double secs = BenchSupport::cpuSecs() - began;
        heapPerTask = (BenchSupport::heapBytes() - heap) / tasks;
        return secs;
    });
    state.counters["heapBytesPerTask"] = heapPerTask;
}
BENCHMARK(importEmptyTasksGrowth)
    ->Args({ 100000, 1000000 })
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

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

// The full reschedule of an imported project beside the bare pass over its file: the
// reschedule should cost less than reading the file at all.
void rescheduleAgainstBarePass(benchmark::State &state)
{
    const int tasks = int(state.range(0));
    QTemporaryDir dir;
    const QString path = writeFile(dir, tasks);
    TLDocument doc;
    if (!doc.loadFromXml(path)) {
        state.SkipWithError("the generated file did not import");
        return;
    }
    doc.rescheduleAll();
    double rescheduleSecs = 0.0;
    double bareSecs = 0.0;
    for (auto _ : state) {
        double began = BenchSupport::cpuSecs();
        doc.rescheduleAll();
        rescheduleSecs += (BenchSupport::cpuSecs() - began);
        state.PauseTiming();
        bareSecs += barePassSecs(path);
        state.ResumeTiming();
    }
    state.counters["barePassMs"] = bareSecs * 1000.0 / state.iterations();
    state.counters["timesBarePass"] = bareSecs > 0.0 ? rescheduleSecs / bareSecs : 0.0;
    state.SetItemsProcessed(state.iterations() * tasks);
}
BENCHMARK(rescheduleAgainstBarePass)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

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
