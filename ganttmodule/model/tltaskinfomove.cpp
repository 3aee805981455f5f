// Moving and stretching one task on the chart: snapping a dragged time, a new start at
// a chart position, a new finish, a milestone's place, the bar's ends and its completed part.
#include "model/tltaskinfo.h"

#include "model/dayclock_p.h"
#include "model/resource.h"
#include "model/schedulerun_p.h"
#include "model/scheduletime_p.h"
#include "model/tlcalendar.h"
#include "model/tldocumentbase.h"
#include "model/tlexceptionindex.h"
#include "model/tllocaldays.h"
#include "model/tltaskcollection.h"
#include "model/tlworkdayindex.h"
#include "model/workingclock_p.h"

#include <QSet>

#include <cmath>

using namespace ScheduleTime;

namespace {
bool isClockScale(int unit) { return unit == TLTaskInfo::Hour || unit == TLTaskInfo::Minute; }

// Whether a task lies under a summary, following parent ids; a loop ends the walk.
bool isInside(TLDocumentBase *doc, const TLTaskInfo *task, const TLTaskInfo *summary)
{
    if (!summary)
        return false;
    QSet<const TLTaskInfo *> seen;
    const TLTaskInfo *t = task;
    while (t && t->ParentID != 0 && !seen.contains(t)) {
        seen.insert(t);
        if (t->ParentID == summary->ID)
            return true;
        t = doc->getTaskInfoByID(t->ParentID);
    }
    return false;
}

// When a predecessor lets its successors start: at its finish, or at its start when it has
// no working time (it ends a second after it starts, and is started with).
unsigned int releaseOf(const TLTaskInfo *p) { return qint64(p->Finish) - p->Start <= 1 ? p->Start : p->Finish; }

// Snaps a time relative to a boundary: below the first limit down, below the second to
// the middle, else up to the next boundary.
qint64 snapWithin(qint64 offset, qint64 length)
{
    if (offset < length / 4)
        return 0;
    if (offset < length * 3 / 4)
        return length / 2;
    return length;
}

constexpr qint64 taskDay = WorkingTime::WorkingClock::taskDay;
using WorkingTime::WorkingClock;

// What a duration may differ by and still be the one kept: the seconds its measure loses
// to rounding a fraction of a working day.
constexpr qint64 durationSlack = 2;

// A duration's working time on the clock, in its positions: hours and minutes count a
// working day's seconds, days and weeks a task day a working day.
qint64 heldOnClock(TLDocumentBase *doc, const WorkingClock &clock, unsigned int secs, unsigned int unit)
{
    const double days = unit >= TLTaskInfo::Hour ? double(secs) / qMax<qint64>(1, TLTaskInfo::dayWorkSecs(doc))
                                                 : double(secs) / double(taskDay);
    return std::llround(days * double(clock.perDay()));
}

// The finish of a task moved to `start` at which its duration, as its unit measures it, is
// still `kept`. The clock keeps a span's working time to the second, which is what the
// duration counts; but the measure reads a start or finish to the clock's minute: there the
// span kept would change the duration (and so the work and cost). From the duration's own working time laid by the
// clock (`laid`, a working position), the finish moves by whole working minutes, so that it keeps the start's place in
// its minute, to the first one the measure holds; failing that (the measure steps over the duration), the finish
// nearest it that the measure holds, found second by second.
unsigned int keptDurationFinish(TLDocumentBase *doc, const WorkingClock &clock, unsigned int start, qint64 laid,
    unsigned int kept, unsigned int unit)
{
    const auto measure = [&](qint64 f) { return qint64(TLTaskInfo::durationSecs(doc, start, unsigned(f), unit)); };
    const auto holds = [&](qint64 f) { return qAbs(measure(f) - qint64(kept)) <= durationSlack; };
    const double minute = clock.minute(doc);
    const auto finishAt
        = [&](qint64 k) -> qint64 { return clock.timeOf(laid + std::llround(double(k) * minute), true); };
    const qint64 near = finishAt(0);
    if (near > qint64(start) && holds(near))
        return unsigned(near);
    // The fewest working minutes (k, from `laid`) at which the measure reaches the duration.
    const qint64 amount = qint64(kept) - durationSlack;
    const auto reaches = [&](qint64 k) {
        const qint64 f = finishAt(k);
        return f > qint64(start) && measure(f) >= amount;
    };
    constexpr qint64 farthest = qint64(1) << 24; // minutes: beyond task time at any working day
    qint64 lo = 0; // short of it
    qint64 hi = 0; // reaches it
    bool found = false;
    if (reaches(0)) {
        for (qint64 step = 1; step <= farthest; step *= 2) {
            if (!reaches(-step) || finishAt(-step) <= qint64(start)) {
                lo = -step;
                found = true;
                break;
            }
            hi = -step;
        }
    } else {
        for (qint64 step = 1; step <= farthest && finishAt(step) < maxTime; step *= 2) {
            if (reaches(step)) {
                hi = step;
                found = true;
                break;
            }
            lo = step;
        }
    }
    if (found) {
        while (hi - lo > 1) {
            const qint64 mid = lo + (hi - lo) / 2;
            if (reaches(mid))
                hi = mid;
            else
                lo = mid;
        }
        if (holds(finishAt(hi)))
            return unsigned(finishAt(hi));
    }
    // The first finish after start at which the measure reaches `target`; 0 when none does.
    const auto firstReaching = [&](qint64 target) -> qint64 {
        qint64 below = start;
        qint64 above = near;
        if (measure(near) >= target) {
            for (qint64 step = 1;; step *= 2) {
                const qint64 probe = above - step;
                if (probe <= qint64(start))
                    break;
                if (measure(probe) < target) {
                    below = probe;
                    break;
                }
                above = probe;
            }
        } else {
            below = near;
            for (qint64 step = 1;; step *= 2) {
                const qint64 probe = below + step;
                if (probe > maxTime)
                    return 0;
                if (measure(probe) >= target) {
                    above = probe;
                    break;
                }
                below = probe;
            }
        }
        while (above - below > 1) {
            const qint64 mid = below + (above - below) / 2;
            if (measure(mid) >= target)
                above = mid;
            else
                below = mid;
        }
        return above;
    };
    const qint64 first = firstReaching(amount);
    if (first == 0)
        return unsigned(near);
    const qint64 beyond = firstReaching(qint64(kept) + durationSlack + 1);
    const qint64 last = beyond == 0 ? maxTime : beyond - 1;
    if (last < first)
        return unsigned(first);
    return unsigned(qBound(first, near, last));
}
} // namespace

