// Split bars: the gaps of a task, as pairs of task times with their chart x values and
// their working lengths. A point or x of 0 is unset and is left alone by the shifts.
#include "model/tltaskinfo.h"

#include "model/dayclock_p.h"
#include "model/scheduletime_p.h"
#include "model/tldocumentbase.h"
#include "model/tllocaldays.h"
#include "model/tltaskcollection.h"
#include "model/tlworkdayindex.h"
#include "model/workingclock_p.h"

#include <algorithm>
#include <cmath>
#include <limits>

using namespace ScheduleTime;

namespace {
// Gaps are snapped in half task days; a gap shorter than a quarter day is dropped.
constexpr unsigned int halfDay = 43200;
constexpr unsigned int quarterDay = 21600;
// The finish pushed past a gap that reaches it: 43,600 s, as the chart always did.
constexpr unsigned int finishPush = 43600;
// Each pass moves a gap's end by its distance to the nearest half day; when working
// time cannot express that distance exactly the passes stop here.
constexpr int maxSnapPasses = 16;

unsigned int shifted(unsigned int t, qint64 dt) { return bounded(qint64(t) + dt); }

// Index of the last point of the last complete pair; an unpaired last point is left out.
int lastPairEnd(int count) { return (count % 2 == 0) ? count - 1 : count - 2; }

// Takes out the gap whose closing point is at `i`, the k-th: its points, its places on the
// chart and its working length.
void removeGap(TLTaskInfo &task, int i, int k)
{
    if (i < task.SplitAbscissaList.size()) {
        task.SplitAbscissaList.removeAt(i);
        task.SplitAbscissaList.removeAt(i - 1);
    }
    if (k < task.SplitOffsetDuration.size())
        task.SplitOffsetDuration.removeAt(k);
    task.SplitPointList.removeAt(i);
    task.SplitPointList.removeAt(i - 1);
}

} // namespace

unsigned int TLTaskInfo::getSplitPointListAt(int i) const
{
    return (i >= 0 && i < SplitPointList.size()) ? SplitPointList.at(i) : 0u;
}

void TLTaskInfo::setSplitPointListAt(int i, unsigned int t)
{
    if (i >= 0 && i < SplitPointList.size() && SplitPointList.at(i) != 0)
        SplitPointList[i] = t;
}

double TLTaskInfo::getSplitAbscissaPointListAt(int i) const
{
    return (i >= 0 && i < SplitAbscissaList.size()) ? SplitAbscissaList.at(i) : 0.0;
}

void TLTaskInfo::setSplitAbscissaPointListAt(int i, double x)
{
    if (i >= 0 && i < SplitAbscissaList.size() && SplitAbscissaList.at(i) != 0.0)
        SplitAbscissaList[i] = x;
}

unsigned int TLTaskInfo::getSplitOffsetListAT(int i) const
{
    return (i >= 0 && i < SplitOffsetDuration.size()) ? SplitOffsetDuration.at(i) : 0u;
}

void TLTaskInfo::move(int dx)
{
    BarBegin.rx() += dx;
    BarEnd.rx() += dx;
}

void TLTaskInfo::splitEndMove(double dx) { BarEnd.rx() += dx; }

void TLTaskInfo::SplitPointMove(unsigned int after, int dt, double dx)
{
    if (SplitPointList.size() < 2)
        return;
    for (int i = 0; i < SplitPointList.size(); ++i) {
        if (SplitPointList.at(i) <= after)
            continue;
        SplitPointList[i] = shifted(SplitPointList.at(i), dt);
        if (i < SplitAbscissaList.size())
            SplitAbscissaList[i] += dx;
    }
}

void TLTaskInfo::SplitPointAbscissaMove(double afterX, double dx)
{
    if (SplitAbscissaList.size() < 2)
        return;
    for (double &x : SplitAbscissaList) {
        if (x > afterX)
            x += dx;
    }
}

void TLTaskInfo::allSplitPointMove(int dt)
{
    if (SplitPointList.size() >= 2)
        SplitPointAddOffset(dt);
}

void TLTaskInfo::SplitPointAddOffset(int dt)
{
    for (unsigned int &t : SplitPointList) {
        if (t != 0)
            t = shifted(t, dt);
    }
}

void TLTaskInfo::spltAbscissaAddOffset(double dx)
{
    for (double &x : SplitAbscissaList) {
        if (x != 0.0)
            x += dx;
    }
}

void TLTaskInfo::Splitmovewhenreless(double dx, int dt)
{
    if (SplitPointList.isEmpty() || SplitPointList.size() != SplitAbscissaList.size())
        return;
    for (unsigned int &t : SplitPointList)
        t = shifted(t, dt);
    for (double &x : SplitAbscissaList)
        x += dx;
}

void TLTaskInfo::clearSplits()
{
    SplitPointList.clear();
    SplitAbscissaList.clear();
    SplitOffsetDuration.clear();
}

