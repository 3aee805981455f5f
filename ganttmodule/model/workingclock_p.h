#ifndef WORKINGCLOCK_P_H
#define WORKINGCLOCK_P_H

// The one clock of working time in task time, by which a move keeps a task's working span
// and a lag or a split keeps its working length, to the second.
#include "model/dayclock_p.h"
#include "model/scheduletime_p.h"
#include "model/tlcalendar.h"
#include "model/tldocumentbase.h"
#include "model/tlexceptionindex.h"
#include "model/tllocaldays.h"
#include "model/tltaskinfo.h"
#include "model/tlworkdayindex.h"

#include <QDate>

namespace WorkingTime {
// Working days from base (included) to date (excluded); negative when date is earlier.
inline qint64 workdaysBetween(const TLWorkdayIndex &index, const QDate &base, const QDate &date)
{
    if (date == base)
        return 0;
    if (date > base)
        return base.daysTo(date) - index.daysOff(base, date.addDays(-1));
    return -(date.daysTo(base) - index.daysOff(date, base.addDays(-1)));
}

// The n-th working day from base (base being number 0 when it works), as a walk day by
// day finds it, but found by counting the days off between dates: the walk would cost
// as many steps as the days a task is pushed. False when it lies beyond the walk's
// guard, where the walk itself decides.
inline bool nthWorkday(const TLWorkdayIndex &index, const QDate &base, qint64 n, qint64 guard, QDate &out)
{
    // Working days in [base, base + days): never more than days.
    const auto worked = [&](qint64 days) { return workdaysBetween(index, base, base.addDays(days)); };
    // The smallest day count holding n + 1 working days; the day before its end is the one.
    qint64 lo = n; // holds at most n
    qint64 hi = n + 1;
    while (worked(hi) < n + 1) {
        lo = hi;
        hi = lo + qMax<qint64>(1, 2 * (hi - n));
        if (hi > guard)
            return false;
    }
    while (hi - lo > 1) {
        const qint64 mid = lo + (hi - lo) / 2;
        if (worked(mid) >= n + 1)
            hi = mid;
        else
            lo = mid;
    }
    out = base.addDays(hi - 1);
    return out.isValid();
}

// Working task time: task seconds of working time only, counted on working days from a
// reference date. A task day is a working day's window, breaks included, so the breaks are
// left out: a span of working task time is the span's working time, and shifting both ends
// by the same amount keeps the working duration to the second, across a midday break too.
// A plain working day counts the working task seconds of the document's day. A date an
// exception gives periods of its own works those as well, and counts what it works, more
// (or less) than a plain day: a task moved off such a date keeps the working time it had
// there, as its duration counts it. A date of other than 24 hours (a change of summer time)
// stretches the same working day over its length and counts as a plain one.
class WorkingClock
{
public:
    static constexpr qint64 taskDay = 86400;

    WorkingClock(TLDocumentBase *doc, const QDate &base)
        : m_doc(doc)
        , m_index(TLWorkdayIndex::of(doc))
        , m_exceptions(TLExceptionIndex::of(doc))
        , m_base(base)
    {
        WorkingTime::taskDayBreaks(doc, QDate(), m_plain);
        m_perDay = m_plain.working();
        if (m_perDay <= 0)
            m_perDay = taskDay;
    }

    qint64 position(unsigned int t) const
    {
        const QDate date = TLLocalDays::dateOf(t);
        const qint64 start = dayStart(date);
        if (m_index.workday(date) == 0)
            return start;
        const Day day = dayOf(date);
        const qint64 offset = qint64(t) - TLLocalDays::at(date, 0);
        return start + scaled(offset - day.breaks->before(offset), day);
    }

    // The task time at a working position; a position on a day boundary or at a break is
    // the end of the working time before it for a finish, the start of the working time
    // after it for a start.
    unsigned int timeOf(qint64 position, bool finish) const
    {
        const qint64 n = position >= 0 ? position / m_perDay : -((-position + m_perDay - 1) / m_perDay);
        QDate date = nthDay(n);
        qint64 r = position - n * m_perDay - extraFrom(date);
        // Dates that work more or less than a plain day move the position off the n-th
        // working date: step to the one that holds it.
        Day day = dayOf(date);
        for (int guard = 0; guard < 100000; ++guard) {
            if (r < 0 || (finish && r == 0)) {
                date = workingDayFrom(date, -1);
                day = dayOf(date);
                r += units(day);
                continue;
            }
            const qint64 length = units(day);
            if (r > length || (!finish && r == length)) {
                r -= length;
                date = workingDayFrom(date, 1);
                day = dayOf(date);
                continue;
            }
            break;
        }
        const WorkingTime::TaskDayBreaks &breaks = *day.breaks;
        qint64 offset = unscaled(r, day);
        for (int i = 0; i < breaks.from.size(); ++i) {
            if (offset > breaks.from.at(i) || (!finish && offset == breaks.from.at(i)))
                offset += breaks.to.at(i) - breaks.from.at(i);
        }
        return ScheduleTime::bounded(TLLocalDays::at(date, 0) + offset);
    }

    // Working task seconds of a plain working day, and of a working minute of the clock.
    qint64 perDay() const { return m_perDay; }
    double minute(TLDocumentBase *doc) const
    {
        return 60.0 * double(m_perDay) / double(qMax<qint64>(1, TLTaskInfo::dayWorkSecs(doc)));
    }

