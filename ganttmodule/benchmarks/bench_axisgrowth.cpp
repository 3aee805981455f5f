// A chain pushed past the plan's finish on a month scale: the axis grows a month at a
// time as the pushed tasks pass its end, and months differ in length, so every bar
// moves a little with each month. Timed beside the way it was done before, every bar
// laid at each growth, in the same run.
#include "benchsupport.h"
#include "testsupport/tlprojectgenerator.h"

#include "document/tldocument.h"
#include "model/rowcolumndata.h"
#include "model/tltaskcollection.h"
#include "model/tltaskinfo.h"

#include <QString>

#include <memory>
#include <vector>

namespace {
// A chain of `tasks` tasks of three hours each on a month scale, laid out.
std::unique_ptr<TLDocument> makeChain(int tasks)
{
    auto doc = std::make_unique<TLDocument>();
    TLProjectGenerator::Options options;
    options.resourceCount = 0;
    options.chain = true;
    options.leafDurationSecs = 86400 / 8;
    TLProjectGenerator(7, tasks, options).generate(*doc);
    while (doc->m_rowColumn->m_rowHeights.size() < doc->taskCount())
        doc->m_rowColumn->m_rowHeights.append(24.0);
    doc->m_autoZoom = false;
    doc->m_majorUnit = TLTaskInfo::Quarter;
    doc->m_minorUnit = 0;
    doc->m_taskCollection->updateRageAndTaskPoint();
    return doc;
}

// Every task's dates and bar, to the last bit.
QString planState(const TLDocument &doc)
{
    QString out;
    for (const TLTaskInfo *t : doc.taskList()) {
        out += QStringLiteral("%1-%2 %3 %4 %5 %6 %7\n")
                   .arg(t->Start)
                   .arg(t->Finish)
                   .arg(t->BarBegin.x(), 0, 'g', 17)
                   .arg(t->BarBegin.y(), 0, 'g', 17)
                   .arg(t->BarEnd.x(), 0, 'g', 17)
                   .arg(t->CountWidth, 0, 'g', 17)
                   .arg(t->FirstWidth, 0, 'g', 17);
    }
    return out;
}

// Processor seconds of dropping the chain's first task a year later, which pushes every
// task after it; the plan as it is then goes to `state`.
double pushSecs(int tasks, bool layAtEachGrowth, QString *state, int *growthMonths)
{
    auto doc = makeChain(tasks);
    TLTaskCollection *c = doc->m_taskCollection;
    const unsigned int finishBefore = c->rangeFinish;
    TLTaskInfo *first = doc->getTaskInfoAt(0);
    const double x = c->positionFromSecs(first->Start + 365u * 86400u);
    TLTaskCollection::s_layBarsAtEachGrowth = layAtEachGrowth;
    const double began = BenchSupport::cpuSecs();
    first->updateMoveAfter(doc.get(), x);
    const double secs = BenchSupport::cpuSecs() - began;
    TLTaskCollection::s_layBarsAtEachGrowth = false;
    *state = planState(*doc);
    *growthMonths = int((c->rangeFinish - finishBefore) / (30u * 86400u));
    return secs;
}

void chainPastFinishOnMonths(benchmark::State &state)
{
    const int tasks = int(state.range(0));
    std::vector<double> before;
    std::vector<double> after;
    QString beforeState;
    QString afterState;
    int months = 0;
    for (auto _ : state) {
        double spent = 0.0;
        // In turn, so that the load of others weighs on both alike.
        for (int round = 0; round < 3; ++round) {
            before.push_back(pushSecs(tasks, true, &beforeState, &months));
            after.push_back(pushSecs(tasks, false, &afterState, &months));
            spent += before.back() + after.back();
        }
        state.SetIterationTime(spent);
    }
    if (beforeState != afterState)
        state.SkipWithError("the two ways left different plans");
    const double b = BenchSupport::median(before);
    const double a = BenchSupport::median(after);
    state.counters["axisMonthsGrown"] = months;
    state.counters["beforeMs"] = b * 1000.0;
    state.counters["afterMs"] = a * 1000.0;
    state.counters["afterOverBefore"] = b > 0.0 ? a / b : 0.0;
}
} // namespace

BENCHMARK(chainPastFinishOnMonths)->Arg(10000)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

TAVLO_BENCHMARK_MAIN()
