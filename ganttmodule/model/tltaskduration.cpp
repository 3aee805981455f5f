// Durations by unit and the walk of task time by an amount of working time.
#include "model/tltaskinfo.h"

#include "model/plainclock_p.h"
#include "model/tldocumentbase.h"
#include "model/tllocaldays.h"
#include "model/tltaskcollection.h"
#include "model/tlworkdayindex.h"
#include "model/workingclock_p.h"
#include "model/workmemo_p.h"

#include <QScopeGuard>

#include <cmath>
#include <limits>

using WorkingTime::DateTimeClock;
using WorkingTime::PlainClock;

namespace {
constexpr qint64 maxTime = std::numeric_limits<unsigned int>::max();
constexpr double oneMinute = 1.0 / 60.0;
// Each pass moves by the remaining error, so a handful suffice; the bound only
// guards against working time that the error can never reach.
constexpr int maxPasses = 64;

QDateTime clockOf(qint64 secs) { return QDateTime::fromSecsSinceEpoch(qBound<qint64>(0, secs, maxTime)); }

unsigned int secsOf(const QDateTime &dt) { return unsigned(qBound<qint64>(0, dt.toSecsSinceEpoch(), maxTime)); }

qint64 roundHalfAway(double value) { return std::isfinite(value) ? qint64(std::round(value)) : 0; }

// A span that starts on a day off holds the working time from the next working day's
// start, where a task starting there begins its work. The date walk reads the first date's
// window as worked and then takes the whole date off again: from a Saturday it lost up to
// a working day.
unsigned int fromWorkingDay(TLDocumentBase *doc, unsigned int start)
{
    const TLWorkdayIndex &index = TLWorkdayIndex::of(doc);
    const QDate date = TLLocalDays::dateOf(start);
    if (index.workday(date) != 0)
        return start;
    // The fewest days from it that hold one working day end on the next working day.
    const QDate next = date.addDays(index.daysForWorkdays(date, 1) - 1);
    if (!next.isValid() || index.workday(next) == 0)
        return start;
    return unsigned(qBound<qint64>(0, TLLocalDays::at(next, 0), maxTime));
}

int weekWorkDays(TLDocumentBase *doc)
{
    int days = 0;
    for (int day = 1; day <= 7; ++day)
        days += doc->isWorkDayOfWeek(day) ? 1 : 0;
    return days;
}

// Moves by d hours of working time: whole working days as dates, the rest as clock seconds.
template <class Clock> Clock stepHours(const Clock &c, double d, double wh)
{
    const qint64 days = qint64(std::trunc(d / wh));
    const double rest = std::fmod(std::trunc(d), wh) + (d - std::trunc(d));
    return c.addDays(days).addSecs(qint64(std::trunc(rest * 3600.0)));
}

// The first guess of a count of n whole working days from c, in task time: the calendar
// days that hold them, so that a count far back or forward starts on the right day
// rather than as many calendar days away, short by every day off on the way. The
// reference walk keeps the calendar days: the exact end does not depend on the guess.
template <class Clock> Clock addWorkdays(TLDocumentBase *doc, const Clock &c, qint64 n)
{
    if (n == 0 || TLWorkdayIndex::s_literalWalks || !TLTaskInfo::isHaveWorkDay(doc))
        return c.addDays(n);
    const TLWorkdayIndex &index = TLWorkdayIndex::of(doc);
    // Forward from inside a day, the days counted begin with the next one.
    if (n > 0 && c.time() != QTime(0, 0))
        return c.addDays(index.daysForWorkdays(c.date().addDays(1), n));
    return c.addDays(index.daysForWorkdays(c.date(), n));
}

template <class Clock> Clock withHour(const Clock &c, const QDate &date, int hour)
{
    return Clock(date, QTime(qBound(0, hour, 23), c.time().minute(), c.time().second()));
}

// The task time a count ends at from the clock time its walk reached: a finish is kept
// as its last working second, a start where work resumes.
template <class Clock> unsigned int finishOf(TLDocumentBase *doc, const Clock &c)
{
    return TLTaskCollection::reduceFinishOnDayOff(doc, TLTaskInfo::secsHourTransDay(doc, Clock::secs(c)), true);
}

template <class Clock> unsigned int startOf(TLDocumentBase *doc, Clock c)
{
    // A count that ends in a gap between the day's periods holds the working time the
    // gap's end holds: the start lands where work resumes.
    for (int i = 0; i < 24 * 8 && !WorkingTime::isWorkAt(doc, c.date(), c.time().msecsSinceStartOfDay() / 1000); ++i) {
        const int end = WorkingTime::slotEnd(doc, c.date(), c.time().msecsSinceStartOfDay() / 1000);
        if (end >= 86400)
            break;
        c = Clock(c.date(), QTime::fromMSecsSinceStartOfDay(end * 1000));
    }
    return TLTaskCollection::moveBackOneDayStartOnDayOff(doc, TLTaskInfo::secsHourTransDay(doc, Clock::secs(c)), true);
}

// The end of a count, found by the plain measure alone and so the same whatever path
// the walk took to come near it: the first whole minute of the working window from a
// (the last one before it, counting back) at which the span from the count's origin
// holds the amount. Only whole minutes of working time can be held, so the amount is
// rounded to the nearest one, a half up; that also takes in an amount summed from
// measured spans, each truncated to the unit's second. A finish therefore stays where
// the work before a gap ends, and a start lands where the work after it resumes. Only
// minutes inside the window are tried: task time maps the window onto the whole day,
// and the end of one day's window is the next one's start. The search gallops out from
// the minute the walk reached and halves the bracket it finds, so a walk that ended
// on the minute costs two measures. 0 when the end lies outside task time.
template <class Clock>
unsigned int exactEnd(TLDocumentBase *doc, unsigned int taskTime, const Clock &a, const Clock &reached, qint64 amount,
    double halfMinute, unsigned int unit, bool forward)
{
    const int sh = TLTaskInfo::startOrFinishSecs(doc, true) / 60;
    const int window = TLTaskInfo::startOrFinishSecs(doc, false) / 60 - sh;
    if (window <= 0)
        return 0;
    auto indexOf = [&](const Clock &c) {
        const int minute = c.time().msecsSinceStartOfDay() / 60000;
        return c.date().toJulianDay() * window + qBound(0, minute - sh, window);
    };
    // Task time spans 1970 to 2106: no count ends outside it.
    const qint64 firstDay = QDate(1970, 1, 1).toJulianDay();
    const qint64 lastDay = QDate(2106, 2, 6).toJulianDay();
    auto dayOf = [&](qint64 index) { return index >= 0 ? index / window : -((-index + window - 1) / window); };
    const qint64 origin = indexOf(a);
    auto inside = [&](qint64 steps) {
        const qint64 day = dayOf(origin + (forward ? steps : -steps));
        return day >= firstDay && day <= lastDay;
    };
    auto endAt = [&](qint64 steps) {
        const qint64 index = origin + (forward ? steps : -steps);
        const qint64 day = dayOf(index);
        const int minute = int(index - day * window) + sh;
        const Clock c(QDate::fromJulianDay(day), QTime(minute / 60, minute % 60));
        return forward ? finishOf(doc, c) : startOf(doc, c);
    };
    WorkingTime::Memo *memo = WorkingTime::Memo::of(doc);
    if (memo)
        ++memo->unkeptSpans;
    const auto keepAgain = qScopeGuard([memo] {
        if (memo)
            --memo->unkeptSpans;
    });
    qint64 held = 0; // by the last trial
    auto enough = [&](qint64 steps) {
        const unsigned int t = endAt(steps);
        held = forward ? TLTaskInfo::durationSecs(doc, taskTime, t, unit)
                       : TLTaskInfo::durationSecs(doc, t, taskTime, unit);
        return double(held) > double(amount) - halfMinute;
    };
    // Whether the minute between steps - 1 and steps is working time: then the end one
    // minute nearer the origin holds a whole minute of working time less.
    auto worksBefore = [&](qint64 steps) {
        const qint64 index = forward ? origin + steps - 1 : origin - steps;
        const qint64 day = dayOf(index);
        const QDate date = QDate::fromJulianDay(day);
        return TLWorkdayIndex::of(doc).workday(date) != 0
            && WorkingTime::isWorkAt(doc, date, (int(index - day * window) + sh) * 60);
    };
    // From where the walk's own end lies on the clock: moved out of a gap, as a start or
    // a finish is, it is usually the very minute. The origin itself holds nothing: the
    // end is at least a minute away.
    const unsigned int walked = forward ? finishOf(doc, reached) : startOf(doc, reached);
    const Clock near = Clock::of(TLTaskInfo::secsDayTransHour(doc, walked));
    const qint64 reachedSteps = forward ? indexOf(near) - origin : origin - indexOf(near);
    const qint64 from = qMax<qint64>(1, reachedSteps);
    if (!inside(from))
        return 0;
    qint64 lo = 0; // short of the amount
    qint64 hi = from; // holds it
    if (enough(from)) {
        // Holding the amount to within half a minute after a working minute, it is the
        // first minute that does, and needs no second trial. The reference walk tries
        // the minute before all the same, which the tests compare against.
        if (!TLWorkdayIndex::s_literalWalks && double(held) <= double(amount) + halfMinute - 1.0 && worksBefore(from))
            return endAt(from);
        for (qint64 step = 1; hi > 1; step *= 2) {
            const qint64 probe = qMax<qint64>(1, hi - step);
            if (!enough(probe)) {
                lo = probe;
                break;
            }
            hi = probe;
        }
    } else {
        lo = from;
        hi = 0;
        for (qint64 step = 1; hi == 0; step *= 2) {
            const qint64 probe = lo + step;
            if (!inside(probe))
                return 0;
            if (enough(probe))
                hi = probe;
            else
                lo = probe;
        }
    }
    while (hi - lo > 1) {
        const qint64 mid = lo + (hi - lo) / 2;
        if (enough(mid))
            hi = mid;
        else
            lo = mid;
    }
    return endAt(hi);
}
} // namespace

