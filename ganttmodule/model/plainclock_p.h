#ifndef PLAINCLOCK_P_H
#define PLAINCLOCK_P_H

// Two clock types for the walks written once for both: the local date-times themselves,
// and PlainClock, the same arithmetic on a date and a second of the day that asks the C
// library nothing. PlainClock holds only on dates of 24 hours; a step onto any other
// date sets PlainClock::s_left, and the walk is then done again on date-times.
#include "model/dayclock_p.h"
#include "model/tltaskinfo.h"

#include <QDateTime>

#include <limits>

namespace WorkingTime {
constexpr qint64 maxClockSecs = std::numeric_limits<unsigned int>::max();

class DateTimeClock : public QDateTime
{
public:
    DateTimeClock() = default;
    DateTimeClock(const QDateTime &dt)
        : QDateTime(dt)
    {
    }
    DateTimeClock(const QDate &date, const QTime &time)
        : QDateTime(date, time)
    {
    }
    static DateTimeClock of(qint64 secs)
    {
        return QDateTime::fromSecsSinceEpoch(qBound<qint64>(0, secs, maxClockSecs));
    }
    static unsigned int secs(const DateTimeClock &c)
    {
        return unsigned(qBound<qint64>(0, c.toSecsSinceEpoch(), maxClockSecs));
    }
    static double workHours(TLDocumentBase *doc, const DateTimeClock &a, const DateTimeClock &b)
    {
        return TLTaskInfo::dayTimeStartToFinishWorkTime(doc, a, b);
    }
};

class PlainClock
{
public:
    // Scheduling runs on the main thread only.
    static inline bool s_left = false;

    PlainClock() = default;
    PlainClock(const QDate &date, const QTime &time)
        : m_date(date)
        , m_secs(time.isValid() ? time.msecsSinceStartOfDay() / 1000 : 0)
    {
        if (!time.isValid() || time.msec() != 0)
            s_left = true;
        check();
    }
    static PlainClock of(qint64 secs) { return fromEpoch(qBound<qint64>(0, secs, maxClockSecs)); }
    static unsigned int secs(const PlainClock &c) { return unsigned(qBound<qint64>(0, c.epoch(), maxClockSecs)); }
    static double workHours(TLDocumentBase *doc, const PlainClock &a, const PlainClock &b)
    {
        double hours = 0.0;
        if (!workHoursBetween(doc, a.dayClock(), b.dayClock(), hours))
            s_left = true;
        return hours;
    }

    PlainClock addDays(qint64 days) const
    {
        PlainClock c;
        c.m_date = m_date.addDays(days);
        c.m_secs = m_secs;
        c.check();
        return c;
    }
    PlainClock addSecs(qint64 secs) const
    {
        const qint64 e = epoch() + secs;
        if (e < 0 || e > maxClockSecs) {
            s_left = true;
            return *this;
        }
        return fromEpoch(e);
    }
    QDate date() const { return m_date; }
    QTime time() const { return QTime::fromMSecsSinceStartOfDay(m_secs * 1000); }

private:
    qint64 epoch() const { return TLLocalDays::at(m_date, m_secs); }
    DayClock dayClock() const
    {
        DayClock c;
        c.date = m_date;
        c.secs = m_secs;
        return c;
    }
    static PlainClock fromEpoch(qint64 e)
    {
        const DayClock d = dayClockOf(e);
        PlainClock c;
        c.m_date = d.date;
        c.m_secs = d.secs;
        c.check();
        return c;
    }
    void check() const
    {
        if (!m_date.isValid() || !plainDay(m_date))
            s_left = true;
    }

    QDate m_date;
    int m_secs = 0;
};
} // namespace WorkingTime

#endif