unsigned int TLTaskInfo::onHalfOrOneDaySecs(TLDocumentBase *doc, unsigned int t)
{
    if (!doc || !doc->m_taskCollection)
        return t;
    TLTaskCollection *c = doc->m_taskCollection;
    const int unit = doc->getMinorUnit();
    if (unit <= Day && s_isSetTime)
        return t;
    bool rangeMoved = false;
    if (t < c->rangeStart) {
        c->rangeStart = midnightOf(t);
        rangeMoved = true;
    }
    unsigned int result = t;
    if (unit >= Year && unit <= Day) {
        // Task days run from one local midnight to the next.
        const QDateTime at = clockOf(t);
        const QDateTime dayStart = midnight(at.date());
        const QDateTime next = midnight(at.date().addDays(1));
        const qint64 length = dayStart.secsTo(next);
        const qint64 g = dayStart.secsTo(at);
        const qint64 snapped = snapWithin(g, length);
        result = snapped == length ? secsOf(next) : secsOf(dayStart.addSecs(snapped));
    } else if (unit == Hour || unit == Minute) {
        const QDateTime c0 = clockOf(secsDayTransHour(doc, t));
        const QDateTime hourStart(c0.date(), QTime(c0.time().hour(), 0));
        const qint64 h = hourStart.secsTo(c0);
        if (unit == Hour && !s_isSetTime) {
            result = secsOf(hourStart.addSecs(snapWithin(h, 3600)));
        } else if (unit == Minute) {
            const qint64 s = c0.time().second();
            result = secsOf(c0.addSecs(s <= 29 ? -s : 60 - s));
        } else {
            result = secsOf(c0);
        }
    }
    if (rangeMoved && Finish > Start) {
        const qint64 span = qint64(Finish) - Start;
        const int offAfter = totalDayOff(doc, result, bounded(qint64(result) + span - 1));
        const int offBefore = totalDayOff(doc, Start, Finish - 1);
        result = addDays(result, -(offAfter - offBefore));
    }
    return result;
}

