// Shifting starts and finishes out of non-working days and hours.
#include "model/tltaskcollection.h"

#include "model/dayclock_p.h"
#include "model/tldocumentbase.h"
#include "model/tltaskinfo.h"
#include "model/tlworkdayindex.h"

#include <limits>

namespace {
constexpr qint64 maxTime = std::numeric_limits<unsigned int>::max();
// Runs of days off are finite (the week has a working day, exceptions end); the
// bound only keeps damaged data from walking past the end of task time.
constexpr int maxDaySteps = 60000;
constexpr int maxHourSteps = 24 * 8;

QDateTime clockOf(qint64 secs) { return QDateTime::fromSecsSinceEpoch(qBound<qint64>(0, secs, maxTime)); }

unsigned int secsOf(const QDateTime &dt) { return unsigned(qBound<qint64>(0, dt.toSecsSinceEpoch(), maxTime)); }

bool isDayOff(TLDocumentBase *doc, qint64 secs) { return TLTaskInfo::isWorkday(doc, clockOf(secs)) == 0; }

bool usable(TLDocumentBase *doc) { return TLTaskInfo::isHaveWorkDay(doc) && TLTaskInfo::hasWorkingTime(doc); }

bool atWindowStart(TLDocumentBase *doc, const QDateTime &c)
{
    const int start = TLTaskInfo::startOrFinishSecs(doc, true);
    return start < 86400 && c.time().msecsSinceStartOfDay() == start * 1000;
}

using WorkingTime::DayClock;
using WorkingTime::plainDay;

int secsOfDay(const QDateTime &c) { return c.time().msecsSinceStartOfDay() / 1000; }

// The clock time a slot of c's date starts at (or ends at, for its end). Where the
// slot is the whole hour the hour's own clock time is kept, as the date-time shifts
// have always stepped; a slot cut by a period bound off the hour starts at that bound.
QDateTime slotStartOf(TLDocumentBase *doc, const QDateTime &c)
{
    const int start = WorkingTime::slotStart(doc, c.date(), secsOfDay(c));
    if (start % 3600 == 0)
        return QDateTime(c.date(), QTime(c.time().hour(), 0));
    return QDateTime(c.date(), QTime::fromMSecsSinceStartOfDay(start * 1000));
}

QDateTime slotEndOf(TLDocumentBase *doc, const QDateTime &c)
{
    const int end = WorkingTime::slotEnd(doc, c.date(), secsOfDay(c));
    if (end % 3600 == 0)
        return QDateTime(c.date(), QTime(c.time().hour(), 0)).addSecs(3600);
    return QDateTime(c.date(), QTime::fromMSecsSinceStartOfDay(end * 1000));
}

// The start of the next slot on a date of 24 hours; false when the next date is not one.
bool nextSlot(TLDocumentBase *doc, DayClock &c)
{
    c.secs = WorkingTime::slotEnd(doc, c.date, c.secs);
    if (c.secs < 86400)
        return true;
    c.date = c.date.addDays(1);
    c.secs = 0;
    return plainDay(c.date);
}

// The forward shift below on dates and seconds of the day; false leaves it to the date-times.
bool forwardOnDays(TLDocumentBase *doc, unsigned int t, bool isTaskTime, unsigned int &result)
{
    const TLWorkdayIndex &index = TLWorkdayIndex::of(doc);
    DayClock c = WorkingTime::dayClockOf(t);
    if (!plainDay(c.date))
        return false;
    for (int i = 0; i < maxDaySteps && index.workday(c.date) == 0; ++i) {
        c.date = c.date.addDays(1);
        c.secs = 0;
        if (!plainDay(c.date))
            return false;
    }
    // Work that resumes only past the end of task time is held at its last second: cut to
    // 32 bits, the day would wrap to 1970.
    if (c.epoch() > maxTime) {
        result = unsigned(maxTime);
        return true;
    }
    if (isTaskTime) {
        c = WorkingTime::dayClockOf(TLTaskInfo::secsDayTransHour(doc, unsigned(c.epoch())));
        if (!plainDay(c.date))
            return false;
    }
    for (int i = 0; i < maxHourSteps && !WorkingTime::isWorkAt(doc, c.date, c.secs); ++i) {
        if (!nextSlot(doc, c))
            return false;
    }
    const unsigned int secs = unsigned(qBound<qint64>(0, c.epoch(), maxTime));
    result = isTaskTime ? TLTaskInfo::secsHourTransDay(doc, secs) : secs;
    return true;
}

// Some seconds earlier (at most a day) on dates of 24 hours; false when another date is met.
bool earlier(DayClock &c, int secs)
{
    c.secs -= secs;
    if (c.secs >= 0)
        return true;
    c.date = c.date.addDays(-1);
    c.secs += 86400;
    return plainDay(c.date);
}

// The shift back of a start below on dates and seconds of the day; false leaves it to
// the date-times. The late dates count back through it at every step of their walks,
// where the date-times' time zone look-ups cost most of the count.
bool backOnDays(TLDocumentBase *doc, unsigned int t, bool isTaskTime, unsigned int &result)
{
    const TLWorkdayIndex &index = TLWorkdayIndex::of(doc);
    DayClock c = WorkingTime::dayClockOf(t);
    if (!plainDay(c.date))
        return false;
    for (int i = 0; i < maxDaySteps && index.workday(c.date) == 0 && c.epoch() > 0; ++i) {
        c.date = c.date.addDays(-1);
        if (!plainDay(c.date))
            return false;
    }
    // Before the start of task time the date-times clamp; they decide there.
    if (c.epoch() < 0)
        return false;
    if (!isTaskTime) {
        result = unsigned(c.epoch());
        return true;
    }
    c = WorkingTime::dayClockOf(TLTaskInfo::secsDayTransHour(doc, unsigned(c.epoch())));
    if (!plainDay(c.date))
        return false;
    for (int i = 0; i < maxHourSteps && !WorkingTime::isWorkAt(doc, c.date, c.secs); ++i) {
        if (!earlier(c, 3600))
            return false;
    }
    const qint64 epoch = c.epoch();
    if (epoch < 0 || epoch > maxTime)
        return false;
    result = TLTaskInfo::secsHourTransDay(doc, unsigned(epoch));
    return true;
}

// The shift back of a finish below on dates and seconds of the day; false leaves it to
// the date-times.
bool reduceOnDays(TLDocumentBase *doc, unsigned int f, bool isTaskTime, unsigned int &result)
{
    const TLWorkdayIndex &index = TLWorkdayIndex::of(doc);
    const qint64 t = qint64(isTaskTime ? f : TLTaskInfo::secsHourTransDay(doc, f)) - 1;
    if (t < 1)
        return false;
    DayClock day = WorkingTime::dayClockOf(t);
    if (!plainDay(day.date))
        return false;
    for (int i = 0; i < maxDaySteps && index.workday(day.date) == 0 && day.epoch() > 0; ++i) {
        day.date = day.date.addDays(-1);
        day.secs = 86399;
        if (!plainDay(day.date))
            return false;
    }
    const qint64 next = day.epoch() + 1;
    if (next < 0 || next > maxTime)
        return false;
    const DayClock c = WorkingTime::dayClockOf(TLTaskInfo::secsDayTransHour(doc, unsigned(next)));
    if (!plainDay(c.date) || !plainDay(c.date.addDays(-1)))
        return false;
    const int sh = TLTaskInfo::startOrFinishSecs(doc, true);
    if (sh < 86400 && c.secs == sh) {
        const unsigned int secs = unsigned(c.epoch());
        result = isTaskTime ? TLTaskInfo::secsHourTransDay(doc, secs) : secs;
        return true;
    }
    DayClock b = c;
    DayClock d = c;
    if (!earlier(d, 1))
        return false;
    for (int i = 0; i < maxHourSteps && !WorkingTime::isWorkAt(doc, d.date, d.secs); ++i) {
        // Back to the start of that slot, or to the slot before when already there.
        b = d;
        const int start = WorkingTime::slotStart(doc, d.date, d.secs);
        if (d.secs == start) {
            DayClock before = d;
            if (!earlier(before, 1))
                return false;
            b = before;
            b.secs = WorkingTime::slotStart(doc, before.date, before.secs);
        } else {
            b.secs = start;
        }
        d = b;
        if (!earlier(d, 1))
            return false;
    }
    const qint64 epoch = isTaskTime ? d.epoch() : b.epoch();
    if (epoch < 0 || epoch > maxTime)
        return false;
    result = isTaskTime ? TLTaskInfo::secsHourTransDay(doc, unsigned(epoch)) : unsigned(epoch);
    return true;
}

// The finish shift below on dates and seconds of the day; false leaves it to the date-times.
bool finishOnDays(TLDocumentBase *doc, unsigned int f, bool isTaskTime, unsigned int &result)
{
    const TLWorkdayIndex &index = TLWorkdayIndex::of(doc);
    DayClock day = WorkingTime::dayClockOf(isTaskTime ? f : TLTaskInfo::secsHourTransDay(doc, f));
    if (!plainDay(day.date) || !plainDay(day.date.addDays(-1)))
        return false;
    // The date of the second before: the day before at midnight.
    auto dateBefore = [](const DayClock &c) { return c.secs == 0 ? c.date.addDays(-1) : c.date; };
    for (int i = 0; i < maxDaySteps && index.workday(dateBefore(day)) == 0; ++i) {
        day.date = day.date.addDays(1);
        if (!plainDay(day.date))
            return false;
    }
    const qint64 epoch = day.epoch();
    if (epoch < 0 || epoch > maxTime)
        return false;
    DayClock c = WorkingTime::dayClockOf(TLTaskInfo::secsDayTransHour(doc, unsigned(epoch)));
    if (!plainDay(c.date) || !plainDay(c.date.addDays(-1)))
        return false;
    const int sh = TLTaskInfo::startOrFinishSecs(doc, true);
    DayClock r = c;
    if (!(sh < 86400 && c.secs == sh)) {
        r = c.secs == 0 ? DayClock { c.date.addDays(-1), 86399 } : DayClock { c.date, c.secs - 1 };
        for (int i = 0; i < maxHourSteps && !WorkingTime::isWorkAt(doc, r.date, r.secs); ++i) {
            // The same place in the next slot, or its last second when that slot is shorter.
            const int end = WorkingTime::slotEnd(doc, r.date, r.secs);
            const int offset = r.secs - WorkingTime::slotStart(doc, r.date, r.secs);
            r.secs = end < 86400 ? qMin(end + offset, WorkingTime::slotEnd(doc, r.date, end) - 1) : end + offset;
            if (r.secs >= 86400) {
                r.date = r.date.addDays(1);
                r.secs -= 86400;
                if (!plainDay(r.date))
                    return false;
            }
        }
    }
    const unsigned int secs = unsigned(qBound<qint64>(0, r.epoch(), maxTime));
    result = isTaskTime ? TLTaskInfo::secsHourTransDay(doc, secs) : secs;
    return true;
}
} // namespace

