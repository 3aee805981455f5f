// Late dates and summary roll-ups over a project of 10,000 tasks: summaries of ten
// tasks each under 100 phases, about 3,000 links and 50 resources.
#include "benchsupport.h"
#include "document/tldocument.h"
#include "model/resource.h"
#include "model/resourceinfo.h"
#include "model/resourceinfodata.h"
#include "model/tltaskinfo.h"

#include <QDateTime>
#include <QRandomGenerator>

#include <memory>

namespace {
// Local midnight `n` days after Monday 2 March 2026. The days are added to the date, not as 86,400
// seconds each, so the result stays at midnight across a clock change.
unsigned int dayAt(int n) { return unsigned(QDateTime(QDate(2026, 3, 2).addDays(n), QTime(0, 0)).toSecsSinceEpoch()); }

// Builds the project in an order that matters: the outline with the leaves' dates, then the
// summaries' spans taken from them, then links and assignments between leaves. The fixed seed
// draws the same project for a given size in every run.
std::unique_ptr<TLDocument> makeProject(int taskCount)
{
    auto doc = std::make_unique<TLDocument>();
    QRandomGenerator random(42);
    for (int r = 0; r < 50; ++r) {
        auto *row = new ResourceInfo;
        row->Name = QStringLiteral("Resource %1").arg(r);
        row->ID = r + 1;
        row->Type = r % 5 == 0 ? 1 : 0;
        row->Cost = 10 + r;
        row->CostPer = r % 3;
        doc->m_resourceInfo->m_resources.append(row);
    }
    unsigned int id = 0;
    TLTaskInfo *phase = nullptr;
    TLTaskInfo *summary = nullptr;
    QList<TLTaskInfo *> leaves;
    for (int i = 0; doc->taskCount() < taskCount; ++i) {
        auto *task = new TLTaskInfo;
        task->ID = ++id;
        // Rows repeat in blocks of 111: a phase, then ten groups of one summary and ten leaves.
        // Row 0 is a phase, row 1 a summary, rows 2 to 11 its leaves and row 12 the next summary.
        // A summary always follows the phase directly, so `summary` is set again before a leaf
        // uses it.
        if (i % 111 == 0) {
            phase = task;
            summary = nullptr;
        } else if (i % 111 % 11 == 1) {
            summary = task;
            task->ParentID = phase->ID;
            phase->Childs.append(task->ID);
        } else {
            task->ParentID = summary->ID;
            summary->Childs.append(task->ID);
            // About four leaves start per day, with up to four days of scatter: the leaf at index
            // 400 starts on day 100 to 104 and finishes one to five days after its start.
            const int from = int(leaves.size() / 4) + int(random.bounded(5));
            task->Start = dayAt(from);
            task->Finish = dayAt(from + 1 + int(random.bounded(5)));
            task->DurationSecs = TLTaskInfo::durationSecs(doc.get(), task->Start, task->Finish, TLTaskInfo::Day);
            task->Percent = random.bounded(3) * 0.5;
            leaves.append(task);
        }
        doc->appendTaskInfoList(task);
    }
    // Summaries span their tasks.
    for (int pos = doc->taskCount() - 1; pos >= 0; --pos) {
        // Parents stand before their children in the list, so the walk from the end settles each
        // summary's span before its phase reads it.
        TLTaskInfo *task = doc->getTaskInfoAt(pos);
        if (!task->isParent())
            continue;
        // The widest possible opposite values, so that the first child replaces both.
        task->Start = ~0u;
        task->Finish = 0;
        for (unsigned int child : qAsConst(task->Childs)) {
            const TLTaskInfo *c = doc->getTaskInfoByID(child);
            task->Start = qMin(task->Start, c->Start);
            task->Finish = qMax(task->Finish, c->Finish);
        }
    }
    // About 3,000 links, each to a task a little later.
    for (int n = 0; n < 3000; ++n) {
        // The furthest target is i + 39, and i stays below size - 40, so the index is always
        // inside the list; this needs more than 40 leaves. Links run only forward in the list, so
        // they cannot form a circle.
        const int i = int(random.bounded(leaves.size() - 40));
        TLTaskInfo *from = leaves.at(i);
        TLTaskInfo *to = leaves.at(i + 1 + int(random.bounded(39)));
        // A pair drawn twice is linked once, so the total can fall short of 3,000. Each link is
        // recorded at both ends.
        if (!from->Depends.contains(to->ID)) {
            from->Depends.append(to->ID);
            to->Predecessors.append(from->ID);
        }
    }
    for (TLTaskInfo *leaf : qAsConst(leaves)) {
        // None, one or two draws per leaf; two draws may name the same resource.
        const int count = int(random.bounded(3));
        for (int k = 0; k < count; ++k)
            leaf->addOrDelResourceByName(doc.get(), QStringLiteral("Resource %1").arg(random.bounded(50)), true);
    }
    return doc;
}

void BM_LateDates(benchmark::State &state)
{
    // The project is built once, outside the timed loop, so later passes run over a plan that an
    // earlier pass has already updated.
    auto doc = makeProject(int(state.range(0)));
    for (auto _ : state)
        doc->updateAllTaskEarlyLate();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_LateDates)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_SummaryRollUps(benchmark::State &state)
{
    auto doc = makeProject(int(state.range(0)));
    for (auto _ : state) {
        doc->basisSubUpdateFromSomeColumn();
        doc->updateCostCompletCostWork();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SummaryRollUps)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_ResourceNames(benchmark::State &state)
{
    auto doc = makeProject(int(state.range(0)));
    for (auto _ : state)
        doc->updateResourcesName();
}
BENCHMARK(BM_ResourceNames)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_ProgressRollUp(benchmark::State &state)
{
    // Progress of every summary, each walk started from its first task, as after a
    // change of progress in each group of tasks.
    auto doc = makeProject(int(state.range(0)));
    QList<TLTaskInfo *> firsts;
    for (TLTaskInfo *task : doc->taskList()) {
        // Phases count as well as summaries, so some walks start at a summary and others at a
        // leaf. The tasks are looked up here to keep that search out of the timing.
        if (task->isParent() && !task->Childs.isEmpty())
            firsts.append(doc->getTaskInfoByID(task->Childs.first()));
    }
    for (auto _ : state) {
        for (TLTaskInfo *task : qAsConst(firsts))
            task->updateParentPercent(doc.get());
    }
}
BENCHMARK(BM_ProgressRollUp)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_ResourceTotals(benchmark::State &state)
{
    auto doc = makeProject(int(state.range(0)));
    for (auto _ : state) {
        doc->m_resourceInfo->udpateWorkAndCost(doc.get());
        doc->m_resourceInfo->updateWorkStarAndFinishWork(doc.get());
    }
}
BENCHMARK(BM_ResourceTotals)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_CostEdit(benchmark::State &state)
{
    // One edit at a leaf: its cost and work, passed up as differences.
    auto doc = makeProject(int(state.range(0)));
    // With 10,000 tasks this is row 5,000, the sixth of its block of 111 and so a leaf.
    TLTaskInfo *leaf = doc->getTaskInfoAt(doc->taskCount() / 2);
    for (auto _ : state) {
        // Progress switches between 0 and one half, so each pass has a real change to carry
        // upwards.
        leaf->Percent = leaf->Percent > 0 ? 0.0 : 0.5;
        leaf->updateCostAndWork(doc.get());
        leaf->updateParentPercent(doc.get());
    }
}
BENCHMARK(BM_CostEdit)->Arg(10000)->Unit(benchmark::kMicrosecond);
} // namespace

TAVLO_BENCHMARK_MAIN()