unsigned int TLTaskInfo::durationSecs(TLDocumentBase *doc, unsigned int start, unsigned int finish, unsigned int unit)
{
    if (!doc || start >= finish)
        return 0;
    // Both are instants: the seconds between them need no local date-times.
    const qint64 elapsed
        = TLWorkdayIndex::s_literalWalks ? clockOf(start).secsTo(clockOf(finish)) : qint64(finish) - qint64(start);
    // A week of seven days off has no working time to count.
    if (!isHaveWorkDay(doc) || unit <= Month)
        return unsigned(qBound<qint64>(0, elapsed, maxTime));
    start = fromWorkingDay(doc, start);
    if (start >= finish)
        return 0;
    const double days = totalWorkDays(doc, start, finish, unit);
    if (unit == Week || unit == Day)
        return unsigned(qBound<qint64>(0, qint64(std::trunc(days * 86400.0)), maxTime));
    const qint64 daySecs = dayWorkSecs(doc);
    // Whole hours keep the product in the order it has always been taken in.
    const double secs = daySecs % 3600 == 0 ? days * double(daySecs / 3600) * 3600.0 : days * double(daySecs);
    return unsigned(qBound<qint64>(0, roundHalfAway(secs), maxTime));
}

unsigned int TLTaskInfo::partSecs(TLDocumentBase *doc, unsigned int start, unsigned int finish, unsigned int unit)
{
    if (!doc || start >= finish || unit <= Month || unit > Minute || !isHaveWorkDay(doc) || !hasWorkingTime(doc))
        return durationSecs(doc, start, finish, unit);
    // A task a second long holds no working time: it is how one without any ends.
    if (finish == start + 1)
        return 0;
    const WorkingTime::WorkingClock clock(doc, TLLocalDays::dateOf(start));
    // A day of the duration: 86,400 seconds for weeks and days, the day's working seconds below.
    const double unitDay = unit >= Hour ? double(qMax<qint64>(1, dayWorkSecs(doc))) : 86400.0;
    const double secs = double(clock.position(finish) - clock.position(start)) * unitDay / double(clock.perDay());
    return unsigned(qBound<qint64>(0, std::llround(secs), maxTime));
}

