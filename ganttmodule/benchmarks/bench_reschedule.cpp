// Opening a generated package and the full reschedule the document runs after it:
// summary spans and the links they push, the axis and bars, the roll-ups and the
// late dates. Sizes of 1,000 to 100,000 tasks. The reschedule is timed beside a bare
// stream pass over the same project written as Microsoft Project XML, in the same run,
// so that its cost shows as a ratio whatever the machine's load; each phase is also
// reported on its own (processor milliseconds per run).
#include "benchsupport.h"
#include "model/tltaskcollection.h"
#include "testsupport/tlprojectgenerator.h"

#include <QFile>
#include <QHash>
#include <QTemporaryDir>

#include <cmath>
#include <functional>
#include <memory>

namespace {
QTemporaryDir &scratch()
{
    static QTemporaryDir dir;
    return dir;
}

// One package per size, generated and saved once for the whole run, with the same
// project as Microsoft Project XML beside it.
QString packagePath(int tasks)
{
    static QHash<int, QString> made;
    auto it = made.constFind(tasks);
    if (it != made.constEnd())
        return it.value();
    const QString path = scratch().filePath(QStringLiteral("generated-%1.tlpx").arg(tasks));
    TLDocument doc;
    TLProjectGenerator(42, tasks).generate(doc);
    if (!doc.saveTo(path, true, false))
        return QString();
    QFile xml(scratch().filePath(QStringLiteral("generated-%1.xml").arg(tasks)));
    if (!xml.open(QIODevice::WriteOnly) || xml.write(TLProjectGenerator::writeMspdi(doc)) < 0)
        return QString();
    made.insert(tasks, path);
    return path;
}

// Reading the project's Microsoft Project XML and one bare stream pass over its bytes:
// the least any reader of that file must spend.
double barePassSecs(int tasks)
{
    const double began = BenchSupport::cpuSecs();
    QFile file(scratch().filePath(QStringLiteral("generated-%1.xml").arg(tasks)));
    if (!file.open(QIODevice::ReadOnly))
        return 0.0;
    const QByteArray bytes = file.readAll();
    const double read = BenchSupport::cpuSecs() - began;
    return read + BenchSupport::barePassSecs(bytes);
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
    doc.rescheduleAll();
    // The whole reschedule, then its phases one by one in processor milliseconds (each
    // on its own measures again what the whole shares between them).
    const std::pair<const char *, std::function<void()>> phases[] = {
        { "layoutMs", [&] { doc.layoutAll(); } },
        { "rollUpsMs", [&] { doc.rollUpAll(); } },
        { "percentMs", [&] { doc.updateAllSummaryPercent(); } },
        { "lateDatesMs", [&] { doc.updateAllTaskEarlyLate(); } },
    };
    double spent[4] = {};
    double wholeSecs = 0.0;
    double bareSecs = 0.0;
    for (auto _ : state) {
        const double began = BenchSupport::cpuSecs();
        doc.rescheduleAll();
        wholeSecs += BenchSupport::cpuSecs() - began;
        state.PauseTiming();
        bareSecs += barePassSecs(tasks);
        for (int i = 0; i < 4; ++i) {
            const double before = BenchSupport::cpuSecs();
            phases[i].second();
            spent[i] += BenchSupport::cpuSecs() - before;
        }
        state.ResumeTiming();
    }
    for (int i = 0; i < 4; ++i)
        state.counters[phases[i].first] = spent[i] * 1000.0 / double(state.iterations());
    state.counters["rescheduleMs"] = wholeSecs * 1000.0 / double(state.iterations());
    state.counters["barePassMs"] = bareSecs * 1000.0 / double(state.iterations());
    state.counters["timesBarePass"] = bareSecs > 0.0 ? wholeSecs / bareSecs : 0.0;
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
BENCHMARK(lateDatesOfAChain)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// Processor seconds of the late dates of a generated chain of `tasks`.
double lateDatesSecs(int tasks)
{
    TLProjectGenerator::Options options;
    options.chain = true;
    TLDocument doc;
    TLProjectGenerator(42, tasks, options).generate(doc);
    const double start = BenchSupport::cpuSecs();
    doc.updateAllTaskEarlyLate();
    return BenchSupport::cpuSecs() - start;
}

// Both sizes in one run: the growth exponent log(t2/t1)/log(n2/n1), 1 for linear.
void lateDatesGrowth(benchmark::State &state)
{
    const int small = int(state.range(0));
    const int large = int(state.range(1));
    double t1 = 0.0;
    double t2 = 0.0;
    for (auto _ : state) {
        const double a = lateDatesSecs(small);
        const double b = lateDatesSecs(large);
        t1 += a;
        t2 += b;
        state.SetIterationTime(a + b);
    }
    state.counters["smallMs"] = t1 * 1000.0 / state.iterations();
    state.counters["largeMs"] = t2 * 1000.0 / state.iterations();
    state.counters["exponent"] = t1 > 0.0 ? std::log(t2 / t1) / std::log(double(large) / small) : 0.0;
}
BENCHMARK(lateDatesGrowth)->Args({ 10000, 100000 })->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
} // namespace

TAVLO_BENCHMARK_MAIN()