void TLTaskInfo::moveToStop(TLDocumentBase *doc, double x, TLTaskInfo *summary, bool snap)
{
    if (!doc || !doc->m_taskCollection)
        return;
    TLTaskCollection *c = doc->m_taskCollection;
    unsigned int t = c->secsFromPosition(x);
    if (t == 0)
        return;
    const int unit = doc->getMinorUnit();
    if (snap)
        t = onHalfOrOneDaySecs(doc, t);
    else if (isClockScale(unit))
        t = secsDayTransHour(doc, t);
    if (t == 0)
        return;
    unsigned int candidate = isClockScale(unit) ? secsHourTransDay(doc, t) : t;
    unsigned int heldBy = 0;
    for (unsigned int id : qAsConst(Predecessors)) {
        const TLTaskInfo *p = doc->getTaskInfoByID(id);
        if (p && (snap || !isInside(doc, p, summary)))
            heldBy = qMax(heldBy, releaseOf(p));
    }
    // Predecessors of the summaries above hold the task back as well.
    unsigned int latest = 0;
    QList<TLTaskInfo *> ancestors;
    c->parentIDListByTask(this, ancestors);
    for (const TLTaskInfo *ancestor : qAsConst(ancestors)) {
        for (unsigned int id : ancestor->Predecessors) {
            if (const TLTaskInfo *p = doc->getTaskInfoByID(id))
                latest = qMax(latest, releaseOf(p));
        }
    }
    // Already where the position points, nothing moves; but a position read back to the
    // clock's minute may round onto the start of a task that lies a minute before a
    // predecessor's finish, and that task must still go behind it.
    if (!s_isSetTime && candidate == Start && SplitPointList.isEmpty() && Start >= qMax(heldBy, latest))
        return;
    // A milestone without a bar is placed by its end, its span kept in working days as
    // placeTimeFor measures it, whatever the chart's unit.
    if (Milestone && !MilestoneBar && DurationSecs != 0) {
        const double v = doc->getDurationValue(Start, Finish, Day, false);
        candidate = backwardsDateTime(doc, candidate, -v, Day);
        candidate = TLTaskCollection::moveBackOneDayStartOnDayOff(doc, candidate, true);
    }
    candidate = qMax(candidate, heldBy);
    heldBy = qMax(heldBy, latest);
    const unsigned int held = qMax(candidate, latest);
    unsigned int placed = TLTaskCollection::moveForwarstartOnDayOff(doc, held, true);
    // A predecessor's last second of a day rounds up to the next midnight, which may begin a
    // day off: the task starts when work does again, as the full layout places it.
    if (placed != held)
        placed = TLTaskCollection::moveForwarstartOnDayOff(doc, placed, true);
    // A working time is placed to the clock's minute, which may lie some seconds before a
    // predecessor's finish: the task still starts no sooner than its predecessors end, to the
    // second, where the schedule's pass would place it.
    landAt(doc, qMax(placed, heldBy));
}

void TLTaskInfo::moveToTime(TLDocumentBase *doc, unsigned int t, TLTaskInfo *summary)
{
    if (!doc || !doc->m_taskCollection)
        return;
    // No sooner than its predecessors end, those of the summaries above it included; one
    // without working time ends a second after its start, where the task may start.
    unsigned int heldBy = 0;
    for (unsigned int id : qAsConst(Predecessors)) {
        const TLTaskInfo *p = doc->getTaskInfoByID(id);
        if (p && !isInside(doc, p, summary))
            heldBy = qMax(heldBy, releaseOf(p));
    }
    if (ParentID != 0) {
        QList<TLTaskInfo *> ancestors;
        doc->m_taskCollection->parentIDListByTask(this, ancestors);
        for (const TLTaskInfo *ancestor : qAsConst(ancestors)) {
            for (unsigned int id : ancestor->Predecessors) {
                if (const TLTaskInfo *p = doc->getTaskInfoByID(id))
                    heldBy = qMax(heldBy, releaseOf(p));
            }
        }
    }
    unsigned int start = qMax(t, heldBy);
    if (isHaveWorkDay(doc))
        start = WorkingClock(doc, TLLocalDays::dateOf(start)).firstWorkingAt(start);
    if (start == Start)
        return;
    landAt(doc, start);
}

unsigned int TLTaskInfo::carriedBy(TLDocumentBase *doc, unsigned int t, unsigned int from, unsigned int to)
{
    if (!doc || from == to)
        return t;
    if (!isHaveWorkDay(doc))
        return bounded(qint64(t) + (qint64(to) - qint64(from)));
    const WorkingClock clock(doc, TLLocalDays::dateOf(qMin(t, qMin(from, to))));
    return clock.timeOf(clock.position(t) - clock.position(from) + clock.position(to), false);
}

