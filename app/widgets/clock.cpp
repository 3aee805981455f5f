#include "widgets/clock.h"

#include "widgets/clocktimer.h"

#include <QElapsedTimer>

namespace {
struct ClockState {
    bool fixed = false;
    QDateTime now;
    qint64 elapsed = 0;
};

ClockState &state()
{
    static ClockState s;
    return s;
}

QElapsedTimer &steady()
{
    static QElapsedTimer t = [] {
        QElapsedTimer e;
        e.start();
        return e;
    }();
    return t;
}
} // namespace

QDateTime Clock::now()
{
    return state().fixed ? state().now : QDateTime::currentDateTime();
}

qint64 Clock::elapsedMs()
{
    return state().fixed ? state().elapsed : steady().elapsed();
}

void Clock::setNow(const QDateTime &now)
{
    state().fixed = true;
    state().now = now;
}

void Clock::advance(qint64 ms)
{
    ClockState &s = state();
    if (!s.fixed) {
        s.fixed = true;
        s.now = QDateTime::currentDateTime();
        s.elapsed = steady().elapsed();
    }
    // Timers on the fixed clock fire in deadline order as it passes them, each
    // seeing the time it was due at.
    const qint64 target = s.elapsed + ms;
    while (ClockTimer *timer = ClockTimer::nextDue(target)) {
        const qint64 due = qMax(s.elapsed, timer->deadline());
        s.now = s.now.addMSecs(due - s.elapsed);
        s.elapsed = due;
        timer->fire();
    }
    s.now = s.now.addMSecs(target - s.elapsed);
    s.elapsed = target;
}

void Clock::reset()
{
    state() = ClockState();
}

bool Clock::isFixed()
{
    return state().fixed;
}
