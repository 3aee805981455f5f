#include "model/tllocaldays.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>

#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <mutex>
#include <new>

#include <sys/mman.h>

namespace {
// Unix day 0 (1 January 1970) as a Julian day number.
constexpr qint64 epochJulianDay = 2440588;
// Enough for every hour of a few centuries of plans; beyond it the table starts over.
constexpr int maxEntries = 1 << 20;

// The midnight of a date and the length of that date, in a table by Julian day. A slot
// of zeros is empty: no date is 0 seconds long.
struct Day
{
    qint64 julianDay;
    qint64 midnight;
    qint64 length;
};
// Every date of task time (1970 to 2106) has a slot of its own: a large plan spans tens
// of thousands of days, and dates sharing a slot would push each other out at every step.
constexpr int daySlots = 1 << 16;

// The table comes zeroed from the system and is never written whole: a program start or
// a change of zone costs no pass over its 1.5 MB, and only the pages of dates asked for
// are ever touched. It is mapped apart rather than taken from the heap: the program grows
// its heap ahead at start, and memory the allocator has handed out before is cleared by
// calloc in full.
constexpr size_t daysBytes = size_t(daySlots) * sizeof(Day);
struct FreeDays
{
    void operator()(Day *days) const { munmap(days, daysBytes); }
};
using DaySlots = std::unique_ptr<Day[], FreeDays>;

DaySlots emptyDays()
{
    void *days = mmap(nullptr, daysBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (days == MAP_FAILED)
        throw std::bad_alloc();
    return DaySlots(static_cast<Day *>(days));
}

// A number for each zone text seen, the same on every thread: what one thread remembered
// for a zone holds on another for the same zone. 1 is the zone of an unset TZ.
quint64 zoneNumber(bool set, const QByteArray &zone)
{
    static std::mutex mutex;
    static QHash<QByteArray, quint64> numbers;
    if (!set)
        return 1;
    const std::lock_guard<std::mutex> lock(mutex);
    auto it = numbers.find(zone);
    if (it == numbers.end())
        it = numbers.insert(zone, quint64(numbers.size()) + 2);
    return it.value();
}

struct Cache
{
    QHash<qint64, qint64> epochs; // (Julian day x 86,400 + seconds of the day) -> seconds since 1970
    DaySlots days; // made with the cache, once its zone is known
    QByteArray zone;
    bool zoneSet = false;
    quint64 generation = 1;
    qint64 offsetHint = 0; // local minus universal time, last seen

    const char *zoneText = nullptr; // where the TZ value was read last

    // The TZ variable decides the local zone; a test or the user may change it. setenv
    // never hands out the text of an old value for a new one, so the same address is
    // the same value and the texts are compared only when it moved.
    int holds = 0;

    void checkZone()
    {
        if (holds > 0)
            return;
        const char *tz = std::getenv("TZ");
        if (tz == zoneText)
            return;
        zoneText = tz;
        const bool set = tz != nullptr;
        if (set == zoneSet && (!set || std::strcmp(tz, zone.constData()) == 0))
            return;
        zoneSet = set;
        zone = set ? QByteArray(tz) : QByteArray();
        epochs.clear();
        days = emptyDays();
        generation = zoneNumber(zoneSet, zone);
    }
};

// Each thread remembers for itself: a Project XML file named at start-up is read on a
// worker while the main thread builds the window, and every look-up writes the tables.
// The pointer is read at every conversion, so it is one load from the thread's block (our
// libraries are loaded with the program, never opened later); the holder frees a
// worker's tables when the worker ends.
thread_local Cache *t_cache __attribute__((tls_model("initial-exec"))) = nullptr;

struct CacheHolder
{
    std::unique_ptr<Cache> cache;
    ~CacheHolder() { t_cache = nullptr; }
};

Cache &newCache()
{
    static thread_local CacheHolder holder;
    holder.cache = std::make_unique<Cache>();
    Cache &c = *holder.cache;
    // A zone read for the first time makes the table; an unset TZ leaves it to be made here.
    c.checkZone();
    if (!c.days)
        c.days = emptyDays();
    t_cache = &c;
    return c;
}

inline Cache &cache() { return t_cache ? *t_cache : newCache(); }

qint64 lookUp(Cache &c, const QDate &date, int secsOfDay)
{
    const qint64 key = date.toJulianDay() * 86400 + secsOfDay;
    const auto it = c.epochs.constFind(key);
    if (it != c.epochs.constEnd())
        return it.value();
    if (c.epochs.size() >= maxEntries)
        c.epochs.clear();
    const QTime time = QTime(0, 0).addSecs(secsOfDay);
    qint64 secs = QDateTime(date, time).toSecsSinceEpoch();
    // A time the clocks pass twice, as they go back, is its earlier instant. The C library
    // answers with the one nearer its last answer, to any thread of the process, so a file
    // read on a worker beside the main thread could otherwise read either. Only the times of
    // a day the clocks change come here, and the midnights of dates not found from the date
    // before: some zones pass midnight twice (Havana goes back from 1:00).
    for (const qint64 back : { 3600, 1800, 7200 }) {
        const QDateTime earlier = QDateTime::fromSecsSinceEpoch(secs - back);
        if (earlier.date() == date && earlier.time() == time) {
            secs -= back;
            break;
        }
    }
    c.epochs.insert(key, secs);
    return secs;
}
// The first instant of a date. Where the clocks jump forward at midnight (from 23:59:59
// straight to 01:00), QDateTime places the midnight the date lacks an hour early, before
// the date has begun: taken as the date's start, the last hour of the day before would
// read as the new date.
qint64 startOf(Cache &c, const QDate &date)
{
    const qint64 midnight = lookUp(c, date, 0);
    // A whole day after the midnight before: no clock change between, nothing to check.
    const auto before = c.epochs.constFind((date.toJulianDay() - 1) * 86400);
    if (before != c.epochs.constEnd() && midnight - before.value() == 86400)
        return midnight;
    if (QDateTime::fromSecsSinceEpoch(midnight).date() >= date)
        return midnight;
    // The jump lies within the next few hours: the first second that reads as the date.
    qint64 early = midnight;
    qint64 late = midnight + 4 * 3600;
    while (late - early > 1) {
        const qint64 mid = early + (late - early) / 2;
        if (QDateTime::fromSecsSinceEpoch(mid).date() >= date)
            late = mid;
        else
            early = mid;
    }
    return late;
}

// The start of the date after a date that starts at `start`, where the clocks change
// neither across that midnight nor in the two hours after it: then the midnight is one day
// on, reads as 00:00:00 of `next`, and is the only instant that does. Three readings of the
// clock, cheaper than making up a local time from its parts; -1 where any of it fails.
qint64 plainNextStart(qint64 start, const QDate &next)
{
    // The readings follow TZ as QDateTime's conversions do.
    tzset();
    const time_t at = time_t(start + 86400);
    const time_t before = at - 1;
    const time_t after = at + 7200;
    tm atMidnight {};
    tm beforeMidnight {};
    tm afterMidnight {};
    if (!localtime_r(&at, &atMidnight) || !localtime_r(&before, &beforeMidnight)
        || !localtime_r(&after, &afterMidnight))
        return -1;
    if (atMidnight.tm_gmtoff != beforeMidnight.tm_gmtoff || atMidnight.tm_gmtoff != afterMidnight.tm_gmtoff)
        return -1;
    if (atMidnight.tm_hour != 0 || atMidnight.tm_min != 0 || atMidnight.tm_sec != 0
        || atMidnight.tm_year + 1900 != next.year() || atMidnight.tm_mon + 1 != next.month()
        || atMidnight.tm_mday != next.day())
        return -1;
    return qint64(at);
}

// The start of a date whose midnight lies away from any change of the clocks, from the
// zone's offset at that date: four readings of the clock, where QDateTime's making of a
// local time takes several times as long. A file's tasks ask for dates in no order; -1
// where the check fails, for startOf to decide.
qint64 plainStart(const QDate &date)
{
    tzset();
    const qint64 universalMidnight = (date.toJulianDay() - epochJulianDay) * 86400;
    const time_t probe = time_t(universalMidnight);
    tm local {};
    if (!localtime_r(&probe, &local))
        return -1;
    return plainNextStart(universalMidnight - local.tm_gmtoff - 86400, date);
}

const Day &dayOf(Cache &c, const QDate &date)
{
    const qint64 jd = date.toJulianDay();
    Day &day = c.days[size_t(jd & (daySlots - 1))];
    if (day.julianDay != jd || day.length == 0) {
        // A date asked for after the one before it starts where that one ends; the walks and
        // the axis go through the dates in order.
        const Day &previous = c.days[size_t((jd - 1) & (daySlots - 1))];
        qint64 midnight = 0;
        if (previous.julianDay == jd - 1 && previous.length != 0)
            midnight = previous.midnight + previous.length;
        else if ((midnight = plainStart(date)) < 0)
            midnight = startOf(c, date);
        const QDate next = date.addDays(1);
        qint64 nextMidnight = plainNextStart(midnight, next);
        if (nextMidnight < 0)
            nextMidnight = startOf(c, next);
        day.julianDay = jd;
        day.midnight = midnight;
        day.length = nextMidnight - midnight;
    }
    return day;
}
} // namespace

qint64 TLLocalDays::at(const QDate &date, int secsOfDay)
{
    if (!date.isValid() || secsOfDay < 0 || secsOfDay >= 86400)
        return QDateTime(date, QTime(0, 0).addSecs(secsOfDay)).toSecsSinceEpoch();
    Cache &c = cache();
    if (c.holds == 0)
        c.checkZone();
    // On a date of 24 hours every clock time lies that far after midnight; other dates
    // ask for each time. The walks ask this for every step: the date already in the
    // table is answered before anything else.
    const qint64 jd = date.toJulianDay();
    const Day &known = c.days[size_t(jd & (daySlots - 1))];
    if (known.julianDay == jd && known.length == 86400)
        return known.midnight + secsOfDay;
    const Day &day = dayOf(c, date);
    if (day.length == 86400)
        return day.midnight + secsOfDay;
    return lookUp(c, date, secsOfDay);
}

QDate TLLocalDays::dateOf(qint64 secs)
{
    qint64 midnight = 0;
    return dateOf(secs, midnight);
}

QDate TLLocalDays::dateOf(qint64 secs, qint64 &plainMidnight)
{
    plainMidnight = -1;
    Cache &c = cache();
    if (c.holds == 0)
        c.checkZone();
    // The local date is the one whose local midnight is the last at or before secs:
    // guessed from the offset seen last, then corrected by a day at a time.
    qint64 day = epochJulianDay + (secs + c.offsetHint - ((secs + c.offsetHint) % 86400 + 86400) % 86400) / 86400;
    for (int step = 0; step < 4; ++step) {
        const QDate d = QDate::fromJulianDay(day);
        const Day &slot = c.days[size_t(day & (daySlots - 1))];
        const Day &entry = slot.julianDay == day && slot.length != 0 ? slot : dayOf(c, d);
        const qint64 start = entry.midnight;
        if (start > secs) {
            --day;
            continue;
        }
        const qint64 next = start + entry.length;
        if (next <= secs) {
            ++day;
            continue;
        }
        if (next - start != 86400)
            break; // the clocks change that day: QDateTime decides
        c.offsetHint = (day - epochJulianDay) * 86400 - start;
        plainMidnight = start;
        return d;
    }
    // A day the clocks change, or midnights out of order: ask QDateTime itself.
    return QDateTime::fromSecsSinceEpoch(secs).date();
}

TLLocalDays::ZoneHold::ZoneHold()
{
    Cache &c = cache();
    c.checkZone();
    ++c.holds;
}

TLLocalDays::ZoneHold::~ZoneHold() { --cache().holds; }

quint64 TLLocalDays::generation()
{
    Cache &c = cache();
    c.checkZone();
    return c.generation;
}