unsigned int TLTaskCollection::moveForwarstartOnDayOff(TLDocumentBase *doc, unsigned int t, bool isTaskTime)
{
    if (!doc)
        return 0;
    if (!usable(doc))
        return t;
    unsigned int quick = 0;
    if (!TLWorkdayIndex::s_literalWalks && forwardOnDays(doc, t, isTaskTime, quick))
        return quick;
    QDateTime c = clockOf(t);
    for (int i = 0; i < maxDaySteps && TLTaskInfo::isWorkday(doc, c) == 0; ++i)
        c = QDateTime(c.date().addDays(1), QTime(0, 0));
    if (isTaskTime)
        c = clockOf(TLTaskInfo::secsDayTransHour(doc, secsOf(c)));
    for (int i = 0; i < maxHourSteps && !TLTaskInfo::isWorkTime(doc, c); ++i)
        c = slotEndOf(doc, c);
    return isTaskTime ? TLTaskInfo::secsHourTransDay(doc, secsOf(c)) : secsOf(c);
}

unsigned int TLTaskCollection::moveBackOneDayStartOnDayOff(TLDocumentBase *doc, unsigned int t, bool isTaskTime)
{
    if (!doc)
        return 0;
    if (!usable(doc))
        return t;
    unsigned int quick = 0;
    if (!TLWorkdayIndex::s_literalWalks && backOnDays(doc, t, isTaskTime, quick))
        return quick;
    QDateTime c = clockOf(t);
    for (int i = 0; i < maxDaySteps && TLTaskInfo::isWorkday(doc, c) == 0 && c.toSecsSinceEpoch() > 0; ++i)
        c = c.addDays(-1);
    if (!isTaskTime)
        return secsOf(c);
    c = clockOf(TLTaskInfo::secsDayTransHour(doc, secsOf(c)));
    for (int i = 0; i < maxHourSteps && !TLTaskInfo::isWorkTime(doc, c); ++i)
        c = c.addSecs(-3600);
    return TLTaskInfo::secsHourTransDay(doc, secsOf(c));
}

