#ifndef DAYCLOCK_P_H
#define DAYCLOCK_P_H

// Clock times as a date and a second of the day, for the working-time walks on dates of
// 24 hours: there every clock time exists once and the remembered local times
// (TLLocalDays) stand for QDateTime's conversions. A walk meeting another date leaves
// the work to the QDateTime code.
#include "model/tllocaldays.h"

#include <QDate>
#include <QVarLengthArray>

class TLDocumentBase;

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

// A second of a date; 86,400 and beyond is the next midnight.
inline DayClock dayClockAt(const QDate &date, int secs)
{
    DayClock c;
    c.date = secs >= 86400 ? date.addDays(1) : date;
    c.secs = secs >= 86400 ? 0 : qMax(0, secs);
    return c;
}

// The walks step through a date in slots: whole hours, cut where a working period of
// that date begins or ends, so that a window of 08:00-12:30 is counted to the minute.
// With periods on whole hours the slots are the hours.
int slotStart(TLDocumentBase *doc, const QDate &date, int secs);
int slotEnd(TLDocumentBase *doc, const QDate &date, int secs);

// TLTaskInfo::isWorkTime for a date and a second of the day: the test of its slot.
bool isWorkAt(TLDocumentBase *doc, const QDate &date, int secs);
// TLTaskInfo::dayTimeStartToFinishWorkTime for clock times on dates of 24 hours; false
// (and nothing counted) when a date it needs is not one.
bool workHoursBetween(TLDocumentBase *doc, DayClock a, DayClock b, double &hours);

// What the working dates from `first` to `last` (both included) work more than a plain
// day, in clock seconds: an exception's own periods add to the day's hours (at midday they
// make the break working), and such a date counts what it works in the middle of a span as
// at its ends. 0 where no exception has periods of its own.
qint64 ownDaysExtra(TLDocumentBase *doc, const QDate &first, const QDate &last);

// The breaks of a working date's task day: the parts of its window between working
// periods (the midday break), as task seconds after the date's midnight, in order. A task
// day stretches the window over the date, break included, so its working time is the day
// less its breaks; a move that keeps a task's working time steps over them.
struct TaskDayBreaks
{
    qint64 length = 86400; // the task day, in task seconds
    QVarLengthArray<qint64, 4> from;
    QVarLengthArray<qint64, 4> to;
    qint64 working() const;
    // The break seconds before an offset into the day.
    qint64 before(qint64 offset) const;
};
// `date` invalid: a date of 24 hours that no exception covers.
void taskDayBreaks(TLDocumentBase *doc, const QDate &date, TaskDayBreaks &out);
} // namespace WorkingTime

#endif
