#pragma once
// One bar drag timed event by event, each event with the frame it leaves on screen: the
// press, two moves (the larger counts: it is what the user watches while dragging), the
// release (the commit) and what the event loop runs when it is idle afterwards, in the
// slices it comes in. The caller's frame renders and adds the time since `clock` started.
// For the benchmarks.
#include "testsupport/viewdriver.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPoint>

#include <benchmark/benchmark.h>
#include <functional>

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
