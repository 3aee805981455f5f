/*
 * Serves the date and a millisecond count either from the system or from one stored state that
 * tests set and move. Setting or advancing the clock freezes it until reset(); advancing also
 * steps through the deadlines of the ClockTimers on the way.
 */
#include "widgets/clock.h"

#include "widgets/clocktimer.h"

#include <QElapsedTimer>

namespace {
struct ClockState
{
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

QDateTime Clock::now() { return state().fixed ? state().now : QDateTime::currentDateTime(); }

qint64 Clock::elapsedMs() { return state().fixed ? state().elapsed : steady().elapsed(); }

// The millisecond count is left as stored, so deadlines already set do not shift.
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
    // Timers that follow the clock fire at their own moments in order, so a
    // repeating one fires once per interval within one long advance.
    const qint64 target = s.elapsed + ms;
    // Asked anew each round, as a slot may start or stop timers. From 0, advance(250) with a
    // repeating 100 ms timer fires at 100 and 200, then stops at 250.
    while (ClockTimer *timer = ms > 0 ? ClockTimer::nextDue(target) : nullptr) {
        s.now = s.now.addMSecs(timer->deadline() - s.elapsed);
        s.elapsed = timer->deadline();
        timer->fire();
    }
    s.now = s.now.addMSecs(target - s.elapsed);
    s.elapsed = target;
}

void Clock::reset() { state() = ClockState(); }

bool Clock::isFixed() { return state().fixed; }