unsigned int TLTaskInfo::finishAroundGaps(
    TLDocumentBase *doc, unsigned int start, double value, unsigned int unit) const
{
    // Where the work is done to the second, by the clock that places tasks; a walk of the
    // unit kept a finish as its last working second, a clock second short.
    unsigned int secs = 0;
    if (const unsigned int worked = workedFinishAroundGaps(doc, start, value, unit, secs); worked > start)
        return worked;
    // The work is laid from the start up to each gap in turn and goes on after it; once it
    // is all laid, the gaps after it are past the finish.
    if (unit > Month && unit <= Minute && value > 0.0 && std::isfinite(value) && isHaveWorkDay(doc)
        && hasWorkingTime(doc)) {
        // On working time the parts are measured and the rest laid by the clock that places
        // tasks, to the second: the measure reads a part's ends to the clock minute, and the
        // rest after a gap that opens inside a minute was laid that many seconds long.
        const WorkingTime::WorkingClock clock(doc, TLLocalDays::dateOf(start));
        const double unitDay = unit >= Hour ? double(qMax<qint64>(1, dayWorkSecs(doc))) : 86400.0;
        const double secs = value / getDurationValue(doc, 1u, int(unit));
        if (secs / unitDay * double(clock.perDay()) < double(std::numeric_limits<qint64>::max() / 4)) {
            qint64 left = std::llround(secs / unitDay * double(clock.perDay()));
            unsigned int from = start;
            qint64 at = clock.position(start);
            for (int i = 1; i < SplitPointList.size(); i += 2) {
                const unsigned int open = SplitPointList.at(i - 1);
                const unsigned int close = SplitPointList.at(i);
                if (open == 0 || close == 0 || close <= from)
                    continue;
                const qint64 part = open > from ? clock.position(open) - at : 0;
                if (part >= left)
                    break;
                left -= part;
                from = close;
                at = clock.position(close);
            }
            if (left > 0)
                return clock.timeOf(at + left, true);
        }
    }
    unsigned int at = start;
    double left = value;
    for (int i = 1; i < SplitPointList.size(); i += 2) {
        const unsigned int open = SplitPointList.at(i - 1);
        const unsigned int close = SplitPointList.at(i);
        if (open == 0 || close == 0 || close <= at)
            continue;
        const double part = open > at ? getDurationValue(doc, durationSecs(doc, at, open, unit), int(unit)) : 0.0;
        if (part >= left)
            break;
        left -= part;
        at = close;
    }
    // Months, quarters and years measure a part in elapsed time, but walk a duration in whole
    // days: the rest after a gap is laid as the time they measured, or a rest of less than a
    // day would end on the gap's close.
    if (at != start && unit <= Month && left > 0.0) {
        const double secsPerUnit = 1.0 / getDurationValue(doc, 1u, int(unit));
        return bounded(qint64(at) + std::llround(left * secsPerUnit));
    }
    return backwardsDateTime(doc, at, left, unit);
}

unsigned int TLTaskInfo::workCarriedTo(TLDocumentBase *doc, unsigned int from, unsigned int finish, unsigned int at)
{
    if (!doc || finish <= from)
        return at;
    if (!isHaveWorkDay(doc))
        return bounded(qint64(at) + (qint64(finish) - qint64(from)));
    const WorkingTime::WorkingClock clock(doc, TLLocalDays::dateOf(qMin(from, at)));
    const qint64 work = clock.position(finish) - clock.position(from);
    return work > 0 ? clock.timeOf(clock.position(at) + work, true) : at;
}

void TLTaskInfo::dropGapsFrom(unsigned int finish)
{
    // From the last gap back, while a gap does not close before the finish.
    for (int i = lastPairEnd(SplitPointList.size()), k = i / 2; i >= 1; i -= 2, --k) {
        if (SplitPointList.at(i) != 0 && SplitPointList.at(i) < finish)
            break;
        removeGap(*this, i, k);
    }
}

void TLTaskInfo::gapsOnWorkingTime(TLDocumentBase *doc)
{
    // A gap opens where work stops and closes where work starts again. A point inside a day
    // off would count part of that day as work on one side and not as gap on the other, so
    // the bar's parts and its gaps would not add up to its span.
    for (int i = 0; i < SplitPointList.size(); ++i) {
        const unsigned int t = SplitPointList.at(i);
        if (t == 0 || isWorkday(doc, clockOf(t)) != 0)
            continue;
        SplitPointList[i] = i % 2 == 0 ? TLTaskCollection::reduceFinishOnDayOff(doc, t, true)
                                       : TLTaskCollection::moveForwarstartOnDayOff(doc, t, true);
        if (i < SplitAbscissaList.size() && SplitAbscissaList.at(i) != 0.0 && doc->m_taskCollection)
            SplitAbscissaList[i] = doc->m_taskCollection->positionFromSecs(SplitPointList.at(i));
    }
    // A gap that holds no working time any more (a holiday on its one working day) is no gap,
    // as one too short is none when a split makes it: moved with its task, it would close
    // where it opens.
    for (int i = lastPairEnd(SplitPointList.size()), k = i / 2; i >= 1; i -= 2, --k) {
        const unsigned int open = SplitPointList.at(i - 1);
        const unsigned int close = SplitPointList.at(i);
        if (open == 0 || close == 0 || durationSecs(doc, open, close, DurationUnits) > 1)
            continue;
        removeGap(*this, i, k);
    }
    // Each gap's working length, on the working time it now lies on.
    if (!SplitOffsetDuration.isEmpty())
        addSplitOffset(doc, DurationUnits);
}

