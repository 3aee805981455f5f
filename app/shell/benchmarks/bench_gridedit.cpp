// Edits in the main window's task grid: one cell edit, one indent, a link of two tasks as
// the ribbon makes it, Add Task and one paste of 100 tasks, in projects of 10,000 and 100,000 tasks,
// each with the reschedule it causes and a repaint of the screen: each must feel instant
// (< 100 ms; a cell edit at 10,000 tasks < 30 ms). Each reports the full reschedule of the
// same project (fullRescheduleMs) as its yardstick, measured in the same run.
// The grid's edits go through the edit layer; the host lays out the chart after each as the
// main window does when the document announces the edit.
#include "chart/ganttgraphicsview.h"
#include "grid/gridhost.h"
#include "grid/gttreeview.h"
#include "testsupport/documentfollower.h"
#include "testsupport/draggesture.h"
#include "testsupport/projectfixture.h"
#include "testsupport/tlprojectgenerator.h"
#include "testsupport/viewdriver.h"
#include "widgets/dialogseam.h"

#include "document/actionmanager.h"
#include "document/taskedits.h"
#include "document/tlopeaction.h"
#include "model/rowcolumndata.h"
#include "model/tlcalendar.h"
#include "model/tltaskcollection.h"
#include "tllocalzone.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QScrollBar>

#include <benchmark/benchmark.h>