unsigned int TLTaskInfo::workingDaysAfter(TLDocumentBase *doc, unsigned int t, double days)
{
    if (!doc || !(days > 0.0) || !std::isfinite(days))
        return t;
    // More working days than task time holds ends past its end, from anywhere.
    if (days >= double(maxTime) / 3600.0)
        return unsigned(maxTime);
    if (!isHaveWorkDay(doc))
        return bounded(qint64(t) + qint64(std::llround(days * double(taskDay))));
    const WorkingClock clock(doc, TLLocalDays::dateOf(t));
    return clock.timeOf(clock.position(t) + std::llround(days * double(clock.perDay())), false);
}

double TLTaskInfo::workingDaysBetween(TLDocumentBase *doc, unsigned int from, unsigned int to)
{
    if (!doc || to <= from)
        return 0.0;
    if (!isHaveWorkDay(doc))
        return double(qint64(to) - qint64(from)) / double(taskDay);
    const WorkingClock clock(doc, TLLocalDays::dateOf(from));
    return double(clock.position(to) - clock.position(from)) / double(clock.perDay());
}

void TLTaskInfo::landAt(TLDocumentBase *doc, unsigned int start)
{
    TLTaskCollection *c = doc->m_taskCollection;
    // The working span stays, whatever the scale: the finish moves by the working time
    // the start moved by, in whole seconds so that a move and its return cancel exactly.
    unsigned int finish = start;
    // Its split gaps move the same way, each point by the working time the start moved by:
    // a gap keeps its working length and its place in the bar, so that it ends before the
    // finish does. Moved by calendar time, a gap crossing a weekend would end past the bar.
    QList<unsigned int> gaps = SplitPointList;
    // Whether the finish keeps the working span, to the second, and a clock minute of the
    // duration's unit: the measure reads a span's ends to the clock minute, and a span that
    // lies seconds off whole minutes reads a minute more or less at another place of the
    // clock. Such a span works what it worked: its duration, work and cost stay too.
    bool spanKept = false;
    double minuteUnits = 0.0;
    // Whether a measure is one such a kept span holds its duration by.
    const auto spanHoldsDuration = [&](unsigned int measure) {
        return spanKept && DurationSecs != 0
            && double(qAbs(qint64(measure) - qint64(DurationSecs))) <= minuteUnits + 1.0;
    };
    // A duration in months, quarters or years counts calendar time (as the duration itself
    // is measured): the span and its gaps move whole, wherever the start lands.
    const bool elapsed = DurationUnits <= Month;
    if (isHaveWorkDay(doc) && !elapsed) {
        const WorkingClock clock(doc, TLLocalDays::dateOf(qMin(Start, start)));
        const qint64 from = clock.position(Start);
        const qint64 to = clock.position(start);
        const qint64 span = clock.position(Finish) - from;
        if (span > 0) {
            finish = clock.timeOf(to + span, true);
            spanKept = true;
            minuteUnits
                = DurationUnits >= Hour ? 60.0 : 60.0 * double(taskDay) / double(qMax<qint64>(1, dayWorkSecs(doc)));
        }
        // The duration (and with it the work and cost) stays where its measure and the clock
        // part by more than the clock minute its ends are read to: on dates of an exception's
        // own periods.
        if (span > 0 && gaps.isEmpty() && DurationSecs > unsigned(durationSlack) && finish > start) {
            const unsigned int measured = durationSecs(doc, start, finish, DurationUnits);
            // A measure a clock minute of the unit off is where the span's ends read a minute
            // more or less, not where the span works less: the span and the duration both stay
            // (below), as the working time does.
            if (!spanHoldsDuration(measured)) {
                // The duration's working time laid from the start by the clock: where the
                // work the duration counts is done, to the second.
                const qint64 held = heldOnClock(doc, clock, DurationSecs, DurationUnits);
                // Only a duration its span held, as the measure reads it: one read from a file
                // to the second (or made without a measure) may not be what the measure makes
                // of its span, and then the span is what the task keeps. The clock tells most
                // such tasks apart (the measure reads a span's ends to the minute), and the
                // measure itself the rest.
                if (qAbs(span - held) <= 2 * clock.minute(doc)
                    && qAbs(qint64(durationSecs(doc, Start, Finish, DurationUnits)) - qint64(DurationSecs))
                        <= durationSlack) {
                    finish = keptDurationFinish(doc, clock, start, to + held, DurationSecs, DurationUnits);
                    spanKept = false;
                }
            }
        }
        if (start != Start) {
            // A gap opens where work stops and closes where it starts again; one that opens
            // where the task starts stays there, inside the bar.
            for (int i = 0; i < gaps.size(); ++i) {
                if (gaps.at(i) != 0)
                    gaps[i] = qMax(start, clock.timeOf(clock.position(gaps.at(i)) - from + to, i % 2 == 0));
            }
        }
    } else {
        finish = bounded(qint64(start) + (qint64(Finish) - qint64(Start)));
        for (unsigned int &point : gaps) {
            if (point != 0)
                point = bounded(qint64(point) + (qint64(start) - qint64(Start)));
        }
    }
    // A task never ends where (or before) it starts, but at the very end of task time:
    // a task its links carry past it is held there, at the last second and without
    // length, after its predecessors all the same, and the user is told.
    if (finish <= start)
        finish = bounded(qint64(start) + 1);
    if (finish == unsigned(maxTime) && Finish != finish)
        doc->noteHeldTask(this);
    const unsigned int oldStart = Start;
    // A task without working time still has none where it lands, whatever its unit counts
    // of the second it ends after its start.
    const bool noWork = DurationSecs == 0 && qint64(Finish) - Start <= 1;
    Start = start;
    Finish = finish;
    if (gaps != SplitPointList) {
        SplitPointList = gaps;
        for (int i = 0; i < SplitAbscissaList.size() && i < gaps.size(); ++i) {
            if (SplitAbscissaList.at(i) != 0.0 && gaps.at(i) != 0)
                SplitAbscissaList[i] = c->positionFromSecs(gaps.at(i));
        }
    }
    // A move keeps the duration as stored, whatever its measure reads at the new place: a
    // span kept by the clock works what it worked, and a finish laid by the duration holds
    // it. Measured again, a span read to the clock minute came back seconds more or less,
    // and a pushed chain's equal durations came back unequal. Only a task cut at the end of
    // task time works less than it did.
    if (noWork && qint64(finish) - start <= 1)
        DurationSecs = 0;
    else if (finish == unsigned(maxTime))
        DurationSecs = durationSecs(doc, Start, Finish, DurationUnits);
    c->taskMoved(this, oldStart);
}

