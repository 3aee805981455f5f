// Opening a generated package and the full reschedule the document runs after it:
// summary spans and the links they push, the axis and bars, the roll-ups and the
// late dates. Sizes of 1,000 to 100,000 tasks; each phase of the reschedule is also
// reported on its own (processor milliseconds per run).
#include "benchsupport.h"
#include "testsupport/tlprojectgenerator.h"
#include "tltaskcollection.h"

#include <QHash>
#include <QTemporaryDir>


#include <ctime>
#include <functional>
#include <memory>

namespace {
// Processor time of this thread: on a shared machine it jitters far less than the
// wall clock.
double cpuMs()
{
    timespec t {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// One package per size, generated and saved once for the whole run.
QString packagePath(int tasks)
{
    static QTemporaryDir dir;
    static QHash<int, QString> made;
    auto it = made.constFind(tasks);
    if (it != made.constEnd())
        return it.value();
    const QString path = dir.filePath(QStringLiteral("generated-%1.tlpx").arg(tasks));
    TLDocument doc;
    TLProjectGenerator(42, tasks).generate(doc);
    if (!doc.saveTo(path, true, false))
        return QString();
    made.insert(tasks, path);
    return path;
}

void openAndReschedule(benchmark::State &state)
{
    const int tasks = int(state.range(0));
    const QString path = packagePath(tasks);
    if (path.isEmpty()) {
        state.SkipWithError("saving the generated project failed");
        return;
    }
    for (auto _ : state) {
        TLDocument doc;
        if (!doc.loadFromFile(path)) {
            state.SkipWithError("the saved package did not open");
            return;
        }
        doc.rescheduleAll();
        benchmark::DoNotOptimize(doc.taskCount());
    }
    state.SetItemsProcessed(state.iterations() * tasks);
}
BENCHMARK(openAndReschedule)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void reschedule(benchmark::State &state)
{
    const int tasks = int(state.range(0));
    const QString path = packagePath(tasks);
    TLDocument doc;
    if (path.isEmpty() || !doc.loadFromFile(path)) {
        state.SkipWithError("the generated package did not open");
        return;
    }
    // The phases of rescheduleAll, timed one by one in processor milliseconds.
    const std::pair<const char *, std::function<void()>> phases[] = {
        { "layoutMs", [&] { doc.layoutAll(); } },
        { "rollUpsMs",
            [&] {
                doc.basisSubUpdateFromSomeColumn();
                doc.updateCostCompletCostWork();
                doc.updateResourcesName();
            } },
        { "percentMs", [&] { doc.updateAllSummaryPercent(); } },
        { "lateDatesMs", [&] { doc.updateAllTaskEarlyLate(); } },
    };
    double spent[4] = {};
    for (auto _ : state) {
        for (int i = 0; i < 4; ++i) {
            const double before = cpuMs();
            phases[i].second();
            spent[i] += cpuMs() - before;
        }
    }
    for (int i = 0; i < 4; ++i)
        state.counters[phases[i].first] = spent[i] / double(state.iterations());
    state.SetItemsProcessed(state.iterations() * tasks);
}
BENCHMARK(reschedule)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void lateDatesOfAChain(benchmark::State &state)
{
    // One finish-to-start chain through every task: the longest tails there are.
    const int tasks = int(state.range(0));
    TLProjectGenerator::Options options;
    options.chain = true;
    TLDocument doc;
    TLProjectGenerator(42, tasks, options).generate(doc);
    for (auto _ : state)
        doc.updateAllTaskEarlyLate();
    state.SetItemsProcessed(state.iterations() * tasks);
}
BENCHMARK(lateDatesOfAChain)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
} // namespace

TAVLO_BENCHMARK_MAIN()
