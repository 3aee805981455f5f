#ifndef TLLOCALDAYS_H
#define TLLOCALDAYS_H

#include "tlganttmodule_export.h"

#include <QDate>

// Local dates and local clock times as seconds since 1970, remembered, so that the
// working-time arithmetic does not pay the C library's time zone conversion at every
// step. Each date's midnight is found once: from the C library's clock readings where the
// clocks change nowhere near it, else from QDateTime. On a date of 24 hours a
// clock time lies that many seconds after midnight (the clocks change at most once a
// day, and such a day is shorter or longer), on other dates each time is asked once.
// What it remembers holds for one time zone; a change of the TZ variable starts afresh.
// Each thread remembers apart, so that a file may be read on a worker.
class TLGANTTMODULE_EXPORT TLLocalDays
{
public:
    // QDateTime(date, secsOfDay as a time).toSecsSinceEpoch(), secsOfDay from 0 to 86,399.
    static qint64 at(const QDate &date, int secsOfDay);
    // QDateTime::fromSecsSinceEpoch(secs).date(), for secs from 0 on.
    static QDate dateOf(qint64 secs);
    // The same, and the date's midnight when the date has 24 hours, so that every clock
    // time of it lies that many seconds later; -1 on a date the clocks change.
    static QDate dateOf(qint64 secs, qint64 &plainMidnight);
    // The number of the zone what is remembered holds for: it changes with the TZ
    // variable, and is the same on every thread for the same zone.
    static quint64 generation();

    // While one is alive the TZ variable is read once, not at every conversion: for the
    // passes over every task (a layout, a reschedule), inside which nothing changes it.
    class TLGANTTMODULE_EXPORT ZoneHold
    {
    public:
        ZoneHold();
        ~ZoneHold();
        ZoneHold(const ZoneHold &) = delete;
        ZoneHold &operator=(const ZoneHold &) = delete;
    };
};

#endif