bool TLTaskInfo::finishOnDuration(TLDocumentBase *doc)
{
    if (!doc || Milestone || DurationSecs == 0 || DurationUnits <= Month || !SplitPointList.isEmpty() || Finish <= Start
        || !isHaveWorkDay(doc))
        return false;
    const WorkingClock clock(doc, TLLocalDays::dateOf(Start));
    const qint64 from = clock.position(Start);
    const qint64 span = clock.position(Finish) - from;
    const qint64 held = heldOnClock(doc, clock, DurationSecs, DurationUnits);
    // A finish laid by the duration is kept as its last working second: a clock second
    // short, as task time counts it, and a second of rounding.
    if (qAbs(span - held) <= qint64(std::ceil(clock.minute(doc) / 60.0)) + 1)
        return false;
    const unsigned int finish = keptDurationFinish(doc, clock, Start, from + held, DurationSecs, DurationUnits);
    if (finish <= Start || finish == Finish)
        return false;
    Finish = finish;
    DurationSecs = durationSecs(doc, Start, Finish, DurationUnits);
    return true;
}

unsigned int TLTaskInfo::placeTimeFor(TLDocumentBase *doc, unsigned int start) const
{
    if (!doc || !Milestone || MilestoneBar || DurationSecs == 0)
        return start;
    // In working days at every scale: a month of the chart would drop the part day.
    return backwardsDateTime(doc, start, doc->getDurationValue(Start, Finish, Day, false), Day);
}