double TLTaskInfo::getDurationValue(TLDocumentBase *doc, unsigned int secs, int unit)
{
    if (!doc)
        return 0.0;
    double perUnit = 0.0;
    switch (unit) {
    case Year:
        perUnit = 31536000.0;
        break;
    case Quarter:
        perUnit = 7776000.0;
        break;
    case Month:
        perUnit = 2592000.0;
        break;
    case Week: {
        const int days = weekWorkDays(doc);
        perUnit = days > 0 ? days * 86400.0 : 604800.0;
        break;
    }
    case Day:
        perUnit = 86400.0;
        break;
    case Hour:
        perUnit = 3600.0;
        break;
    case Minute:
        perUnit = 60.0;
        break;
    default:
        return 0.0;
    }
    return double(secs) / perUnit;
}

namespace {
// The task's working time in the duration seconds of `unit`: that of each part of its bar,
// from its start to its first gap, between its gaps and from its last gap to its finish.
// Its span less its gaps would count a part day of a working day with breaks once in the
// span and otherwise at each end of a gap, and so differ from the parts a finish is laid by.
// A part of a second holds no working time.
unsigned int secsLessGaps(TLDocumentBase *doc, const TLTaskInfo *task, unsigned int unit)
{
    const QList<unsigned int> &points = task->SplitPointList;
    // Each part measured to the second, as tasks are placed: to the clock minute a span
    // between clock minutes counted seconds of work its stored duration does not hold.
    const auto part = [doc, unit](unsigned int from, unsigned int to) -> qint64 {
        const unsigned int secs = TLTaskInfo::partSecs(doc, from, to, unit);
        return secs == 1 ? 0 : secs;
    };
    qint64 secs = 0;
    unsigned int from = task->Start;
    for (int i = 1; i < points.size(); i += 2) {
        if (points.at(i - 1) == 0 || points.at(i) == 0)
            continue;
        secs += part(from, qMin(points.at(i - 1), task->Finish));
        from = qMax(from, points.at(i));
    }
    secs += part(from, task->Finish);
    return unsigned(qMin<qint64>(secs, UINT_MAX));
}
} // namespace