unsigned int TLTaskCollection::addFinishOnDayOff(TLDocumentBase *doc, unsigned int f, bool isTaskTime)
{
    if (!doc)
        return 0;
    if (!usable(doc))
        return f;
    unsigned int quick = 0;
    if (!TLWorkdayIndex::s_literalWalks && finishOnDays(doc, f, isTaskTime, quick))
        return quick;
    qint64 task = isTaskTime ? f : TLTaskInfo::secsHourTransDay(doc, f);
    QDateTime day = clockOf(task);
    for (int i = 0; i < maxDaySteps && isDayOff(doc, day.toSecsSinceEpoch() - 1); ++i) {
        day = day.addDays(1);
        // A finish whose day off runs past the end of task time is held at its last second.
        if (day.toSecsSinceEpoch() > maxTime)
            return unsigned(maxTime);
    }
    task = secsOf(day);
    const QDateTime c = clockOf(TLTaskInfo::secsDayTransHour(doc, unsigned(task)));
    QDateTime r = c;
    if (!atWindowStart(doc, c)) {
        r = c.addSecs(-1);
        for (int i = 0; i < maxHourSteps && !TLTaskInfo::isWorkTime(doc, r); ++i) {
            // The same place in the next slot, or its last second when that slot is
            // shorter; a whole hour on whole-hour slots.
            const QDateTime start = slotStartOf(doc, r);
            const QDateTime end = slotEndOf(doc, r);
            if (start.secsTo(end) == 3600 && slotStartOf(doc, end).secsTo(slotEndOf(doc, end)) == 3600)
                r = r.addSecs(3600);
            else
                r = qMin(end.addSecs(start.secsTo(r)), slotEndOf(doc, end).addSecs(-1));
        }
    }
    return isTaskTime ? TLTaskInfo::secsHourTransDay(doc, secsOf(r)) : secsOf(r);
}