void TLTaskInfo::stretch(TLDocumentBase *doc, double x, bool snap, unsigned int was)
{
    if (!doc || !doc->m_taskCollection)
        return;
    TLTaskCollection *c = doc->m_taskCollection;
    unsigned int b = c->secsFromPosition(x);
    if (b == 0)
        return;
    const unsigned int oldFinish = was != 0 ? was : Finish;
    const int unit = doc->getMinorUnit();
    if (snap)
        b = onHalfOrOneDaySecs(doc, b);
    else if (isClockScale(unit))
        b = secsDayTransHour(doc, b);
    if (b == 0)
        return;
    const unsigned int candidate = isClockScale(unit) ? secsHourTransDay(doc, b) : b;
    const unsigned int m = TLTaskCollection::lessThanMaximum(Start, b);
    unsigned int finish = 0;
    if (candidate > Start) {
        if (snap && candidate == Finish)
            return;
        finish = isClockScale(unit) ? secsHourTransDay(doc, m) : m;
    } else if (unit <= Day) {
        // The shortest span the unit can show.
        finish = DurationUnits <= Week ? secsHourTransDay(doc, secsDayTransHour(doc, Start) + 60)
                                       : bounded(qint64(Start) + 43200);
    } else if (unit == Hour) {
        finish = secsHourTransDay(doc, secsDayTransHour(doc, Start) + 1800);
    } else {
        finish = secsHourTransDay(doc, secsDayTransHour(doc, Start) + 60);
    }
    // The bar ends where its working time does, to the second: on a day off or in a break, at
    // the end of the working time before it. Kept as its last working second, it worked a
    // clock second less than the duration measured from it.
    finish = workedEnd(doc, finish);
    finish = finish > Start ? finish : bounded(qint64(Start) + 1);
    // A drag that snaps back to the finish the task has changes nothing: the work of its
    // assignments, which may not be their units over the span, stays as it is.
    if (snap && finish == Finish)
        return;
    // The duration is the working time the bar holds, and the finish the one that duration
    // gives: a duration in hours counts clock seconds, each more than one of task time.
    unsigned int secs = 0;
    finish = heldFinish(doc, finish, secs);
    if (snap && finish == Finish && secs == DurationSecs)
        return;
    stretchToTime(doc, finish, secs, oldFinish);
}

unsigned int TLTaskInfo::workedFinish(
    TLDocumentBase *doc, unsigned int start, double value, unsigned int unit, unsigned int &secs)
{
    secs = 0;
    if (!doc || unit <= Month || unit > Minute || !(value > 0.0) || !std::isfinite(value) || !isHaveWorkDay(doc)
        || !hasWorkingTime(doc))
        return 0;
    const double perUnit = 1.0 / getDurationValue(doc, 1u, int(unit));
    // More than task time holds ends past its end, from anywhere.
    if (value * perUnit >= double(maxTime))
        return 0;
    secs = unsigned(std::llround(value * perUnit));
    return finishOfSecs(doc, start, secs, unit);
}

unsigned int TLTaskInfo::workedFinishAroundGaps(
    TLDocumentBase *doc, unsigned int start, double value, unsigned int unit, unsigned int &secs) const
{
    secs = 0;
    unsigned int typed = 0;
    if (workedFinish(doc, start, value, unit, typed) == 0)
        return 0;
    const WorkingClock clock(doc, TLLocalDays::dateOf(start));
    qint64 left = heldOnClock(doc, clock, typed, unit);
    qint64 at = clock.position(start);
    qint64 gaps = 0; // the working time of the gaps the work goes on after, in positions
    // The work is laid up to each gap in turn and goes on where it closes; once it is all
    // laid, the gaps after it are past the finish.
    for (int i = 1; i < SplitPointList.size(); i += 2) {
        const unsigned int open = SplitPointList.at(i - 1);
        const unsigned int close = SplitPointList.at(i);
        if (open == 0 || close == 0 || close <= open)
            continue;
        const qint64 from = clock.position(open);
        const qint64 to = clock.position(close);
        if (to <= at)
            continue;
        const qint64 part = qMax<qint64>(0, from - at);
        if (part >= left)
            break;
        left -= part;
        gaps += to - qMax(from, at);
        at = to;
    }
    const unsigned int finish = clock.timeOf(at + left, true);
    if (finish <= start)
        return 0;
    // The stored duration spans the gaps: the amount typed and the gaps' working time in the
    // unit's seconds, a part of a second counted whole, so that the duration less its gaps is
    // never short of what was typed.
    const double perDay = unit >= Hour ? double(dayWorkSecs(doc)) : double(taskDay);
    const double gapSecs = double(gaps) * perDay / double(clock.perDay());
    secs = unsigned(qBound<qint64>(0, qint64(typed) + qint64(std::ceil(gapSecs - 1e-6)), maxTime));
    return finish;
}

