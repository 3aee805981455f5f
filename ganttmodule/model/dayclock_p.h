#ifndef DAYCLOCK_P_H
#define DAYCLOCK_P_H

// Clock times as a date and a second of the day, for the working-time walks on dates of
// 24 hours: there every clock time exists once and the remembered local times
// (TLLocalDays) stand for QDateTime's conversions. A walk meeting another date leaves
// the work to the QDateTime code.
#include "tllocaldays.h"

#include <QDate>

class TLDocument;

namespace WorkingTime {
struct DayClock
{
    QDate date;
    int secs = 0;
    qint64 epoch() const { return TLLocalDays::at(date, secs); }
    int hour() const { return secs / 3600; }
};

// A date of 24 hours, on which every clock time exists once.
inline bool plainDay(const QDate &date)
{
    return TLLocalDays::at(date.addDays(1), 0) - TLLocalDays::at(date, 0) == 86400;
}

inline DayClock dayClockOf(qint64 epoch)
{
    DayClock c;
    c.date = TLLocalDays::dateOf(epoch);
    c.secs = int(epoch - TLLocalDays::at(c.date, 0));
    return c;
}

// A whole hour of a date; hour 24 is the next midnight.
inline DayClock dayClockAtHour(const QDate &date, int hour)
{
    DayClock c;
    c.date = hour >= 24 ? date.addDays(1) : date;
    c.secs = hour >= 24 ? 0 : qMax(0, hour) * 3600;
    return c;
}

// TLTaskInfo::isWorkTime for a date and a whole hour.
bool isWorkHour(TLDocument *doc, const QDate &date, int hour);
} // namespace WorkingTime

#endif
