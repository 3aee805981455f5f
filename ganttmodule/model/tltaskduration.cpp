// Durations by unit and the walk of task time by an amount of working time.
#include "model/tltaskinfo.h"

#include "model/plainclock_p.h"
#include "model/tldocumentbase.h"
#include "model/tltaskcollection.h"
#include "model/tlworkdayindex.h"
#include "model/workmemo_p.h"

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

// The count found by the plain measure alone: the first whole minute of the working
// window from a (the last one before it, counting back) at which the task time the count
// ends at holds the amount. Only minutes inside the window are tried: task time maps the
// window onto the whole day, and the end of one day's window is the next one's start.
// The walk's own end serves as the first bound.
template <class Clock>
unsigned int settle(TLDocumentBase *doc, unsigned int taskTime, const Clock &a, const Clock &guess, qint64 amount,
    unsigned int unit, bool forward)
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
    auto endAt = [&](qint64 index) {
        const qint64 day = dayOf(index);
        const int minute = int(index - day * window) + sh;
        const Clock c(QDate::fromJulianDay(day), QTime(minute / 60, minute % 60));
        return forward ? finishOf(doc, c) : startOf(doc, c);
    };
    const qint64 origin = indexOf(a);
    auto enough = [&](qint64 steps) {
        const unsigned int t = endAt(origin + (forward ? steps : -steps));
        const qint64 held = forward ? TLTaskInfo::durationSecs(doc, taskTime, t, unit)
                                    : TLTaskInfo::durationSecs(doc, t, taskTime, unit);
        // A second's leeway for amounts the unit's seconds do not hold exactly.
        return held >= amount - 1;
    };
    qint64 hi = qMax<qint64>(1, forward ? indexOf(guess) - origin : origin - indexOf(guess));
    qint64 reach = window;
    for (int i = 0; i < 40 && !enough(hi); ++i) {
        hi += reach;
        reach *= 2;
        const qint64 day = dayOf(origin + (forward ? hi : -hi));
        if (day < firstDay || day > lastDay)
            return 0;
    }
    if (!enough(hi))
        return 0;
    qint64 lo = 0; // holds nothing
    while (hi - lo > 1) {
        const qint64 mid = lo + (hi - lo) / 2;
        if (enough(mid))
            hi = mid;
        else
            lo = mid;
    }
    return endAt(origin + (forward ? hi : -hi));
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
    const double days = totalWorkDays(doc, start, finish, unit);
    if (unit == Week || unit == Day)
        return unsigned(qBound<qint64>(0, qint64(std::trunc(days * 86400.0)), maxTime));
    const qint64 daySecs = dayWorkSecs(doc);
    // Whole hours keep the product in the order it has always been taken in.
    const double secs = daySecs % 3600 == 0 ? days * double(daySecs / 3600) * 3600.0 : days * double(daySecs);
    return unsigned(qBound<qint64>(0, roundHalfAway(secs), maxTime));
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

double TLTaskInfo::getDurValueByTaskInfo(TLDocumentBase *doc, const TLTaskInfo *task)
{
    if (!doc || !task)
        return 0.0;
    unsigned int a = durationSecs(doc, task->Start, task->Finish, task->DurationUnits);
    if (a == 1)
        a = 0;
    unsigned int gaps = 0;
    const QList<unsigned int> &points = task->SplitPointList;
    for (int i = points.size() - 1; i >= 1; i -= 2) {
        if (points.at(i - 1) != 0 && points.at(i) != 0)
            gaps += durationSecs(doc, points.at(i - 1), points.at(i), task->DurationUnits);
    }
    return getDurationValue(doc, a - gaps, int(task->DurationUnits));
}

unsigned int TLTaskInfo::backwardsDateTime(TLDocumentBase *doc, unsigned int taskTime, double v, unsigned int unit)
{
    // Without working time there is nothing to walk: the time stays where it is.
    if (!doc || v == 0.0 || !std::isfinite(v) || !doc->m_taskCollection || !hasWorkingTime(doc) || unit > Minute)
        return taskTime;
    WorkingTime::Memo *memo = TLWorkdayIndex::s_literalWalks ? nullptr : WorkingTime::Memo::of(doc);
    if (!memo)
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
        c = c.addDays(qint64(std::trunc(d)));
        fraction = d - std::trunc(d);
        break;
    }
    case TLTaskInfo::Day:
        c = c.addDays(qint64(std::trunc(v)));
        fraction = v - std::trunc(v);
        break;
    case TLTaskInfo::Hour:
        c = c.addDays(qint64(std::trunc(v / wh)));
        fraction = (std::fmod(std::trunc(v), wh) + (v - std::trunc(v))) / win;
        break;
    case TLTaskInfo::Minute:
        c = c.addDays(qint64(std::trunc(v / (wh * 60.0))));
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
    // The end is checked with the plain measure, in the unit's seconds. The hour steps
    // below guess in whole hours around the window's bounds and the measure of clock
    // time they steer by can disagree with it (periods off the hour, a count that ends
    // next to a gap): such a count is found again by the measure alone.
    const double perUnit = unit == TLTaskInfo::Minute ? 60.0
        : unit == TLTaskInfo::Hour                    ? 3600.0
        : unit == TLTaskInfo::Day                     ? 86400.0
                                                      : 86400.0 * (k > 0 ? k : 7);
    const qint64 amount = roundHalfAway(std::fabs(v) * perUnit);
    // The walk settles inside the minute of working time it rounds to; a count that
    // misses by a whole minute or more is found again.
    const double workPerUnitSec = unit >= TLTaskInfo::Hour ? 1.0 : wh * 3600.0 / 86400.0;
    auto misses = [&](unsigned int from, unsigned int to) {
        const qint64 held = qint64(TLTaskInfo::durationSecs(doc, from, to, unit));
        return double(qAbs(held - amount)) * workPerUnitSec >= 59.5;
    };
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
            if (c.time().hour() == fh)
                c = withHour(c, c.date().addDays(1), sh);
            c = advance(c, d);
            // Measured whole, as the count back is: a step's own measure does not add up
            // with the others' where it ends past the window or over days off.
            w = measure(a, c);
        }
        const unsigned int finish = finishOf(doc, c);
        if (misses(taskTime, finish)) {
            if (const unsigned int settled = settle(doc, taskTime, a, c, amount, unit, true))
                return settled;
        }
        return finish;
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
    const unsigned int start = startOf(doc, c);
    if (misses(start, taskTime)) {
        if (const unsigned int settled = settle(doc, taskTime, a, c, amount, unit, false))
            return settled;
    }
    return start;
}
} // namespace

unsigned int TLTaskInfo::walkWorkingTime(TLDocumentBase *doc, unsigned int taskTime, double v, unsigned int unit)
{
    if (!TLWorkdayIndex::s_literalWalks) {
        PlainClock::s_left = false;
        const unsigned int t = walkOn<PlainClock>(doc, taskTime, v, unit);
        if (!PlainClock::s_left)
            return t;
    }
    return walkOn<DateTimeClock>(doc, taskTime, v, unit);
}