unsigned int TLTaskInfo::heldFinish(TLDocumentBase *doc, unsigned int finish, unsigned int &secs) const
{
    secs = workedSecs(doc, Start, finish, DurationUnits);
    if (!doc || secs == 0 || DurationUnits <= Month || DurationUnits > Minute || !isHaveWorkDay(doc)
        || !hasWorkingTime(doc))
        return finish;
    const WorkingClock clock(doc, TLLocalDays::dateOf(Start));
    const qint64 from = clock.position(Start);
    const qint64 to = clock.position(finish);
    // The gaps that stay in the bar: those that close before the finish.
    qint64 gaps = 0;
    for (int i = 1; i < SplitPointList.size(); i += 2) {
        const unsigned int open = SplitPointList.at(i - 1);
        const unsigned int close = SplitPointList.at(i);
        if (open == 0 || close == 0 || close <= open || close >= finish || close <= Start)
            continue;
        gaps += clock.position(close) - qMax(clock.position(open), from);
    }
    const double perDay = DurationUnits >= Hour ? double(dayWorkSecs(doc)) : double(taskDay);
    const qint64 parts = std::llround(double(to - from - gaps) * perDay / double(clock.perDay()));
    if (parts <= 0)
        return finish;
    const double gapSecs = double(gaps) * perDay / double(clock.perDay());
    secs = unsigned(qBound<qint64>(0, parts + (gaps > 0 ? qint64(std::ceil(gapSecs - 1e-6)) : 0), maxTime));
    const unsigned int laid = clock.timeOf(
        from + gaps + heldOnClock(doc, clock, unsigned(qMin<qint64>(parts, maxTime)), DurationUnits), true);
    return laid > Start ? laid : finish;
}

unsigned int TLTaskInfo::finishOfSecs(TLDocumentBase *doc, unsigned int start, unsigned int secs, unsigned int unit)
{
    if (!doc || unit <= Month || unit > Minute || secs == 0 || !isHaveWorkDay(doc) || !hasWorkingTime(doc))
        return 0;
    const WorkingClock clock(doc, TLLocalDays::dateOf(start));
    const qint64 held = heldOnClock(doc, clock, secs, unit);
    return held > 0 ? clock.timeOf(clock.position(start) + held, true) : 0;
}

unsigned int TLTaskInfo::workedSecs(TLDocumentBase *doc, unsigned int start, unsigned int finish, unsigned int unit)
{
    if (!doc || finish <= start)
        return 0;
    if (unit <= Month || unit > Minute || !isHaveWorkDay(doc) || !hasWorkingTime(doc))
        return durationSecs(doc, start, finish, unit);
    const WorkingClock clock(doc, TLLocalDays::dateOf(start));
    const qint64 work = clock.position(finish) - clock.position(start);
    // A task a second long holds no working time: it is the mark of one without any.
    if (work <= 1)
        return 0;
    // A working day is a day's seconds in days and weeks, its working seconds of the clock in
    // hours and minutes.
    const double perDay = unit >= Hour ? double(dayWorkSecs(doc)) : double(taskDay);
    const double secs = double(work) * perDay / double(clock.perDay());
    return unsigned(qBound<qint64>(0, std::llround(secs), maxTime));
}

unsigned int TLTaskInfo::workedEnd(TLDocumentBase *doc, unsigned int t)
{
    if (!doc || !isHaveWorkDay(doc) || !hasWorkingTime(doc))
        return t;
    const WorkingClock clock(doc, TLLocalDays::dateOf(t));
    return clock.timeOf(clock.position(t), true);
}

void TLTaskInfo::stretchToTime(TLDocumentBase *doc, unsigned int finish, unsigned int secs, unsigned int was)
{
    if (!doc || !doc->m_taskCollection || finish <= Start)
        return;
    TLTaskCollection *c = doc->m_taskCollection;
    const unsigned int oldFinish = was != 0 ? was : Finish;
    Finish = finish;
    // A bar made to end before a gap closes ends before it or in it: that gap, and any after
    // it, are no longer in the bar.
    dropGapsFrom(Finish);
    DurationSecs = secs;
    // Work follows the working time, a split task's gaps left out.
    updateResourceWorkSecs(doc);
    updateCostAndWork(doc);

    c->catchUpBar(this);
    BarEnd.setX(c->positionFromSecs(Finish));
    CountWidth = BarEnd.x() - BarBegin.x();
    {
        ScheduleRun run(c);
        // The bar set above is laid with those the run moves, when it ends.
        c->taskStretched(this);
        for (unsigned int id : qAsConst(Depends)) {
            if (TLTaskInfo *next = doc->getTaskInfoByID(id))
                run.call([&run, this, next, oldFinish] { Schedule::compare(run, this, next, oldFinish, nullptr); });
        }
        run.call([&run, this] { Schedule::recalculateTask(run, this, 0); });
        run.drain();
    }
}

