// One step of dragging a bar: the press that opens the undo step, a move with its live
// feedback, and the release that moves the task, reschedules what it pushes, commits the
// step and repaints the screen. A task of a generated project of 10,000 or 100,000 tasks
// should stay within a frame (16 ms), and so should the first task of a chain of 10,000
// dragged right and left in turns (dragChainHead): its first step pushes all the others,
// the later ones move it inside the gap that leaves. Dragged right at every step it pushes
// the whole chain each time (dragChainHeadPushing); dragPushingEvents times that gesture
// event by event, as the user sees each frame, and dragGeneratedEvents the generated task's.
#include "chart/ganttgraphicsview.h"
#include "testsupport/draggesture.h"
#include "testsupport/projectfixture.h"
#include "testsupport/tlprojectgenerator.h"
#include "testsupport/viewdriver.h"

#include "document/actionmanager.h"
#include "model/rowcolumndata.h"
#include "model/tltaskcollection.h"
#include "tllocalzone.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QScrollBar>

#include <benchmark/benchmark.h>

#include <map>
#include <memory>

namespace {

// A generated project of `tasks` tasks, made once for each size.
TLDocument *generated(int tasks = 10000)
{
    static std::map<int, std::unique_ptr<TLDocument>> docs;
    std::unique_ptr<TLDocument> &doc = docs[tasks];
    if (!doc) {
        doc = std::make_unique<TLDocument>();
        TLProjectGenerator generator(7, tasks);
        generator.generate(*doc);
        dragDayScale(*doc);
    }
    return doc.get();
}

// A chain of 10,000 tasks; which picks one of three, so that a case that keeps pushing
// its chain later leaves the others as they were.
TLDocument *chain(int which = 0)
{
    static std::unique_ptr<TLDocument> docs[3];
    std::unique_ptr<TLDocument> &doc = docs[which];
    if (!doc) {
        ProjectFixture::fillVocabulary();
        doc = dragChain(10000);
    }
    return doc.get();
}

// The bar scrolled into view, and a point in its body where a press takes it.
QPoint barInView(GanttGraphicsView &chart, TLDocument *doc, const TLTaskInfo *task)
{
    const int row = doc->getRowByTaskID(task->ID);
    chart.verticalScrollBar()->setValue(int(doc->getRowYByRow(row, false)) - 300);
    chart.horizontalScrollBar()->setValue(int(task->BarBegin.x()) - 300);
    return QPoint(int(task->BarBegin.x() + task->CountWidth / 2) - chart.hScrollValue(),
        int(task->BarBegin.y()) + 8 - chart.vScrollValue());
}

// Each step drags the bar 60 pixels, alternately right and left, or always right when
// pushing: then every step pushes all the successors and moves the project finish.
void dragStep(benchmark::State &state, TLDocument *doc, TLTaskInfo *task, bool pushing = false)
{
    GanttGraphicsView chart;
    chart.resize(1200, 800);
    chart.setDocument(doc);
    chart.show();
    QWidget *vp = chart.viewport();
    QImage image(vp->size(), QImage::Format_ARGB32_Premultiplied);
    int direction = 1;
    for (auto _ : state) {
        state.PauseTiming();
        // The bar in view, then pressed in its body.
        const QPoint from = barInView(chart, doc, task);
        state.ResumeTiming();

        ViewDriver::press(vp, from);
        ViewDriver::move(vp, from + QPoint(direction * 6, 0), Qt::LeftButton);
        ViewDriver::move(vp, from + QPoint(direction * 60, 0), Qt::LeftButton);
        ViewDriver::release(vp, from + QPoint(direction * 60, 0));
        vp->render(&image);
        benchmark::DoNotOptimize(image.constBits());

        state.PauseTiming();
        // The stack would grow without end over the many turns.
        ActionManager::emptyActionStack(doc->m_actionManager.m_undoStack);
        if (!pushing)
            direction = -direction;
        state.ResumeTiming();
    }
    state.counters["tasks"] = double(doc->taskCount());
}

// A drag event by event, each event with the frame it leaves on screen: the press (the
// undo step opened), each of the two moves, the release (the edit committed with its undo
// step) and then what the event loop runs when it is idle afterwards. The moves are what
// the user watches while dragging; the release is the commit. With the argument 1 the
// chart shows the critical bars, so that the release's frame draws the late dates.
// Dragged right at every step (pushing), or right and left in turns.
void dragEvents(benchmark::State &state, TLDocument *doc, TLTaskInfo *task, bool pushing)
{
    doc->m_showCritical = state.range(0) != 0;
    GanttGraphicsView chart;
    chart.resize(1200, 800);
    chart.setDocument(doc);
    chart.show();
    QWidget *vp = chart.viewport();
    QImage image(vp->size(), QImage::Format_ARGB32_Premultiplied);
    DragGestureTimes times;
    int direction = 1;
    QElapsedTimer t;
    auto frame = [&](double *sum) {
        vp->render(&image);
        benchmark::DoNotOptimize(image.constBits());
        *sum += t.nsecsElapsed() / 1e6;
    };
    for (auto _ : state) {
        state.PauseTiming();
        const QPoint from = barInView(chart, doc, task);
        state.ResumeTiming();

        timeDragGesture(vp, from, direction * 60, t, frame, times);

        state.PauseTiming();
        ActionManager::emptyActionStack(doc->m_actionManager.m_undoStack);
        if (!pushing)
            direction = -direction;
        state.ResumeTiming();
    }
    times.report(state);
    doc->m_showCritical = false;
}

// The head of a chain dragged right at every step: the whole chain and the plan's finish
// move each time, and with them every task's late dates.
void dragPushingEvents(benchmark::State &state)
{
    TLDocument *doc = chain(2);
    dragEvents(state, doc, doc->taskList().first(), true);
}

// A task of a generated project, whose late dates an edit changes for a few tasks.
void dragGeneratedEvents(benchmark::State &state)
{
    TLDocument *doc = generated(int(state.range(1)));
    dragEvents(state, doc, middleTask(doc), false);
}

// The parts of one step alone, to see where the time goes.
void stepParts(benchmark::State &state)
{
    TLDocument *doc = generated();
    TLTaskInfo *task = middleTask(doc);
    TLTaskCollection *c = doc->m_taskCollection;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        c->beginDeferredLayout();
        task->updateMoveAfter(doc, task->BarBegin.x() + 60);
        const qint64 move = t.nsecsElapsed();
        c->endDeferredLayout();
        const qint64 layout = t.nsecsElapsed();
        doc->updateChangedTaskEarlyLate();
        const qint64 late = t.nsecsElapsed();
        state.counters["moveMs"] = move / 1e6;
        state.counters["layoutMs"] = (layout - move) / 1e6;
        state.counters["earlyLateMs"] = (late - layout) / 1e6;
    }
}

void dragGeneratedTask(benchmark::State &state)
{
    TLDocument *doc = generated(int(state.range(0)));
    dragStep(state, doc, middleTask(doc));
}

void dragChainHead(benchmark::State &state)
{
    TLDocument *doc = chain();
    dragStep(state, doc, doc->taskList().first());
}

// The first task of the chain dragged right at every step: the whole chain is pushed
// and every task's late dates change with the project finish.
void dragChainHeadPushing(benchmark::State &state)
{
    TLDocument *doc = chain(1);
    dragStep(state, doc, doc->taskList().first(), true);
}

} // namespace

BENCHMARK(stepParts)->Unit(benchmark::kMillisecond);
BENCHMARK(dragGeneratedTask)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(dragChainHead)->Unit(benchmark::kMillisecond);
BENCHMARK(dragChainHeadPushing)->Unit(benchmark::kMillisecond);
BENCHMARK(dragPushingEvents)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(dragGeneratedEvents)
    ->Args({ 0, 10000 })
    ->Args({ 1, 10000 })
    ->Args({ 0, 100000 })
    ->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    TLLocalZone::pinSystemZone();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
