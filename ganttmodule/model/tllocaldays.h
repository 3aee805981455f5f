#ifndef TLLOCALDAYS_H
#define TLLOCALDAYS_H

#include "tlganttmodule_export.h"

#include <QDate>

// Local dates and local clock times as seconds since 1970, remembered: every one is
// asked of QDateTime once and then looked up, so that the working-time arithmetic does
// not pay the C library's time zone conversion at every step. What it remembers holds
// for one time zone; a change of the TZ variable starts afresh.
class TLGANTTMODULE_EXPORT TLLocalDays
{
public:
    // QDateTime(date, secsOfDay as a time).toSecsSinceEpoch(), secsOfDay from 0 to 86,399.
    static qint64 at(const QDate &date, int secsOfDay);
    // QDateTime::fromSecsSinceEpoch(secs).date(), for secs from 0 on.
    static QDate dateOf(qint64 secs);
    // A number that changes whenever what is remembered is dropped.
    static quint64 generation();
};

#endif
