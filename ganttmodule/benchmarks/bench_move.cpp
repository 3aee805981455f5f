// Moving the first task of a long finish-to-start chain: the one reschedule that pushes
// every successor, and the undo and redo of that move through the document's stacks.
#include "benchsupport.h"
#include "testsupport/tlprojectgenerator.h"

#include "document/actionmanager.h"
#include "document/taskaction.h"
#include "document/tlopeaction.h"
#include "model/rowcolumndata.h"
#include "model/tltaskcollection.h"

#include <memory>

namespace {
// The chart's name of a moved bar's step.
constexpr int modifyNameId = 3;

// A chain through every task. Ten thousand tasks of one or two working days end in the
// 2080s; a hundred thousand fit into task time only as eighth-day tasks.
std::unique_ptr<TLDocument> makeChain(int tasks)
{
    auto doc = std::make_unique<TLDocument>();
    TLProjectGenerator::Options options;
    options.chain = true;
    options.resourceCount = 0;
    if (tasks > 20000)
        options.leafDurationSecs = 86400 / 8;
    else
        options.maxDurationDays = 2;
    TLProjectGenerator(42, tasks, options).generate(*doc);
    for (int i = 0; i < doc->taskCount(); ++i)
        doc->m_rowColumn->m_rowHeights.append(24.0);
    doc->m_autoZoom = false;
    doc->m_taskCollection->updateRageAndTaskPoint();
    return doc;
}

// The move as the chart makes it when a dragged bar is dropped: the step opened with a
// snapshot of every task, the task moved and its successors rescheduled, the step committed.
void moveFirstTask(TLDocument &doc, unsigned int to)
{
    TLTaskCollection *c = doc.m_taskCollection;
    TLTaskInfo *first = doc.getTaskInfoAt(0);
    ActionManager::preUndoAction(&doc, modifyNameId, UndoKind::ChangedTasks);
    ActionManager::backAllTaskData();
    const unsigned int old = first->Start;
    first->updateMoveAfter(&doc, c->positionFromSecs(to));
    c->updateDependonTask(first, &doc, old);
    TLTaskInfo::updateOneTaskFirstWidth(&doc, first);
    c->updateRageAndTaskPoint();
    ActionManager::addUndoAction();
}

void prepareNames()
{
    if (ActionManager::s_undoString.isEmpty())
        ActionManager::s_undoString.insert(modifyNameId, QStringLiteral("Modify"));
}

// Puts the plan back as generated, untimed: the step taken before the move is undone.
void restore(TLDocument &doc)
{
    ActionManager::addUndoAction();
    doc.m_actionManager.undo();
    ActionManager::emptyActionStack(doc.m_actionManager.m_redoStack);
}

// The reschedule alone: the first task a week later, every successor pushed.
void rescheduleAfterMove(benchmark::State &state)
{
    prepareNames();
    const int tasks = int(state.range(0));
    auto doc = makeChain(tasks);
    TLTaskCollection *c = doc->m_taskCollection;
    TLTaskInfo *first = doc->getTaskInfoAt(0);
    TLTaskInfo *last = doc->getTaskInfoAt(tasks - 1);
    const unsigned int to = first->Start + 7 * 86400;
    const unsigned int lastFinish = last->Finish;
    for (auto _ : state) {
        state.PauseTiming();
        ActionManager::preUndoAction(doc.get(), modifyNameId, UndoKind::ChangedTasks);
        ActionManager::backAllTaskData();
        state.ResumeTiming();
        const unsigned int old = first->Start;
        first->updateMoveAfter(doc.get(), c->positionFromSecs(to));
        c->updateDependonTask(first, doc.get(), old);
        TLTaskInfo::updateOneTaskFirstWidth(doc.get(), first);
        c->updateRageAndTaskPoint();
        state.PauseTiming();
        if (last->Finish <= lastFinish)
            state.SkipWithError("the chain was not pushed");
        restore(*doc);
        if (last->Finish != lastFinish)
            state.SkipWithError("the plan did not come back");
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * tasks);
}

// The move's reschedule beside the full reschedule of the same chain in the same run:
// a move should cost a small part of rescheduling everything.
void moveAgainstFullReschedule(benchmark::State &state)
{
    prepareNames();
    const int tasks = int(state.range(0));
    auto doc = makeChain(tasks);
    TLTaskCollection *c = doc->m_taskCollection;
    TLTaskInfo *first = doc->getTaskInfoAt(0);
    doc->rescheduleAll();
    const unsigned int to = first->Start + 7 * 86400;
    double moveSecs = 0.0;
    double fullSecs = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        ActionManager::preUndoAction(doc.get(), modifyNameId, UndoKind::ChangedTasks);
        ActionManager::backAllTaskData();
        state.ResumeTiming();
        double began = BenchSupport::cpuSecs();
        const unsigned int old = first->Start;
        first->updateMoveAfter(doc.get(), c->positionFromSecs(to));
        c->updateDependonTask(first, doc.get(), old);
        TLTaskInfo::updateOneTaskFirstWidth(doc.get(), first);
        c->updateRageAndTaskPoint();
        moveSecs += (BenchSupport::cpuSecs() - began);
        state.PauseTiming();
        restore(*doc);
        began = BenchSupport::cpuSecs();
        doc->rescheduleAll();
        fullSecs += (BenchSupport::cpuSecs() - began);
        state.ResumeTiming();
    }
    state.counters["fullRescheduleMs"] = fullSecs * 1000.0 / state.iterations();
    state.counters["timesFullReschedule"] = fullSecs > 0.0 ? moveSecs / fullSecs : 0.0;
    state.SetItemsProcessed(state.iterations() * tasks);
}