double TLTaskInfo::getDurValueByTaskInfo(TLDocumentBase *doc, const TLTaskInfo *task)
{
    if (!doc || !task)
        return 0.0;
    return getDurationValue(doc, secsLessGaps(doc, task, task->DurationUnits), int(task->DurationUnits));
}

double TLTaskInfo::workingTaskTime(TLDocumentBase *doc, const TLTaskInfo *task)
{
    if (!doc || !task)
        return 0.0;
    return double(secsLessGaps(doc, task, Day));
}

unsigned int TLTaskInfo::fullUnitsWorkSecs(TLDocumentBase *doc) const
{
    // A split task's duration spans its gaps.
    if (!doc || SplitPointList.size() < 2)
        return DurationSecs;
    if (DurationUnits <= Month || DurationUnits > Minute)
        return secsLessGaps(doc, this, DurationUnits);
    // In working time, what its stored duration holds less its gaps, each measured as the
    // parts were laid around it: the parts measured again would differ from it by the
    // seconds of their rounding, and change the work of a task nothing changed.
    qint64 secs = DurationSecs;
    for (int i = 1; i < SplitPointList.size(); i += 2) {
        const unsigned int open = SplitPointList.at(i - 1);
        const unsigned int close = SplitPointList.at(i);
        if (open != 0 && close != 0 && open < close)
            secs -= partSecs(doc, open, close, DurationUnits);
    }
    return unsigned(qBound<qint64>(0, secs, maxTime));
}

unsigned int TLTaskInfo::backwardsDateTime(TLDocumentBase *doc, unsigned int taskTime, double v, unsigned int unit)
{
    // Without working time there is nothing to walk: the time stays where it is.
    if (!doc || v == 0.0 || !std::isfinite(v) || !doc->m_taskCollection || !hasWorkingTime(doc) || unit > Minute)
        return taskTime;
    WorkingTime::Memo *memo = TLWorkdayIndex::s_literalWalks ? nullptr : WorkingTime::Memo::of(doc);
    if (!memo || memo->unkeptWalks > 0)
        return walkWorkingTime(doc, taskTime, v, unit);
    const WorkingTime::Memo::Walk key = WorkingTime::Memo::walk(taskTime, v, unit);
    if (const unsigned int *known = memo->walks.find(key))
        return *known;
    const unsigned int t = walkWorkingTime(doc, taskTime, v, unit);
    memo->walks.insert(key, t);
    return t;
}

