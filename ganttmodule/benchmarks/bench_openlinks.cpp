// Opening a project whose tasks all start on one day though each is linked after others:
// the pass that places every task after its predecessors (TLDocument::settleLinksOnOpen)
// on generated plans, its growth with the plan's size, and the whole import of such a
// Microsoft Project XML file beside that of the same plan with its dates in order.
#include "benchsupport.h"
#include "testsupport/tlprojectgenerator.h"

#include "document/tldocument.h"
#include "model/rowcolumndata.h"
#include "model/tltaskcollection.h"
#include "model/tltaskinfo.h"

#include <QFile>
#include <QTemporaryDir>

#include <climits>
#include <memory>

namespace {
// A plan not yet begun, every task without sub-tasks moved to its first day, its length
// kept; the summaries span their sub-tasks again. Every link that joins two tasks of
// different days is then broken.
void crowdOnFirstDay(TLDocument &doc)
{
    unsigned int first = UINT_MAX;
    for (const TLTaskInfo *task : doc.taskList())
        first = qMin(first, task->Start);
    for (TLTaskInfo *task : doc.taskList()) {
        task->setPercent(0.0);
        if (task->isParent())
            continue;
        task->Finish = first + (task->Finish - task->Start);
        task->Start = first;
    }
    for (int pos = doc.taskCount() - 1; pos >= 0; --pos) {
        TLTaskInfo *summary = doc.getTaskInfoAt(pos);
        if (!summary->isParent())
            continue;
        unsigned int start = UINT_MAX;
        unsigned int finish = 0;
        for (unsigned int id : qAsConst(summary->Childs)) {
            if (const TLTaskInfo *child = doc.getTaskInfoByID(id)) {
                start = qMin(start, child->Start);
                finish = qMax(finish, child->Finish);
            }
        }
        if (finish > 0) {
            summary->Start = start;
            summary->Finish = finish;
        }
    }
}

std::unique_ptr<TLDocument> generated(int tasks)
{
    auto doc = std::make_unique<TLDocument>();
    TLProjectGenerator(42, tasks).generate(*doc);
    for (int i = 0; i < doc->taskCount(); ++i)
        doc->m_rowColumn->m_rowHeights.append(30.0);
    return doc;
}

// CPU seconds of the pass over a crowded plan, and the number of tasks it moved.
double settleSecs(int tasks, int *moved, double *layoutSecs = nullptr)
{
    auto doc = generated(tasks);
    crowdOnFirstDay(*doc);
    if (layoutSecs) {
        // The layout the pass begins with, on its own: what the pass costs beyond it.
        const double began = BenchSupport::cpuSecs();
        doc->m_taskCollection->updateRageAndTaskPoint();
        *layoutSecs = BenchSupport::cpuSecs() - began;
    }
    const double began = BenchSupport::cpuSecs();
    *moved = doc->settleLinksOnOpen();
    return BenchSupport::cpuSecs() - began;
}

void settleLinksOnOpen(benchmark::State &state)
{
    const int tasks = int(state.range(0));
    double secs = 0.0;
    double layout = 0.0;
    int moved = 0;
    for (auto _ : state) {
        double l = 0.0;
        const double s = settleSecs(tasks, &moved, &l);
        secs += s;
        layout += l;
        state.SetIterationTime(s);
    }
    if (moved == 0)
        state.SkipWithError("no task was moved");
    state.counters["moved"] = moved;
    state.counters["layoutMs"] = layout * 1000.0 / state.iterations();
    state.counters["usPerTask"] = secs * 1e6 / state.iterations() / tasks;
}
BENCHMARK(settleLinksOnOpen)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// Both sizes in one run, as a growth exponent: 1 when the pass is linear in the plan.
void settleLinksGrowth(benchmark::State &state)
{
    int moved = 0;
    BenchSupport::reportGrowth(state, [&moved](int tasks) { return settleSecs(tasks, &moved); });
}
BENCHMARK(settleLinksGrowth)->Args({ 10000, 100000 })->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

QString writeMspdi(const QTemporaryDir &dir, const TLDocument &doc, const QString &name)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    file.write(TLProjectGenerator::writeMspdi(doc));
    return path;
}

double importSecs(const QString &path, int *moved)
{
    const double began = BenchSupport::cpuSecs();
    TLDocument doc;
    const bool read = doc.loadFromXml(path);
    const double secs = BenchSupport::cpuSecs() - began;
    if (moved) {
        // The tasks whose first day is no longer the plan's: those the pass placed.
        unsigned int first = UINT_MAX;
        for (const TLTaskInfo *task : doc.taskList())
            first = qMin(first, task->Start);
        *moved = 0;
        for (const TLTaskInfo *task : doc.taskList())
            *moved += !task->isParent() && task->Start != first ? 1 : 0;
    }
    return read ? secs : -1.0;
}

// The import of the crowded file, and that of the same plan in order in the same run:
// what placing the tasks adds to opening the file.
void importCrowdedMspdi(benchmark::State &state)
{
    const int tasks = int(state.range(0));
    QTemporaryDir dir;
    QString ordered;
    QString crowded;
    {
        auto doc = generated(tasks);
        ordered = writeMspdi(dir, *doc, QStringLiteral("ordered.xml"));
        crowdOnFirstDay(*doc);
        crowded = writeMspdi(dir, *doc, QStringLiteral("crowded.xml"));
    }
    std::vector<double> orderedSecs;
    std::vector<double> crowdedSecs;
    int moved = 0;
    for (auto _ : state) {
        orderedSecs.push_back(importSecs(ordered, nullptr));
        crowdedSecs.push_back(importSecs(crowded, &moved));
        if (orderedSecs.back() < 0.0 || crowdedSecs.back() < 0.0)
            state.SkipWithError("a generated file did not import");
        state.SetIterationTime(crowdedSecs.back());
    }
    const double o = BenchSupport::median(orderedSecs);
    const double c = BenchSupport::median(crowdedSecs);
    state.counters["orderedMs"] = o * 1000.0;
    state.counters["crowdedMs"] = c * 1000.0;
    state.counters["moved"] = moved;
    state.counters["timesOrdered"] = o > 0.0 ? c / o : 0.0;
}
BENCHMARK(importCrowdedMspdi)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);
} // namespace

TAVLO_BENCHMARK_MAIN()