// The whole drop: the step with its snapshot of every task, the reschedule, the commit.
void moveWithUndoStep(benchmark::State &state)
{
    prepareNames();
    const int tasks = int(state.range(0));
    auto doc = makeChain(tasks);
    TLTaskInfo *first = doc->getTaskInfoAt(0);
    const unsigned int to = first->Start + 7 * 86400;
    for (auto _ : state) {
        moveFirstTask(*doc, to);
        state.PauseTiming();
        doc->m_actionManager.undo();
        ActionManager::emptyActionStack(doc->m_actionManager.m_redoStack);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * tasks);
}

// Undo then redo of the move: each exchanges every task's snapshot with the task.
void undoRedoMove(benchmark::State &state)
{
    prepareNames();
    const int tasks = int(state.range(0));
    auto doc = makeChain(tasks);
    TLTaskInfo *first = doc->getTaskInfoAt(0);
    TLTaskInfo *last = doc->getTaskInfoAt(tasks - 1);
    const unsigned int before = last->Finish;
    moveFirstTask(*doc, first->Start + 7 * 86400);
    const unsigned int after = last->Finish;
    ActionManager &actions = doc->m_actionManager;
    for (auto _ : state) {
        actions.undo();
        doc->m_taskCollection->updateRageAndTaskPoint();
        actions.redo();
        doc->m_taskCollection->updateRageAndTaskPoint();
    }
    actions.undo();
    if (doc->getTaskInfoAt(tasks - 1)->Finish != before)
        state.SkipWithError("undo did not bring the chain back");
    actions.redo();
    if (doc->getTaskInfoAt(tasks - 1)->Finish != after)
        state.SkipWithError("redo did not move the chain again");
    state.SetItemsProcessed(state.iterations() * tasks);
}

// A generated project (outline, links, assignments) with a row height for each task.
std::unique_ptr<TLDocument> makeProject(int tasks)
{
    auto doc = std::make_unique<TLDocument>();
    TLProjectGenerator(7, tasks).generate(*doc);
    for (int i = 0; i < doc->taskCount(); ++i)
        doc->m_rowColumn->m_rowHeights.append(24.0);
    doc->m_autoZoom = false;
    return doc;
}

// One edit as a cell commits it: the step opened with its snapshot of every task, one
// task renamed, the step committed. Processor seconds.
double renameOne(TLDocument &doc, int n)
{
    const double began = BenchSupport::cpuSecs();
    ActionManager::preUndoAction(&doc, modifyNameId, UndoKind::ChangedTasks);
    ActionManager::backAllTaskData();
    TLTaskInfo *task = doc.getTaskInfoAt((n * 7919) % doc.taskCount());
    task->Name += QStringLiteral(" edited");
    ActionManager::addUndoAction();
    return BenchSupport::cpuSecs() - began;
}

// The first and the tenth edit of a freshly opened project: firstColdMs with nothing
// done before it, firstMs after the undo history has copied the tasks while the window
// was idle (idleFillMs, in slices), tenthMs the tenth edit after that; and the heap that
// copy takes.
void firstAndTenthEdit(benchmark::State &state)
{
    prepareNames();
    const int tasks = int(state.range(0));
    double cold = 0.0;
    double fill = 0.0;
    double first = 0.0;
    double tenth = 0.0;
    double shadowBytes = 0.0;
    for (auto _ : state) {
        {
            auto doc = makeProject(tasks);
            const double heap = BenchSupport::heapBytes();
            cold += renameOne(*doc, 0);
            shadowBytes += BenchSupport::heapBytes() - heap;
        }
        auto doc = makeProject(tasks);
        const double began = BenchSupport::cpuSecs();
        while (!doc->m_actionManager.fillShadowSlice()) { }
        fill += BenchSupport::cpuSecs() - began;
        const double a = renameOne(*doc, 0);
        double last = 0.0;
        for (int n = 1; n < 10; ++n)
            last = renameOne(*doc, n);
        first += a;
        tenth += last;
        state.SetIterationTime(a);
    }
    const double runs = double(state.iterations());
    state.counters["firstColdMs"] = cold * 1000.0 / runs;
    state.counters["idleFillMs"] = fill * 1000.0 / runs;
    state.counters["firstMs"] = first * 1000.0 / runs;
    state.counters["tenthMs"] = tenth * 1000.0 / runs;
    state.counters["firstOverTenth"] = tenth > 0.0 ? first / tenth : 0.0;
    // The undo history's copy of every task, in heap bytes per task, as the cold first
    // edit made it; copies' slots freed by an earlier run in the process are used again
    // and not counted.
    state.counters["shadowBytesPerTask"] = shadowBytes / runs / tasks;
}
} // namespace

BENCHMARK(rescheduleAfterMove)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(moveAgainstFullReschedule)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(moveWithUndoStep)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(undoRedoMove)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(firstAndTenthEdit)->Arg(10000)->Arg(100000)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

TAVLO_BENCHMARK_MAIN()
