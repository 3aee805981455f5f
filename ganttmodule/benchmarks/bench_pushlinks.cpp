// Pushing links from many heads one edit at a time, as the chart and the grid do after
// a change that moved several tasks: each head's links compared with
// compareTaskAndDepenTask, each call a propagation of its own that ends with the layout
// of what it changed. The cost should grow with what is pushed, not with the plan's
// size times the number of heads.
#include "benchsupport.h"
#include "testsupport/tlprojectgenerator.h"

#include "document/tldocument.h"
#include "model/rowcolumndata.h"
#include "model/tltaskcollection.h"
#include "model/tltaskinfo.h"

#include <cmath>
#include <memory>

namespace {
struct Head
{
    TLTaskInfo *task;
    unsigned int oldFinish;
};

// A generated project whose chain heads (leaves with successors and no predecessor) were
// moved two days later without their successors, so every link out of a head is broken.
// With copies above 1 the project is that many copies of one generated plan of
// tasks / copies, one after the other in the list, side by side in time over the same
// dates and holidays. Not one after the other in time: a generated plan of 10,000 tasks
// lasts about 25 years, and from the fourth copy on every task would have been held at
// the end of task time (32-bit seconds, February 2106), all of them piled on one date.
std::unique_ptr<TLDocument> makeProject(int tasks, QVector<Head> &heads, int copies = 1)
{
    auto doc = std::make_unique<TLDocument>();
    TLProjectGenerator::Options options;
    options.resourceCount = 0;
    for (int copy = 0; copy < copies; ++copy) {
        TLProjectGenerator(7, tasks / copies, options).generate(*doc);
        // The holidays once: the copies share one calendar.
        options.exceptionCount = 0;
    }
    for (int i = 0; i < doc->taskCount(); ++i)
        doc->m_rowColumn->m_rowHeights.append(24.0);
    doc->m_autoZoom = false;
    constexpr unsigned int shift = 2 * 86400;
    for (TLTaskInfo *task : doc->taskList()) {
        if (task->isParent() || task->Depends.isEmpty() || !task->Predecessors.isEmpty())
            continue;
        heads.append({ task, task->Finish });
        task->Start += shift;
        task->Finish += shift;
    }
    doc->m_taskCollection->updateRageAndTaskPoint();
    return doc;
}

// CPU seconds of pushing the links from every head, the number of heads, of links that
// pushed and of tasks whose dates the pushes changed.
double pushFromHeads(int tasks, int *headCount, int *pushedCount, int *changedCount = nullptr, int copies = 1)
{
    QVector<Head> heads;
    auto doc = makeProject(tasks, heads, copies);
    TLTaskCollection *c = doc->m_taskCollection;
    QVector<unsigned int> starts;
    for (const TLTaskInfo *task : doc->taskList())
        starts.append(task->Start);
    int pushed = 0;
    const double began = BenchSupport::cpuSecs();
    for (const Head &head : qAsConst(heads)) {
        const QList<unsigned int> next = head.task->Depends;
        for (unsigned int id : next) {
            if (TLTaskInfo *succ = doc->getTaskInfoByID(id))
                pushed += c->compareTaskAndDepenTask(head.task, succ, head.oldFinish) ? 1 : 0;
        }
    }
    const double secs = BenchSupport::cpuSecs() - began;
    *headCount = heads.size();
    *pushedCount = pushed;
    if (changedCount) {
        *changedCount = 0;
        for (int pos = 0; pos < doc->taskCount(); ++pos)
            *changedCount += doc->getTaskInfoAt(pos)->Start != starts.at(pos) ? 1 : 0;
    }
    return secs;
}

void pushLinksFromHeads(benchmark::State &state)
{
    const int tasks = int(state.range(0));
    double secs = 0.0;
    int heads = 0;
    int pushed = 0;
    int changed = 0;
    for (auto _ : state) {
        const double s = pushFromHeads(tasks, &heads, &pushed, &changed);
        secs += s;
        state.SetIterationTime(s);
    }
    if (pushed == 0)
        state.SkipWithError("no link was pushed");
    state.counters["heads"] = heads;
    state.counters["pushMs"] = secs * 1000.0 / state.iterations();
    state.counters["usPerHead"] = heads > 0 ? secs * 1e6 / state.iterations() / heads : 0.0;
    state.counters["moved"] = changed;
    state.counters["usPerMoved"] = changed > 0 ? secs * 1e6 / state.iterations() / changed : 0.0;
}

// Both sizes in one run, as a growth exponent. The generated plans' chains are longer in
// the larger project, so more tasks are pushed per head there: movedExponent is how that
// work itself grows, perMovedExponent what each moved task costs as the plan grows (0
// when it does not depend on the plan's size).
void pushLinksGrowth(benchmark::State &state)
{
    int heads = 0;
    int pushed = 0;
    int moved1 = 0;
    int moved2 = 0;
    const int small = int(state.range(0));
    BenchSupport::reportGrowth(
        state, [&](int tasks) { return pushFromHeads(tasks, &heads, &pushed, tasks == small ? &moved1 : &moved2); });
    const double sizes = std::log(double(state.range(1)) / small);
    const double t1 = state.counters["smallMs"];
    const double t2 = state.counters["largeMs"];
    if (moved1 > 0 && moved2 > 0 && t1 > 0.0) {
        state.counters["movedExponent"] = std::log(double(moved2) / moved1) / sizes;
        state.counters["perMovedExponent"] = std::log((t2 / moved2) / (t1 / moved1)) / sizes;
    }
}

// The same growth on plans that are copies of one generated plan of the smaller size, side
// by side: the pushes do the same work in every copy, so the exponent is the cost's own
// growth with the plan's size, 1 when each push costs what it moves and no more.
void pushLinksGrowthOfCopies(benchmark::State &state)
{
    const int small = int(state.range(0));
    int heads = 0;
    int pushed = 0;
    int smallMoved = 0;
    int largeMoved = 0;
    BenchSupport::reportGrowth(state, [&](int tasks) {
        return pushFromHeads(tasks, &heads, &pushed, tasks == small ? &smallMoved : &largeMoved, tasks / small);
    });
    // Copies that do the same work: as many times the tasks moved as there are copies.
    state.counters["smallMoved"] = smallMoved;
    state.counters["largeMoved"] = largeMoved;
}
} // namespace

BENCHMARK(pushLinksFromHeads)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(30000)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(pushLinksGrowth)->Args({ 10000, 100000 })->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(pushLinksGrowthOfCopies)
    ->Args({ 10000, 100000 })
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

TAVLO_BENCHMARK_MAIN()