namespace {

class BenchHost : public GridHost
{
public:
    TLDocument *currentDocument() const override { return m_follower.follow(m_doc); }
    void edited(unsigned int changes) override
    {
        if (m_chart && (changes & (TLChange::Document | ViewChange::Spans)))
            m_chart->updateSceneRect();
    }
    TLDocument *m_doc = nullptr;
    GanttGraphicsView *m_chart = nullptr;
    DocumentFollower m_follower { this };
};

struct Project
{
    explicit Project(int tasks)
    {
        TLProjectGenerator(42, tasks).generate(doc);
        while (doc.m_rowColumn->m_rowHeights.size() < doc.taskCount())
            doc.m_rowColumn->m_rowHeights.append(30.0);
        doc.invalidateRows();
        host.m_doc = &doc;
        grid = std::make_unique<GtTreeView>(&scene, &host);
        grid->resize(1000, 800);
        grid->updateSceneWidth();
        grid->updateSceneHeight();
        image = QImage(grid->viewport()->size(), QImage::Format_ARGB32_Premultiplied);
        chart.resize(1200, 800);
        chart.setDocument(&doc);
        // As the window leaves a document it opened: the chart lays out every bar, fits the
        // scale and refreshes the late dates (so the first timed edit does not lay out a
        // plan that was never laid).
        chart.updateGtGraphicsView();
        host.m_chart = &chart;
        chartImage = QImage(chart.viewport()->size(), QImage::Format_ARGB32_Premultiplied);
        // As the window leaves the bars, the late dates and the undo history once it has been
        // idle after opening: the chart's layout leaves the late dates due, and the first
        // timed edit would count them all and copy every task again.
        doc.settleFirstWidths();
        doc.settleLateDates();
        while (!doc.m_actionManager.fillShadowSlice()) { }
    }
    void repaint()
    {
        grid->updateSceneHeight();
        QPainter painter(&image);
        grid->drawTreeView(painter, true, grid->viewport()->rect());
        chart.viewport()->render(&chartImage);
    }
    int column(GridColumnKind kind) const
    {
        for (int c = 0; c < grid->columnCount(); ++c) {
            if (grid->columnKind(c) == kind)
                return c;
        }
        return 1;
    }
    // The first row at or below `from` whose task is a plain task.
    int plainRow(int from) const
    {
        for (int row = from; row < doc.visibleRowCount(); ++row) {
            if (!doc.getTaskInfoByRow(row)->isParent())
                return row;
        }
        return from;
    }
    // The yardstick: the full reschedule of the same project, after the timed turns.
    void reportYardstick(benchmark::State &state)
    {
        QElapsedTimer timer;
        timer.start();
        doc.rescheduleAll();
        state.counters["fullRescheduleMs"] = timer.nsecsElapsed() / 1e6;
        state.counters["tasks"] = double(doc.taskCount());
    }
    void undoPaused(benchmark::State &state)
    {
        state.PauseTiming();
        doc.m_actionManager.undo();
        doc.invalidateRows();
        state.ResumeTiming();
    }
    TLDocument doc;
    BenchHost host;
    QGraphicsScene scene { 0, 0, 500, 400 };
    std::unique_ptr<GtTreeView> grid;
    QImage image;
    GanttGraphicsView chart;
    QImage chartImage;
};

void editDuration(benchmark::State &state)
{
    Project project(int(state.range(0)));
    const int row = project.plainRow(project.doc.visibleRowCount() / 3);
    project.grid->updataItem(row, project.column(GridColumnKind::Duration), false);
    bool longer = false;
    for (auto _ : state) {
        longer = !longer;
        project.grid->durationEditText(longer ? QStringLiteral("7") : QStringLiteral("2"));
        project.repaint();
    }
    project.reportYardstick(state);
}

void indent(benchmark::State &state)
{
    Project project(int(state.range(0)));
    const int row = project.plainRow(project.doc.visibleRowCount() / 2);
    for (auto _ : state) {
        project.grid->updataItem(row, 1, false);
        project.grid->indentTask();
        project.repaint();
        project.undoPaused(state);
    }
    project.reportYardstick(state);
}

// Two unlinked plain tasks a third and two thirds down the plan, linked as the ribbon's
// command links the selected rows: the successor and all after it pushed.
void linkFromRibbon(benchmark::State &state)
{
    Project project(int(state.range(0)));
    const int first = project.plainRow(project.doc.visibleRowCount() / 3);
    int second = project.plainRow(2 * project.doc.visibleRowCount() / 3);
    for (int row = second; row < project.doc.visibleRowCount(); ++row) {
        const TLTaskInfo *task = project.doc.getTaskInfoByRow(row);
        if (!task->isParent() && task->Predecessors.isEmpty()) {
            second = row;
            break;
        }
    }
    TLTaskInfo *successor = project.doc.getTaskInfoByRow(second);
    const unsigned int predecessor = project.doc.getTaskInfoByRow(first)->ID;
    for (auto _ : state) {
        project.grid->updataItem(first, 1, false);
        project.grid->clickMutiRow(false, false, first);
        project.grid->clickMutiRow(true, true, second);
        project.grid->link();
        project.repaint();
        if (!successor->Predecessors.contains(predecessor))
            state.SkipWithError("the two tasks were not linked");
        project.undoPaused(state);
    }
    project.reportYardstick(state);
}

// A link drawn on the chart from a plain task a third down the plan to a plain task a few
// rows below that already starts after it ends, so that the link moves nothing: the press
// on the bar (which opens a step for a move), the drag down and across, the release that
// links, and the repaint. Between turns the link is taken back and the undo history compares
// every task while idle, untimed, as the window leaves it.
void linkOnChart(benchmark::State &state)
{
    Project project(int(state.range(0)));
    TLDocument &doc = project.doc;
    // Days wide enough to take a bar with the mouse, laid and settled as the idle window
    // leaves them.
    dragDayScale(doc);
    project.chart.updateGtGraphicsView();
    doc.settleFirstWidths();
    doc.settleLateDates();
    while (!doc.m_actionManager.fillShadowSlice()) { }
    // Both bars wide enough to take, the second within a screen of the first.
    auto takeable = [](const TLTaskInfo *t) { return !t->isParent() && !t->Milestone && t->CountWidth > 20; };
    int first = doc.visibleRowCount() / 3;
    TLTaskInfo *predecessor = nullptr;
    TLTaskInfo *successor = nullptr;
    for (; first < doc.visibleRowCount() - 20 && !successor; ++first) {
        predecessor = doc.getTaskInfoByRow(first);
        if (!takeable(predecessor))
            continue;
        for (int row = first + 1; row < first + 20 && !successor; ++row) {
            TLTaskInfo *task = doc.getTaskInfoByRow(row);
            if (takeable(task) && task->Start >= predecessor->Finish
                && task->BarBegin.x() < predecessor->BarBegin.x() + 800 && !predecessor->Depends.contains(task->ID)
                && !task->Depends.contains(predecessor->ID))
                successor = task;
        }
    }
    --first;
    if (!successor) {
        state.SkipWithError("no task a few rows below starts after the first ends");
        return;
    }
    GanttGraphicsView &chart = project.chart;
    chart.show();
    chart.verticalScrollBar()->setValue(int(doc.getRowYByRow(first, false)) - 200);
    chart.horizontalScrollBar()->setValue(int(predecessor->BarBegin.x()) - 200);
    auto body = [&](const TLTaskInfo *t) {
        return QPoint(int(t->BarBegin.x() + qMax(t->FirstWidth + 8, t->CountWidth / 2)) - chart.hScrollValue(),
            int(t->BarBegin.y()) + 8 - chart.vScrollValue());
    };
    const unsigned int start = successor->Start;
    QWidget *vp = chart.viewport();
    for (auto _ : state) {
        const QPoint from = body(predecessor);
        const QPoint to = body(successor);
        ViewDriver::press(vp, from);
        ViewDriver::move(vp, from + QPoint(0, 6), Qt::LeftButton);
        ViewDriver::move(vp, to, Qt::LeftButton);
        ViewDriver::release(vp, to);
        project.repaint();
        if (!predecessor->Depends.contains(successor->ID)) {
            state.SkipWithError("the two tasks were not linked");
            break;
        }
        if (successor->Start != start) {
            state.SkipWithError("the link moved its successor");
            break;
        }
        project.undoPaused(state);
        state.PauseTiming();
        doc.m_actionManager.settleWhenIdle();
        state.ResumeTiming();
    }
    project.reportYardstick(state);
}

// Undo and redo of a bar moved a week later, which pushed its successors: each with the
// layout the window's undo makes and the repaint. undoMs and redoMs each, once the step
// has sorted out its tasks; firstUndoMs the first undo, which sorts them out.
void undoRedoMove(benchmark::State &state)
{
    Project project(int(state.range(0)));
    TLDocument &doc = project.doc;
    TLTaskCollection *c = doc.m_taskCollection;
    TLTaskInfo *task = nullptr;
    for (int pos = doc.taskCount() / 3; pos < doc.taskCount() && !task; ++pos) {
        TLTaskInfo *t = doc.getTaskInfoAt(pos);
        if (!t->isParent() && !t->Milestone && !t->Depends.isEmpty())
            task = t;
    }
    if (!task) {
        state.SkipWithError("no task with successors");
        return;
    }
    // The drop as the chart makes it.
    {
        TLUndoStep step(&doc, UndoName::Modify);
        step.saveAllTasks();
        const unsigned int old = task->Start;
        c->beginDeferredLayout();
        task->updateMoveAfter(&doc, c->positionFromSecs(task->Start + 7 * 86400));
        c->updateDependonTask(task, &doc, old);
        c->endDeferredLayout();
        step.commit(TLTaskEdits::afterBarEdit(&doc, task));
    }
    const unsigned int moved = task->Start;
    const auto settle = [&] {
        c->updateRageAndTaskPoint();
        project.chart.updateSceneRect();
        project.repaint();
    };
    // The first undo after the drop also sorts out which tasks the step changed: timed on
    // its own (firstUndoMs), then redone.
    QElapsedTimer first;
    first.start();
    doc.m_actionManager.undo();
    settle();
    state.counters["firstUndoMs"] = first.nsecsElapsed() / 1e6;
    doc.m_actionManager.redo();
    settle();
    double undoMs = 0.0;
    double redoMs = 0.0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        doc.m_actionManager.undo();
        settle();
        const qint64 undone = timer.nsecsElapsed();
        doc.m_actionManager.redo();
        settle();
        undoMs += undone / 1e6;
        redoMs += (timer.nsecsElapsed() - undone) / 1e6;
        if (task->Start != moved)
            state.SkipWithError("redo did not move the task again");
    }
    state.counters["undoMs"] = undoMs / double(state.iterations());
    state.counters["redoMs"] = redoMs / double(state.iterations());
    project.reportYardstick(state);
}

