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
#include <map>
#include <memory>
#include <vector>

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

// Processor seconds of the late dates of a generated chain of `tasks`, each a few hours
// long, so that the longest chain still ends well inside task time (a chain of whole days
// would reach its end, where every later task sits at the same date).
double lateDatesSecs(int tasks)
{
    TLProjectGenerator::Options options;
    options.chain = true;
    options.leafDurationSecs = 86400 / 8;
    TLDocument doc;
    TLProjectGenerator(42, tasks, options).generate(doc);
    const double start = BenchSupport::cpuSecs();
    doc.updateAllTaskEarlyLate();
    return BenchSupport::cpuSecs() - start;
}

// Late dates of a chain at both sizes in one run, as a growth exponent.
void lateDatesGrowth(benchmark::State &state) { BenchSupport::reportGrowth(state, lateDatesSecs); }
BENCHMARK(lateDatesGrowth)->Args({ 10000, 100000 })->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

// The full reschedule of an opened package at both sizes in one run, as a growth exponent.
void rescheduleGrowth(benchmark::State &state)
{
    std::map<int, std::unique_ptr<TLDocument>> opened;
    bool failed = false;
    BenchSupport::reportGrowth(state, [&](int tasks) {
        std::unique_ptr<TLDocument> &doc = opened[tasks];
        if (!doc) {
            doc = std::make_unique<TLDocument>();
            const QString path = packagePath(tasks);
            failed = failed || path.isEmpty() || !doc->loadFromFile(path);
        }
        // Untimed first: the two documents take turns, and what one leaves cached for
        // itself (the working-day index, the axis's midnights) the other replaces.
        doc->rescheduleAll();
        const double began = BenchSupport::cpuSecs();
        doc->rescheduleAll();
        return BenchSupport::cpuSecs() - began;
    });
    if (failed)
        state.SkipWithError("the generated package did not open");
}
BENCHMARK(rescheduleGrowth)->Args({ 10000, 100000 })->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

// Opening a generated package and its full reschedule, as the window opens a plan, at
// both sizes in one run: the growth exponent of the whole (the document let go untimed),
// with the open alone and the reschedule alone at each size (`openMs`, `rescheduleMs`,
// the median of the rounds) and their exponents, and the heap per task of the larger.
void openGrowth(benchmark::State &state)
{
    const int small = int(state.range(0));
    const int large = int(state.range(1));
    std::map<int, std::vector<double>> openSecs;
    std::map<int, std::vector<double>> rescheduleSecs;
    double heapPerTask = 0.0;
    bool failed = false;
    BenchSupport::reportGrowth(state, [&](int tasks) {
        const QString path = packagePath(tasks);
        const double heap = BenchSupport::heapBytes();
        auto doc = std::make_unique<TLDocument>();
        const double began = BenchSupport::cpuSecs();
        failed = failed || path.isEmpty() || !doc->loadFromFile(path);
        const double opened = BenchSupport::cpuSecs();
        doc->rescheduleAll();
        const double done = BenchSupport::cpuSecs();
        openSecs[tasks].push_back(opened - began);
        rescheduleSecs[tasks].push_back(done - opened);
        heapPerTask = (BenchSupport::heapBytes() - heap) / tasks;
        doc.reset();
        return done - began;
    });
    if (failed)
        return state.SkipWithError("the generated package did not open");
    const auto exponent = [&](std::map<int, std::vector<double>> &secs) {
        const double t1 = BenchSupport::median(secs[small]);
        const double t2 = BenchSupport::median(secs[large]);
        return t1 > 0.0 && t2 > 0.0 ? std::log(t2 / t1) / std::log(double(large) / small) : 0.0;
    };
    state.counters["openSmallMs"] = BenchSupport::median(openSecs[small]) * 1000.0;
    state.counters["openLargeMs"] = BenchSupport::median(openSecs[large]) * 1000.0;
    state.counters["openExponent"] = exponent(openSecs);
    state.counters["rescheduleSmallMs"] = BenchSupport::median(rescheduleSecs[small]) * 1000.0;
    state.counters["rescheduleLargeMs"] = BenchSupport::median(rescheduleSecs[large]) * 1000.0;
    state.counters["rescheduleExponent"] = exponent(rescheduleSecs);
    state.counters["heapBytesPerTask"] = heapPerTask;
}
BENCHMARK(openGrowth)->Args({ 300000, 1000000 })->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
} // namespace

TAVLO_BENCHMARK_MAIN()