namespace {
// The walk of backwardsDateTime on any clock type with QDateTime's arithmetic: the
// date-times themselves, or PlainClock on dates of 24 hours.
template <class Clock> unsigned int walkOn(TLDocumentBase *doc, unsigned int taskTime, double v, unsigned int unit)
{
    const int sh = TLTaskInfo::startOrFinishHour(doc, true);
    const int fh = TLTaskInfo::startOrFinishHour(doc, false);
    // The day's working hours and window to the minute; the whole hours only shape the
    // first guesses of the walk, which the measured working time then corrects.
    const double win
        = double(TLTaskInfo::startOrFinishSecs(doc, false) - TLTaskInfo::startOrFinishSecs(doc, true)) / 3600.0;
    const double wh = double(TLTaskInfo::dayWorkSecs(doc)) / 3600.0;
    const int whole = qMax(1, int(TLTaskInfo::dayWorkSecs(doc) / 3600));
    const int k = weekWorkDays(doc);

    // First step, in task time: the bulk of the move.
    Clock c = Clock::of(taskTime);
    double fraction = 0.0;
    switch (unit) {
    case TLTaskInfo::Year:
        c = c.addDays(qint64(std::trunc(v * 365)));
        break;
    case TLTaskInfo::Quarter:
        c = c.addDays(qint64(std::trunc(v * 90)));
        break;
    case TLTaskInfo::Month:
        c = c.addDays(qint64(std::trunc(v * 30)));
        break;
    case TLTaskInfo::Week: {
        const double d = (k > 0 ? k : 7) * v;
        c = addWorkdays(doc, c, qint64(std::trunc(d)));
        fraction = d - std::trunc(d);
        break;
    }
    case TLTaskInfo::Day:
        c = addWorkdays(doc, c, qint64(std::trunc(v)));
        fraction = v - std::trunc(v);
        break;
    case TLTaskInfo::Hour:
        c = addWorkdays(doc, c, qint64(std::trunc(v / wh)));
        fraction = (std::fmod(std::trunc(v), wh) + (v - std::trunc(v))) / win;
        break;
    case TLTaskInfo::Minute:
        c = addWorkdays(doc, c, qint64(std::trunc(v / (wh * 60.0))));
        fraction = (std::fmod(std::trunc(v), wh * 60.0) + (v - std::trunc(v))) / (win * 60.0);
        break;
    }
    if (fraction != 0.0)
        c = c.addSecs(roundHalfAway(fraction * 86400.0));
    if (unit <= TLTaskInfo::Month)
        return Clock::secs(c);

    // Then refined in clock time until the working hours match the target.
    // The target in exact working hours: a day of 08:00-12:30 is 4.5 hours, not 4.
    const double dayHours = double(TLTaskInfo::dayWorkSecs(doc)) / 3600.0;
    double target = v;
    if (unit == TLTaskInfo::Minute)
        target = v / 60.0;
    else if (unit == TLTaskInfo::Day)
        target = v * dayHours;
    else if (unit == TLTaskInfo::Week)
        target = dayHours * k * v;
    target = std::fabs(target);
    // The walk below comes within about a minute of working time of the amount, by a
    // path that depends on its first guess; its end is then found exactly by the plain
    // measure, in the unit's seconds.
    const double perUnit = unit == TLTaskInfo::Minute ? 60.0
        : unit == TLTaskInfo::Hour                    ? 3600.0
        : unit == TLTaskInfo::Day                     ? 86400.0
                                                      : 86400.0 * (k > 0 ? k : 7);
    const qint64 amount = roundHalfAway(std::fabs(v) * perUnit);
    // Half a minute of working time in the unit's seconds.
    const double halfMinute = unit >= TLTaskInfo::Hour ? 30.0 : 30.0 * 86400.0 / (wh * 3600.0);
    const Clock a = Clock::of(TLTaskInfo::secsDayTransHour(doc, taskTime));
    c = Clock::of(TLTaskInfo::secsDayTransHour(doc, Clock::secs(c)));
    auto measure = [doc](const Clock &from, const Clock &to) { return Clock::workHours(doc, from, to); };
    auto advance = [&](Clock from, double d) {
        if (from.time().hour() == fh)
            from = withHour(from, from.date().addDays(1), sh);
        Clock next = stepHours(from, d, wh);
        const int hour = next.time().hour();
        if (hour > fh) {
            const int e = hour - fh;
            next = withHour(next, next.date().addDays(e / whole + 1), (e % whole) + sh);
        } else if (hour == fh && next.time().minute() > 0) {
            next = withHour(next, next.date().addDays(1), sh);
        }
        return Clock::of(TLTaskCollection::addFinishOnDayOff(doc, Clock::secs(next), false));
    };

    if (v >= 0) {
        c = Clock::of(TLTaskCollection::addFinishOnDayOff(doc, Clock::secs(c), false));
        double w = measure(a, c);
        for (int pass = 0; pass < maxPasses && w > target; ++pass) {
            const double d = target - w;
            if (std::fabs(d) < oneMinute)
                break;
            c = stepHours(c, d, wh);
            if (c.time().hour() < sh)
                c = withHour(c, c.date().addDays(-1), c.time().hour() + (fh - sh));
            c = Clock::of(TLTaskCollection::reduceFinishOnDayOff(doc, Clock::secs(c), false));
            w = measure(a, c);
        }
        for (int pass = 0; pass < maxPasses && w < target; ++pass) {
            const double d = target - w;
            if (std::fabs(d) < oneMinute)
                break;
            // A count that runs past the end of task time ends there: nothing later exists.
            if (qint64(Clock::secs(c)) >= maxTime)
                return unsigned(maxTime);
            if (c.time().hour() == fh)
                c = withHour(c, c.date().addDays(1), sh);
            c = advance(c, d);
            // Measured whole, as the count back is: a step's own measure does not add up
            // with the others' where it ends past the window or over days off.
            w = measure(a, c);
        }
        if (const unsigned int exact = exactEnd(doc, taskTime, a, c, amount, halfMinute, unit, true))
            return exact;
        return finishOf(doc, c);
    }

    c = Clock::of(TLTaskCollection::moveBackOneDayStartOnDayOff(doc, Clock::secs(c), false));
    double w = measure(c, a);
    for (int pass = 0; pass < maxPasses && w > target; ++pass) {
        const double d = w - target;
        if (d < oneMinute)
            break;
        c = advance(c, d);
        w = measure(c, a);
    }
    for (int pass = 0; pass < maxPasses && w < target; ++pass) {
        const double d = target - w;
        if (d < oneMinute)
            break;
        const Clock p = c;
        c = stepHours(c, -d, wh);
        const int hour = c.time().hour();
        if (hour < sh) {
            const int e = sh - hour;
            c = withHour(c, c.date().addDays(-(e / whole + 1)), fh - (e % whole));
        } else if (hour == fh && c.time().minute() > 0) {
            c = withHour(c, c.date().addDays(1), sh);
        }
        c = Clock::of(TLTaskCollection::moveBackOneDayStartOnDayOff(doc, Clock::secs(c), false));
        // Measured whole: the steps' own measures do not add up where a step ends past
        // the window or over days off, and their sum fell short by whole days.
        w = measure(c, a);
    }
    if (const unsigned int exact = exactEnd(doc, taskTime, a, c, amount, halfMinute, unit, false))
        return exact;
    return startOf(doc, c);
}

// An amount held to what task time can hold, as dates are: task time spans 2^32 - 1
// seconds, and a unit of working time takes at least as long on the clock as it counts
// (a working day a whole day at least, a working hour an hour), so any larger amount ends
// past the end of task time, or before its start, from wherever it is counted. Held
// there, the walk's counts of days stay far inside 64 bits and the dates a QDate holds.
double heldAmount(TLDocumentBase *doc, double v, unsigned int unit)
{
    double perUnit = 60.0;
    switch (unit) {
    case TLTaskInfo::Year:
        perUnit = 365.0 * 86400.0;
        break;
    case TLTaskInfo::Quarter:
        perUnit = 90.0 * 86400.0;
        break;
    case TLTaskInfo::Month:
        perUnit = 30.0 * 86400.0;
        break;
    case TLTaskInfo::Week:
        perUnit = qMax(1, weekWorkDays(doc)) * 86400.0;
        break;
    case TLTaskInfo::Day:
        perUnit = 86400.0;
        break;
    case TLTaskInfo::Hour:
        perUnit = 3600.0;
        break;
    default:
        break;
    }
    // Twice the span, so that a count held here still ends outside task time.
    const double most = 2.0 * double(maxTime) / perUnit;
    return qBound(-most, v, most);
}
} // namespace

unsigned int TLTaskInfo::walkWorkingTime(TLDocumentBase *doc, unsigned int taskTime, double v, unsigned int unit)
{
    v = heldAmount(doc, v, unit);
    if (!TLWorkdayIndex::s_literalWalks) {
        PlainClock::s_left = false;
        const unsigned int t = walkOn<PlainClock>(doc, taskTime, v, unit);
        if (!PlainClock::s_left)
            return t;
    }
    return walkOn<DateTimeClock>(doc, taskTime, v, unit);
}