void paste100(benchmark::State &state)
{
    Project project(int(state.range(0)));
    // 100 plain top-level rows copied once, pasted in the middle on every turn.
    project.grid->updataItem(0, 1, false);
    int picked = 0;
    for (int row = 0; row < project.doc.visibleRowCount() && picked < 100; ++row) {
        const TLTaskInfo *task = project.doc.getTaskInfoByRow(row);
        if (task->ParentID == 0 && !task->isParent()) {
            project.grid->clickMutiRow(picked > 0, picked > 0, row);
            ++picked;
        }
    }
    project.grid->copy();
    const int target = project.doc.visibleRowCount() / 2;
    for (auto _ : state) {
        project.grid->updataItem(target, 1, true);
        project.grid->paste();
        project.repaint();
        project.undoPaused(state);
    }
    state.counters["copied"] = picked;
}

// Add Task as the ribbon's command makes it (one undo step, the reschedule, the repaint),
// pressed again and again: each turn adds one more task, after one add untimed. Second argument 1: every task
// carries a default name ("Task1" ... "Task100000"), as in a project built by adds, so
// that each new name is the first free number after all of them; 0: the generated names,
// none a default.
void addTask(benchmark::State &state)
{
    Project project(int(state.range(0)));
    int next = 1;
    if (state.range(1) != 0) {
        for (int pos = 0; pos < project.doc.taskCount(); ++pos)
            project.doc.getTaskInfoAt(pos)->Name = QStringLiteral("Task%1").arg(pos + 1);
        next = project.doc.taskCount() + 1;
    }
    // One add untimed: it counts the names, and brings the undo history's copies up to the
    // renamed tasks, as the edits that renamed them would have.
    project.grid->addTask();
    ++next;
    for (auto _ : state) {
        project.grid->addTask();
        project.repaint();
        if (project.doc.getTaskInfoAt(project.doc.taskCount() - 1)->Name != QStringLiteral("Task%1").arg(next++))
            state.SkipWithError("the new task's name is not the first free one");
    }
    project.reportYardstick(state);
}