unsigned int TLTaskCollection::reduceFinishOnDayOff(TLDocumentBase *doc, unsigned int f, bool isTaskTime)
{
    if (!doc)
        return 0;
    if (!usable(doc))
        return f;
    unsigned int quick = 0;
    if (!TLWorkdayIndex::s_literalWalks && reduceOnDays(doc, f, isTaskTime, quick))
        return quick;
    qint64 t = isTaskTime ? qint64(f) : qint64(TLTaskInfo::secsHourTransDay(doc, f));
    t -= 1;
    QDateTime day = clockOf(t);
    for (int i = 0; i < maxDaySteps && TLTaskInfo::isWorkday(doc, day) == 0 && day.toSecsSinceEpoch() > 0; ++i)
        day = QDateTime(day.date().addDays(-1), QTime(23, 59, 59));
    t = day.toSecsSinceEpoch();
    const QDateTime c = clockOf(TLTaskInfo::secsDayTransHour(doc, unsigned(qBound<qint64>(0, t + 1, maxTime))));
    if (atWindowStart(doc, c))
        return isTaskTime ? TLTaskInfo::secsHourTransDay(doc, secsOf(c)) : secsOf(c);
    QDateTime b = c;
    QDateTime d = b.addSecs(-1);
    for (int i = 0; i < maxHourSteps && !TLTaskInfo::isWorkTime(doc, d); ++i) {
        // Back to the start of that slot, or to the slot before when already there.
        const QDateTime start = slotStartOf(doc, d);
        b = d == start ? slotStartOf(doc, d.addSecs(-1)) : start;
        d = b.addSecs(-1);
    }
    return isTaskTime ? TLTaskInfo::secsHourTransDay(doc, secsOf(d)) : secsOf(b);
}

int TLTaskCollection::continuousDayOff(TLDocumentBase *doc, unsigned int t)
{
    if (!doc || !TLTaskInfo::isHaveWorkDay(doc))
        return 0;
    const QDate date = clockOf(t).date();
    auto off = [doc](const QDate &d) { return TLTaskInfo::isWorkday(doc, QDateTime(d, QTime(0, 0))) == 0; };
    if (!off(date))
        return 0;
    int run = 1;
    for (QDate d = date.addDays(1); run < maxDaySteps && off(d); d = d.addDays(1))
        ++run;
    for (QDate d = date.addDays(-1); run < maxDaySteps && off(d); d = d.addDays(-1))
        ++run;
    return run;
}