void TLTaskInfo::updateMoveAfterTo(TLDocumentBase *doc, unsigned int t)
{
    if (!doc || !doc->m_taskCollection)
        return;
    ScheduleRun run(doc->m_taskCollection);
    Schedule::moveAfterTo(run, this, t);
    run.drain();
}

void TLTaskInfo::updateMoveAfter(TLDocumentBase *doc, double x)
{
    if (!doc || !doc->m_taskCollection)
        return;
    ScheduleRun run(doc->m_taskCollection);
    Schedule::updateMoveAfter(run, this, x);
    run.drain();
}

void TLTaskInfo::milestoneSecs(TLDocumentBase *doc, unsigned int t)
{
    if (!doc || !doc->m_taskCollection || !Milestone || MilestoneBar)
        return;
    const double w0 = totalWorkDays(doc, Start, Finish, DurationUnits);
    const qint64 span = qint64(Finish) - qint64(Start);
    const unsigned int s = TLTaskCollection::moveForwarstartOnDayOff(doc, t, true);
    const unsigned int f = TLTaskCollection::addFinishOnDayOff(doc, bounded(s + span), true);
    const double w1 = totalWorkDays(doc, s, f, DurationUnits);
    double extra = w1 - w0;
    if (extra > 0 && isWorkday(doc, clockOf(s + span - 1)) == 0)
        extra += TLTaskCollection::continuousDayOff(doc, bounded(s + span - 1));
    Start = s;
    Finish = bounded(qint64(f) - qint64(std::trunc(extra * 86400.0)));
}

double TLTaskInfo::taskDayPoint(TLDocumentBase *doc, bool start) const
{
    if (!doc || !doc->m_taskCollection)
        return 0.0;
    return doc->m_taskCollection->dayPositionFromSecs(start ? Start : Finish);
}

double TLTaskInfo::taskHourPoint(TLDocumentBase *doc, bool start) const
{
    if (!doc || !doc->m_taskCollection)
        return 0.0;
    return doc->m_taskCollection->hourPositionFromSecs(secsDayTransHour(doc, start ? Start : Finish));
}

unsigned int TLTaskInfo::taskMinutePoint(TLDocumentBase *doc, bool start) const
{
    if (!doc || !doc->m_taskCollection)
        return 0;
    const double x = doc->m_taskCollection->minutePositionFromSecs(secsDayTransHour(doc, start ? Start : Finish));
    return bounded(qint64(std::trunc(x)));
}

void TLTaskInfo::projectMove(TLDocumentBase *doc, unsigned int secs)
{
    Q_UNUSED(doc)
    Q_UNUSED(secs)
}

unsigned int TLTaskInfo::getTaskPercentFinishSecs(TLDocumentBase *doc, TLTaskInfo *task)
{
    if (!doc || !task)
        return 0;
    // Nothing done yet: no working time to walk (and no need to measure the span).
    if (task->Percent == 0.0)
        return task->Start;
    if (task->SplitPointList.size() >= 2) {
        // The share of the work its parts hold, gaps left out, laid from the start and on
        // after each gap it reaches: over the span it would count the gaps as work done.
        const double v = getDurValueByTaskInfo(doc, task) * task->Percent;
        return qMin(task->finishAroundGaps(doc, task->Start, v, task->DurationUnits), task->Finish);
    }
    const double v = doc->getDurationValue(task->Start, task->Finish, task->DurationUnits, false) * task->Percent;
    return backwardsDateTime(doc, task->Start, v, task->DurationUnits);
}

void TLTaskInfo::updateOneTaskFirstWidth(TLDocumentBase *doc, TLTaskInfo *task)
{
    if (!doc || !task || !doc->m_taskCollection)
        return;
    const double x = doc->m_taskCollection->positionFromSecs(getTaskPercentFinishSecs(doc, task));
    task->FirstWidth = qMax(x - task->BarBegin.x(), 0.0);
}