// A holiday added on the weekday a plain task a third down the plan starts, as the Working
// Hours dialog's OK makes it: the tasks over that day stretched, their successors pushed,
// their summaries following, with the repaint. Taken back between turns, untimed.
void addHoliday(benchmark::State &state)
{
    Project project(int(state.range(0)));
    TLDocument &doc = project.doc;
    QDate day;
    for (int pos = doc.taskCount() / 3; pos < doc.taskCount() && !day.isValid(); ++pos) {
        const TLTaskInfo *task = doc.getTaskInfoAt(pos);
        if (!task->isParent() && !task->Milestone)
            day = QDateTime::fromSecsSinceEpoch(task->Start).date();
    }
    while (day.dayOfWeek() > 5)
        day = day.addDays(1);
    const int exceptions = doc.m_calendars.size();
    const QDateTime now(QDate(2024, 1, 8), QTime(9, 0));
    for (auto _ : state) {
        const unsigned int changes = TLTaskEdits::setWorkingTime(
            &doc,
            [&]() -> unsigned int {
                auto *holiday = new TLCalendar;
                holiday->CdStartDate = holiday->CdFinishDate = day;
                holiday->CdIsException = true;
                holiday->CdIsWork = false;
                doc.m_calendars.append(holiday);
                doc.calendarsChanged();
                return TLTaskEdits::WorkingTimeChanged;
            },
            now, UndoName::Option);
        project.host.edited(changes);
        project.repaint();
        if (changes == TLChange::None)
            state.SkipWithError("the holiday changed nothing");
        project.undoPaused(state);
        if (doc.m_calendars.size() != exceptions)
            state.SkipWithError("undo kept the holiday");
    }
    project.reportYardstick(state);
}

// Shift All by one unit of the chart's scale, as the Project panel's start date makes it:
// every task moved, with the repaint. Taken back between turns, untimed.
void shiftAll(benchmark::State &state)
{
    Project project(int(state.range(0)));
    TLDocument &doc = project.doc;
    for (auto _ : state) {
        const unsigned int changes = TLTaskEdits::shiftAll(&doc, 1.0);
        project.host.edited(changes);
        project.repaint();
        if (changes == TLChange::None)
            state.SkipWithError("Shift All moved nothing");
        project.undoPaused(state);
    }
    project.reportYardstick(state);
}

} // namespace

BENCHMARK(addTask)
    ->Args({ 10000, 0 })
    ->Args({ 10000, 1 })
    ->Args({ 100000, 0 })
    ->Args({ 100000, 1 })
    ->Unit(benchmark::kMillisecond);
BENCHMARK(editDuration)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(indent)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(linkFromRibbon)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(linkOnChart)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(undoRedoMove)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(paste100)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(addHoliday)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(shiftAll)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    TLLocalZone::pinSystemZone();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ProjectFixture::fillVocabulary();
    DialogSeam::setTestMode(true);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