void TLTaskInfo::initpreSplitpointlis()
{
    PreSplitPointList = SplitPointList;
    if (PreSplitPointList.size() > 1 && PreSplitPointList.size() % 2 == 1)
        PreSplitPointList.removeLast();
    std::sort(PreSplitPointList.begin(), PreSplitPointList.end());
}

void TLTaskInfo::setmaxpoint(int dt, TLTaskCollection *collection)
{
    if (SplitPointList.size() < 2)
        return;
    for (unsigned int &t : SplitPointList)
        t = shifted(t, dt);
    if (!collection)
        return;
    // dt read as a time lies before the axis, which every scale puts at the axis start,
    // position 0: the axis of hours and minutes would count its days back to 1970 and
    // carry the points read from these positions (assignmentsplitlist) out of the plan.
    const unsigned int asTime = bounded(dt);
    const double dx = asTime < collection->rangeStart ? 0.0 : collection->positionFromSecs(asTime);
    for (double &x : SplitAbscissaList) {
        if (x != 0.0)
            x += dx;
    }
}

unsigned int TLTaskInfo::getmaxpoint() const
{
    if (SplitPointList.size() < 2)
        return 0;
    return *std::max_element(SplitPointList.cbegin(), SplitPointList.cend());
}

void TLTaskInfo::addSplitOffset(TLDocumentBase *doc, unsigned int unit)
{
    if (SplitPointList.size() < 2)
        return;
    SplitOffsetDuration.clear();
    for (int i = 1; i < SplitPointList.size(); i += 2)
        SplitOffsetDuration.append(durationSecs(doc, SplitPointList.at(i - 1), SplitPointList.at(i), unit));
}

void TLTaskInfo::makeMinumisAllDaywithSplit(TLDocumentBase *doc, unsigned int unit)
{
    for (int i = lastPairEnd(SplitPointList.size()); i >= 1; i -= 2) {
        unsigned int d = durationSecs(doc, SplitPointList.at(i - 1), SplitPointList.at(i), unit);
        if (d < quarterDay) {
            const bool bothX
                = i < SplitAbscissaList.size() && SplitAbscissaList.at(i) != 0.0 && SplitAbscissaList.at(i - 1) != 0.0;
            SplitPointList.removeAt(i);
            SplitPointList.removeAt(i - 1);
            if (bothX) {
                SplitAbscissaList.removeAt(i);
                SplitAbscissaList.removeAt(i - 1);
            }
            continue;
        }
        for (int pass = 0; pass < maxSnapPasses && d % halfDay != 0; ++pass) {
            const unsigned int r = d % halfDay;
            const double a = r >= quarterDay ? getDurationValue(doc, halfDay - r, int(unit))
                                             : -getDurationValue(doc, r, int(unit));
            SplitPointList[i] = backwardsDateTime(doc, SplitPointList.at(i), a, unit);
            d = durationSecs(doc, SplitPointList.at(i - 1), SplitPointList.at(i), unit);
        }
        if (getmaxpoint() >= Finish)
            Finish = backwardsDateTime(doc, Finish, getDurationValue(doc, finishPush, int(unit)), unit);
    }
}

void TLTaskInfo::makeMinumisAllDay(TLDocumentBase *doc, unsigned int unit)
{
    if (SplitPointList.size() < 2 || SplitOffsetDuration.isEmpty() || SplitOffsetDuration.last() == 0)
        return;
    int k = SplitOffsetDuration.size() - 1;
    for (int i = lastPairEnd(SplitPointList.size()); i >= 1 && k >= 0; i -= 2, --k) {
        const unsigned int gap = SplitOffsetDuration.at(k);
        if (gap == 0)
            break;
        SplitPointList[i]
            = backwardsDateTime(doc, SplitPointList.at(i - 1), getDurationValue(doc, gap, int(unit)), unit);
    }
}

void TLTaskInfo::reduceSplitpointAt(TLDocumentBase *doc, unsigned int unit)
{
    Finish = backwardsDateTime(doc, Finish, getDurationValue(doc, finishPush, int(unit)), unit);
}
