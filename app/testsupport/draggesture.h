#pragma once
// One bar drag timed event by event, each event with the frame it leaves on screen: the
// press, two moves (the larger counts: it is what the user watches while dragging), the
// release (the commit) and what the event loop runs when it is idle afterwards, in the
// slices it comes in. The caller's frame renders and adds the time since `clock` started.
// For the benchmarks.
#include "testsupport/projectfixture.h"
#include "testsupport/viewdriver.h"

#include "document/tldocument.h"
#include "model/rowcolumndata.h"
#include "model/tltaskinfo.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPoint>

#include <benchmark/benchmark.h>
#include <functional>
#include <memory>

struct DragGestureTimes
{
    double press = 0;
    double move = 0;
    double release = 0;
    double idle = 0;

    // Per iteration, as benchmark counters named ...Ms.
    void report(benchmark::State &state) const
    {
        const auto avg = benchmark::Counter::kAvgIterations;
        state.counters["pressMs"] = benchmark::Counter(press, avg);
        state.counters["moveMs"] = benchmark::Counter(move, avg);
        state.counters["releaseMs"] = benchmark::Counter(release, avg);
        state.counters["idleMs"] = benchmark::Counter(idle, avg);
    }
};

inline void timeDragGesture(QWidget *viewport, const QPoint &from, int dx, QElapsedTimer &clock,
    const std::function<void(double *)> &frame, DragGestureTimes &times)
{
    clock.start();
    ViewDriver::press(viewport, from);
    frame(&times.press);
    double moves[2] = { 0, 0 };
    clock.start();
    ViewDriver::move(viewport, from + QPoint(dx / 10, 0), Qt::LeftButton);
    frame(&moves[0]);
    clock.start();
    ViewDriver::move(viewport, from + QPoint(dx, 0), Qt::LeftButton);
    frame(&moves[1]);
    times.move += qMax(moves[0], moves[1]);
    clock.start();
    ViewDriver::release(viewport, from + QPoint(dx, 0));
    frame(&times.release);
    clock.start();
    for (int turn = 0; turn < 4; ++turn)
        QCoreApplication::processEvents();
    times.idle += clock.nsecsElapsed() / 1e6;
}

// The plans the drag benchmarks drag in: days under weeks at 60 px, rows of 30 px, the late
// dates counted as a chart's refresh leaves them once idle.
inline void dragDayScale(TLDocument &doc)
{
    while (doc.m_rowColumn->m_rowHeights.size() < doc.taskCount())
        doc.m_rowColumn->m_rowHeights.append(30.0);
    doc.invalidateRows();
    doc.m_autoZoom = false;
    doc.m_majorUnit = TLTaskInfo::Week;
    doc.m_minorUnit = 0;
    doc.m_unitWidth = 60;
    doc.rescheduleAll();
    doc.updateChangedTaskEarlyLate();
}

// A chain of `length` one-day tasks, each after the one before.
inline std::unique_ptr<TLDocument> dragChain(int length)
{
    QString plan = QStringLiteral("T1 | start=2024-01-08\n");
    for (int i = 2; i <= length; ++i)
        plan += QStringLiteral("T%1 | after=%2\n").arg(i).arg(i - 1);
    std::unique_ptr<TLDocument> doc = ProjectFixture::build(plan);
    dragDayScale(*doc);
    return doc;
}

// A plain task with a successor near the middle of the plan, else the middle one.
inline TLTaskInfo *middleTask(TLDocument *doc)
{
    const QList<TLTaskInfo *> &tasks = doc->taskList();
    for (int i = tasks.size() / 2; i < tasks.size(); ++i) {
        TLTaskInfo *t = tasks.at(i);
        if (t && !t->isParent() && !t->Milestone && t->HideID == 0 && t->CountWidth > 40 && !t->Depends.isEmpty())
            return t;
    }
    return tasks.at(tasks.size() / 2);
}
