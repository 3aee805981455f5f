#include "tllocaldays.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>

#include <cstdlib>
#include <cstring>

namespace {
// Unix day 0 (1 January 1970) as a Julian day number.
constexpr qint64 epochJulianDay = 2440588;
// Enough for every hour of a few centuries of plans; beyond it the table starts over.
constexpr int maxEntries = 1 << 20;

struct Cache
{
    QHash<qint64, qint64> epochs; // (Julian day x 86,400 + seconds of the day) -> seconds since 1970
    QByteArray zone;
    bool zoneSet = false;
    quint64 generation = 1;
    qint64 offsetHint = 0; // local minus universal time, last seen

    // The TZ variable decides the local zone; a test or the user may change it.
    void checkZone()
    {
        const char *tz = std::getenv("TZ");
        const bool set = tz != nullptr;
        if (set == zoneSet && (!set || std::strcmp(tz, zone.constData()) == 0))
            return;
        zoneSet = set;
        zone = set ? QByteArray(tz) : QByteArray();
        epochs.clear();
        ++generation;
    }
};

Cache &cache()
{
    static thread_local Cache s_cache;
    return s_cache;
}

qint64 lookUp(Cache &c, const QDate &date, int secsOfDay)
{
    const qint64 key = date.toJulianDay() * 86400 + secsOfDay;
    const auto it = c.epochs.constFind(key);
    if (it != c.epochs.constEnd())
        return it.value();
    if (c.epochs.size() >= maxEntries)
        c.epochs.clear();
    const qint64 secs = QDateTime(date, QTime(0, 0).addSecs(secsOfDay)).toSecsSinceEpoch();
    c.epochs.insert(key, secs);
    return secs;
}
} // namespace

qint64 TLLocalDays::at(const QDate &date, int secsOfDay)
{
    if (!date.isValid() || secsOfDay < 0 || secsOfDay >= 86400)
        return QDateTime(date, QTime(0, 0).addSecs(secsOfDay)).toSecsSinceEpoch();
    Cache &c = cache();
    c.checkZone();
    return lookUp(c, date, secsOfDay);
}

QDate TLLocalDays::dateOf(qint64 secs)
{
    Cache &c = cache();
    c.checkZone();
    // The local date is the one whose local midnight is the last at or before secs:
    // guessed from the offset seen last, then corrected by a day at a time.
    qint64 day = epochJulianDay + (secs + c.offsetHint - ((secs + c.offsetHint) % 86400 + 86400) % 86400) / 86400;
    for (int step = 0; step < 4; ++step) {
        const QDate d = QDate::fromJulianDay(day);
        const qint64 start = lookUp(c, d, 0);
        if (start > secs) {
            --day;
            continue;
        }
        const qint64 next = lookUp(c, d.addDays(1), 0);
        if (next <= secs) {
            ++day;
            continue;
        }
        if (next - start != 86400)
            break; // the clocks change that day: QDateTime decides
        c.offsetHint = (day - epochJulianDay) * 86400 - start;
        return d;
    }
    // A day the clocks change, or midnights out of order: ask QDateTime itself.
    return QDateTime::fromSecsSinceEpoch(secs).date();
}

quint64 TLLocalDays::generation()
{
    Cache &c = cache();
    c.checkZone();
    return c.generation;
}