    // t itself on a working day, else the start of the next working day. A time in a break
    // stays: its working position is the break's start, and a task starting there (as one
    // pushed to a finish at the break does) begins its work after it.
    unsigned int firstWorkingAt(unsigned int t) const
    {
        QDate date = TLLocalDays::dateOf(t);
        if (m_index.workday(date) != 0)
            return t;
        for (int guard = 0; guard < 1000000; ++guard) {
            date = date.addDays(1);
            if (m_index.workday(date) != 0)
                return ScheduleTime::bounded(TLLocalDays::at(date, 0));
        }
        return t;
    }

private:
    // A date's breaks, and whether an exception gives it periods of its own.
    struct Day
    {
        const WorkingTime::TaskDayBreaks *breaks;
        bool own;
    };

    static bool ownPeriods(const TLExceptionIndex::Covering &covering)
    {
        for (const TLCalendar *c : covering) {
            if (!c->m_dayTimes.isEmpty())
                return true;
        }
        return false;
    }

    Day dayOf(const QDate &date) const
    {
        const TLExceptionIndex::Covering covering = m_exceptions.at(date);
        // Most dates are plain: 24 hours, no exception of their own.
        if (covering.isEmpty() && TLLocalDays::at(date.addDays(1), 0) - TLLocalDays::at(date, 0) == taskDay)
            return { &m_plain, false };
        WorkingTime::taskDayBreaks(m_doc, date, m_other);
        return { &m_other, ownPeriods(covering) };
    }

    // The working task seconds of a whole working date, as positions count them.
    qint64 units(const Day &day) const
    {
        return day.own ? day.breaks->working() * taskDay / qMax<qint64>(1, day.breaks->length) : m_perDay;
    }

    // Working task seconds into a date as positions count them, and back.
    qint64 scaled(qint64 within, const Day &day) const
    {
        if (day.own)
            return within * taskDay / qMax<qint64>(1, day.breaks->length);
        const qint64 working = day.breaks->working();
        return working == m_perDay || working <= 0 ? within : within * m_perDay / working;
    }
    qint64 unscaled(qint64 r, const Day &day) const
    {
        if (day.own)
            return r * day.breaks->length / taskDay;
        const qint64 working = day.breaks->working();
        return working == m_perDay || working <= 0 ? r : r * working / m_perDay;
    }

    // The position of a date's start: its working days from the base at a plain day each,
    // and what the dates with periods of their own work more or less between.
    qint64 dayStart(const QDate &date) const
    {
        return workdaysBetween(m_index, m_base, date) * m_perDay + extraFrom(date);
    }
    qint64 extraFrom(const QDate &date) const
    {
        if (!m_exceptions.hasOwnPeriods())
            return 0;
        return date >= m_base ? extraBetween(m_base, date) : -extraBetween(date, m_base);
    }

    // What the working dates with periods of their own in [from, to) work more than a
    // plain day, summed; the same exceptions cover each date of a run and so decide alike.
    qint64 extraBetween(const QDate &from, const QDate &to) const
    {
        if (to <= from)
            return 0;
        qint64 extra = 0;
        const auto add = [&](qint64 first, qint64 last, const TLExceptionIndex::Covering &covering) {
            if (!ownPeriods(covering))
                return;
            const QDate date = QDate::fromJulianDay(first);
            if (m_index.workday(date) == 0)
                return;
            extra += (units(dayOf(date)) - m_perDay) * (last - first + 1);
        };
        if (m_exceptions.forEachOwnRun(from.toJulianDay(), to.toJulianDay() - 1, add))
            return extra;
        for (QDate date = from; date < to; date = date.addDays(1)) {
            const qint64 day = date.toJulianDay();
            add(day, day, m_exceptions.at(date));
        }
        return extra;
    }

    // The nearest working date before (step -1) or after (step 1) a date.
    QDate workingDayFrom(QDate date, int step) const
    {
        for (int guard = 0; guard < 1000000; ++guard) {
            date = date.addDays(step);
            if (m_index.workday(date) != 0)
                break;
        }
        return date;
    }

    // The n-th working day from base (base being number 0 when it works).
    QDate nthDay(qint64 n) const
    {
        QDate date = m_base;
        qint64 count = 0;
        const qint64 guard = 1000000;
        if (n >= 0 && !TLWorkdayIndex::s_literalWalks && nthWorkday(m_index, m_base, n, guard, date))
            return date;
        if (n >= 0) {
            for (qint64 i = 0; i < guard; ++i, date = date.addDays(1)) {
                if (m_index.workday(date) == 0)
                    continue;
                if (count == n)
                    break;
                ++count;
            }
        } else {
            for (qint64 i = 0; i < guard && count > n;) {
                date = date.addDays(-1);
                ++i;
                if (m_index.workday(date) != 0)
                    --count;
            }
        }
        return date;
    }

    TLDocumentBase *m_doc;
    const TLWorkdayIndex &m_index;
    const TLExceptionIndex &m_exceptions;
    QDate m_base;
    WorkingTime::TaskDayBreaks m_plain;
    mutable WorkingTime::TaskDayBreaks m_other;
    qint64 m_perDay = taskDay;
};
} // namespace WorkingTime

#endif
